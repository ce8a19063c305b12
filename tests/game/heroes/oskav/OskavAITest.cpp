// The blade master as a computer hero at his five behaviour levels, on his shipped templates,
// against a user's hero that stands where the test puts it: the opener each level picks by its
// rolls, the strokes of each script, each level's dodge table with its tracked handle, the retreat
// below 30 % health, and level 5's waiting opener against a ranged hero's shot range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/oskav/OskavAI.hpp"
#include "tests/game/heroes/oskav/OskavFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"

using namespace game;

class OskavAITest : public gametest::ComputerHeroFixture<gametest::OskavFixture, OskavLevel> {
 protected:
  OskavAITest() { watchFrames = 2400; }

  // A clip by its plain name: a twin of the buff counts as its clip.
  static std::string Plain(std::string clip) {
    const std::string twin = "_ULT";
    if (clip.size() > twin.size() && clip.compare(clip.size() - twin.size(), twin.size(), twin) == 0) {
      clip.erase(clip.size() - twin.size());
      // The dash's twins drop the underscore: "slip1_ULT" is the twin of "slip_1".
      if (clip.rfind("slip", 0) == 0 && clip.size() == 5) clip.insert(4, "_");
    }
    return clip;
  }

  std::string Watched() override { return Plain(Clip(hero)); }
};

enum class Opener { Straight, Wavy, Waiting, Buff, BuffIntoSecond };

TEST_F(OskavAITest, EachLevelPicksItsOpenerByItsRolls) {
  struct Case {
    int level;
    std::vector<int> rolls;  // the opener's rolls, then the wavy opener's slant
    Opener opener;
  } cases[] = {
      {1, {99}, Opener::Straight},      {2, {54}, Opener::Straight},      {2, {55, 3}, Opener::Wavy},
      {3, {29}, Opener::Straight},      {3, {30, 3}, Opener::Wavy},       {3, {39, 3}, Opener::Wavy},
      {3, {40}, Opener::Waiting},       {4, {29}, Opener::Straight},      {4, {39, 3}, Opener::Wavy},
      {4, {40}, Opener::Waiting},       {5, {40}, Opener::Waiting},       {5, {39, 54}, Opener::Straight},
      {5, {39, 55, 3}, Opener::Wavy},   {5, {39, 74, 3}, Opener::Wavy},   {5, {39, 75}, Opener::Buff},
      {5, {39, 84}, Opener::Buff},      {5, {39, 85}, Opener::BuffIntoSecond},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rolls " << testing::PrintToString(c.rolls));
    Restart();
    Spawn(c.level, 4, -4, c.rolls);
    const engine::Vector3 dir = ai->dirMove;
    switch (c.opener) {
      case Opener::Straight: EXPECT_FLOAT_EQ(dir.x, 8); EXPECT_EQ(dir.y, 0); break;
      case Opener::Wavy: EXPECT_EQ(dir.y, 3); break;
      case Opener::Waiting: EXPECT_EQ(dir.x, 0); EXPECT_EQ(dir.y, 0); break;
      case Opener::Buff:
      case Opener::BuffIntoSecond:
        // The buff as soon as the opening lock lets him, then the charge.
        EXPECT_EQ(Watch(1, 300), std::vector<std::string>{"skill4"});
        EXPECT_EQ(dynamic_cast<OskavAI5*>(ai)->isAttack2, c.opener == Opener::BuffIntoSecond);
        break;
    }
    if (c.opener == Opener::Waiting) {
      Step(100);
      EXPECT_FLOAT_EQ(hero->transform().position().x, -4) << "he waits";
    }
  }
}

TEST_F(OskavAITest, EachScriptStrikesInTheOrderOfItsTable) {
  ExpectScripts({
      // Level 1: a swing, the strike, a swing.
      {1, {}, {"attack1", "skill1", "attack1"}},
      // Levels 2 and 3: the five strikes turned toward the user's hero, the strike, a swing.
      {2, {0}, {"skill3", "skill1", "attack1"}},
      {3, {0}, {"skill3", "skill1", "attack1"}},
      // Level 4: the buff, the five strikes, the strike, a swing; all in the buff's twins after it.
      {4, {0}, {"skill4", "skill3", "skill1", "attack1"}},
      // Level 5: the first script, and the second after the opener that buffs into it.
      {5, {0, 0}, {"attack1", "skill1", "skill3"}},
      {5, {0, 85}, {"skill4", "skill3", "attack1", "skill1"}},
  });
}

