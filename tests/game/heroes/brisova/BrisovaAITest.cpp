// The knife thrower as a computer hero at her five behaviour levels, on her shipped templates,
// against a user's hero that stands where the test puts it: the opener each level picks by its
// roll, the first strokes of each script by its rolls (level 5's by the user's hero's kind too),
// each level's reactions to the user's skills, and the walk to a knife she cannot reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/brisova/BrisovaAI45.hpp"
#include "game/heroes/brisova/BrisovaLevel.hpp"
#include "tests/game/heroes/brisova/BrisovaFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"

using namespace game;

class BrisovaAITest : public gametest::ComputerHeroFixture<gametest::BrisovaFixture, BrisovaLevel> {
};

using gametest::Opener;

TEST_F(BrisovaAITest, EachLevelPicksItsOpenerByItsRoll) {
  struct Case {
    int level;
    int roll;
    Opener opener;
  } cases[] = {
      {1, 99, Opener::Straight}, {2, 54, Opener::Straight}, {2, 55, Opener::Wavy},    {3, 29, Opener::Straight},
      {3, 30, Opener::Wavy},     {3, 69, Opener::Wavy},     {3, 70, Opener::Waiting}, {4, 59, Opener::Straight},
      {4, 60, Opener::Wavy},     {4, 74, Opener::Wavy},     {4, 75, Opener::Waiting}, {5, 69, Opener::Straight},
      {5, 70, Opener::Wavy},     {5, 79, Opener::Wavy},     {5, 80, Opener::Waiting},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    Spawn(c.level, 4, -4, c.level == 1 ? std::vector<int>{3} : std::vector<int>{c.roll, 3});
    gametest::ExpectOpener(ai->dirMove, c.opener);
  }
}

