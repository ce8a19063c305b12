// The queue of MainThread: two buffers swapped under the lock, so that tasks run unlocked and
// a quiet frame's Drain allocates nothing.
#include "engine/platform/MainThread.hpp"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct TaskQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  std::vector<std::function<void()>> running;
  bool draining = false;
};

TaskQueue& Queue() {
  static TaskQueue queue;
  return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> task) {
  if (!task) return;
  TaskQueue& queue = Queue();
  const std::lock_guard lock(queue.mutex);
  queue.posted.push_back(std::move(task));
}

void MainThread::Drain() {
  TaskQueue& queue = Queue();
  // A task that drains (a blocking wait inside a callback) must not reshuffle the batch
  // that is running; its own posts arrive next frame like any other.
  if (queue.draining) return;
  {
    const std::lock_guard lock(queue.mutex);
    if (queue.posted.empty()) return;
    queue.running.swap(queue.posted);
  }
  queue.draining = true;
  for (auto& task : queue.running) {
    // One failing callback must not swallow the answers queued behind it.
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error("MainThread: a posted task failed: ", e.what());
    }
  }
  queue.running.clear();
  queue.draining = false;
}

std::size_t MainThread::Pending() {
  TaskQueue& queue = Queue();
  const std::lock_guard lock(queue.mutex);
  return queue.posted.size();
}

}  // namespace engine
