// The ad stand-ins: rewarded video events in order and on the main thread, failing loads,
// closing early, and the second network's three results. Frames are simulated: each one
// drains the main-thread queue and ticks the overlay by 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/MainThread.hpp"
#include "engine/platform/RewardedVideo.hpp"
#include "engine/platform/SecondAdNetwork.hpp"
#include "engine/platform/Settings.hpp"

namespace enginetest {
namespace {

using engine::MainThread;
using engine::RewardedVideo;
using engine::SecondAdNetwork;
using engine::Settings;
using engine::ShowResult;

// Plays rewarded videos and second-network ads on one static overlay and checks what their
// callbacks report. The fixture's callbacks append strings to a list, so a single comparison
// covers both which events came and in what order. A test loads, shows, lets frames pass and then
// reads that list. Settings, the queue, the overlay and the second network are shared by the whole
// process, so they are reset before and after each test.
constexpr double kFrame = 1.0 / 60.0;

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // This has to follow Reset, which clears the settings. Two seconds last 120 ticks of 1/60 s,
    // the length the frame counts below rely on.
    Settings::SetDouble("videoSeconds", 2.0);
    MakeVideo();
  }
  // Kept apart from SetUp so that a test can destroy its video and make another. The event list is
  // not cleared here.
  void MakeVideo() {
    video = std::make_unique<RewardedVideo>();
    video->onLoaded = [this] { events.push_back("loaded"); };
    video->onFailedToLoad = [this](const std::string& reason) { events.push_back("failed: " + reason); };
    video->onRewarded = [this](const std::string& type, double amount) {
      // The cast drops any fraction, so an amount of 1.0 is recorded as "rewarded Reward 1".
      events.push_back("rewarded " + type + " " + std::to_string(static_cast<int>(amount)));
    };
    video->onClosed = [this] { events.push_back("closed"); };
  }
  void TearDown() override {
    // The video goes before Reset drains the queue, so events still waiting for it are dropped
    // instead of being recorded.
    video.reset();
    Reset();
  }
  // The overlay is closed before the drain, so that whatever the close posts runs here and not in
  // the next test.
  static void Reset() {
    RewardedVideo::CloseEarly();
    MainThread::Drain();
    Settings::Clear();
    RewardedVideo::SetFailToLoad(false);
    SecondAdNetwork::Reset();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Draining before ticking means that what a tick posts runs one frame later.
      MainThread::Drain();
      RewardedVideo::Tick(kFrame);
    }
  }
  void Load() {
    video->LoadAd("rewarded-unit", RewardedVideo::Request{true, {{"npa", "1"}}});
    Frames(1);
  }

  std::unique_ptr<RewardedVideo> video;
  std::vector<std::string> events;
};

TEST_F(AdsTest, WatchedToTheEndRewardsThenCloses) {
  video->LoadAd("rewarded-unit", RewardedVideo::Request{true, {{"npa", "1"}}});
  EXPECT_FALSE(video->IsLoaded()) << "loading takes a frame";
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_TRUE(video->IsLoaded());
  EXPECT_TRUE(video->LastRequest().childDirected);
  ASSERT_EQ(video->LastRequest().extras.size(), 1u);

  ASSERT_TRUE(video->Show());
  EXPECT_FALSE(video->IsLoaded()) << "a shown video is used up";
  EXPECT_TRUE(RewardedVideo::IsShowing());
  EXPECT_DOUBLE_EQ(RewardedVideo::SecondsLeft(), 2.0);
  // After 119 ticks 1/60 s is left, so the video still plays; the 120th tick ends it.
  Frames(119);
  EXPECT_TRUE(RewardedVideo::IsShowing());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
  Frames(1);
  EXPECT_FALSE(RewardedVideo::IsShowing());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded"})) << "events wait for the main thread's drain";
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "rewarded Reward 1", "closed"}));
  EXPECT_FALSE(video->Show()) << "nothing is loaded any more";
}

TEST_F(AdsTest, ClosedEarlyClosesWithoutReward) {
  Load();
  ASSERT_TRUE(video->Show());
  Frames(60);
  RewardedVideo::CloseEarly();
  EXPECT_FALSE(RewardedVideo::IsShowing());
  // Only 60 of the 120 ticks were left at the close, so 200 frames would bring out a reward that
  // still came at the full length.
  Frames(200);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(AdsTest, FailingLoadsReportFailed) {
  struct Case {
    const char* what;
    bool setting, testSwitch;
    const char* unit;
  };
  for (const Case c :
       {Case{"adFailToLoad setting", true, false, "rewarded-unit"},
        Case{"test switch", false, true, "rewarded-unit"}, Case{"no unit id", false, false, ""}}) {
    events.clear();
    // Both switches are written in each case, so no cause of failure carries over. In the last
    // case both are off and only the empty unit id can fail the load.
    Settings::SetBool("adFailToLoad", c.setting);
    RewardedVideo::SetFailToLoad(c.testSwitch);
    video->LoadAd(c.unit, {});
    Frames(1);
    EXPECT_FALSE(video->IsLoaded()) << c.what;
    ASSERT_EQ(events.size(), 1u) << c.what;
    // rfind with position 0 is a prefix test; the wording of the reason is left open.
    EXPECT_EQ(events[0].rfind("failed: ", 0), 0u) << c.what << ": " << events[0];
    EXPECT_FALSE(video->Show()) << c.what;
    EXPECT_FALSE(RewardedVideo::IsShowing()) << c.what;
  }
}

TEST_F(AdsTest, EventsForAVideoThatIsGoneAreDropped) {
  video->LoadAd("rewarded-unit", {});
  // The load's outcome has not been delivered yet when its video is destroyed.
  video.reset();
  Frames(1);
  EXPECT_TRUE(events.empty());

  MakeVideo();
  Load();
  ASSERT_TRUE(video->Show());
  video.reset();
  EXPECT_FALSE(RewardedVideo::IsShowing()) << "the overlay of a video that is gone closes";
  Frames(200);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(AdsTest, SecondNetworkResults) {
  std::vector<ShowResult> results;
  const auto record = [&](ShowResult r) { results.push_back(r); };
  EXPECT_TRUE(SecondAdNetwork::IsSupported());

  SecondAdNetwork::Show("rewardedVideo", record);
  Frames(1);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed}) << "not initialised";

  SecondAdNetwork::Initialize("");
  EXPECT_FALSE(SecondAdNetwork::IsInitialized());
  SecondAdNetwork::Initialize("game-1234");
  ASSERT_TRUE(SecondAdNetwork::IsInitialized());

  results.clear();
  SecondAdNetwork::Show("rewardedVideo", record);
  EXPECT_TRUE(RewardedVideo::IsShowing()) << "both networks use the one overlay";
  SecondAdNetwork::Show("rewardedVideo", record);
  // The first drain delivers the refusal of the second Show. 120 ticks then play the first video
  // out, and frame 121 drains its result, so Failed comes before Finished.
  Frames(121);
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));

  results.clear();
  SecondAdNetwork::Show("rewardedVideo", record);
  // Half a second of the two has played, so closing now counts as skipping.
  Frames(30);
  RewardedVideo::CloseEarly();
  Frames(1);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
}

}  // namespace
}  // namespace enginetest
