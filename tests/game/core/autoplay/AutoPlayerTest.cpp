// The autoplay bot in a running campaign match: what it wants of the hero for where the computer
// heroes stand and which buttons are ready, and that its wishes reach the hero through the keys
// of the desktop build and the joystick and buttons of the phone build, without allocating.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/combat/RangePlayer.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/core/autoplay/AutoPlayer.hpp"
#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/autoplay/StallWatch.hpp"
#include "game/core/match/ControlGame.hpp"
#include "tests/game/support/GameFixture.hpp"
#include "tests/support/AllocationCounter.hpp"

using namespace game;
using engine::Input;
using engine::KeyCode;

namespace {

constexpr int kNone = AutoplayIntent::kNoButton;
constexpr int kAttack = GetInput::kAttackButton;
constexpr int kDash = GetInput::kDashButton;
// The lane both heroes start from, well inside the battlefield's band.
constexpr int kHeroLane = 5;
// Level 5 is a boss level: two computer heroes stand on the field at once.
constexpr int kTwoEnemyLevel = 5;

class AutoPlayerTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Platform::SetPhoneMode(false);
    StartGame();
    Step(2);
    AutoplayRequest request;
    request.level = kTwoEnemyLevel;
    std::string error;
    ASSERT_TRUE(StartMatch(*engine, request, error)) << error;
    cg = ControlGame::ins;
    hero = cg->player;
    ASSERT_EQ(cg->activeEnemys.size(), 2u);
    enemy = cg->activeEnemys[0];
    other = cg->activeEnemys[1];
    const auto* ranged = dynamic_cast<const RangePlayer*>(hero);
    ASSERT_NE(ranged, nullptr) << "the cases measure distances in the hero's range";
    reach = ranged->range;
    bot = engine::GameObject::Create("Bot")->AddComponent<AutoPlayer>();
    AutoplaySettings settings;
    ASSERT_TRUE(AutoplaySettings::Read(settings, error)) << error;
    bot->meleeReach = settings.meleeReach;
    bot->SetEnabled(false);
  }
  void TearDown() override {
    engine::Platform::SetPhoneMode(false);
    GameFixture::TearDown();
  }

  [[nodiscard]] float LaneY(int lane) const {
    return cg->leftDown.y + (static_cast<float>(lane) + 0.5f) * EntityAnim::kLaneHeight;
  }
  // The hero at x 0 of its lane; the enemy `across` reaches to the right (left when negative)
  // and `lanes` lanes up; the other enemy `otherAcross` reaches away in the hero's lane.
  void Place(float across, int lanes, bool facesRight, float otherAcross) {
    hero->transform().SetPosition({0, LaneY(kHeroLane), 0});
    hero->transform().localScale = {facesRight ? -1.0f : 1.0f, 1, 1};
    enemy->transform().SetPosition({across * reach, LaneY(kHeroLane + lanes), 0});
    other->transform().SetPosition({otherAcross * reach, LaneY(kHeroLane), 0});
  }
  [[nodiscard]] float Across() const {
    return enemy->transform().position().x - hero->transform().position().x;
  }
  [[nodiscard]] static int LaneOf(const PlayerAnim* h) {
    return EntityAnim::LaneOf(h->transform().position().y);
  }

  ControlGame* cg = nullptr;
  PlayerAnim* hero = nullptr;
  PlayerAnim* enemy = nullptr;
  PlayerAnim* other = nullptr;
  AutoPlayer* bot = nullptr;
  float reach = 0;
};

// ---------------------------------------------------------------------------------------------
// The policy

struct DecideCase {
  const char* name;
  float across;  // the enemy, in reaches across (negative: to the left)
  int lanes;     // the enemy's lanes above the hero's
  bool facesRight;
  std::vector<int> cooling;  // buttons hidden by a running cooldown
  int sweeping;              // a shown button whose sweep has not run out, or kNone
  bool enemyDown;            // the enemy has fallen and is still listed
  float otherAcross;         // the other enemy, in reaches across
  AutoplayIntent want;
};

