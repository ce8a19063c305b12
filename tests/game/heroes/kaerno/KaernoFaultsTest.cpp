// The swordsman's sound behaviour where a life, a status or a press could otherwise leave him
// stuck, carried off or hit twice: a new life after a cut-off dash or charge, one hit per hit
// routine, his weapon slots checked at load, a tie during the dash, the finisher without anyone
// in the air or on a user's hero that has landed, and the dash pressed during his skill-3 dash.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/heroes/kaerno/KaernoTemplates.hpp"
#include "tests/game/heroes/kaerno/KaernoFixture.hpp"
#include "tests/game/support/SlotsCheck.hpp"

using namespace game;

class KaernoFaultsTest : public gametest::KaernoFixture {};

TEST_F(KaernoFaultsTest, ALifeAfterOneCutOffMidDashOrMidChargeStartsClean) {
  PlayerAnim* target = nullptr;
  ASSERT_NO_FATAL_FAILURE(ChargingAt(target));
  Unlock(kaerno);
  kaerno->Skill3();
  Step(3);
  ASSERT_TRUE(kaerno->isSkill3);
  PlayerPool::pool->Despawn(kaerno);
  Step();
  User(3);
  EXPECT_EQ(kaerno->numSkill1, 0);
  EXPECT_FALSE(kaerno->isSkill3);
  EXPECT_FALSE(kaerno->isSkill1);
  EXPECT_FALSE(kaerno->skill3Coroutine);
  EXPECT_EQ(Clip(kaerno, EntityAnim::low), "") << "no glow from the last life";
  EXPECT_FALSE(kaerno->ghost->isOn()) << "no after-image from the last life";
  // The dash starts its mover again and ends free.
  const float x0 = kaerno->transform().position().x;
  kaerno->hasSkill3 = true;
  kaerno->Skill3();
  ASSERT_GT(StepUntil([&] { return Clip(kaerno) == "idle"; }, 60), 0);
  EXPECT_NEAR(x0 - kaerno->transform().position().x, kaerno->rangeSkill3, 1e-3f);
  EXPECT_FALSE(kaerno->lockedAttack || kaerno->lockedSkill || kaerno->lockedMove);
}

TEST_F(KaernoFaultsTest, AHitRoutineCutOffBeforeItsBoxShowsNeverHitsALaterUse) {
  User();
  PlayerAnim* target = Dummy(-0.8f);
  ASSERT_NE(target, nullptr);
  Step(2);
  int hits = 0;
  int last = target->hp;
  const auto count = [&] {
    if (target->hp != last) ++hits;
    last = target->hp;
  };
  kaerno->Skill1();
  // The thrust's "attack" event, then a stun before its box shows.
  ASSERT_GT(StepUntil([&] { return kaerno->anim->state().GetCurrent(EntityAnim::main)->trackTime() >= 0.19f; }, 60), 0);
  kaerno->Stun(0.2f);
  for (int f = 0; f < 60; ++f) {
    Step();
    count();
  }
  EXPECT_EQ(hits, 0) << "the cut-off thrust hits nobody";
  ASSERT_GT(UntilFree(kaerno), 0);
  Unlock(kaerno);
  kaerno->hasSkill1 = true;
  kaerno->Skill1();
  for (int f = 0; f < 90; ++f) {
    Step();
    count();
  }
  EXPECT_EQ(hits, 1) << "the next thrust hits once";
}

TEST_F(KaernoFaultsTest, HisTuningIsRefusedUnlessItsSixSlotsAreOfTheirKinds) {
  gametest::ExpectSlotsChecked("kaerno", "kaerno_variant", KaernoSlotsCheck, {
      {"as shipped", [](nlohmann::json&) {}, true},
      {"five slots", [](nlohmann::json& w) { w.erase(w.begin() + 5); }, false},
      {"a thrust that hits on touch", [](nlohmann::json& w) { w[1]["kind"] = "touch"; }, false},
      {"a whirl that hits on touch", [](nlohmann::json& w) { w[4]["kind"] = "touch"; }, false},
      {"a combo slot with no kind", [](nlohmann::json& w) { w[0].erase("kind"); }, false},
      {"a slash blade that hits on touch", [](nlohmann::json& w) { w[3]["kind"] = "touch"; }, false},
      {"a dash of area kind", [](nlohmann::json& w) { w[5]["kind"] = "area"; }, false},
      {"a dash used up by its first hit", [](nlohmann::json& w) { w[5]["isBullet"] = true; }, false},
  });
}

