// Timed routines: C++20 coroutines that the scheduler resumes once a frame at most.
//
//   Routine Blink(Sprite& s) {
//     for (int i = 0; i < 3; ++i) { s.visible = !s.visible; co_await WaitSeconds{0.1f}; }
//   }
//   RoutineHandle h = StartRoutine(Blink(sprite));
//
// A routine is owned by the component that started it; deactivating that component's object
// ends it at once. Its first segment runs inside StartRoutine.
//
// A routine may await another routine as a step of its own: `co_await Retreat(28);` runs the
// step at once, inside the caller, and the caller goes on after the step's last line. The
// step's waits are the caller's waits, and stopping the caller ends the step with it. A step
// that stops the routine it belongs to ends that routine there: the caller never resumes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/FrameAllocator.hpp"

namespace engine {

class Component;
class Scheduler;

// Something a suspended routine waits for; lives in the routine's own frame while it waits.
class WaitCondition {
 public:
  virtual ~WaitCondition() = default;
  [[nodiscard]] virtual bool Ready() = 0;
};

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Condition };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double seconds = 0;      // wanted length for ScaledSeconds; target time for RealSeconds
  double gathered = 0;     // scaled time gathered so far
  long startFrame = 0;     // a wait never ends in the frame it began
  WaitCondition* condition = nullptr;
  bool resumeWhen = true;  // Condition: resume when Ready() equals this
};

class Routine final {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Ends a step: back to the routine that awaited it, unless the whole routine was stopped.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitState wait;
    Handle caller;                 // the routine awaiting this one as a step, or none
    promise_type* root = nullptr;  // the started routine this step belongs to; none on that one
    Handle active;                 // on the started routine: the innermost step running or waiting
    bool stopped = false;          // on the started routine: stopped while it ran
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    static void* operator new(std::size_t size) { return FrameAllocator::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FrameAllocator::Free(block, size); }
  };

  // Awaiting a routine runs it as a step of the awaiting one.
  class StepAwaiter;
  StepAwaiter operator co_await() && noexcept;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over to the scheduler.
  [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

  // The innermost step of a started routine: the one whose wait counts, the one to resume.
  [[nodiscard]] static Handle Innermost(Handle started) {
    Handle active = started.promise().active;
    return active ? active : started;
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A small copyable identity of a started routine; stays comparable after the routine ends.
class RoutineHandle final {
 public:
  RoutineHandle() = default;
  [[nodiscard]] bool Running() const;
  [[nodiscard]] bool Empty() const { return generation_ == 0; }
  explicit operator bool() const { return !Empty(); }
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class Scheduler;
  RoutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// Owns the step while the caller waits on it, so stopping the caller frees the step too.
class Routine::StepAwaiter {
 public:
  explicit StepAwaiter(Handle step) : step_(step) {}
  StepAwaiter(StepAwaiter&& o) noexcept : step_(std::exchange(o.step_, {})) {}
  StepAwaiter(const StepAwaiter&) = delete;
  StepAwaiter& operator=(const StepAwaiter&) = delete;
  StepAwaiter& operator=(StepAwaiter&&) = delete;
  ~StepAwaiter() {
    if (step_) step_.destroy();
  }
  bool await_ready() const noexcept { return !step_; }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    promise_type& p = step_.promise();
    promise_type& callerPromise = caller.promise();
    promise_type* root = callerPromise.root != nullptr ? callerPromise.root : &callerPromise;
    p.caller = caller;
    p.root = root;
    root->active = step_;
    return step_;
  }
  void await_resume() const noexcept {}

 private:
  Handle step_;
};

inline Routine::StepAwaiter Routine::operator co_await() && noexcept { return StepAwaiter{Release()}; }

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
  promise_type& p = h.promise();
  if (!p.caller) return std::noop_coroutine();
  p.root->active = p.caller == Handle::from_promise(*p.root) ? Handle{} : p.caller;
  if (p.root->stopped) return std::noop_coroutine();
  return p.caller;
}

namespace detail {
void BeginWait(Routine::promise_type& p, WaitKind kind, double seconds, WaitCondition* condition, bool resumeWhen);
}

// Waits one frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise(), WaitKind::NextFrame, 0, nullptr, true); }
  void await_resume() const noexcept {}
};

// Waits t seconds of scaled game time: never less than one frame, never while the time scale is 0.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise(), WaitKind::ScaledSeconds, seconds, nullptr, true);
  }
  void await_resume() const noexcept {}
};

// Waits t seconds of real time, running on through a pause (for interface objects).
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise(), WaitKind::RealSeconds, seconds, nullptr, true);
  }
  void await_resume() const noexcept {}
};

// Waits until (or while) a predicate holds; tested once a frame from the next frame on.
template <class F>
class WaitUntilAwaiter final : public WaitCondition {
 public:
  WaitUntilAwaiter(F f, bool resumeWhen) : f_(std::move(f)), resumeWhen_(resumeWhen) {}
  bool Ready() override { return static_cast<bool>(f_()); }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::BeginWait(h.promise(), WaitKind::Condition, 0, this, resumeWhen_); }
  void await_resume() const noexcept {}

 private:
  F f_;
  bool resumeWhen_;
};

template <class F>
[[nodiscard]] WaitUntilAwaiter<F> WaitUntil(F f) {
  return WaitUntilAwaiter<F>(std::move(f), true);
}
template <class F>
[[nodiscard]] WaitUntilAwaiter<F> WaitWhile(F f) {
  return WaitUntilAwaiter<F>(std::move(f), false);
}

}  // namespace engine
