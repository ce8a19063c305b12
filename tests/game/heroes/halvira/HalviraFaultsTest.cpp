// The shield hero's movers and hidden hurtbox cut short: a status or her death during the bash,
// its follow-through or its charge stops the charge, gives her hurtbox back unless she died, and
// never replaces the status's or the death's clip (a death still reaches the lost match); a tie
// lets the charge end; a shield dash whose "move-end" never comes stops at the battlefield's
// side; and a life starts with no stale mover.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "tests/game/heroes/halvira/HalviraFixture.hpp"

using namespace game;

class HalviraFaultsTest : public gametest::HalviraFixture {
 protected:
  void User(float x = 0) { ReadyUser(halvira, x); }

  HalviraAnim* halvira = nullptr;
};

enum class Cut { Stun, KnockBack, Throw, Death };

TEST_F(HalviraFaultsTest, AStatusOrDeathDuringTheBashOrChargeEndsItAndShowsHerAgain) {
  struct Case {
    Cut cut;
    const char* clip;  // the main track's clip right after the cut
  } cuts[] = {{Cut::Stun, "stun"}, {Cut::KnockBack, "knock_back"}, {Cut::Throw, "knock_back"}, {Cut::Death, "die"}};
  for (const char* stage : {"skill3_1", "skill3_2", "skill3_3"}) {
    for (const Case& c : cuts) {
      SCOPED_TRACE(testing::Message() << stage << " cut " << static_cast<int>(c.cut));
      Restart();
      User(2);
      halvira->Skill3();
      if (std::string(stage) != "skill3_1") {
        ASSERT_GT(Until(halvira, stage, 90), 0);
      }
      if (std::string(stage) == "skill3_3") Step(3);
      ASSERT_FALSE(halvira->body->activeSelf());
      switch (c.cut) {
        case Cut::Stun: halvira->Stun(1); break;
        case Cut::KnockBack: {
          PlayerAnim& base = *halvira;
          halvira->StartRoutine(base.KnockBack(true, 12));
          break;
        }
        case Cut::Throw: halvira->StartThroughAway(0.3f); break;
        case Cut::Death: halvira->hp = 0; halvira->Die(); break;
      }
      EXPECT_EQ(Clip(halvira), c.clip);
      EXPECT_EQ(halvira->body->activeSelf(), c.cut != Cut::Death) << "shown again unless she died";
      const float x = halvira->transform().position().x;
      bool chargeEnded = false;
      for (int f = 0; f < 30 && halvira->gameObject()->activeSelf(); ++f) {
        Step();
        chargeEnded = chargeEnded || Clip(halvira) == "skill3_4" || Clip(halvira) == "skill3_3";
      }
      EXPECT_FALSE(chargeEnded) << "no later stage replaces the status or the death";
      if (c.cut == Cut::Stun || c.cut == Cut::Death) {
        EXPECT_FLOAT_EQ(halvira->transform().position().x, x) << "the charge no longer carries her";
      }
      if (c.cut == Cut::Death) {
        ASSERT_GT(StepUntil([&] { return !halvira->gameObject()->activeSelf(); }, 240), 0);
        EXPECT_EQ(engine::Time::timeScale, 0) << "the match is lost";
      } else {
        // When the status ends she is free again.
        ASSERT_GT(StepUntil([&] { return Clip(halvira) == "idle" && !halvira->lockedSkill; }, 240), 0);
        EXPECT_TRUE(halvira->body->activeSelf());
      }
    }
  }
}

TEST_F(HalviraFaultsTest, ATieStopsTheChargeWhichStillEndsAndFreesAllButHerFeet) {
  User(2);
  halvira->Skill3();
  ASSERT_GT(Until(halvira, "skill3_3", 90), 0);
  Step(3);
  halvira->Tied(3);
  const float x = halvira->transform().position().x;
  ASSERT_GT(Until(halvira, "skill3_4", 10), 0);
  EXPECT_FLOAT_EQ(halvira->transform().position().x, x);
  ASSERT_GT(Until(halvira, "idle", 60), 0);
  EXPECT_TRUE(halvira->body->activeSelf());
  EXPECT_FALSE(halvira->lockedSkill);
  EXPECT_FALSE(halvira->lockedAttack);
  EXPECT_TRUE(halvira->lockedMove) << "the tie still holds her feet";
}

TEST_F(HalviraFaultsTest, MoversStopAtTheBattlefieldsSide) {
  // The shield dash and the charge, started right by the left side.
  for (int skill : {1, 3}) {
    SCOPED_TRACE(skill);
    Restart();
    User(cg->leftDown.x + 0.3f);
    if (skill == 1) {
      halvira->Skill1();
    } else {
      halvira->Skill3();
    }
    for (int f = 0; f < 120; ++f) {
      Step();
      ASSERT_GE(halvira->transform().position().x, cg->leftDown.x) << "carried off the battlefield";
    }
    EXPECT_FALSE(halvira->skill1Coroutine.Running());
    ASSERT_GT(StepUntil([&] { return Clip(halvira) == "idle"; }, 120), 0) << "the skill still ends";
  }
}

TEST_F(HalviraFaultsTest, AShieldDashWhoseClipIsReplacedStopsMoving) {
  User(2);
  halvira->Skill1();
  ASSERT_GT(StepUntil([&] { return halvira->skill1Coroutine.Running(); }, 30), 0);
  // A push replaces the dash's clip before its "move-end"; its own carry ends after 4 frames.
  PlayerAnim& base = *halvira;
  halvira->StartRoutine(base.KnockBack(true, 4));
  Step(6);
  const float x = halvira->transform().position().x;
  Step(10);
  EXPECT_FLOAT_EQ(halvira->transform().position().x, x);
  EXPECT_FALSE(halvira->skill1Coroutine.Running());
}

TEST_F(HalviraFaultsTest, ANewLifeStartsWithNoStaleMover) {
  User(2);
  halvira->Skill1();
  ASSERT_GT(StepUntil([&] { return halvira->skill1Coroutine.Running(); }, 30), 0);
  halvira->Die();
  halvira->OnSpawn();
  EXPECT_TRUE(halvira->skill1Coroutine.Empty());
}

TEST_F(HalviraFaultsTest, EachComboHitCarriesTheBloodScentSheHasWhenItLands) {
  // Switched on just before hit 1, the scent raises hit 1 itself (2 % of 100), not only the next.
  for (int hit : {1, 2, 3}) {
    SCOPED_TRACE(hit);
    Restart();
    halvira = UserHero(0, 100);
    ASSERT_NE(halvira, nullptr);
    Face(halvira, true);
    Unlock(halvira);
    PlayerAnim* target = SpawnComputer(kTestHero, -0.9f);
    ASSERT_NE(target, nullptr);
    Step(2);
    const int before = target->hp;
    halvira->isBloodScent = true;
    halvira->attackCount = hit - 1;
    halvira->Attack();
    ASSERT_GT(StepUntil([&] { return target->hp != before; }, 60), 0);
    EXPECT_EQ(before - target->hp, engine::Round((1 - target->reduceDamageRate) * 102.0f));
  }
}
