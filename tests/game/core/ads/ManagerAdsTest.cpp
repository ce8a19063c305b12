// The advertising manager: the age gate and the request flags it decides, the retry cap, the
// rewarded video answered once and one frame after the network's event (on the phone build, with
// the overlay on screen), the desktop build's immediate answer, the interstitial, and the store
// links built from hostile settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/MainThread.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/RewardedVideo.hpp"
#include "engine/platform/SecondAdNetwork.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/ads/ManagerAds.hpp"
#include "game/core/ads/VideoOverlay.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UISetting.hpp"
#include "tests/game/support/GameFixture.hpp"

namespace {

using engine::PlayerPrefs;
using engine::Platform;
using engine::RewardedVideo;
using engine::SecondAdNetwork;
using engine::Settings;
using game::ManagerAds;

// Counts overlapping matches too, because the search resumes one character after each find: "aa"
// occurs twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The manager in the game scene, with the age panel and the video overlay.
class ManagerAdsTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    // These tests start as a first run with no age saved, so the flag is cleared before the base
    // set-up runs.
    answeredAgeGate = false;
    GameFixture::SetUp();
    ResetPlatform();
    // Kept short so that a whole video fits well inside StepUntil's default limit of 120 frames.
    Settings::SetDouble("videoSeconds", 0.5);  // 30 frames
  }
  void TearDown() override {
    // The reset comes before the base tear-down, so that answers still queued run while the
    // fixture they write to is alive.
    ResetPlatform();
    GameFixture::TearDown();
  }
  // The ad networks, the platform mode and the time scale are static and would carry over from one
  // test to the next, so this runs both before and after each test.
  static void ResetPlatform() {
    RewardedVideo::CloseEarly();
    // Two passes are needed: closing a video queues its close event, and handling that event
    // queues the answer for the next pass.
    engine::MainThread::Drain();
    engine::MainThread::Drain();
    RewardedVideo::SetFailToLoad(false);
    SecondAdNetwork::Reset();
    Platform::SetPhoneMode(false);
    Platform::SetOpener(nullptr);
    // The interstitial test stops time, and a scale left at 0 would freeze the tests after it.
    engine::Time::timeScale = 1;
  }

  // Builds the game scene (its start-up runs the age gate) and runs the scene start. The age
  // panel and the video overlay are the scene's when it has them, else made here and handed
  // over as the scene would.
  void Build() {
    StartGame();
    // ASSERT_NE returns from the function it stands in, so Build has to return void.
    ads = ManagerAds::Ins;
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(game::ControlGame::ins, nullptr);
    game::ControlGame& controlGame = *game::ControlGame::ins;
    engine::Transform* canvas = &engine::GameObject::Find("UI")->transform();
    if (controlGame.panel18 == nullptr) {
      ManagerAds::AgeGate made = ManagerAds::BuildAgeGate(canvas);
      controlGame.panel18 = made.panel;
      controlGame.age = made.input;
      // The scene's start-up ran the age gate before this panel existed, so it is run again now
      // that there is a panel to open.
      ads->FirstTimePlayer();
    }
    gate.panel = controlGame.panel18;
    gate.input = controlGame.age;
    gate.confirm = engine::UISystem::FindButton("ConfirmAge");
    if (engine::GameObject* found = engine::GameObject::Find("VideoOverlay")) {
      overlay = found->GetComponent<game::VideoOverlay>();
    } else {
      overlay = game::VideoOverlay::Build(canvas);
    }
    Step();  // Start: the first request
    Step();  // its answer
  }

  // A callback that records every answer.
  std::function<void(bool)> Recorder() {
    // Every call is appended rather than overwriting a single value, so a second answer shows up
    // as a longer list. The callback points into the fixture and must not be called after the test
    // has ended.
    return [this](bool value) { answers.push_back(value); };
  }

  // Tests the condition before each step, so nothing advances if it already holds, and once more
  // after the last step. False means the limit ran out.
  bool StepUntil(const std::function<bool()>& done, int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  ManagerAds::AgeGate gate;
  game::VideoOverlay* overlay = nullptr;
  ManagerAds* ads = nullptr;
  // Compared as a whole with {true} or {false}, which checks the value and that there was exactly
  // one answer.
  std::vector<bool> answers;
};

