// The main-thread queue: posts from many threads all run, each thread's in its own order; work
// posted while draining waits a frame; a failing task does not drop the ones behind it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/MainThread.hpp"

namespace enginetest {
namespace {

using engine::MainThread;

// Checks the order, frame boundary, nesting and failure handling of a queue shared by the whole
// process. The tasks capture locals by reference, so each test drains them before it returns. In
// the first test the posting threads only queue work; the lists are filled by the draining thread
// alone and need no lock.
TEST(MainThread, PostsFromManyThreadsRunInOrderPerThread) {
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([t, &seen] {
      for (int i = 0; i < kEach; ++i)
        MainThread::Post([t, i, &seen] { seen[static_cast<std::size_t>(t)].push_back(i); });
    });
  }
  for (auto& p : posters) p.join();
  EXPECT_EQ(MainThread::Pending(), static_cast<std::size_t>(kThreads * kEach));
  MainThread::Drain();
  EXPECT_EQ(MainThread::Pending(), 0u);
  for (const auto& list : seen) {
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
  }
}

TEST(MainThread, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  int runs = 0;
  std::function<void()> repost = [&] {
    ++runs;
    // Runs 1 and 2 post again and run 3 does not, so three drains leave the queue empty.
    if (runs < 3) MainThread::Post(repost);
  };
  MainThread::Post(repost);
  for (int frame = 1; frame <= 3; ++frame) {
    MainThread::Drain();
    EXPECT_EQ(runs, frame);
  }
  EXPECT_EQ(MainThread::Pending(), 0u);
}

TEST(MainThread, DrainFromInsideATaskLeavesTheBatchAlone) {
  int first = 0, second = 0;
  MainThread::Post([&] {
    ++first;
    // The nested drain must not run this task again or make the second run twice. The counts do
    // not say which drain runs the second.
    MainThread::Drain();
  });
  MainThread::Post([&] { ++second; });
  MainThread::Drain();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(MainThread, AFailingTaskIsLoggedAndTheRestStillRun) {
  int ran = 0;
  MainThread::Post([] { throw std::runtime_error("the shop list broke"); });
  MainThread::Post([&] { ++ran; });
  // Capture starts after the posts because the exception is thrown, and logged, only while
  // draining.
  engine::Log::StartCapture();
  MainThread::Drain();
  const std::string log = engine::Log::StopCapture();
  EXPECT_EQ(ran, 1);
  EXPECT_NE(log.find("the shop list broke"), std::string::npos) << log;
}

}  // namespace
}  // namespace enginetest
