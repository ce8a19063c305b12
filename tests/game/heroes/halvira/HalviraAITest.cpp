// The shield hero as a computer hero at her five behaviour levels, on her shipped templates,
// against a user's hero that stands where the test puts it: the opener each level picks by its
// roll (level 5's by the user's hero's kind too), each script's strokes in order by its rolls
// (level 5's skill scripts only when all their skills are ready), each level's reactions to the
// user's skills, the walk behind the user's hero that ends at the side margin, and level 5's
// waiting opener that walks in after its wait also against a ranged user's hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/heroes/halvira/HalviraAI.hpp"
#include "tests/game/heroes/halvira/HalviraFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"

using namespace game;

class HalviraAITest : public gametest::ComputerHeroFixture<gametest::HalviraFixture, HalviraLevel> {
};

using gametest::Opener;

TEST_F(HalviraAITest, EachLevelPicksItsOpenerByItsRoll) {
  ExpectOpeners({
      {1, 99, kTestHero, Opener::Straight}, {2, 54, kTestHero, Opener::Straight}, {2, 55, kTestHero, Opener::Wavy},
      {3, 29, kTestHero, Opener::Straight}, {3, 30, kTestHero, Opener::Wavy},     {3, 69, kTestHero, Opener::Wavy},
      {3, 70, kTestHero, Opener::Waiting},  {4, 29, kTestHero, Opener::Straight}, {4, 30, kTestHero, Opener::Wavy},
      {4, 70, kTestHero, Opener::Waiting},  {5, 69, kTestHero, Opener::Straight}, {5, 70, kTestHero, Opener::Wavy},
      {5, 79, kTestHero, Opener::Wavy},     {5, 80, kTestHero, Opener::Waiting},  {5, 69, kArcher, Opener::Straight},
      {5, 84, kArcher, Opener::Wavy},       {5, 85, kArcher, Opener::Waiting},
  }, [&](const OpenerRow& c) { EXPECT_EQ(ai->meleePlayer, c.user == kTestHero); });
}

