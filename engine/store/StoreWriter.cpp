#include "engine/store/StoreWriter.hpp"

#include <chrono>

namespace engine {

namespace {
// Room each slot keeps, so that the keys and saved lists of a fight fit without growing.
constexpr std::size_t kKeyReserved = 64;
constexpr std::size_t kTextReserved = 1024;
// While sets come, the thread looks for more at this pace instead of being woken for each: a
// wake-up would often run it at once on the caller's core, taking the game thread off it for a
// whole commit. After a second with nothing to write it sleeps until woken.
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr int kQuietPolls = 500;
}  // namespace

StoreWriter::StoreWriter() : ring_(kQueued) {
  for (StoreOp& op : ring_) {
    op.key.reserve(kKeyReserved);
    op.text.reserve(kTextReserved);
  }
}

StoreWriter::~StoreWriter() { Stop(); }

void StoreWriter::Start(Execute execute, void* context) {
  Stop();
  std::lock_guard lock(mutex_);
  execute_ = execute;
  context_ = context;
  stop_ = false;
  running_ = true;
  thread_ = std::thread([this] { Run(); });
}

void StoreWriter::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
  std::lock_guard lock(mutex_);
  running_ = false;
}

bool StoreWriter::Running() const {
  std::lock_guard lock(mutex_);
  return running_ && !stop_;
}

void StoreWriter::Flush() {
  std::unique_lock lock(mutex_);
  if (count_ == 0 || !running_) return;
  work_.notify_one();
  drained_.wait(lock, [this] { return count_ == 0 || !running_; });
}

void StoreWriter::Enqueue(std::unique_lock<std::mutex>& lock, StoreOp::Kind kind, std::string_view key,
                          int64_t number, double real, std::string_view text) {
  if (count_ == ring_.size()) {
    work_.notify_one();
    room_.wait(lock, [this] { return count_ < ring_.size(); });
  }
  StoreOp& op = ring_[(head_ + count_) % ring_.size()];
  op.kind = kind;
  op.key.assign(key);
  op.text.assign(text);
  op.number = number;
  op.real = real;
  ++count_;
  if (asleep_) {
    asleep_ = false;
    work_.notify_one();
  }
}

void StoreWriter::Push(StoreOp::Kind kind, std::string_view key, int64_t number, double real, std::string_view text) {
  std::unique_lock lock(mutex_);
  if (groupDepth_ > 0 && !groupWrote_) {
    groupWrote_ = true;
    Enqueue(lock, StoreOp::Kind::Begin, {}, 0, 0, {});
  }
  Enqueue(lock, kind, key, number, real, text);
}

void StoreWriter::EnterGroup() {
  std::lock_guard lock(mutex_);
  if (groupDepth_++ == 0) groupWrote_ = false;
}

bool StoreWriter::LeaveGroup() {
  std::unique_lock lock(mutex_);
  if (groupDepth_ == 0 || --groupDepth_ > 0) return false;
  const bool wrote = groupWrote_;
  groupWrote_ = false;
  if (wrote && running_ && !stop_) Enqueue(lock, StoreOp::Kind::Commit, {}, 0, 0, {});
  return wrote;
}

bool StoreWriter::ClaimGroupBegin() {
  std::lock_guard lock(mutex_);
  if (groupDepth_ == 0 || groupWrote_) return false;
  groupWrote_ = true;
  return true;
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  int quiet = 0;
  for (;;) {
    if (count_ == 0 && !stop_) {
      if (quiet < kQuietPolls) {
        work_.wait_for(lock, kPoll);
        quiet = count_ == 0 ? quiet + 1 : 0;
      } else {
        asleep_ = true;
        work_.wait(lock, [this] { return count_ > 0 || stop_; });
        asleep_ = false;
        quiet = 0;
      }
      continue;
    }
    if (count_ == 0) break;  // stopping, with everything run
    // The slot stays taken while it runs: callers fill only free ones.
    const StoreOp& op = ring_[head_];
    lock.unlock();
    execute_(op, context_);
    lock.lock();
    head_ = (head_ + 1) % ring_.size();
    --count_;
    room_.notify_one();
    if (count_ == 0) drained_.notify_all();
  }
  drained_.notify_all();
}

}  // namespace engine
