// Pointer routing to the interface controls.
#include "engine/ui/UISystem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/InputField.hpp"

namespace engine {

namespace {
// Pointer input is in window pixels with y down; the interface works with y up.
Vector2 FromWindow(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
Vector2 ToWindow(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

// Held references are checked against the world before use: a control may have been destroyed
// between the down and the up.
bool Alive(const GameObject* o, uint64_t id) {
  if (o == nullptr) return false;
  World* w = World::Current();
  if (w == nullptr) return false;
  for (const auto& obj : w->objects()) {
    if (obj.get() == o) return o->id() == id && !o->destroying();
  }
  return false;
}

bool Live(const GameObject* o, uint64_t id) { return Alive(o, id) && o->activeInHierarchy(); }

template <class Handler>
bool Has(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (c->isActiveAndEnabled() && KnownCast<Handler>(c.get()) != nullptr) return true;
  }
  return false;
}

bool HasPressHandler(const GameObject& o) {
  return Has<IPointerDownHandler>(o) || Has<IPointerUpHandler>(o) || Has<IPointerClickHandler>(o);
}

// From the hit object up to its canvas root, the first object that `accepts`.
template <class Accepts>
GameObject* FindUp(GameObject* hit, Accepts accepts) {
  for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
    GameObject* o = t->gameObject();
    if (accepts(*o)) return o;
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->isRootCanvas()) break;
  }
  return nullptr;
}

// Calls f on every active handler of the kind on the object; handlers may change the scene.
template <class Handler, class F>
void Send(GameObject& o, F f) {
  const auto& comps = o.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = KnownCast<Handler>(c)) f(*h);
  }
}

IDragHandler* FirstDragHandler(GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = KnownCast<IDragHandler>(c.get())) return h;
  }
  return nullptr;
}

PointerEventData DataFor(const GameObject& target, int id, Vector2 screen) {
  PointerEventData d;
  d.pointerId = id;
  d.screenPosition = screen;
  d.position = screen;
  if (const Canvas* c = Canvas::RootOf(target)) {
    Vector2 p;
    if (c->ScreenToDrawSpace(screen, p)) d.position = c->DrawSpaceToCanvas(p);
  }
  return d;
}
}  // namespace

UISystem::UISystem() {
  order_.reserve(kCanvasesReserved);
  listed_.reserve(kCanvasesReserved);
  sortedFrom_.reserve(kCanvasesReserved);
  tracks_.reserve(12);
}

void UISystem::RebuildCanvases() {
  listed_.clear();
  for (Canvas* c : Canvas::All()) {
    if (c->drawable() && c->isRootCanvas()) listed_.push_back(Listed{c, c->sortingOrder});
  }
  // Sorted again only when the drawn canvases or their sorting orders changed.
  if (listed_ != sortedFrom_) {
    order_.clear();
    for (const Listed& l : listed_) order_.push_back(l.canvas);
    // Top-most first: screen over world, then the higher sorting order, then the newer canvas.
    std::sort(order_.begin(), order_.end(), [](const Canvas* a, const Canvas* b) {
      if (a->screenSpace() != b->screenSpace()) return a->screenSpace();
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
      return a->sequence() > b->sequence();
    });
    sortedFrom_.swap(listed_);
  }
  // Screen canvases are brought up to date every frame, headless too, since game code reads
  // their placed controls in its Update. World canvases (bars and labels that follow objects)
  // are laid out when drawn, and here only before a hit test needs them.
  for (Canvas* c : order_) {
    if (c->screenSpace()) c->RefreshLayout();
  }
  worldLaidOut_ = false;
  stale_ = false;
}

GameObject* UISystem::Raycast(Vector2 screen) {
  if (stale_) RebuildCanvases();
  if (!worldLaidOut_) {
    for (Canvas* c : order_) {
      if (!c->screenSpace()) c->RefreshLayout();
    }
    worldLaidOut_ = true;
  }
  for (const Canvas* c : order_) {
    if (GameObject* hit = c->Raycast(screen)) return hit;
  }
  return nullptr;
}

UISystem::Track& UISystem::TrackOf(int id) {
  for (Track& t : tracks_) {
    if (t.id == id) return t;
  }
  tracks_.push_back(Track{});
  tracks_.back().id = id;
  return tracks_.back();
}

bool UISystem::PointerOnControl(int pointerId) const {
  for (const Track& t : tracks_) {
    if (t.id == pointerId) return t.down && t.onControl;
  }
  return false;
}

void UISystem::OnInput() {
  // Layout is brought up to date every frame, headless too, so game code reads placed controls
  // in its Update.
  RebuildCanvases();
  for (const PointerEvent& e : Input::pointerEvents()) {
    Track& t = TrackOf(e.id);
    Vector2 screen = FromWindow(e.position);
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        Down(t, screen);
        break;
      case PointerEvent::Kind::Move:
        Move(t, screen);
        break;
      case PointerEvent::Kind::Up:
        Up(t, screen);
        break;
      case PointerEvent::Kind::Wheel:
        Wheel(screen, e.wheel);
        break;
    }
  }
  if (InputField::focused() != nullptr) {
    InputField::ProcessKeyboard();
    stale_ = true;
  }
  // What the listeners changed is laid out before the frame's updates see it.
  if (stale_) RebuildCanvases();
}

