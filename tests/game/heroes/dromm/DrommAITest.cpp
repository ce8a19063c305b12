// The shadow ninja as a computer hero at his five behaviour levels, on his shipped templates,
// against a user's hero that stands where the test puts it: the opener each level picks by its
// roll, the strokes of the scripts by their rolls, and the dodges through the dash and the shadow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/dromm/DrommAI.hpp"
#include "game/heroes/dromm/DrommAI5.hpp"
#include "tests/game/heroes/dromm/DrommFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"

using namespace game;

class DrommAITest : public gametest::ComputerHeroFixture<gametest::DrommFixture, DrommLevel> {
 protected:
  DrommAITest() { watchFrames = 2400; }
};

using gametest::Opener;

TEST_F(DrommAITest, EachLevelPicksItsOpenerByItsRoll) {
  struct Case {
    int level;
    std::vector<int> rolls;
    Opener opener;
  } cases[] = {
      {1, {99}, Opener::Straight}, {2, {54}, Opener::Straight}, {2, {55, 3}, Opener::Wavy},
      {3, {64}, Opener::Straight}, {3, {65, 3}, Opener::Wavy},  {4, {49}, Opener::Straight},
      {4, {50, 3}, Opener::Wavy},  {5, {45, 54}, Opener::Straight}, {5, {45, 55, 3}, Opener::Wavy},
      {5, {46, 29}, Opener::Waiting}, {5, {63, 30}, Opener::Waiting}, {5, {64}, Opener::Straight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rolls " << testing::PrintToString(c.rolls));
    Restart();
    Spawn(c.level, 4, -4, c.rolls);
    gametest::ExpectOpener(ai->dirMove, c.opener);
  }
}

TEST_F(DrommAITest, EachScriptStrikesInTheOrderOfItsTable) {
  // The rolls: the opener's, then the script's in turn.
  ExpectScripts({
      // Level 1: a blow, the slash, a blow.
      {1, {}, {"attack1", "skill3", "attack1"}},
      // Level 2: a blow, the slash, the shuriken, a blow.
      {2, {0}, {"attack1", "skill3", "skill1", "attack1"}},
      // Level 3's shadow combo: the cast, the slash, the shuriken, a blow.
      {3, {0, 0}, {"skill2", "skill3", "skill1", "attack1"}},
      // Level 4 from 60: one blow; below it by the second roll.
      {4, {0, 60}, {"attack1"}},
      {4, {0, 0, 0}, {"skill4_1", "skill4_2", "skill4_4", "attack1", "skill2", "skill3", "skill1"}},
      // Level 5 from 60: a combo of three.
      {5, {0, 0, 60}, {"attack1", "attack2", "attack3"}},
  });
}

TEST_F(DrommAITest, TheShadowEscapeCastsAwayAndSwapsOntoTheShadowAtOnce) {
  Spawn(3, -0.9f, 0, {0, 99});
  Watch(1);
  engine::Random::QueueInts({50});  // the dodge's roll: the shadow step away
  user->playerUseSkill = true;
  ASSERT_GE(StepUntil([&] { return hero->shadow != nullptr; }, 240), 0);
  const engine::Vector3 at = hero->shadow->transform().position();
  user->playerUseSkill = false;
  ASSERT_GE(StepUntil([&] { return hero->shadow == nullptr; }, 240), 0);
  EXPECT_FLOAT_EQ(hero->transform().position().x, at.x) << "the swap took him onto it";
  EXPECT_TRUE(ai->movedAvoid);
  EXPECT_FALSE(hero->hasSkill2) << "the swap started the cooldown";
}

enum class Dodge { None, Hold, Dash, Shadow, Skill4, WalkAway };

TEST_F(DrommAITest, EachLevelDodgesTheUserSkillsByItsTable) {
  struct Case {
    int level;
    std::vector<int> opener;
    int roll;
    Dodge dodge;
  } cases[] = {
      {1, {}, 0, Dodge::None},
      {2, {0}, 39, Dodge::Dash},        {2, {0}, 40, Dodge::Hold},
      {3, {0}, 29, Dodge::Dash},        {3, {0}, 30, Dodge::Shadow},   {3, {0}, 69, Dodge::Shadow},
      {3, {0}, 70, Dodge::Hold},
      {4, {0}, 24, Dodge::Dash},        {4, {0}, 25, Dodge::Shadow},   {4, {0}, 59, Dodge::Shadow},
      {4, {0}, 60, Dodge::Hold},
      {5, {0, 0}, 4, Dodge::Dash},      {5, {0, 0}, 5, Dodge::Shadow}, {5, {0, 0}, 19, Dodge::Shadow},
      {5, {0, 0}, 20, Dodge::Skill4},   {5, {0, 0}, 29, Dodge::Skill4}, {5, {0, 0}, 30, Dodge::WalkAway},
      {5, {0, 0}, 59, Dodge::WalkAway}, {5, {0, 0}, 60, Dodge::Hold},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    Spawn(c.level, 7.5f, 0, c.opener);
    Step(170);  // past the opening lock, walking in
    engine::Random::QueueInts({c.roll, 20});  // the dodge's roll, then a walk-away's length
    user->playerUseSkill = true;
    Step();
    user->playerUseSkill = false;
    const bool avoiding = ai->isOnAvoid;
    const float away = ai->dirMove.x;
    std::string first = Clip(hero);
    if (first == "idle" || first == "move") {
      const std::vector<std::string> clips = Watch(1, 40);
      first = clips.empty() ? "" : clips[0];
    }
    switch (c.dodge) {
      case Dodge::None: EXPECT_FALSE(ai->isOnAvoid); EXPECT_EQ(first, ""); break;
      case Dodge::Hold:
        EXPECT_TRUE(ai->isOnAvoid);
        EXPECT_FALSE(ai->movedAvoid);
        EXPECT_EQ(first, "");
        break;
      case Dodge::Dash: EXPECT_EQ(first, "slip_1"); EXPECT_TRUE(ai->movedAvoid); break;
      case Dodge::Shadow: EXPECT_EQ(first, "skill2"); EXPECT_TRUE(ai->movedAvoid); break;
      case Dodge::Skill4: EXPECT_EQ(first, "skill4_1"); EXPECT_TRUE(ai->movedAvoid); break;
      case Dodge::WalkAway:
        EXPECT_TRUE(ai->movedAvoid);
        EXPECT_TRUE(avoiding);
        EXPECT_LT(away, 0) << "away from the user's hero";
        break;
    }
  }
}

TEST_F(DrommAITest, Level5sWaitingAndFifthOpenersStartTheirBackgroundScripts) {
  struct Case {
    std::vector<int> rolls;
    float userX;
    int script;  // the background script running once the user's hero is near enough
  } cases[] = {
      {{46, 29}, 5.5f, 2},  // within 6.0 across at once
      {{63, 30}, 3.2f, 3},  // within 3.3
      {{64}, 1.0f, 4},      // the fifth opener, in reach
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rolls));
    Restart();
    Spawn(5, c.userX, 0, c.rolls);
    auto* five = dynamic_cast<DrommAI5*>(ai);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->attackCoroutine2.Running(), c.script == 2);
    EXPECT_EQ(five->attackCoroutine3.Running(), c.script == 3);
    EXPECT_EQ(five->attackCoroutine4.Running(), c.script == 4);
    // A dodge that takes over stops every script.
    Step(170);
    engine::Random::QueueInts({30, 5});
    user->playerUseSkill = true;
    Step();
    user->playerUseSkill = false;
    EXPECT_FALSE(five->attackCoroutine2.Running() || five->attackCoroutine3.Running() ||
                 five->attackCoroutine4.Running());
  }
}

TEST_F(DrommAITest, Level5sWaitingOpenerFallsBackToTheStraightOneWhenTheUserStaysFar) {
  Spawn(5, 7.5f, 0, {46, 0});
  auto* five = dynamic_cast<DrommAI5*>(ai);
  ASSERT_NE(five, nullptr);
  const float x = hero->transform().position().x;
  Step(300);
  EXPECT_EQ(hero->transform().position().x, x) << "waiting";
  Step(300);
  EXPECT_GT(hero->transform().position().x, x) << "after 560 frames he walks in";
  EXPECT_FALSE(five->attackCoroutine2.Running());
}