TEST_F(HalviraAITest, EachScriptStrikesInItsOrder) {
  const std::vector<std::string> bash{"skill3_1", "skill3_2", "skill3_3", "skill3_4"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* label;
    int level;
    std::vector<int> rolls;  // from the spawn on: the opener's, then the script's
    int userHero;
    std::vector<std::string> strokes;
  } cases[] = {
      {"level 1", 1, {}, kTestHero, {"attack1", "skill1", "attack1"}},
      {"level 2", 2, {0}, kTestHero, {"skill2_1", "skill1", "attack1", "attack2", "attack3"}},
      {"level 3, shield dash, hit", 3, {0, 65, 49}, kTestHero, {"skill1", "attack1", "skill2_1", "skill3_1"}},
      {"level 3, shield dash, no hit", 3, {0, 65, 50}, kTestHero, {"skill1", "skill2_1", "skill3_1"}},
      {"level 3, bash, skills", 3, {0, 64, 49}, kTestHero, with(bash, {"skill2_1", "skill1"})},
      {"level 3, bash, hit", 3, {0, 64, 50}, kTestHero, with(bash, {"attack1", "skill2_1"})},
      {"level 4, bash, walk behind", 4, {0, 54, 50}, kTestHero, with(bash, {"skill2_1", "skill1", "skill4"})},
      {"level 4, bash, hits", 4, {0, 54, 49}, kTestHero, with(bash, {"attack1", "skill4"})},
      {"level 4, shield dash, skills", 4, {0, 55, 50}, kTestHero, with({"skill1", "skill2_1"}, bash)},
      {"level 4, shield dash, hits", 4, {0, 55, 49}, kTestHero, {"skill1", "attack1", "skill4"}},
      {"level 5, fallback at 55", 5, {0, 55}, kTestHero, {"attack1", "attack2", "attack3"}},
      {"level 5, script 1", 5, {0, 54, 11}, kTestHero, with({"skill2_1"}, with(bash, {"attack1", "skill1"}))},
      {"level 5, melee script 2", 5, {0, 0, 12}, kTestHero, {"skill2_1", "skill1", "attack1", "skill4"}},
      {"level 5, melee script 5", 5, {0, 0, 55}, kTestHero, {"skill2_1", "skill1", "attack1", "skill3_1"}},
      {"level 5, melee script 7", 5, {0, 0, 90}, kTestHero, {"skill2_1", "skill1", "attack1", "slip_1"}},
      // The waiting opener hands a ranged user's hero to the repeating script at once.
      {"level 5, ranged script 1 at 39", 5, {85, 0, 39}, kArcher, with({"skill2_1"}, bash)},
      {"level 5, ranged script 3 at 40", 5, {85, 0, 40}, kArcher, with({"skill2_1"}, with(bash, {"attack1", "skill1", "skill4"}))},
      {"level 5, opening against a ranged hero: 2", 5, {0, 49}, kArcher, {"skill2_1", "skill1", "attack1", "skill4"}},
      {"level 5, opening against a ranged hero: 5", 5, {0, 50}, kArcher, {"skill2_1", "skill1", "attack1", "skill3_1"}},
      {"level 5, opening against a ranged hero: 7", 5, {0, 85}, kArcher, {"skill2_1", "skill1", "attack1", "slip_1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Spawn(c.level, -0.9f, 0, c.rolls, c.userHero);
    Face(hero, true);
    EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
  }
}

TEST_F(HalviraAITest, ALevel5SkillScriptRunsOnlyWithAllItsSkillsReady) {
  // Script 1 needs all four skills and the dash: without skill 4 the three hits run instead.
  Spawn(5, -4, 0, {0, 54, 0});
  hero->hasSkill4 = false;
  EXPECT_FALSE(dynamic_cast<HalviraAI5*>(ai)->ScriptReady(1));
  EXPECT_TRUE(dynamic_cast<HalviraAI5*>(ai)->ScriptReady(5));
  Place(user, -1.0f);
  EXPECT_EQ(Watch(3), (std::vector<std::string>{"attack1", "attack2", "attack3"}));
}

enum class Reaction { None, WalkAway, ShieldDash, Dash, Hold };

TEST_F(HalviraAITest, EachLevelAnswersTheUsersSkillByItsTable) {
  // `ready`: the shield dash's or the dash's ready flag, for their rows
  EachReaction<Reaction>({
      {1, 0, true, Reaction::None},       {2, 58, true, Reaction::WalkAway},   {2, 59, true, Reaction::Hold},
      {3, 29, true, Reaction::WalkAway},  {3, 30, true, Reaction::ShieldDash}, {3, 69, true, Reaction::ShieldDash},
      {3, 70, true, Reaction::Dash},      {3, 30, false, Reaction::None},      {3, 99, false, Reaction::None},
      {4, 39, true, Reaction::ShieldDash}, {4, 40, true, Reaction::Dash},      {4, 74, true, Reaction::Dash},
      {4, 75, true, Reaction::Hold},      {4, 0, false, Reaction::None},       {5, 19, true, Reaction::ShieldDash},
      {5, 20, true, Reaction::Dash},      {5, 34, false, Reaction::None},      {5, 35, true, Reaction::Hold},
  }, [&](const ReactionRow<Reaction>& c) {
    Spawn(c.level, -6, 3, {0});  // the straight opener; the user's hero far away
    Unlock(hero);
    if (!c.ready) hero->hasSkill1 = hero->hasSlip = false;
    Step();
    engine::Random::QueueInts({c.roll});
    user->playerUseSkill = true;
    Step();
    user->playerUseSkill = false;
    switch (c.reaction) {
      case Reaction::None: ExpectNoReaction(); break;
      case Reaction::WalkAway:
        EXPECT_TRUE(ai->isOnAvoid);
        EXPECT_TRUE(ai->movedAvoid);
        EXPECT_GT(ai->dirMove.x, 0) << "away from the user's hero";
        break;
      case Reaction::ShieldDash:
      case Reaction::Dash:
        EXPECT_EQ(Clip(hero), c.reaction == Reaction::Dash ? "slip_1" : "skill1");
        EXPECT_LT(hero->transform().localScale.x, 0) << "turned away from the user's hero";
        EXPECT_TRUE(ai->isOnAvoid);
        EXPECT_TRUE(ai->movedAvoid);
        break;
      case Reaction::Hold: ExpectHold(); break;
    }
  });
}

TEST_F(HalviraAITest, TheWalkBehindTheUserEndsAtTheSideMarginAndTheScriptGoesOn) {
  // Level 3 with nothing ready: a hit that the combo of two chains on, the walk behind, a fresh
  // script. The point 2 behind a user's hero by the right side lies past the margin, where the
  // walk step turns her back toward the user's hero every frame.
  Spawn(3, 6.5f, 5.6f, {0, 65, 0, 65, 0});
  Face(hero, false);
  hero->hasSkill1 = hero->hasSkill2 = hero->hasSkill3 = hero->hasSkill4 = hero->hasSlip = false;
  EXPECT_EQ(Watch(3), (std::vector<std::string>{"attack1", "attack2", "attack1"}));
  const float x = hero->transform().position().x;
  EXPECT_GT(x, 6.5f) << "she got behind the user's hero";
  EXPECT_LE(x, cg->upRight.x - EnemyAI::kSideMargin);
}

TEST_F(HalviraAITest, Level5sWaitingOpenerWalksInAfterItsWaitAlsoAgainstARangedHero) {
  Spawn(5, -5, 3, {85}, kArcher);
  Unlock(hero);
  const float x = hero->transform().position().x;
  Step(500);
  EXPECT_FLOAT_EQ(hero->transform().position().x, x) << "she waits";
  Step(100);
  EXPECT_LT(hero->transform().position().x, x) << "then walks in rather than standing for ever";
}

TEST_F(HalviraAITest, Level5sFarDashClosesInOnlyWhenTheUserIsFarOrOffHerLanes) {
  // Script 1: shield, bash and charge, then the far dash step, which tests where the user's hero
  // stands as the bash is pressed and, when it dashes, dashes once the charge is over.
  struct Case {
    const char* label;
    float dx;    // the user's hero from her, in front of her
    float lift;  // the user's hero's height above hers
    const char* next;
  } cases[] = {
      {"near, her lane", 0.8f, 0, "attack1"},
      {"near, two lanes up", 0.8f, 0.6f, "slip_1"},
      {"beyond the far reach", 3.6f, 0, "slip_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Spawn(5, -0.9f, 0, {0, 0, 0});
    Face(hero, true);
    ASSERT_EQ(Watch(1), (std::vector<std::string>{"skill2_1"}));
    const engine::Vector3 at = hero->transform().position();
    // Facing left, in front of her is to the left.
    Place(user, at.x - c.dx, at.y + c.lift);
    EXPECT_EQ(Watch(5), (std::vector<std::string>{"skill3_1", "skill3_2", "skill3_3", "skill3_4", c.next}));
  }
}
