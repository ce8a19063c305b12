// The swordsman as a computer hero at his five behaviour levels, on his shipped templates, against
// a user's hero that stands where the test puts it: the opener each level picks by its roll
// (level 5's by the user's hero's kind too), the strokes of each script by its rolls, each
// level's reactions to the user's skills, and the closing step that waits for his dash to end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/kaerno/KaernoAI.hpp"
#include "tests/game/heroes/kaerno/KaernoFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"

using namespace game;

class KaernoAITest : public gametest::ComputerHeroFixture<gametest::KaernoFixture, KaernoLevel> {
 protected:
  KaernoAITest() { watchFrames = 2400; }

  void Spawned() override { hero->critRate = 0; }
};

using gametest::Opener;

TEST_F(KaernoAITest, EachLevelPicksItsOpenerByItsRoll) {
  ExpectOpeners({
      {1, 99, kTestHero, Opener::Straight}, {2, 54, kTestHero, Opener::Straight}, {2, 55, kTestHero, Opener::Wavy},
      {3, 29, kTestHero, Opener::Straight}, {3, 30, kTestHero, Opener::Wavy},     {3, 69, kTestHero, Opener::Wavy},
      {3, 70, kTestHero, Opener::Waiting},  {4, 29, kTestHero, Opener::Straight}, {4, 70, kTestHero, Opener::Waiting},
      {5, 64, kTestHero, Opener::Straight}, {5, 65, kTestHero, Opener::Wavy},     {5, 80, kTestHero, Opener::Waiting},
      {5, 69, kArcher, Opener::Straight},   {5, 70, kArcher, Opener::Wavy},       {5, 79, kArcher, Opener::Wavy},
      {5, 80, kArcher, Opener::Waiting},
  }, [&](const OpenerRow& c) {
    if (c.level == 5) {
      // Named after what it means: set against a hero that fights from afar.
      EXPECT_EQ(dynamic_cast<KaernoAI5*>(ai)->rangedUser, c.user == kArcher);
    }
  });
}

TEST_F(KaernoAITest, EachScriptStrikesInTheOrderOfItsTable) {
  // The rolls from the spawn on: the opener's, then the script's in turn.
  ExpectScripts({
      // Level 1: the thrust whenever skill 1 is ready, then one unchained swing.
      {1, {}, {"skill1_1", "attack1"}},
      // Level 2: the dash, skill 1 during it as the whirl, then a swing (pattern A, then B).
      {2, {0, 34}, {"skill3_1", "skill3_2", "attack1"}},
      {2, {0, 35}, {"skill3_1", "skill3_2", "attack1"}},
      // Level 3: the plain combo from 82; the chains below by the second roll.
      {3, {0, 82}, {"attack1", "attack2", "attack3"}},
      {3, {0, 81, 34}, {"attack1", "skill1_1", "attack1", "skill2", "attack1", "skill3_1", "attack1"}},
      // Skill 2 follows the dash press in the same frame and cuts it: no whirl, no dash seen.
      {3, {0, 81, 35}, {"attack1", "skill1_1", "attack1", "skill2", "attack1"}},
      {3, {0, 81, 70, 0}, {"attack1", "skill1_1", "slip_1", "slip_2", "slip_3", "skill3_1"}},
      // Level 4: the combo from 80; its pause after the dash keeps the slash from cutting it.
      {4, {0, 80}, {"attack1", "attack2", "attack3"}},
      {4, {0, 79, 50}, {"attack1", "skill1_1", "attack1", "skill3_1", "skill2", "attack1"}},
      // Its airborne band: skills 1, 2 and 3, the pause; skill 1 again only once cooled (it is
      // not yet), so the next hit follows.
      {4, {0, 79, 10}, {"attack1", "skill1_1", "skill2", "skill3_1", "attack1"}},
      // Its chain of skills 2 then 3, with the pause after the dash.
      {4, {0, 79, 40}, {"attack1", "skill1_1", "attack1", "skill2", "attack1", "skill3_1", "attack1"}},
      // Level 5 against a close-combat hero: the combo from 84, a chain at 83.
      {5, {0, 84}, {"attack1", "attack2", "attack3"}},
      {5, {0, 83, 35}, {"attack1", "skill1_1", "attack1", "skill2", "attack1", "skill3_1", "attack1"}},
      {5, {0, 83, 74}, {"attack1", "skill1_1", "attack1", "skill2", "attack1"}},
  });
}