void PrintTo(const DecideCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoPlayerDecides : public AutoPlayerTest, public ::testing::WithParamInterface<DecideCase> {};

TEST_P(AutoPlayerDecides, ForWhereTheEnemiesStandAndWhatIsReady) {
  const DecideCase& c = GetParam();
  Place(c.across, c.lanes, c.facesRight, c.otherAcross);
  for (int button : c.cooling)
    cg->skillButtons[static_cast<std::size_t>(button)]->gameObject()->SetActive(false);
  if (c.sweeping != kNone) {
    engine::Image* sweep = cg->cooldownImages[static_cast<std::size_t>(c.sweeping - 1)];
    sweep->gameObject()->SetActive(true);
    sweep->fillAmount = 0.5f;
  }
  enemy->isDie = c.enemyDown;
  const AutoplayIntent got = bot->Decide(*cg, *hero);
  EXPECT_EQ(got.x, c.want.x);
  EXPECT_EQ(got.y, c.want.y);
  EXPECT_EQ(got.button, c.want.button);
  enemy->isDie = false;
}

constexpr float kFar = 4;  // the other enemy, out of the way

const DecideCase kDecisions[] = {
    {"InReachTheFirstReadySkill", 0.5f, 0, true, {}, kNone, false, kFar, {0, 0, 1}},
    {"ACoolingSkillIsPassedOver", 0.5f, 0, true, {1}, kNone, false, kFar, {0, 0, 2}},
    {"ASweepNotRunOutIsNotReady", 0.5f, 0, true, {}, 1, false, kFar, {0, 0, 2}},
    {"AllSkillsCoolingTheAttack", 0.5f, 0, true, {1, 2, 3, 4}, kNone, false, kFar, {0, 0, kAttack}},
    {"AtTheEdgeOfReach", 1.0f, 0, true, {1, 2, 3, 4}, kNone, false, kFar, {0, 0, kAttack}},
    {"BehindItTurnsFirst", -0.5f, 0, true, {}, kNone, false, kFar, {-1, 0, kNone}},
    {"RightOnItNoTurning", -0.001f, 0, true, {}, kNone, false, kFar, {0, 0, 1}},
    {"OutOfReachInLaneTheReadySkill", 1.5f, 0, true, {}, kNone, false, kFar, {1, 0, 1}},
    {"OutOfReachSkillsCoolingDashes", 1.5f, 0, true, {1, 2, 3, 4}, kNone, false, kFar, {1, 0, kDash}},
    {"OutOfReachAllCoolingWalks", 1.5f, 0, true, {1, 2, 3, 4, kDash}, kNone, false, kFar, {1, 0, kNone}},
    {"BehindOutOfReachWalksBack", -1.5f, 0, true, {}, kNone, false, kFar, {-1, 0, kNone}},
    {"AnotherLaneUpWalksThere", 0.5f, 2, true, {}, kNone, false, kFar, {0, 1, kNone}},
    {"AnotherLaneDownWalksThere", 0.5f, -2, true, {}, kNone, false, kFar, {0, -1, kNone}},
    {"FarAndLowerTheLaneFirst", 1.5f, -1, true, {}, kNone, false, kFar, {0, -1, kNone}},
    {"TheNearerOfTwo", 0.8f, 0, true, {}, kNone, false, -0.3f, {-1, 0, kNone}},
    {"AFallenEnemyIsNoTarget", 0.3f, 0, true, {1, 2, 3, 4}, kNone, true, 1.5f, {1, 0, kDash}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AutoPlayerDecides, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlayerTest, WithNoEnemyStandingItStandsStill) {
  enemy->isDie = true;
  other->isDie = true;
  const AutoplayIntent got = bot->Decide(*cg, *hero);
  EXPECT_FALSE(got.Walks());
  EXPECT_EQ(got.button, kNone);
  enemy->isDie = other->isDie = false;
}

// ---------------------------------------------------------------------------------------------
// The stall watch: only a change of a hero's HP ends a stretch

struct StallStep {
  const char* what;
  void (*change)(ControlGame& match);  // done to the match before the frame is observed
  double current;                      // the stretch after the frame, in frames of 0.5 s
  double longest;
};

TEST_F(AutoPlayerTest, StallWatchCountsOnlyWhileNoHeroHPChanges) {
  static PlayerAnim* gone = nullptr;
  const StallStep steps[] = {
      {"the first frame", [](ControlGame&) {}, 1, 1},
      {"nobody hurt", [](ControlGame&) {}, 2, 2},
      {"a computer hero hit", [](ControlGame& m) { m.activeEnemys[0]->hp -= 10; }, 0, 2},
      {"quiet again", [](ControlGame&) {}, 1, 2},
      {"a computer hero leaves the field",
       [](ControlGame& m) {
         gone = m.activeEnemys.back();
         m.activeEnemys.pop_back();
       },
       2, 2},
      {"it comes back", [](ControlGame& m) { m.activeEnemys.push_back(gone); }, 3, 3},
      {"the user's hero hit", [](ControlGame& m) { m.player->hp -= 1; }, 0, 3},
      {"the user's hero healed", [](ControlGame& m) { m.player->hp += 1; }, 0, 3},
      {"nobody on the field", [](ControlGame& m) {
         gone = nullptr;
         m.activeEnemys.clear();
         m.player = nullptr;
       }, 1, 3},
      {"still nobody", [](ControlGame&) {}, 2, 3},
  };
  constexpr double kFrame = 0.5;
  PlayerAnim* const user = cg->player;
  const std::vector<PlayerAnim*> field = cg->activeEnemys;
  StallWatch watch;
  for (const StallStep& step : steps) {
    step.change(*cg);
    watch.Observe(*cg, kFrame);
    EXPECT_DOUBLE_EQ(watch.Current(), step.current * kFrame) << step.what;
    EXPECT_DOUBLE_EQ(watch.Longest(), step.longest * kFrame) << step.what;
  }
  cg->player = user;
  cg->activeEnemys = field;
}

// ---------------------------------------------------------------------------------------------
// The hands: the same wishes through the controls of each build

class AutoPlayerHands : public AutoPlayerTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AutoPlayerTest::SetUp();
    engine::Platform::SetPhoneMode(Phone());
  }
  [[nodiscard]] bool Phone() const { return GetParam(); }
  [[nodiscard]] static bool ArrowHeld() {
    for (KeyCode k : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow}) {
      if (Input::GetKey(k)) return true;
    }
    return false;
  }
};