TEST_F(BrisovaAITest, EachScriptOpensWithItsStrokesInOrder) {
  struct Case {
    int level;
    std::vector<int> rolls;  // from the spawn on: the opener's, then the script's
    bool throwReady;
    int userHero;
    std::vector<std::string> strokes;
  } cases[] = {
      {1, {}, true, kTestHero, {"skill1", "attack1"}},
      {2, {0}, true, kTestHero, {"skill1", "attack1", "attack2"}},
      // No knife of hers has landed yet: the tail, from the blink.
      {3, {0}, true, kTestHero, {"skill1", "attack1", "attack2", "attack1", "attack2", "skill3_1"}},
      {3, {0}, false, kTestHero, {"skill3_1", "skill3_2", "attack1", "skill2"}},
      // Levels 4 and 5: a frame, then the plain-combo roll and the route roll.
      {4, {0, 11}, true, kTestHero, {"attack1", "attack2", "attack3"}},
      {4, {0, 12, 20}, true, kTestHero, {"skill1", "attack1", "attack2", "attack1", "attack2"}},
      {4, {0, 12, 40}, true, kTestHero, {"skill3_1", "skill3_2", "skill2"}},
      {4, {0, 12, 50}, true, kTestHero, {"skill1", "attack1", "attack2"}},
      {5, {0, 17}, true, kTestHero, {"attack1", "attack2", "attack3"}},
      {5, {0, 18, 44}, true, kTestHero, {"skill3_1", "skill3_2", "skill2"}},
      {5, {0, 18, 45}, true, kTestHero, {"skill1", "attack1", "attack2"}},
      {5, {0, 12, 40}, true, kArcher, {"skill1", "attack1", "attack2"}},
      {5, {0, 11}, true, kArcher, {"attack1", "attack2", "attack3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rolls " << testing::PrintToString(c.rolls)
                                    << " user " << c.userHero << (c.throwReady ? "" : " no throw"));
    Restart();
    // Out of reach at first, so the script starts only once the throw is cooling down.
    Spawn(c.level, c.throwReady ? -0.9f : 6, 0, c.rolls, c.userHero);
    Face(hero, true);
    if (!c.throwReady) {
      hero->StartCooldownSkill1();
      Place(user, -0.9f);
    }
    EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
  }
}

TEST_F(BrisovaAITest, ASpinRouteWithoutItsSpinReadyFallsBack) {
  struct Case {
    int level;
    std::vector<std::string> strokes;
  } cases[] = {{4, {"attack1", "attack2", "attack3"}}, {5, {"attack1", "attack2", "attack3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Restart();
    Spawn(c.level, -0.9f, 0, {0, 50, 0});  // the throw-blink-spin route
    hero->StartCooldownSkill4();
    EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
  }
  auto* top = dynamic_cast<BrisovaTopLevel*>(ai);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->PickRoute(14), BrisovaTopLevel::Route::ThrowBlinkSpin);
  EXPECT_EQ(top->PickRoute(15), BrisovaTopLevel::Route::ThrowBlinkKnivesSpin);
  EXPECT_EQ(top->PickRoute(99), BrisovaTopLevel::Route::ThrowByKnives);
}

TEST_F(BrisovaAITest, EachLevelReactsToTheUserSkillsByItsTable) {
  enum class Reaction { None, WalkAway, Dash, Hold };
  EachReaction<Reaction>({
      {1, 0, true, Reaction::None},      {2, 58, true, Reaction::WalkAway}, {2, 59, true, Reaction::Hold},
      {3, 39, true, Reaction::WalkAway}, {3, 40, true, Reaction::Dash},     {3, 40, false, Reaction::None},
      {4, 54, true, Reaction::WalkAway}, {4, 55, true, Reaction::Dash},     {4, 55, false, Reaction::None},
      {5, 39, true, Reaction::Dash},     {5, 39, false, Reaction::None},    {5, 40, true, Reaction::Hold},
  }, [&](const ReactionRow<Reaction>& c) {
    SpawnToReact(c.level);
    hero->hasSlip = c.ready;
    const float x0 = UserUsesSkill(c.roll);
    if (c.level >= 4) Step();  // these levels roll a frame after the trigger
    switch (c.reaction) {
      case Reaction::None: ExpectNoReaction(); break;
      case Reaction::WalkAway:
        EXPECT_TRUE(ai->movedAvoid);
        ExpectWalkAway(x0);
        break;
      case Reaction::Dash:
        ExpectDash();
        ExpectTurnedAway();
        break;
      case Reaction::Hold: ExpectHoldToItsEnd(); break;
    }
  });
}

TEST_F(BrisovaAITest, AWalkToAKnifeSheCannotReachEndsAtTheSideMarginAndTheScriptGoesOn) {
  Spawn(1, -0.9f, 0);
  Face(hero, true);
  // Her oldest knife lies past the field's side margin, where a walk step turns her back.
  ASSERT_NE(GroundKnife(hero, cg->leftDown.x + 0.3f, 4), nullptr);
  float leftmost = 0;
  std::vector<std::string> strokes;
  std::string main = Clip(hero);
  for (int f = 0; f < 2400 && std::count(strokes.begin(), strokes.end(), "attack1") < 2; ++f) {
    Step();
    leftmost = std::min(leftmost, hero->transform().position().x);
    const std::string now = Clip(hero);
    if (now != main && now != "idle" && now != "move") strokes.push_back(now);
    main = now;
  }
  EXPECT_EQ(std::count(strokes.begin(), strokes.end(), "attack1"), 2) << testing::PrintToString(strokes);
  EXPECT_LT(leftmost, cg->leftDown.x + EnemyAI::kSideMargin + 0.2f) << "she walked as far as the margin";
}

TEST_F(BrisovaAITest, Level2BlinksOntoHerKnifeOnlyWhileOneLiesOnTheField) {
  for (bool knife : {true, false}) {
    SCOPED_TRACE(knife ? "a knife lies" : "no knife");
    Restart();
    // The throw already cooling: no knife of hers comes down but the one the test lays.
    Spawn(2, 6, 0, {0});
    Face(hero, true);
    hero->StartCooldownSkill1();
    if (knife) {
      ASSERT_NE(GroundKnife(hero, 3, 4), nullptr);
    }
    Place(user, -0.9f);
    // The single hit after the combo presses nothing while the second cut still plays; the next
    // run opens with the throw again.
    const std::vector<std::string> expected =
        knife ? std::vector<std::string>{"attack1", "attack2", "skill3_1", "skill3_3"}
              : std::vector<std::string>{"attack1", "attack2", "skill1"};
    EXPECT_EQ(Watch(expected.size()), expected);
  }
}