TEST_F(KaernoFaultsTest, ATieDuringTheDashEndsItFreeingAttackAndSkillsWithOnlyHisFeetTied) {
  User();
  kaerno->Skill3();
  Step(3);
  kaerno->Tied(1);
  Step(2);
  EXPECT_FALSE(kaerno->isSkill3);
  EXPECT_EQ(Clip(kaerno), "idle");
  EXPECT_FALSE(kaerno->lockedAttack);
  EXPECT_FALSE(kaerno->lockedSkill);
  EXPECT_TRUE(kaerno->lockedMove);
  Step(70);
  EXPECT_FALSE(kaerno->lockedMove) << "the tie's end frees his feet";
}

TEST_F(KaernoFaultsTest, AFinisherWithNobodyInTheAirChangesNothingNotEvenTheShadow) {
  User();
  PlayerAnim* grounded = Dummy(-1);
  ASSERT_NE(grounded, nullptr);
  Step(2);
  EXPECT_FALSE(kaerno->SkillFindsTarget(4)) << "the autoplay bot leaves it alone";
  EXPECT_TRUE(kaerno->SkillFindsTarget(1));
  kaerno->Skill4();
  EXPECT_EQ(Clip(kaerno), "idle");
  EXPECT_TRUE(kaerno->cd->activeSelf());
  EXPECT_FALSE(Cooling(4));
  EXPECT_FALSE(kaerno->lockedAttack || kaerno->lockedSkill || kaerno->lockedMove);
  grounded->StartThroughAway(1);
  EXPECT_TRUE(kaerno->SkillFindsTarget(4));
}

TEST_F(KaernoFaultsTest, AComputerFinisherLiftsAUserHeroOnlyWhileItIsInTheAir) {
  for (bool airborne : {false, true}) {
    SCOPED_TRACE(airborne ? "in the air" : "on the ground");
    Restart();
    PlayerAnim* user = nullptr;
    ASSERT_NO_FATAL_FAILURE(UserAndStillComputer(user));
    if (airborne) {
      user->StartThroughAway(1);
      Step();
    }
    const float ground = airborne ? user->posThrownAway : user->transform().position().y;
    kaerno->Skill4();
    ASSERT_GT(UntilFree(kaerno), 0);
    // Whatever happened, the user's hero ends on its own ground, not carried off.
    ASSERT_GT(StepUntil([&] { return !user->isThrownAway; }, 600), 0);
    Step(10);
    EXPECT_NEAR(user->transform().position().y, ground, 1e-3f);
    EXPECT_EQ(user->rigidbody()->velocity.y, 0);
  }
}

TEST_F(KaernoFaultsTest, TheDashPressedDuringHisSkill3DashTakesOverAndHeSlidesNoFurther) {
  User();
  kaerno->Skill3();
  Step(3);
  ASSERT_TRUE(kaerno->isSkill3);
  EXPECT_FALSE(kaerno->lockedSkill) << "his skills stay free during his dash";
  const float x0 = kaerno->transform().position().x;
  kaerno->Slip();
  EXPECT_EQ(Clip(kaerno), "slip_1");
  EXPECT_TRUE(Cooling(5));
  EXPECT_FALSE(kaerno->isSkill3);
  // Only the dash moves him from here: its own length, facing left, never the rest of skill 3's.
  float x = x0;
  ASSERT_GT(StepUntil([&] {
    EXPECT_LE(kaerno->transform().position().x, x + 1e-4f) << "always his way";
    x = kaerno->transform().position().x;
    return Clip(kaerno) == "idle";
  }, 120), 0);
  EXPECT_NEAR(x0 - kaerno->transform().position().x, kaerno->rangeSlip, 1e-3f);
  EXPECT_FALSE(kaerno->isSkill3);
  EXPECT_FALSE(kaerno->ghost->isOn());
  EXPECT_FALSE(kaerno->lockedAttack || kaerno->lockedSkill || kaerno->lockedMove);
  Step(30);
  EXPECT_NEAR(x0 - kaerno->transform().position().x, kaerno->rangeSlip, 1e-3f) << "standing";
}