TEST_F(KaernoAITest, Level5AgainstARangedHeroTakesTheCombosFromEightyAndItsChainsByTheirOwnBands) {
  ExpectScripts({
      {5, {0, 80}, {"attack1", "attack2", "attack3"}},
      // 75 to 79 is still the chain of skills 1, 3, 1 and 2 against a ranged hero.
      {5, {0, 79, 79}, {"attack1", "skill1_1", "attack1", "skill2", "attack1"}},
  }, {.userHero = kArcher}, [&](const ScriptRow& c) {
    if (c.strokes.size() > 3) {
      EXPECT_FALSE(hero->hasSkill3) << "the dash was pressed, and cut by the slash";
    }
  });
}

TEST_F(KaernoAITest, AChainThatNeedsSkillsOnCooldownIsItsFallback) {
  struct Case {
    int level;
    std::vector<int> rolls;
    int cooling;  // the skill put on cooldown before the script starts
    std::vector<std::string> strokes;
  } cases[] = {
      {3, {81, 0}, 2, {"attack1", "attack2", "attack3"}},
      {3, {81, 35}, 3, {"attack1", "attack2"}},
      {4, {79, 0}, 4, {"attack1", "attack2", "attack3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rolls " << testing::PrintToString(c.rolls));
    Restart();
    // Out of reach at first, so the script starts only once the skill cools down.
    Spawn(c.level, 6, 0, {0});
    Step(170);
    switch (c.cooling) {
      case 2: hero->StartCooldownSkill2(); break;
      case 3: hero->StartCooldownSkill3(); break;
      default: hero->StartCooldownSkill4(); break;
    }
    engine::Random::ClearQueue();
    for (int r : c.rolls) engine::Random::QueueInts({r});
    Place(user, -0.9f);
    EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
  }
}

TEST_F(KaernoAITest, TheClosingAfterADashWaitsForItsEndSoTheDashEndsFree) {
  // Level 3's finisher branch with the user's hero on the ground: skill 3, then the closing at
  // once, while the dash still runs.
  Spawn(3, -0.9f, 0, {0, 81, 70, 0});
  ASSERT_GT(StepUntil([&] { return hero->isSkill3; }, 1200), 0);
  const float x0 = hero->transform().position().x;
  ASSERT_GT(StepUntil([&] { return !hero->isSkill3; }, 30), 0);
  EXPECT_GT(std::abs(hero->transform().position().x - x0), hero->rangeSkill3 / 2)
      << "the whole dash: its closing idle did not cut it";
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_FALSE(hero->lockedAttack || hero->lockedSkill || hero->lockedMove);
}

TEST_F(KaernoAITest, EachLevelReactsToTheUserSkillsByItsTable) {
  enum class Reaction { None, WalkAway, DashSlash, Dash, Hold, Counter };
  EachReaction<Reaction>({
      {1, 0, true, Reaction::None},       {2, 58, true, Reaction::WalkAway},  {2, 59, true, Reaction::Hold},
      {3, 29, true, Reaction::WalkAway},  {3, 30, true, Reaction::DashSlash}, {3, 69, false, Reaction::None},
      {3, 70, true, Reaction::Dash},      {3, 99, false, Reaction::None},     {4, 24, true, Reaction::Hold},
      {4, 25, true, Reaction::DashSlash}, {4, 64, false, Reaction::Hold},     {4, 65, true, Reaction::Dash},
      {4, 99, false, Reaction::Hold},     {5, 19, true, Reaction::Hold},      {5, 20, true, Reaction::DashSlash},
      {5, 54, false, Reaction::None},     {5, 55, true, Reaction::Dash},      {5, 79, false, Reaction::None},
      {5, 80, true, Reaction::Counter},   {5, 99, false, Reaction::None},
  }, [&](const ReactionRow<Reaction>& c) {
    SpawnToReact(c.level);
    if (!c.ready) {
      hero->hasSlip = false;
      hero->hasSkill1 = false;
      hero->hasSkill3 = false;
    }
    const float x0 = UserUsesSkill(c.roll);
    switch (c.reaction) {
      case Reaction::None: ExpectNoReaction(); break;
      case Reaction::WalkAway: ExpectWalkAway(x0); break;
      case Reaction::DashSlash:
        EXPECT_TRUE(ai->movedAvoid);
        EXPECT_EQ(Clip(hero), "skill3_1");
        ExpectTurnedAway();
        break;
      case Reaction::Dash: ExpectDash(); break;
      case Reaction::Counter:
        EXPECT_EQ(Clip(hero), "skill3_1");
        EXPECT_LT(hero->transform().localScale.x, 0) << "the dash at the user's hero";
        EXPECT_TRUE(hero->isSkill1) << "skill 1 during it asks for the whirl";
        break;
      case Reaction::Hold: ExpectHoldToItsEnd(); break;
    }
  });
}
