// The duelist as a computer hero at her five behaviour levels, on her shipped templates, against
// a user's hero that stands where the test puts it: the opener each level picks by its roll, the
// first strokes of each level's script and of level 5's attack tree by their rolls, and the
// reactions each level's table gives to the user's skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/ControlAI.hpp"
#include "game/heroes/selvane/SelvaneAI5.hpp"
#include "game/heroes/selvane/SelvaneLevel.hpp"
#include "tests/game/heroes/selvane/SelvaneFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"

using namespace game;

class SelvaneAITest : public gametest::ComputerHeroFixture<gametest::SelvaneFixture, SelvaneLevel> {
 protected:
  SelvaneAITest() {
    watchFrames = 1200;
    userDamage = 10;
  }

  void WatchStarted() override { marked_ = user->selvaneImprint != nullptr; }

  // "imprint" when the user's hero is marked.
  void Noted(std::vector<std::string>& seen) override {
    // The imprint plays no clip; in a frame that also starts a clip it was cast first.
    if (!marked_ && user->selvaneImprint != nullptr) seen.push_back("imprint");
    marked_ = user->selvaneImprint != nullptr;
  }

 private:
  bool marked_ = false;
};

using gametest::Opener;

TEST_F(SelvaneAITest, EachLevelPicksItsOpenerByItsRoll) {
  ExpectOpeners({
      {1, 99, kTestHero, Opener::Straight}, {2, 54, kTestHero, Opener::Straight}, {2, 55, kTestHero, Opener::Wavy},
      {3, 29, kTestHero, Opener::Straight}, {3, 30, kTestHero, Opener::Wavy},     {3, 70, kTestHero, Opener::Waiting},
      {4, 29, kTestHero, Opener::Straight}, {4, 69, kTestHero, Opener::Wavy},     {4, 70, kTestHero, Opener::Waiting},
      {5, 64, kTestHero, Opener::Straight}, {5, 65, kTestHero, Opener::Wavy},     {5, 80, kTestHero, Opener::Waiting},
      {5, 54, kArcher, Opener::Straight},   {5, 55, kArcher, Opener::Wavy},       {5, 70, kArcher, Opener::Waiting},
  }, [&](const OpenerRow& c) {
    if (c.level == 5) {
      EXPECT_EQ(dynamic_cast<SelvaneAI5*>(ai)->set(), c.user == kArcher ? 2 : 1);
    }
  });
}