TEST_F(OskavAITest, EachLevelReactsToTheUserSkillsByItsTableAndEveryDodgeLeavesItsHandleEmpty) {
  enum class Reaction { None, WalkAway, Meditate, DashAway, DashOn, StrikeAway, Hold };
  EachReaction<Reaction>({
      {1, 0, true, Reaction::None},         {2, 44, true, Reaction::WalkAway},     {2, 45, true, Reaction::Hold},
      {3, 39, true, Reaction::WalkAway},    {3, 40, true, Reaction::Meditate},     {3, 69, false, Reaction::Hold},
      {3, 70, true, Reaction::DashAway},    {3, 99, false, Reaction::Hold},        {4, 29, true, Reaction::Meditate},
      {4, 30, true, Reaction::DashAway},    {4, 54, false, Reaction::Hold},        {4, 55, true, Reaction::StrikeAway},
      {4, 79, false, Reaction::Hold},       {4, 80, true, Reaction::Hold},         {5, 29, true, Reaction::StrikeAway},
      {5, 30, true, Reaction::Meditate},    {5, 54, false, Reaction::Hold},        {5, 55, true, Reaction::DashOn},
      {5, 69, false, Reaction::Hold},       {5, 70, true, Reaction::Hold},
  }, [&](const ReactionRow<Reaction>& c) {
    // Far apart: the straight opener walks him toward the user's hero while the reaction is judged.
    Spawn(c.level, 6, -6, {0, 0});
    hero->timeSkill2 = 0.5f;
    Step(200);  // past the opening lock
    if (!c.ready) {
      hero->hasSlip = false;
      hero->hasSkill1 = false;
      hero->hasSkill2 = false;
    }
    // A second use of a skill while the reaction runs starts nothing.
    const float x0 = UserUsesSkill(c.roll, 2);
    switch (c.reaction) {
      case Reaction::None: ExpectNoReaction(); return;
      case Reaction::WalkAway: ExpectWalkAway(x0); break;
      case Reaction::Meditate: EXPECT_TRUE(ai->movedAvoid); EXPECT_EQ(Plain(Clip(hero)), "skill2_1"); break;
      case Reaction::DashAway:
        EXPECT_EQ(Clip(hero), "slip_1");
        ExpectTurnedAway();
        break;
      case Reaction::DashOn:
        EXPECT_EQ(Clip(hero), "slip_1");
        EXPECT_LT(hero->transform().localScale.x, 0) << "the way he faced";
        break;
      case Reaction::StrikeAway:
        EXPECT_EQ(Clip(hero), "skill1");
        ExpectTurnedAway();
        break;
      case Reaction::Hold: ExpectHold(); break;
    }
    ASSERT_GT(StepUntil([&] { return !ai->isOnAvoid; }, 600), 0);
    if (c.level >= 3) {
      EXPECT_TRUE(ai->avoidCoroutine.Empty()) << "the way out leaves the handle empty";
      // The next use of a skill starts a new dodge.
      engine::Random::ClearQueue();
      engine::Random::QueueInts({99});
      user->playerUseSkill = true;
      Step();
      user->playerUseSkill = false;
      EXPECT_TRUE(ai->isOnAvoid);
    }
  });
}