// Three limits are at work: from 7 the panel closes and the age is saved, from 12 the request is
// no longer child-directed, and from 18 the consent tag turns "false". At 11 the panel is shut
// while both flags still mark a child. Text that is no number counts as age 0.
TEST_F(ManagerAdsTest, AgeGateAcceptsSevenAndUpAndTheAgeDecidesTheRequestFlags) {
  struct Case {
    const char* typed;
    int age;
    bool panelOpen;
    bool childDirected;
    const char* underAge;
  } cases[] = {
      {"abc", 0, true, true, "true"},   {"6", 6, true, true, "true"},      {"7", 7, false, true, "true"},
      {"11", 11, false, true, "true"},  {"12", 12, false, false, "true"},  {"17", 17, false, false, "true"},
      {"18", 18, false, false, "false"}, {"", 0, true, true, "true"},
  };
  Build();
  ASSERT_NE(gate.confirm, nullptr) << "the panel is up on a first run";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    // Forgets the age saved by the case before, so FirstTimePlayer has to ask again.
    PlayerPrefs::DeleteAll();
    ads->age = 30;  // a leftover from the case before must not decide anything
    ads->FirstTimePlayer();
    ASSERT_TRUE(gate.panel->activeSelf()) << "no age saved yet";
    gate.input->text = c.typed;
    engine::UISystem::Click(*gate.confirm);
    Step();

    EXPECT_EQ(ads->age, c.age);
    EXPECT_EQ(gate.panel->activeSelf(), c.panelOpen);
    // The two keys are written together and only for an accepted age. A refused one leaves no
    // trace, so the question comes back.
    EXPECT_EQ(PlayerPrefs::HasKey(ManagerAds::kFirstTimeKey), !c.panelOpen);
    EXPECT_EQ(PlayerPrefs::HasKey(ManagerAds::kAgeKey), !c.panelOpen);
    if (!c.panelOpen) {
      // The default of -1 tells a missing key from a stored 0, which is the value the first-time
      // key really holds.
      EXPECT_EQ(PlayerPrefs::GetInt(ManagerAds::kAgeKey, -1), c.age);
      EXPECT_EQ(PlayerPrefs::GetInt(ManagerAds::kFirstTimeKey, -1), 0);
    }

    // The flags are set when a request is made, so the one sent at start-up says nothing about the
    // age just typed.
    ads->RequestRewardedVideo();
    const RewardedVideo::Request& request = ads->rewardedVideo->LastRequest();
    EXPECT_EQ(request.childDirected, c.childDirected);
    ASSERT_EQ(request.extras.size(), 1u);
    EXPECT_EQ(request.extras[0].first, "tag_for_under_age_of_consent");
    EXPECT_EQ(request.extras[0].second, c.underAge);
    EXPECT_EQ(ads->rewardedVideo->UnitId(), "example-rewarded-unit");
  }
}

