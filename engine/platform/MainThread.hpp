// Work handed to the main thread from other threads (web answers, ad events), run at the
// start of a frame so that game code only ever sees them from the frame's own thread.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class MainThread final {
 public:
  MainThread() = delete;

  // Any thread. Tasks run in the order they were posted.
  static void Post(std::function<void()> task);
  // Main thread, once at the start of each frame. Runs what was posted before the call; a
  // task posted while draining waits for the next frame, so a task that reposts itself
  // cannot hold a frame up.
  static void Drain();
  [[nodiscard]] static std::size_t Pending();
};

}  // namespace engine