TEST_F(SelvaneAITest, EachScriptOpensWithItsStrokesInOrder) {
  struct Case {
    int level;
    std::vector<int> rolls;  // from the spawn on
    bool attackImprint;
    std::vector<std::string> strokes;
  } cases[] = {
      {1, {}, false, {"attack1", "attack2", "attack3", "skill1"}},
      {2, {0, 10}, false, {"skill1", "attack1", "attack2"}},
      {2, {0}, true, {"skill1", "attack1", "attack2"}},
      {3, {0, 50}, false, {"skill3_1", "skill3_2", "skill1"}},
      {4, {0}, false, {"skill3_1", "skill3_2", "skill1", "imprint"}},
      // Level 5, set 1: route A, route B, route C, pressing.
      {5, {0, 40, 0}, false, {"skill3_1", "skill3_2", "imprint", "skill1"}},
      {5, {0, 40, 30}, false, {"imprint", "skill3_1", "skill3_2", "attack1", "skill1"}},
      {5, {0, 40, 70}, false, {"skill1", "skill3_1", "skill3_2", "skill2"}},
      {5, {0, 39, 44}, false, {"attack1", "attack2", "attack3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " first roll after the opener "
                                    << (c.rolls.size() > 1 ? c.rolls[1] : -1));
    Restart();
    Spawn(c.level, 0, -1, c.rolls);
    hero->attackImprint = c.attackImprint;
    EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
  }
}

TEST_F(SelvaneAITest, StrikingFirstOrWalkingBehindFirstFollowsHerHerosChoice) {
  for (bool strikeFirst : {false, true}) {
    SCOPED_TRACE(strikeFirst);
    Restart();
    Spawn(2, 0, -1, {0, 10});
    hero->attackImprint = strikeFirst;
    std::vector<std::string> seen = Watch(2);
    ASSERT_EQ(seen.back(), "attack1");
    // Behind a user's hero that faces left is to its right.
    const float x = hero->transform().position().x;
    if (strikeFirst) {
      EXPECT_LT(x, 1.0f);
    } else {
      EXPECT_NEAR(x, 2.5f, 0.15f);
    }
  }
}

TEST_F(SelvaneAITest, LevelFivesSetTwoTreeHasItsOwnThresholds) {
  struct Case {
    std::vector<int> rolls;
    std::vector<std::string> strokes;
  } cases[] = {
      {{0, 30, 0}, {"skill3_1", "skill3_2", "imprint", "skill1"}},  // 30 picks the skill routes here
      {{0, 29, 39}, {"attack1", "attack2", "attack3"}},
      {{0, 29, 40, 39}, {"skill3_1", "skill3_2", "imprint", "skill1"}},  // the third roll's route A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rolls[1]);
    Restart();
    Spawn(5, 0, -1, c.rolls, kArcher);
    EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
  }
}

// --- Reactions ---------------------------------------------------------------------------------

TEST_F(SelvaneAITest, EachLevelsTableAnswersTheUsersSkill) {
  struct Case {
    int level;
    int roll;
    bool guard;   // skill 2 ready
    bool dash;    // the dash ready
    bool strike;  // skill 1 ready
    const char* reaction;  // "guard", "walk", "dash", "strike", "none"
  } cases[] = {
      {1, 0, true, true, true, "none"},
      {2, 41, true, true, true, "walk"},    {2, 40, true, true, true, "guard"},  {2, 40, false, true, true, "none"},
      {3, 29, true, true, true, "guard"},   {3, 30, true, true, true, "walk"},   {3, 79, true, true, true, "walk"},
      {3, 80, true, true, true, "dash"},    {3, 80, true, false, true, "none"},
      {4, 39, true, true, true, "guard"},   {4, 40, true, true, true, "walk"},   {4, 64, true, true, true, "walk"},
      {4, 65, true, true, true, "dash"},    {4, 65, true, false, true, "none"},
      {5, 29, true, true, true, "guard"},   {5, 30, false, false, false, "walk"}, {5, 49, true, true, true, "walk"},
      {5, 50, true, true, true, "dash"},    {5, 69, true, true, true, "dash"},   {5, 70, true, true, true, "strike"},
      {5, 70, true, true, false, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    Spawn(c.level, 0, -5, {0});
    Step(170);  // past the opening lock
    Unlock(hero);
    hero->hasSkill2 = c.guard;
    hero->hasSlip = c.dash;
    hero->hasSkill1 = c.strike;
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    user->StartRoutine(user->OnUseSkill());
    const float x = hero->transform().position().x;
    Step();
    const std::string reaction = c.reaction;
    EXPECT_EQ(user->playerUseSkill, c.level == 1) << "one reaction per use; level 1 never reacts";
    EXPECT_EQ(Clip(hero) == "skill2", reaction == "guard");
    EXPECT_EQ(Clip(hero) == "slip_1", reaction == "dash");
    EXPECT_EQ(Clip(hero) == "skill1", reaction == "strike");
    if (reaction == "walk") {
      Step(3);
      EXPECT_TRUE(ai->isOnAvoid);
      EXPECT_LT(hero->transform().position().x, x) << "away from the user's hero";
    }
    if (reaction == "dash" || reaction == "strike") {
      // Level 3 dashes along her facing, toward the user's hero; levels 4 and 5 turn away first.
      EXPECT_EQ(hero->transform().localScale.x, c.level == 3 ? -1.0f : 1.0f);
    }
    if (reaction == "none" && c.level > 1) {
      EXPECT_FALSE(ai->movedAvoid);
    }
  }
}

TEST_F(SelvaneAITest, ALevelThreeCycleWithoutAHandleEndsWhenItHandsOverToTheMovePhase) {
  // In reach at once: the straight opener starts a cycle without a handle, which waits out the
  // opening lock before its dash strike (roll 0: the strike first).
  Spawn(3, 0, -1, {0, 0});
  hero->attackImprint = true;
  Step(150);
  // The user's hero steps away meanwhile: after the strike the cycle hands over to the move phase.
  Place(user, 6);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill1"; }, 60), 0);
  ASSERT_GT(StepUntil([&] { return Clip(hero) != "skill1"; }, 90), 0);
  // From now on only the move phase walks her: one step a frame, never two.
  const float step = hero->speed / 60;
  float most = 0;
  for (int f = 0; f < 180; ++f) {
    const engine::Vector3 before = hero->transform().position();
    Step();
    most = std::max(most, (hero->transform().position() - before).Magnitude());
  }
  EXPECT_GT(most, 0.0f);
  EXPECT_LE(most, step * 1.05f);
}

TEST_F(SelvaneAITest, ALevelThreeCycleThatClosesWithTheWavesGoesOnLikeTheOthers) {
  // The strike first (roll 0), she strikes first and walks behind after (her hero's choice), and
  // closes with the waves.
  Spawn(3, 0, -2.4f, {0, 0});
  hero->attackImprint = true;
  const std::vector<std::string> seen = Watch(8, 60 * 8);
  const auto waves = std::find(seen.begin(), seen.end(), "skill3_2");
  ASSERT_NE(waves, seen.end());
  ASSERT_EQ(seen.front(), "skill1");
  // After the close: a pause and a fresh cycle, which walks or strikes again.
  const int frames = StepUntil([&] { return Clip(hero) == "move" || Clip(hero).rfind("attack", 0) == 0; }, 60 * 4);
  EXPECT_GT(frames, 0);
}