TEST_F(ManagerAdsTest, TheAgeFieldHasTheKeyboardAndReturnAnswersAsOkDoes) {
  Build();
  ASSERT_NE(gate.confirm, nullptr);
  struct Case {
    const char* typed;
    bool panelOpen;
  } cases[] = {{"5", true}, {"25", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PlayerPrefs::DeleteAll();
    // Typed characters are added to what the field holds, so the "5" of the first case would
    // otherwise turn "25" into "525".
    gate.input->text.clear();
    ads->FirstTimePlayer();
    ASSERT_TRUE(gate.panel->activeSelf());
    EXPECT_TRUE(gate.input->isFocused()) << "typing goes to the field without a press on it";
    engine::Input::QueueText(c.typed);
    Step();
    EXPECT_EQ(gate.input->text, c.typed);
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    Step();
    // The key is released in a frame of its own, so that the next case's Return counts as a new
    // press.
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    Step();
    EXPECT_EQ(gate.panel->activeSelf(), c.panelOpen);
    EXPECT_EQ(PlayerPrefs::HasKey(ManagerAds::kAgeKey), !c.panelOpen);
  }
}

// Spaces around the number, one sign and leading zeros are allowed; anything else after the digits
// refuses the whole text. "-3" parses, since the lower limit of 7 belongs to the gate and not to
// the parser.
TEST_F(ManagerAdsTest, AgeIsReadAsAWholeDecimalNumber) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"7", true, 7},      {" 18 ", true, 18},  {"+9", true, 9},         {"007", true, 7},
               {"-3", true, -3},    {"7a", false, 0},    {"1 2", false, 0},       {"", false, 0},
               {"+", false, 0},     {"+-4", false, 0},   {"4294967303", false, 0}, {"0x10", false, 0}};
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ManagerAds::ParseAge(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST_F(ManagerAdsTest, SavedAgeKeepsThePanelShutAndFlagsTheFirstRequest) {
  // Saved before Build, because the scene's start-up reads the age and sends the first request. At
  // 15 that request is not child-directed (12 or more) but still under the age of consent (below
  // 18).
  PlayerPrefs::SetInt(ManagerAds::kAgeKey, 15);
  PlayerPrefs::SetInt(ManagerAds::kFirstTimeKey, 0);
  Build();
  EXPECT_FALSE(gate.panel->activeSelf());
  EXPECT_EQ(ads->age, 15);
  const RewardedVideo::Request& first = ads->rewardedVideo->LastRequest();
  EXPECT_FALSE(first.childDirected);
  ASSERT_EQ(first.extras.size(), 1u);
  EXPECT_EQ(first.extras[0].second, "true");
  EXPECT_TRUE(ads->rewardedVideo->IsLoaded());
}

TEST_F(ManagerAdsTest, TheGameSceneStartsTheManagerWithTheSettings) {
  Build();
  EXPECT_TRUE(gate.panel->activeSelf()) << "a first run asks for the age";
  EXPECT_EQ(ads->rewardedVideo->UnitId(), "example-rewarded-unit");
  EXPECT_TRUE(ads->rewardedVideo->IsLoaded());
  EXPECT_EQ(SecondAdNetwork::GameId(), "example-game-id");
  // The manager outlives a scene change, so its callbacks and loaded video do not go away with the
  // scene.
  EXPECT_TRUE(engine::GameObject::Find("ManagerAds")->keptAcrossLoads());
}

TEST_F(ManagerAdsTest, FailedLoadsAreRetriedTenTimesInARowAndALoadResetsTheCount) {
  // Set before Build, so that the very first request, sent by the scene start, already fails.
  RewardedVideo::SetFailToLoad(true);
  engine::Log::StartCapture();
  Build();
  // Far more frames than eleven loads need, so a twelfth attempt would show up in the count.
  Step(30);
  EXPECT_EQ(Count(engine::Log::Captured(), "RewardedVideo: loading"), 11) << "the first load and ten retries";
  EXPECT_EQ(ads->currentRetryRewardedVideo, 10);

  RewardedVideo::SetFailToLoad(false);
  // Reaching the cap stops only the automatic retries. A request made by hand still loads, and its
  // success sets the counter back to 0.
  ads->RequestRewardedVideo();
  Step();
  EXPECT_TRUE(ads->rewardedVideo->IsLoaded());
  EXPECT_EQ(ads->currentRetryRewardedVideo, 0);

  RewardedVideo::SetFailToLoad(true);
  // Capturing starts again with an empty log; the eleven loads of the first streak would otherwise
  // be counted twice.
  engine::Log::StartCapture();
  ads->RequestRewardedVideo();
  Step(30);
  EXPECT_EQ(Count(engine::Log::StopCapture(), "RewardedVideo: loading"), 11) << "a new streak gets its ten retries";
}

TEST_F(ManagerAdsTest, PhoneVideoWatchedToTheEndAnswersTrueOnceOneFrameAfterTheReward) {
  // Phone mode is what makes a video play at all: the desktop build answers without showing one.
  Platform::SetPhoneMode(true);
  Build();
  ASSERT_TRUE(ads->rewardedVideo->IsLoaded());
  ads->ShowRewardedVideo(Recorder());
  EXPECT_TRUE(RewardedVideo::IsShowing());
  Step();
  EXPECT_TRUE(overlay->panel->activeInHierarchy()) << "the phone build shows the video overlay";
  // Half a second of video reads "1", so the countdown does not start at "0".
  EXPECT_EQ(overlay->seconds->text, "1");

  // The manager clears triggerCompleteMethod when it handles the reward event, so this stops in
  // exactly that frame, one step before the answer is due.
  ASSERT_TRUE(StepUntil([&] { return !ads->triggerCompleteMethod; })) << "the reward event never came";
  EXPECT_TRUE(answers.empty()) << "not in the frame of the reward event";
  Step();
  EXPECT_EQ(answers, std::vector<bool>{true});
  Step(10);  // the close that follows the reward answers nothing more
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(overlay->panel->activeInHierarchy());
  EXPECT_TRUE(ads->rewardedVideo->IsLoaded()) << "the next video was asked for";
}

TEST_F(ManagerAdsTest, PhoneVideoClosedEarlyAnswersFalseOnce) {
  Platform::SetPhoneMode(true);
  Build();
  ads->ShowRewardedVideo(Recorder());
  Step();
  engine::UISystem::Click(*overlay->close);
  Step();  // the press closes the video; the close event waits for the next frame
  Step();  // the close event
  EXPECT_TRUE(answers.empty());
  Step();
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Longer than the 30 frames of a full video, so a reward that still arrived after the early
  // close would be caught.
  Step(40);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(RewardedVideo::IsShowing());
}

// The back key while the age question or a rewarded video is up does nothing, to them or to the
// page beneath (the settings here); once they are gone it closes that page again.
TEST_F(ManagerAdsTest, TheBackKeyLeavesTheAgeQuestionAndAPlayingVideoAndThePageBeneathAlone) {
  Platform::SetPhoneMode(true);
  Build();
  game::UIMainMenu* menu = game::UIMainMenu::ins;
  ASSERT_NE(menu, nullptr);
  const auto settingsShown = [&] { return menu->setting->gameObject()->activeSelf(); };
  for (const engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Back}) {
    for (const bool asking : {true, false}) {
      SCOPED_TRACE(std::string(asking ? "the age question" : "a rewarded video") +
                   (key == engine::KeyCode::Back ? " (back button)" : " (Escape)"));
      // Each round starts from no saved age. The video rounds then store 18, so that
      // FirstTimePlayer leaves the panel shut and only the video is up.
      PlayerPrefs::DeleteAll();
      if (!asking) {
        PlayerPrefs::SetInt(ManagerAds::kAgeKey, 18);
        PlayerPrefs::SetInt(ManagerAds::kFirstTimeKey, 0);
      }
      ads->FirstTimePlayer();
      // The round before ended by closing the settings, so they are opened again.
      menu->setting->Show(true);
      answers.clear();
      if (!asking) {
        // The round before used up a video, and its replacement has to finish loading before it
        // can be shown.
        ASSERT_TRUE(StepUntil([&] { return ads->rewardedVideo->IsLoaded(); }));
        ads->ShowRewardedVideo(Recorder());
      }
      Step();
      // Checks that exactly one of the two is up and the settings are open; otherwise a key press
      // that does nothing would prove nothing.
      ASSERT_EQ(gate.panel->activeSelf(), asking);
      ASSERT_EQ(overlay->panel->activeInHierarchy(), !asking);
      ASSERT_TRUE(settingsShown());

      PressKey(key);
      EXPECT_TRUE(settingsShown());
      EXPECT_EQ(gate.panel->activeSelf(), asking);
      EXPECT_EQ(RewardedVideo::IsShowing(), !asking) << "the video plays on";
      EXPECT_TRUE(answers.empty());

      if (asking) {
        gate.input->text = "18";
        engine::UISystem::Click(*gate.confirm);
      } else {
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{true}) << "watched to its end";
      }
      // One more frame, so that the panel or overlay is really gone before the key is tried again.
      Step();
      ASSERT_FALSE(gate.panel->activeSelf());
      ASSERT_FALSE(overlay->panel->activeInHierarchy());
      PressKey(key);
      EXPECT_FALSE(settingsShown()) << "with both gone the key reaches the settings again";
    }
  }
}