TEST_P(AutoPlayerHands, WalkTheHeroIntoReach) {
  Place(2.5f, 2, true, kFar);
  cg->skillButtons[kDash]->gameObject()->SetActive(false);  // it walks the whole way
  bot->SetEnabled(true);
  bool arrows = false;
  bool stick = false;
  int frames = 0;
  for (; frames < 600 && (Across() > reach || LaneOf(hero) != LaneOf(enemy)); ++frames) {
    Step();
    arrows = arrows || ArrowHeld();
    stick = stick || cg->joystick->held();
  }
  EXPECT_LE(Across(), reach) << "after " << frames << " frames";
  EXPECT_GT(Across(), 0) << "it walks up to the enemy, not past it";
  EXPECT_EQ(LaneOf(hero), LaneOf(enemy));
  EXPECT_EQ(stick, Phone());
  EXPECT_EQ(arrows, !Phone());
}

// The first press of a match can land on a panel over the stick (the tournament's versus intro);
// once the panel is gone, the finger lifts and presses again and the stick walks the hero.
TEST_F(AutoPlayerTest, ThePhoneFingerTakesTheStickOnceAPanelOverItCloses) {
  engine::Platform::SetPhoneMode(true);
  Place(2.5f, 0, true, kFar);
  cg->startTour->SetActive(true);
  bot->SetEnabled(true);
  Step(30);
  EXPECT_FALSE(cg->joystick->held()) << "the panel took the press";
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  const auto framesUntilHeld = [&] {
    for (int frames = 1; frames <= 10; ++frames) {
      Step();
      if (cg->joystick->held()) return frames;
    }
    return -1;
  };
  cg->startTour->SetActive(false);
  ASSERT_GT(framesUntilHeld(), 0) << "the stick never got the finger";
  Step();
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.5f) << "it drags toward the enemy";
  // The match lets go of the stick (a pause, a won match): the finger goes down on it again.
  cg->joystick->SetEnabled(false);
  cg->joystick->SetEnabled(true);
  EXPECT_FALSE(cg->joystick->held());
  EXPECT_GT(framesUntilHeld(), 0);
}

TEST_P(AutoPlayerHands, PressTheReadySkill) {
  Place(0.5f, 0, true, kFar);
  bot->SetEnabled(true);
  engine::Button* skill1 = cg->skillButtons[1];
  for (int i = 0; i < 10 && skill1->gameObject()->activeSelf(); ++i) Step();
  EXPECT_FALSE(skill1->gameObject()->activeSelf()) << "its cooldown runs: the hero used skill 1";
  EXPECT_TRUE(cg->skillButtons[2]->gameObject()->activeSelf());
}

// Pressed against the field's end on top of a computer hero, where its shots would fly past it,
// a ranged hero walks off toward the roomier side of the target, turns and shoots it.
TEST_P(AutoPlayerHands, ARangedHeroWalksOutOfCloseCombatThenShoots) {
  const FieldBounds field = FieldBounds::OfMatch();
  hero->transform().SetPosition({field.right, LaneY(kHeroLane), 0});
  hero->transform().localScale = {-1, 1, 1};
  enemy->transform().SetPosition({field.right, LaneY(kHeroLane), 0});
  other->transform().SetPosition({field.left, LaneY(kHeroLane + 3), 0});
  for (PlayerAnim* e : {enemy, other}) e->lockedMove = e->lockedAttack = e->lockedSkill = true;
  for (int skill = 1; skill <= 4; ++skill)
    cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->SetActive(false);
  cg->skillButtons[kDash]->gameObject()->SetActive(false);
  const int hp = enemy->hp;
  bot->SetEnabled(true);
  float farthest = 0;
  int frames = 0;
  for (; frames < 600 && enemy->hp == hp; ++frames) {
    Step();
    farthest = std::max(farthest, std::abs(Across()));
  }
  EXPECT_LT(enemy->hp, hp) << "its shots reach the target after " << frames << " frames";
  EXPECT_GE(farthest, bot->meleeReach) << "it stood out of close combat";
  EXPECT_LT(hero->transform().position().x, field.right) << "toward the middle, the side with room";
}

TEST_P(AutoPlayerHands, SteadyPlayAllocatesNothing) {
  Place(2, 1, false, kFar);
  // The bot's own frames are counted: the engine does not call it, the test does, once a frame.
  for (int i = 0; i < 30; ++i) {
    bot->Update();
    Step();
  }
  long allocations = 0;
  for (int i = 0; i < 300; ++i) {
    testsupport::StartCountingAllocations();
    bot->Update();
    allocations += testsupport::StopCountingAllocations();
    Step();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_LT(Across(), 2 * reach) << "it played meanwhile";
}

INSTANTIATE_TEST_SUITE_P(Builds, AutoPlayerHands, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Phone" : "Desktop"); });

}  // namespace