void UISystem::Down(Track& t, Vector2 screen) {
  if (t.down) Up(t, t.lastScreen);  // a lost up: close the old press first
  GameObject* hit = Raycast(screen);
  t = Track{t.id};
  t.down = true;
  t.onControl = hit != nullptr;
  t.pressScreen = t.lastScreen = screen;
  t.press = FindUp(hit, [](const GameObject& o) { return HasPressHandler(o); });
  t.drag = FindUp(hit, [](const GameObject& o) { return Has<IDragHandler>(o); });
  if (t.press != nullptr) t.pressId = t.press->id();
  if (t.drag != nullptr) t.dragId = t.drag->id();
  t.eligibleForClick = t.press != nullptr;

  // A press anywhere but the focused field ends its edit.
  if (InputField* f = InputField::focused(); f != nullptr && (t.press == nullptr || f->gameObject() != t.press)) {
    f->DeactivateInputField();
  }
  if (t.press != nullptr) {
    PointerEventData d = DataFor(*t.press, t.id, screen);
    Send<IPointerDownHandler>(*t.press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  }
  stale_ = true;
}

void UISystem::Move(Track& t, Vector2 screen) {
  if (!t.down) return;
  t.lastScreen = screen;
  if (!Live(t.drag, t.dragId)) return;
  IDragHandler* first = FirstDragHandler(*t.drag);
  if (first == nullptr) return;
  PointerEventData d = DataFor(*t.drag, t.id, screen);
  if (!t.dragging) {
    if (Vector2::Distance(screen, t.pressScreen) < first->dragThreshold()) return;
    t.dragging = true;
    // A list dragged by one of its buttons: the button lets go without a click.
    if (t.press != t.drag) {
      if (Live(t.press, t.pressId)) {
        PointerEventData pd = DataFor(*t.press, t.id, screen);
        Send<IPointerUpHandler>(*t.press, [&](IPointerUpHandler& h) { h.OnPointerUp(pd); });
      }
      t.press = nullptr;
      t.eligibleForClick = false;
    }
    PointerEventData begin = DataFor(*t.drag, t.id, t.pressScreen);
    Send<IDragHandler>(*t.drag, [&](IDragHandler& h) { h.OnBeginDrag(begin.position); });
    if (!Live(t.drag, t.dragId)) return;
  }
  Send<IDragHandler>(*t.drag, [&](IDragHandler& h) { h.OnDrag(d.position); });
  stale_ = true;
}

void UISystem::Up(Track& t, Vector2 screen) {
  if (!t.down) return;
  // The release point may carry movement no move event reported.
  if (screen != t.lastScreen) Move(t, screen);
  if (Live(t.press, t.pressId)) {
    PointerEventData d = DataFor(*t.press, t.id, screen);
    Send<IPointerUpHandler>(*t.press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (t.eligibleForClick && Live(t.press, t.pressId)) {
      stale_ = true;
      GameObject* hit = Raycast(screen);
      GameObject* under = FindUp(hit, [](const GameObject& o) { return HasPressHandler(o); });
      if (under == t.press) {
        Send<IPointerClickHandler>(*t.press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
      }
    }
  }
  if (t.dragging && Live(t.drag, t.dragId)) {
    PointerEventData d = DataFor(*t.drag, t.id, screen);
    Send<IDragHandler>(*t.drag, [&](IDragHandler& h) { h.OnEndDrag(d.position); });
  }
  int id = t.id;
  t = Track{};
  t.id = id;
  stale_ = true;
}

void UISystem::Wheel(Vector2 screen, float notches) {
  GameObject* target = FindUp(Raycast(screen), [](const GameObject& o) { return Has<IScrollHandler>(o); });
  if (target == nullptr) return;
  Send<IScrollHandler>(*target, [&](IScrollHandler& h) { h.OnScroll(notches); });
  stale_ = true;
}

Vector2 UISystem::ScreenCentre(const Component& control) {
  GameObject& o = *control.gameObject();
  Canvas* canvas = Canvas::RootOf(o);
  if (canvas == nullptr) return {};
  canvas->RefreshLayout();
  Rect r = RectTransform::LocalRectOf(o);
  Vector2 p = o.transform().TransformPoint(r.centre());
  return canvas->DrawSpaceToScreen(p);
}

void UISystem::Press(const Component& control, int pointerId) { PressAt(ScreenCentre(control), pointerId); }
void UISystem::Release(const Component& control, int pointerId) { ReleaseAt(ScreenCentre(control), pointerId); }

void UISystem::Click(const Component& control, int pointerId) {
  Vector2 c = ScreenCentre(control);
  PressAt(c, pointerId);
  ReleaseAt(c, pointerId);
}

void UISystem::PressAt(Vector2 screen, int pointerId) { Input::QueuePointer(pointerId, ToWindow(screen), true); }
void UISystem::MoveTo(Vector2 screen, int pointerId) { Input::QueuePointerMove(pointerId, ToWindow(screen)); }
void UISystem::ReleaseAt(Vector2 screen, int pointerId) { Input::QueuePointer(pointerId, ToWindow(screen), false); }
void UISystem::WheelAt(Vector2 screen, float notches) { Input::QueueWheel(ToWindow(screen), notches); }

Button* UISystem::FindButton(const std::string& name) {
  for (Button* b : Button::All()) {
    if (b->gameObject() != nullptr && b->isActiveAndEnabled() && b->gameObject()->name == name) return b;
  }
  return nullptr;
}

}  // namespace engine