TEST_F(ManagerAdsTest, WithoutALoadedVideoTheSecondNetworkAnswers) {
  struct Case {
    const char* what;
    bool initialised;
    bool closeEarly;
    bool answer;
  } cases[] = {{"watched to the end", true, false, true},
               {"skipped", true, true, false},
               {"failed: the network never started", false, false, false}};
  Platform::SetPhoneMode(true);
  // The first network never gets a video, so each ShowRewardedVideo call in the loop has to fall
  // back on the second.
  RewardedVideo::SetFailToLoad(true);
  Build();
  ASSERT_FALSE(ads->rewardedVideo->IsLoaded());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    if (!c.initialised) SecondAdNetwork::Reset();
    engine::Log::StartCapture();
    ads->ShowRewardedVideo(Recorder());
    // This closes whichever video is on screen, the second network's included, and so stands for
    // the player skipping it.
    if (c.closeEarly) RewardedVideo::CloseEarly();
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // Runs past the full length of a video, to show that neither the end nor the close adds a
    // second answer.
    Step(40);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_GE(Count(engine::Log::StopCapture(), "RewardedVideo: loading"), 1) << "the next video was asked for";
  }
}

TEST_F(ManagerAdsTest, ANewRequestReplacesAnUnansweredOneAndIsAnsweredOnce) {
  Platform::SetPhoneMode(true);
  Build();
  // The first request records into a list of its own, so a late answer can be traced to the
  // callback that received it.
  std::vector<bool> first;
  ads->ShowRewardedVideo([&](bool value) { first.push_back(value); });
  ASSERT_TRUE(RewardedVideo::IsShowing());
  // The screen is taken, so the second network fails this one at once...
  ads->ShowRewardedVideo(Recorder());
  Step(3);
  EXPECT_EQ(answers, std::vector<bool>{false});
  // ... and the first video's own close must not answer it again, nor the replaced callback.
  RewardedVideo::CloseEarly();
  Step(5);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(first.empty());
}

