// The brawler's dash punch and slam cut short: what a status leaves behind (her hurtbox and her
// cooldown display, her locks, her walking speed), a wind-up that ends under a status, a life
// that starts clean after one that died charging, and a release while she is dead.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "tests/game/heroes/dunna/DunnaFixture.hpp"

using namespace game;

class DunnaFaultsTest : public gametest::DunnaFixture {
 protected:
  void User() { ReadyUser(dunna, 0); }

  // Into the stage of the dash punch named by its clip.
  void Reach(const std::string& clip) {
    dunna->Skill1();
    ASSERT_GT(UntilCharging(dunna), 0);
    Step(60);  // a long dash
    Release(dunna);
    if (clip != "skill1_3") {
      ASSERT_GT(StepUntil([&] { return Clip(dunna) == clip; }), 0);
    }
  }

  DunnaAnim* dunna = nullptr;
};

enum class Cut { Stun, KnockBack, Tie };

void Apply(DunnaAnim* h, Cut cut) {
  switch (cut) {
    case Cut::Stun: h->Stun(0.5f); break;
    case Cut::KnockBack: {
      PlayerAnim& base = *h;
      h->StartRoutine(base.KnockBack(true, 12));
      break;
    }
    case Cut::Tie: h->Tied(0.5f); break;
  }
}

TEST_F(DunnaFaultsTest, AStatusDuringThePunchDashOrFinishShowsHerAgainAndFreesHerWhenItEnds) {
  for (const char* stage : {"skill1_3", "skill1_4", "skill1_5"}) {
    for (Cut cut : {Cut::Stun, Cut::KnockBack, Cut::Tie}) {
      SCOPED_TRACE(testing::Message() << stage << " cut " << static_cast<int>(cut));
      Restart();
      User();
      Reach(stage);
      ASSERT_FALSE(dunna->body->activeSelf());
      Apply(dunna, cut);
      if (cut != Cut::Tie) {
        EXPECT_TRUE(dunna->body->activeSelf()) << "the status shows her at once";
      }
      // Whatever it was, she ends targetable, free, and idle, within a few seconds.
      const int frames = StepUntil([&] {
        return !dunna->isStun && !dunna->isKnockBack && !dunna->isTied && Clip(dunna) == "idle" && !dunna->lockedSkill &&
               !dunna->lockedAttack && !dunna->lockedMove;
      }, 600);
      EXPECT_GT(frames, 0);
      EXPECT_TRUE(dunna->body->activeSelf());
      EXPECT_FALSE(dunna->skill1Coroutine.Running());
    }
  }
}

TEST_F(DunnaFaultsTest, ATieDuringTheDashEndsItThroughTheFinishWithHerFeetStillTied) {
  User();
  Reach("skill1_4");
  dunna->Tied(3);
  Step();
  EXPECT_EQ(Clip(dunna), "skill1_5") << "the tie stops the dash and she finishes where she is";
  ASSERT_GT(StepUntil([&] { return Clip(dunna) == "idle"; }), 0);
  EXPECT_TRUE(dunna->body->activeSelf());
  EXPECT_FALSE(dunna->lockedAttack);
  EXPECT_FALSE(dunna->lockedSkill);
  EXPECT_TRUE(dunna->lockedMove) << "still tied";
  EXPECT_GT(dunna->armor, 0) << "the finish gives its armour bonus";
}

TEST_F(DunnaFaultsTest, AStatusDuringTheSlamShowsHerAndHerCooldownDisplayAgain) {
  for (Cut cut : {Cut::Stun, Cut::KnockBack}) {
    SCOPED_TRACE(static_cast<int>(cut));
    Restart();
    User();
    engine::GameObject* display = engine::GameObject::Create("Cd", &dunna->transform());
    dunna->cd = display;
    dunna->Skill4();
    ASSERT_FALSE(dunna->body->activeSelf());
    ASSERT_FALSE(display->activeSelf());
    Step(3);
    Apply(dunna, cut);
    EXPECT_TRUE(dunna->body->activeSelf());
    EXPECT_TRUE(display->activeSelf());
    dunna->cd = nullptr;
  }
}

TEST_F(DunnaFaultsTest, AStatusDuringTheChargeSpendsTheSkillAndGivesTheWalkBack) {
  struct Case {
    Cut cut;
    bool spends;
  } cases[] = {{Cut::Stun, true}, {Cut::KnockBack, true}, {Cut::Tie, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cut));
    Restart();
    User();
    const float walk = dunna->speed;
    dunna->Skill1();
    ASSERT_GT(UntilCharging(dunna), 0);
    Step(5);
    Apply(dunna, c.cut);
    EXPECT_EQ(Cooling(1), c.spends);
    Step(2);
    if (c.spends) {
      EXPECT_FALSE(dunna->isSkill1);
      EXPECT_FALSE(dunna->skill1Coroutine);
      EXPECT_FLOAT_EQ(dunna->speed, walk);
      EXPECT_EQ(Clip(dunna, EntityAnim::high), "");
      EXPECT_NE(Clip(dunna), "skill1_3") << "no punch follows";
    } else {
      EXPECT_TRUE(dunna->isSkill1) << "a tie does not stop the charge";
      Release(dunna);
      EXPECT_EQ(Clip(dunna), "skill1_3") << "she can still let it go";
    }
  }
}

TEST_F(DunnaFaultsTest, AWindUpThatEndsUnderAStunStartsNoCharge) {
  User();
  dunna->Skill1();
  dunna->Stun(2);
  ASSERT_GT(StepUntil([&] { return Clip(dunna, EntityAnim::high).empty(); }, 60), 0);
  Step(2);
  EXPECT_FALSE(dunna->isSkill1);
  EXPECT_FALSE(dunna->skill1Coroutine);
  EXPECT_TRUE(dunna->lockedMove) << "the stun still holds her feet";
  EXPECT_FALSE(Cooling(1)) << "no punch, no cooldown";
}

TEST_F(DunnaFaultsTest, ALifeAfterDyingMidChargeStartsClean) {
  User();
  dunna->Skill1();
  ASSERT_GT(UntilCharging(dunna), 0);
  Step(3);
  dunna->Die();
  // A release while she is dead is refused by her input.
  Release(dunna);
  EXPECT_NE(Clip(dunna), "skill1_3");
  // Her next life, the same instance from the pool.
  dunna->isSkill1 = true;  // as the old charge could leave it
  dunna->rangeSkill1 = 9;
  dunna->speedRedution = 1;
  dunna->OnSpawn();
  EXPECT_FALSE(dunna->isSkill1);
  EXPECT_EQ(dunna->rangeSkill1, 0);
  EXPECT_EQ(dunna->speedRedution, 0);
  EXPECT_FALSE(dunna->skill1Coroutine);
  const float walk = dunna->speed;
  Unlock(dunna);
  Release(dunna);
  EXPECT_EQ(Clip(dunna), "idle") << "a release with no charge does nothing";
  EXPECT_FLOAT_EQ(dunna->speed, walk);
  dunna->Stun(0.2f);
  EXPECT_FALSE(Cooling(1)) << "her first stun starts no stray cooldown";
}
