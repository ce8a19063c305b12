// Runs the routines: starts them, resumes each due one once a frame in start order, stops them
// by handle or by owner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.hpp"

namespace engine {

class Component;

class Scheduler final {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the first segment now; an empty handle when it finished before any wait. With `keep`,
  // the handle is written there before the first segment runs (see Component::StartRoutine).
  RoutineHandle Start(Component* owner, Routine routine, RoutineHandle* keep = nullptr);
  // Ends a routine: one that is waiting never resumes; one that is running now (it stopped
  // itself, or is on the stack below the caller) runs on to its next wait or the end of the
  // step it is in, and ends there.
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Component* owner);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t Count() const { return running_; }

  // Resumes every routine whose wait is due (frame phase 5).
  void Step();

  [[nodiscard]] static Scheduler* Current() { return current_; }

 private:
  struct Entry {
    Routine::Handle coro;
    Component* owner = nullptr;
    uint32_t generation = 1;
    bool alive = false;
    bool executing = false;
    bool stopRequested = false;
  };

  static void RequestStop(Entry& e);
  bool Due(Entry& e);
  void Resume(uint32_t slot);
  void Finish(uint32_t slot);
  void Compact();

  std::vector<Entry> slots_;
  std::vector<uint32_t> order_;
  std::vector<uint32_t> freeSlots_;
  std::size_t running_ = 0;
  static Scheduler* current_;
};

}  // namespace engine