TEST_F(ManagerAdsTest, AnAnswerOnItsWayDoesNotGoToTheRequestThatReplacedIt) {
  Platform::SetPhoneMode(true);
  Build();
  std::vector<bool> first;
  ads->ShowRewardedVideo([&](bool value) { first.push_back(value); });
  // Stops between the reward event and its answer. The queued answer belongs to the first request
  // and must be dropped, not handed to whichever callback is stored when its frame comes.
  ASSERT_TRUE(StepUntil([&] { return !ads->triggerCompleteMethod; })) << "the reward event never came";
  // The first video's reward is waiting its frame when a second video is asked for.
  ads->ShowRewardedVideo(Recorder());
  Step(3);
  EXPECT_TRUE(answers.empty()) << "the second video was not watched";
  EXPECT_TRUE(first.empty());
  // The second video gets its own result: closed before its end, it answers false, where a stray
  // reward from the first would have recorded true.
  RewardedVideo::CloseEarly();
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  Step(3);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ManagerAdsTest, DesktopBuildAnswersTrueAtOnceWithoutAVideo) {
  Build();
  ads->ShowRewardedVideo(Recorder());
  // Checked with no step in between: the answer comes from inside the call, and the stored
  // callback is already empty afterwards.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(RewardedVideo::IsShowing());
  EXPECT_FALSE(ads->OnCompleteMethod);
  Step(5);
  EXPECT_EQ(answers, std::vector<bool>{true});
  ads->ShowRewardedVideo(nullptr);  // no callback: nothing to call
}

