// The preference store's writer: the writes the game asks for, queued in order and run on a
// thread of their own, so that a Set costs the caller no disk work (SQLite's locks, the log's
// writes) and never waits on it. The queue is a fixed ring of reusable slots, so once warm a
// Set asks the heap for nothing; a caller finding it full waits for room. While sets come the
// thread takes them at its own pace, within a couple of milliseconds, rather than being woken
// by each; a flush or a full queue wakes it at once.
//
// It also keeps the bookkeeping of the callers' groups (how deep they are nested, whether the
// open group has written yet), with the thread running or not: a group's transaction is begun
// at its first write and committed when the outermost group ends, queued among the writes.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

struct StoreOp {
  enum class Kind : uint8_t { SetInt, SetFloat, SetString, Delete, DeleteAll, Begin, Commit };
  Kind kind = Kind::SetInt;
  std::string key;
  std::string text;
  int64_t number = 0;
  double real = 0;
};

class StoreWriter final {
 public:
  // Runs one queued op, on the writer's thread.
  using Execute = void (*)(const StoreOp& op, void* context);
  static constexpr std::size_t kQueued = 256;

  StoreWriter();
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void Start(Execute execute, void* context);
  // Runs what is queued, then ends the thread.
  void Stop();
  [[nodiscard]] bool Running() const;
  // Waits until every op queued so far has run.
  void Flush();

  // Queues one write (never Begin or Commit, which the groups queue themselves): first the open
  // group's Begin when this is its first write. Only while running.
  void Push(StoreOp::Kind kind, std::string_view key, int64_t number = 0, double real = 0, std::string_view text = {});

  void EnterGroup();
  // The outermost group ends: true when it wrote, i.e. its transaction is to be committed (the
  // Commit is queued when running).
  bool LeaveGroup();
  // True once per group, at its first write: its transaction is to begin now. For the callers
  // that write themselves (the thread not running); Push does it on its own.
  bool ClaimGroupBegin();

 private:
  void Run();
  // Queues an op; `lock` holds mutex_.
  void Enqueue(std::unique_lock<std::mutex>& lock, StoreOp::Kind kind, std::string_view key, int64_t number,
               double real, std::string_view text);

  std::vector<StoreOp> ring_;
  std::size_t head_ = 0, count_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable work_, room_, drained_;
  std::thread thread_;
  Execute execute_ = nullptr;
  void* context_ = nullptr;
  bool running_ = false;
  bool stop_ = false;
  bool asleep_ = false;  // the thread waits to be woken, not on its own pace
  int groupDepth_ = 0;
  bool groupWrote_ = false;
};

}  // namespace engine
