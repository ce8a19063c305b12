// The brawler as a computer hero at her five behaviour levels, on her shipped templates, against
// a user's hero that stands where the test puts it: the opener each level picks by its roll
// (level 5's by the user's hero's kind too), the first strokes of each script by its rolls, and
// each level's reactions to the user's skills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/dunna/DunnaLevel.hpp"
#include "tests/game/heroes/dunna/DunnaFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"

using namespace game;

class DunnaAITest : public gametest::ComputerHeroFixture<gametest::DunnaFixture, DunnaLevel> {
 protected:
  void Spawned() override { buffSeen_ = false; }
  void WatchStarted() override { high_ = Clip(hero, EntityAnim::high); }

  // The buff, and skill 1's opening on the high track.
  void Noted(std::vector<std::string>& seen) override {
    // The buff plays no clip; in a frame that also starts a clip it was cast first.
    if (!buffSeen_ && hero->attackSpeed > 1.01f) {
      seen.push_back("buff");
      buffSeen_ = true;
    }
    const std::string nowHigh = Clip(hero, EntityAnim::high);
    if (nowHigh != high_ && nowHigh == "skill1_1") seen.push_back(nowHigh);
    high_ = nowHigh;
  }

 private:
  bool buffSeen_ = false;
  std::string high_;
};

using gametest::Opener;

TEST_F(DunnaAITest, EachLevelPicksItsOpenerByItsRoll) {
  ExpectOpeners({
      {1, 99, kTestHero, Opener::Straight}, {2, 54, kTestHero, Opener::Straight}, {2, 55, kTestHero, Opener::Wavy},
      {3, 39, kTestHero, Opener::Straight}, {3, 40, kTestHero, Opener::Wavy},     {4, 39, kTestHero, Opener::Straight},
      {4, 40, kTestHero, Opener::Wavy},     {5, 64, kTestHero, Opener::Straight}, {5, 65, kTestHero, Opener::Wavy},
      {5, 79, kTestHero, Opener::Wavy},     {5, 80, kTestHero, Opener::Waiting},  {5, 54, kArcher, Opener::Straight},
      {5, 55, kArcher, Opener::Wavy},       {5, 69, kArcher, Opener::Wavy},       {5, 70, kArcher, Opener::Waiting},
  }, [&](const OpenerRow& c) { EXPECT_EQ(ai->meleePlayer, c.user == kTestHero); });
}

TEST_F(DunnaAITest, EachScriptOpensWithItsStrokesInOrder) {
  // The rolls from the spawn on: the opener's, then the script's and the charge's in turn.
  ExpectScripts({
      {1, {}, {"skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1"}},
      {2, {0, 30, 50}, {"skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1"}},
      {2, {0, 30, 49}, {"skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1", "skill3"}},
      {3, {0, 49, 30}, {"skill1_1", "skill1_3", "skill1_4", "skill1_5", "buff", "attack1", "skill3"}},
      {3, {0, 50, 30}, {"skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1"}},
      {4, {0, 0, 30}, {"skill1_1", "skill1_3", "skill1_4", "skill1_5", "buff", "skill4", "attack1", "skill3"}},
      // Level 5 against a close-combat hero: the opening combo at exactly 82, else the chain of
      // all four skills below 55, a combo of 3 at exactly 50 of its last roll.
      {5, {0, 82}, {"attack1", "attack2"}},
      {5, {0, 81, 54, 49, 30}, {"buff", "skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1", "skill4"}},
      {5, {0, 81, 54, 50, 30}, {"buff", "skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1", "attack2", "attack3"}},
      {5, {0, 81, 55, 0, 30}, {"buff", "skill1_1", "skill1_3", "skill1_4", "skill1_5", "attack1", "skill3"}},
  }, {.faceLeft = true});
}

TEST_F(DunnaAITest, Level5WithoutSeveralSkillsReadyPressesACombo) {
  // Out of reach at first, so the script starts only once skill 4 is cooling down.
  Spawn(5, 6, 0, {0, 0, 0});
  hero->StartCooldownSkill4();
  Place(user, -0.9f);
  EXPECT_EQ(Watch(2), (std::vector<std::string>{"attack1", "attack2"}));
}

TEST_F(DunnaAITest, EachLevelReactsToTheUserSkillsByItsTable) {
  enum class Reaction { None, WalkAway, Dash, DashPunch, Hold };
  EachReaction<Reaction>({
      {1, 0, true, Reaction::None},        {2, 0, true, Reaction::None},        {3, 29, true, Reaction::WalkAway},
      {3, 30, true, Reaction::Dash},       {3, 69, false, Reaction::Hold},      {3, 70, true, Reaction::Hold},
      {4, 19, true, Reaction::WalkAway},   {4, 39, true, Reaction::Dash},       {4, 40, true, Reaction::DashPunch},
      {4, 64, false, Reaction::Hold},      {4, 65, true, Reaction::Hold},       {5, 29, true, Reaction::WalkAway},
      {5, 30, true, Reaction::Dash},       {5, 50, true, Reaction::DashPunch},  {5, 69, false, Reaction::Hold},
      {5, 70, true, Reaction::Hold},
  }, [&](const ReactionRow<Reaction>& c) {
    SpawnToReact(c.level);
    if (!c.ready) {
      hero->hasSlip = false;
      hero->hasSkill1 = false;
    }
    const float x0 = UserUsesSkill(c.roll);
    switch (c.reaction) {
      case Reaction::None: ExpectNoReaction(); break;
      case Reaction::WalkAway: ExpectWalkAway(x0); break;
      case Reaction::Dash: ExpectDash(); break;
      case Reaction::DashPunch:
        EXPECT_TRUE(ai->isOnAvoid);
        EXPECT_EQ(Clip(hero, EntityAnim::high), "skill1_1");
        ExpectTurnedAway();
        break;
      case Reaction::Hold: ExpectHoldToItsEnd(); break;
    }
  });
}

TEST_F(DunnaAITest, TheWalkBehindEndsAtTheSideMarginOrAfterItsFrames) {
  // The user's hero at the field's right edge facing left: the point behind it is off the field.
  Spawn(2, 7.6f, 6.8f, {0, 30, 0});
  Face(user, true);
  const std::vector<std::string> strokes = Watch(6, 2400);
  ASSERT_GE(strokes.size(), 5u);
  EXPECT_EQ(strokes[4], "attack1") << "after the walk she goes on as if she had arrived";
}