TEST_F(ManagerAdsTest, InterstitialRunsEachCallbackOnceOneFrameLaterEvenWhilePaused) {
  Platform::SetPhoneMode(true);
  Build();
  int lose = 0;
  int pause = 0;
  // With time stopped, an answer that waited on scaled time would never come; this one has to be
  // counted in frames.
  engine::Time::timeScale = 0;  // the lose step pauses before it asks
  ads->ShowInterstitial([&] { ++lose; });
  // A second interstitial request joins the first instead of replacing it, unlike a rewarded
  // video: after one step both callbacks have run, once each.
  ads->ShowInterstitial([&] { ++pause; });
  EXPECT_EQ(lose + pause, 0);
  EXPECT_TRUE(ads->OnInterstitialClosed);
  Step();
  EXPECT_EQ(lose, 1);
  EXPECT_EQ(pause, 1);
  EXPECT_FALSE(ads->OnInterstitialClosed);
  Step(3);
  EXPECT_EQ(lose, 1);
  EXPECT_EQ(pause, 1);
}

TEST_F(ManagerAdsTest, DesktopInterstitialRunsAtOnce) {
  Build();
  int calls = 0;
  ads->ShowInterstitial([&] { ++calls; });
  // Called from inside ShowInterstitial, and the two steps that follow must not call it again.
  EXPECT_EQ(calls, 1);
  Step(2);
  EXPECT_EQ(calls, 1);
}

// Ids are percent-encoded byte by byte, so "com.x&id=evil y" stays a single value,
// "com.x%26id%3Devil%20y", and cannot add a parameter. A slash at the end of the store address is
// not doubled. An address of another scheme, or one with its own query, opens nothing.
TEST_F(ManagerAdsTest, StoreLinksEscapeTheIdsAndRefuseAnUnusableAddress) {
  struct Case {
    const char* store;
    const char* app;
    const char* developer;
    const char* game;       // expected; empty: nothing opened
    const char* developerPage;
  } cases[] = {
      {"https://play.example.com", "com.example.lanebrawl", "example-developer",
       "https://play.example.com/store/apps/details?id=com.example.lanebrawl",
       "https://play.example.com/store/apps/developer?id=example-developer"},
      {"https://play.example.com/", "com.x&id=evil y", "Lane Studio/#top",
       "https://play.example.com/store/apps/details?id=com.x%26id%3Devil%20y",
       "https://play.example.com/store/apps/developer?id=Lane%20Studio%2F%23top"},
      {"https://play.example.com", "a\n--help", "\xC3\xA9quipe",
       "https://play.example.com/store/apps/details?id=a%0A--help",
       "https://play.example.com/store/apps/developer?id=%C3%A9quipe"},
      {"file:///etc/passwd", "com.example.lanebrawl", "dev", "", ""},
      {"https://play.example.com/?q=1", "com.example.lanebrawl", "dev", "", ""},
  };
  std::vector<std::vector<std::string>> opened;
  // Stands in for starting a program: it records the argument list and reports success. A link
  // must arrive as one argument, whatever characters its id held.
  Platform::SetOpener([&](const std::vector<std::string>& argv) {
    opened.push_back(argv);
    return true;
  });
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    opened.clear();
    // Overwrites what the manager took from the settings at start-up, so it has to come after
    // Build.
    ads->storeAddress = c.store;
    ads->applicationId = c.app;
    ads->ID_MORE = c.developer;
    ads->RateApp();
    ads->MoreGame();
    std::vector<std::vector<std::string>> expected;
    if (*c.game != '\0') expected = {{"xdg-open", c.game}, {"xdg-open", c.developerPage}};
    EXPECT_EQ(opened, expected);

    engine::Log::StartCapture();
    ads->ShareApp();
    const std::string log = engine::Log::StopCapture();
    // For a refused address c.game is empty, so the search is for the bare phrase, and its absence
    // shows that no share text was written at all.
    const bool shared = log.find(std::string("the text was: ") + c.game) != std::string::npos;
    EXPECT_EQ(shared, *c.game != '\0') << log;
  }
}

TEST_F(ManagerAdsTest, ASecondManagerDestroysItselfAndLeavesTheFirst) {
  Build();
  auto* copy = engine::GameObject::Create("Copy")->AddComponent<ManagerAds>();
  // Called by hand, so the check for an existing manager runs now; the step after it lets the
  // destruction take effect before the lookup by name.
  copy->OnStart();
  Step();
  EXPECT_EQ(ManagerAds::Ins, ads);
  EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
}

}  // namespace
