/*
 * Runs coroutines out of reusable slots. Start fills a slot and runs the first segment; Step then
 * asks Due about each live entry and passes the due ones to Resume, and Finish frees the
 * coroutine. A slot number stays in order_ until Compact moves it to the free list, so no slot is
 * listed twice. Each Finish raises the slot's generation, which is how old handles stop matching.
 */
#include "engine/core/Scheduler.hpp"

#include <cmath>
#include <exception>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

Scheduler* Scheduler::current_ = nullptr;

namespace {
constexpr double kTolerance = 1e-6;
}

void Routine::promise_type::unhandled_exception() noexcept {
  Log::Error("a routine threw an exception; routines must guard and return");
  std::terminate();
}

namespace detail {
void BeginWait(Routine::promise_type& p, WaitKind kind, double seconds, WaitCondition* condition, bool resumeWhen) {
  // A NaN length would fail every comparison in Due, and the routine would never wake.
  if (std::isnan(seconds)) seconds = 0;
  p.wait.kind = kind;
  p.wait.startFrame = Time::frameCount;
  p.wait.gathered = 0;
  p.wait.condition = condition;
  p.wait.resumeWhen = resumeWhen;
  // Real waits store a target: 0.5 seconds asked at 12.0 is kept as 12.5. Scaled waits store the
  // length itself, which Due fills up frame by frame.
  p.wait.seconds = kind == WaitKind::RealSeconds ? Time::realtimeSinceStartup + seconds : seconds;
}
}  // namespace detail

bool RoutineHandle::Running() const {
  Scheduler* s = Scheduler::Current();
  return s != nullptr && s->IsRunning(*this);
}

Scheduler::Scheduler() {
  slots_.reserve(4096);
  order_.reserve(4096);
  freeSlots_.reserve(4096);
  slots_.emplace_back();  // slot 0 is never used, so an empty handle never matches
  current_ = this;
}

Scheduler::~Scheduler() {
  for (auto& e : slots_) {
    if (e.alive && e.coro) e.coro.destroy();
  }
  // A scheduler created later has already taken over current_ and must keep it.
  if (current_ == this) current_ = nullptr;
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine, RoutineHandle* keep) {
  if (!routine.Valid()) return {};
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Entry& e = slots_[slot];
  e.coro = routine.Release();
  e.owner = owner;
  e.alive = true;
  e.stopRequested = false;
  e.executing = false;
  order_.push_back(slot);
  ++running_;
  if (owner != nullptr) ++owner->runningRoutines_;
  RoutineHandle handle(slot, e.generation);
  // Written before the first segment runs, so the routine can be stopped through the kept handle
  // from inside that segment.
  if (keep != nullptr) *keep = handle;
  Resume(slot);
  if (!slots_[slot].alive && slots_[slot].generation != handle.generation_) {
    // Finished (or ended) before its first wait: nothing to hold on to.
    if (keep != nullptr && *keep == handle) *keep = {};
    return {};
  }
  return handle;
}

// Resumes the innermost step, not the started routine, but tests the started one for its end.
// While executing is set, Stop only leaves a request, so the coroutine is never destroyed under
// its own running code; the request is honoured here once control is back.
void Scheduler::Resume(uint32_t slot) {
  slots_[slot].executing = true;
  Routine::Handle coro = slots_[slot].coro;
  Routine::Innermost(coro).resume();
  Entry& e = slots_[slot];  // the vector may have grown while the routine ran
  e.executing = false;
  if (coro.done() || e.stopRequested) Finish(slot);
}

void Scheduler::Finish(uint32_t slot) {
  Entry& e = slots_[slot];
  if (!e.alive) return;
  Routine::Handle coro = e.coro;
  e.alive = false;
  e.coro = {};
  // The entry is fully retired before destroy, because destructors in the coroutine's frame may
  // call back into the scheduler and must find the routine already ended.
  ++e.generation;
  --running_;
  if (e.owner != nullptr) --e.owner->runningRoutines_;
  e.owner = nullptr;
  coro.destroy();
}

// Two flags are needed: stopRequested makes Resume finish the entry, and stopped on the promise
// makes a step's final suspend hand control back instead of resuming its caller.
void Scheduler::RequestStop(Entry& e) {
  // A step running now must not return into its caller; the routine ends at its next wait.
  e.stopRequested = true;
  e.coro.promise().stopped = true;
}

void Scheduler::Stop(RoutineHandle handle) {
  if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return;
  Entry& e = slots_[handle.slot_];
  if (!e.alive || e.generation != handle.generation_) return;
  if (e.executing) {
    RequestStop(e);
    return;
  }
  Finish(handle.slot_);
}

void Scheduler::StopAllOwnedBy(const Component* owner) {
  if (owner == nullptr || owner->runningRoutines_ == 0) return;
  for (uint32_t slot : order_) {
    Entry& e = slots_[slot];
    if (!e.alive || e.owner != owner) continue;
    if (e.executing) {
      RequestStop(e);
    } else {
      Finish(slot);
    }
  }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return false;
  const Entry& e = slots_[handle.slot_];
  // A routine asked to stop counts as ended at once, even while its code is still running.
  return e.alive && e.generation == handle.generation_ && !e.stopRequested;
}

// Adds this frame's time to a scaled wait, so call it at most once a frame for each routine. A
// wait of 0.1 at 0.05 a frame comes due on the second frame after it began; the tolerance absorbs
// rounding in the sum.
bool Scheduler::Due(Entry& e) {
  WaitState& w = Routine::Innermost(e.coro).promise().wait;
  if (Time::frameCount <= w.startFrame) return false;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      if (Time::timeScale <= 0) return false;
      w.gathered += Time::deltaTime;
      return w.gathered >= w.seconds - kTolerance;
    case WaitKind::RealSeconds:
      return Time::realtimeSinceStartup >= w.seconds - kTolerance;
    case WaitKind::Condition:
      return w.condition->Ready() == w.resumeWhen;
  }
  return false;
}

void Scheduler::Step() {
  // Routines started during this pass lie beyond n and are first looked at in the next one.
  const std::size_t n = order_.size();
  const bool paused = Time::timeScale <= 0;
  for (std::size_t i = 0; i < n; ++i) {
    uint32_t slot = order_[i];
    Entry& e = slots_[slot];
    if (!e.alive || e.executing) continue;
    // During a pause, routines of Game objects are skipped whatever they wait for, real time and
    // conditions included. Routines without an owner or in another domain are still tested.
    if (paused && e.owner != nullptr && e.owner->gameObject() != nullptr &&
        e.owner->gameObject()->Domain() == TimeDomain::Game) {
      continue;
    }
    if (Due(e)) Resume(slot);
  }
  Compact();
}

// Keeps the start order of the living: 1, 2, 3 with 2 ended becomes 1, 3, and slot 2 is free for
// reuse.
void Scheduler::Compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    uint32_t slot = order_[i];
    if (slots_[slot].alive) {
      order_[out++] = slot;
    } else {
      freeSlots_.push_back(slot);
    }
  }
  order_.resize(out);
}

}  // namespace engine
