/*
 * Turns queued input events into a per-frame snapshot for the game to read. The Queue functions
 * only append; BeginFrame clears the last frame's flags, swaps the queue out and applies it in
 * order, so the answers for keys, pointers and text hold until the next BeginFrame or a Reset.
 * Axes stand apart: SetAxis takes effect at once, and the value holds until it is set again or
 * Reset.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <map>

namespace engine {

namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct Event {
  enum class Kind : uint8_t { Key, Pointer, Move, Text, Wheel } kind;
  KeyCode key = KeyCode::None;
  int id = 0;
  Vector2 position{};
  bool down = false;
  std::string text;
  float wheel = 0;
};

struct State {
  bool held[kKeys] = {};
  bool pressed[kKeys] = {};
  bool released[kKeys] = {};
  std::vector<Pointer> pointers;
  std::vector<PointerEvent> pointerEvents;
  std::vector<Event> queue;
  std::vector<Event> work;
  std::map<std::string, float, std::less<>> axes;
  std::string text;
  State() {
    queue.reserve(64);
    work.reserve(64);
    pointers.reserve(8);
    pointerEvents.reserve(64);
  }
};

// Built at the first call, so it does not depend on the order in which static objects are set up.
State& S() {
  static State s;
  return s;
}

std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }

// An unknown id gets a new entry. The reference is good only until the next pointer is added,
// which may move the vector.
Pointer& PointerById(State& s, int id) {
  for (auto& p : s.pointers) {
    if (p.id == id) return p;
  }
  s.pointers.push_back(Pointer{id});
  return s.pointers.back();
}
}  // namespace

// Count and values above it are no keys and read as false instead of reaching past the array.
bool Input::GetKey(KeyCode key) { return Index(key) < kKeys && S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Index(key) < kKeys && S().pressed[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Index(key) < kKeys && S().released[Index(key)]; }

bool Input::anyKeyDown() {
  const State& s = S();
  return std::any_of(std::begin(s.pressed), std::end(s.pressed), [](bool b) { return b; });
}

float Input::GetAxis(const std::string& name) {
  const State& s = S();
  auto it = s.axes.find(name);
  return it == s.axes.end() ? 0.0f : it->second;
}

void Input::SetAxis(const std::string& name, float value) {
  auto& axes = S().axes;
  auto it = axes.find(name);
  if (it == axes.end()) {
    axes.emplace(name, Clamp(value, -1.0f, 1.0f));
  } else {
    it->second = Clamp(value, -1.0f, 1.0f);
  }
}

const std::vector<Pointer>& Input::pointers() { return S().pointers; }
const std::vector<PointerEvent>& Input::pointerEvents() { return S().pointerEvents; }
const std::string& Input::textTyped() { return S().text; }

void Input::QueueKey(KeyCode key, bool down) { S().queue.push_back(Event{Event::Kind::Key, key, 0, {}, down, {}}); }
void Input::QueuePointer(int id, Vector2 position, bool down) {
  S().queue.push_back(Event{Event::Kind::Pointer, KeyCode::None, id, position, down, {}});
}
void Input::QueuePointerMove(int id, Vector2 position) {
  S().queue.push_back(Event{Event::Kind::Move, KeyCode::None, id, position, false, {}});
}
void Input::QueueWheel(Vector2 position, float notches) {
  S().queue.push_back(Event{Event::Kind::Wheel, KeyCode::None, 0, position, false, {}, notches});
}
void Input::QueueText(const std::string& text) {
  S().queue.push_back(Event{Event::Kind::Text, KeyCode::None, 0, {}, false, text});
}

void Input::BeginFrame() {
  State& s = S();
  std::fill(std::begin(s.pressed), std::end(s.pressed), false);
  std::fill(std::begin(s.released), std::end(s.released), false);
  s.text.clear();
  // Touches that ended last frame are gone now; the mouse stays.
  s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(),
                                  [](const Pointer& p) { return p.id != 0 && !p.down && !p.pressed; }),
                   s.pointers.end());
  // Cleared after the erase, which reads pressed: a touch that went down and up in one frame
  // survives that erase and stays one frame more, with no flag set.
  for (auto& p : s.pointers) p.pressed = p.released = false;
  s.pointerEvents.clear();
  // Swapping keeps the storage of both vectors for reuse, and events queued from here on wait for
  // the next frame.
  s.work.swap(s.queue);
  s.queue.clear();
  for (const Event& e : s.work) {
    switch (e.kind) {
      case Event::Kind::Key: {
        std::size_t k = Index(e.key);
        if (k >= kKeys) break;
        // Compared with held, so a repeated down is no new press. A free key going down then up in
        // one frame ends with pressed and released set and held false.
        if (e.down && !s.held[k]) s.pressed[k] = true;
        if (!e.down && s.held[k]) s.released[k] = true;
        s.held[k] = e.down;
        break;
      }
      case Event::Kind::Pointer: {
        Pointer& p = PointerById(s, e.id);
        p.position = e.position;
        // Stays Move when the button state does not change, as for a second down in a row.
        PointerEvent::Kind kind = PointerEvent::Kind::Move;
        if (e.down && !p.down) {
          p.pressed = true;
          kind = PointerEvent::Kind::Down;
        }
        if (!e.down && p.down) {
          p.released = true;
          kind = PointerEvent::Kind::Up;
        }
        p.down = e.down;
        s.pointerEvents.push_back(PointerEvent{e.id, e.position, kind});
        break;
      }
      case Event::Kind::Move:
        // A move leaves down as it was, and for an id not seen before it adds a pointer that is
        // up.
        PointerById(s, e.id).position = e.position;
        s.pointerEvents.push_back(PointerEvent{e.id, e.position, PointerEvent::Kind::Move});
        break;
      case Event::Kind::Text:
        s.text += e.text;
        break;
      case Event::Kind::Wheel:
        s.pointerEvents.push_back(PointerEvent{0, e.position, PointerEvent::Kind::Wheel, e.wheel});
        break;
    }
  }
  s.work.clear();
}

// Held keys are dropped without a released flag, and events still queued are lost.
void Input::Reset() {
  State& s = S();
  std::fill(std::begin(s.held), std::end(s.held), false);
  std::fill(std::begin(s.pressed), std::end(s.pressed), false);
  std::fill(std::begin(s.released), std::end(s.released), false);
  s.pointers.clear();
  s.pointerEvents.clear();
  s.queue.clear();
  s.axes.clear();
  s.text.clear();
}

}  // namespace engine