TEST_F(OskavAITest, ADodgeWhosePressATieRefusesEndsInItsFirstStepWithItsHandleEmpty) {
  struct Case {
    int level;
    int roll;
  } cases[] = {{3, 40}, {4, 29}, {4, 30}, {5, 29}, {5, 30}, {5, 55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    Spawn(c.level, 6, -6, {0, 0});
    Step(200);
    hero->Tied(10);
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    user->playerUseSkill = true;
    Step();
    EXPECT_TRUE(ai->movedAvoid) << "it took over";
    EXPECT_FALSE(ai->isOnAvoid);
    EXPECT_TRUE(ai->avoidCoroutine.Empty());
    EXPECT_FALSE(hero->isUseSkill2);
    // Still under the user's mark: the next frame starts the next dodge (a hold; the move phase
    // the dodge started may draw its walk first).
    engine::Random::ClearQueue();
    if (c.level == 3) {
      engine::Random::QueueInts({0, 0});  // level 3 holds only for a skill on cooldown: the walk away
    } else {
      engine::Random::QueueInts({99, 99});
    }
    Step();
    user->playerUseSkill = false;
    EXPECT_TRUE(ai->isOnAvoid);
  }
}

TEST_F(OskavAITest, AFallBelowThirtyPercentStartsTheRetreatThatDashesOnItsRollWalksAwayAndMeditates) {
  struct Case {
    int level;
    int lastRatio;  // percent, the frame before
    int roll;
    bool retreats, dashes;
  } cases[] = {
      {3, 35, 54, true, true},  {3, 35, 55, true, false}, {3, 30, 0, false, false},
      {4, 35, 54, true, true},  {4, 30, 0, false, false}, {5, 35, 55, true, false},
      {5, 30, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " from " << c.lastRatio << "% roll " << c.roll);
    Restart();
    Spawn(c.level, -0.9f, 0, {0, 0});
    hero->timeSkill2 = 0.5f;
    Step(200);
    hero->hp = hero->maxHP * c.lastRatio / 100;
    Step();
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    hero->hp = hero->maxHP / 4;
    Step();
    EXPECT_EQ(ai->isRun, c.retreats);
    if (!c.retreats) continue;
    // During the retreat the user's skills are not dodged.
    user->playerUseSkill = true;
    Step();
    user->playerUseSkill = false;
    EXPECT_FALSE(ai->isOnAvoid);
    // His clips until the retreat is over: the dash on its roll, then the meditation.
    std::vector<std::string> clips;
    float xMeditating = 0;
    ASSERT_GT(StepUntil([&] {
      const std::string now = Plain(Clip(hero));
      if (now == "skill2_1") xMeditating = hero->transform().position().x;
      if (now != "idle" && now != "move" && (clips.empty() || clips.back() != now)) clips.push_back(now);
      return !ai->isRun;
    }, 600), 0);
    const auto seen = [&](const char* clip) { return std::find(clips.begin(), clips.end(), clip) != clips.end(); };
    EXPECT_EQ(seen("slip_1"), c.dashes) << testing::PrintToString(clips);
    EXPECT_TRUE(seen("skill2_1")) << "he meditates " << testing::PrintToString(clips);
    EXPECT_GT(xMeditating, 1) << "away from the user's hero";
    EXPECT_FALSE(hero->isUseSkill2);
    EXPECT_GT(hero->hp, hero->maxHP / 4) << "it healed";
  }
}

TEST_F(OskavAITest, Level5WaitsInsideARangedHerosShotRangeAndTakesAMeleeHeroForOutOfRange) {
  Spawn(5, 6, -6, {40}, kArcher);
  auto* level5 = dynamic_cast<OskavAI5*>(ai);
  ASSERT_NE(level5, nullptr);
  EXPECT_FALSE(level5->meleePlayer);
  Step(200);
  EXPECT_FLOAT_EQ(hero->transform().position().x, -6) << "outside the shot range he waits";
  EXPECT_TRUE(level5->CheckOutOfRange2());
  Place(hero, 1);
  EXPECT_FALSE(level5->CheckOutOfRange2());
  EXPECT_EQ(Watch(1, 60), std::vector<std::string>{"skill4"}) << "the buff, then the charge";
  EXPECT_TRUE(level5->isAttack2);
  // A melee user's hero has no shot range: never inside it.
  Restart();
  Spawn(5, -0.5f, 0, {40});
  level5 = dynamic_cast<OskavAI5*>(ai);
  ASSERT_NE(level5, nullptr);
  EXPECT_TRUE(level5->meleePlayer);
  EXPECT_TRUE(level5->CheckOutOfRange2());
}

TEST_F(OskavAITest, ARetreatDuringTheOpenerWalksAwayAndMeditatesWhileTheOpenerStops) {
  for (int level : {3, 4, 5}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Restart();
    // Far apart: the straight opener still walks him in when the fall comes.
    Spawn(level, 6.5f, 0, {0, 0});
    hero->timeSkill2 = 0.5f;
    Step(170);
    ASSERT_GT(hero->transform().position().x, 0) << "the opener walks him in";
    hero->hp = hero->maxHP / 4;
    engine::Random::ClearQueue();
    engine::Random::QueueInts({99});  // no dash
    Step();
    ASSERT_TRUE(ai->isRun);
    const float x0 = hero->transform().position().x;
    Step(60);
    EXPECT_LT(hero->transform().position().x, x0 - 1) << "away from the user's hero";
    ASSERT_GT(StepUntil([&] { return hero->Skill2Coroutine.Running(); }, 200), 0) << "he meditates";
    Step(5);
    EXPECT_TRUE(hero->isUseSkill2) << "no opener step ends it";
  }
}
