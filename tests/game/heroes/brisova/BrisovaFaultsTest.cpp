// The knife thrower cut short and left without a target: a blink with nowhere to go, a rain cut
// by a status, strikes that kill while they walk the opponents, a life after a spin, a pick-up
// spin that cuts an attack, comes during a dash or a stun, or finds its owner gone, knives that
// land on every lane, and knives whose templates are missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/heroes/brisova/BrisovaKnife.hpp"
#include "game/heroes/brisova/BrisovaLandingKnife.hpp"
#include "game/heroes/brisova/BrisovaLevel.hpp"
#include "tests/game/heroes/brisova/BrisovaFixture.hpp"

using namespace game;

namespace {

// A script that only holds after a two-cut combo, to see the hold end.
class HoldProbe final : public BrisovaLevel {
 public:
  // Runs straight through once HoldSecondCut lets go, so `held` turns true on the frame the hold
  // ends and stays false while it still waits.
  engine::Routine AutoAttack() override {
    co_await HoldSecondCut();
    held = true;
  }
  bool held = false;
};

}  // namespace

// `brisova` starts null and is filled only through User(); tests built on ComputerHero alone leave
// it null. Tests with several cases call Restart() at the top of each round and fetch their heroes
// and knives again, since each round is a new match.
class BrisovaFaultsTest : public gametest::BrisovaFixture {
 protected:
  void User(float x = 0) { ReadyUser(brisova, x); }

  // The idle clip alone does not prove an action has ended, because a lock could outlast it. The
  // clip and all three locks must agree in the same frame.
  [[nodiscard]] bool Free() const {
    return Clip(brisova) == "idle" && !brisova->lockedAttack && !brisova->lockedSkill && !brisova->lockedMove;
  }

  BrisovaAnim* brisova = nullptr;
};

// The target has to exist at the press, since a blink that finds nothing is refused and never
// reaches skill3_1. Only once the wind-up is seen does the test take the target away.
TEST_F(BrisovaFaultsTest, ABlinkWhoseTargetWentDuringTheWindUpEndsUnlockedWithItsCooldown) {
  enum class Gone { Knife, Opponent };
  for (Gone gone : {Gone::Knife, Gone::Opponent}) {
    SCOPED_TRACE(static_cast<int>(gone));
    Restart();
    User();
    BrisovaPassiveKnife* k = nullptr;
    PlayerAnim* opponent = nullptr;
    if (gone == Gone::Knife) {
      // Three units off is inside the blink's reach of five, and lane 4 is the one she stands in.
      k = GroundKnife(brisova, -3, 4);
      ASSERT_NE(k, nullptr);
    } else {
      opponent = SpawnComputer(kTestHero, -3);
      ASSERT_NE(opponent, nullptr);
    }
    brisova->Skill3();
    ASSERT_EQ(Clip(brisova), "skill3_1");
    if (k != nullptr) k->OnDespawn();
    // The opponent stays alive but now stands 7 from her at 0, beyond the reach of five, so the
    // end of the wind-up has to look at the distance again.
    if (opponent != nullptr) Place(opponent, 7);
    const float x = brisova->transform().position().x;
    // Waits for the clip to change rather than for Free(), so the next check looks at the very
    // frame in which the wind-up ends. A lock released some frames later would fail it.
    ASSERT_GT(StepUntil([&] { return Clip(brisova) != "skill3_1"; }, 120), 0);
    EXPECT_TRUE(Free()) << "she comes out of the blink unlocked and idle";
    EXPECT_TRUE(Cooling(3)) << "the press's cooldown runs on";
    // She must stay at her own x, neither at -3 where the target was nor at 7 where the opponent
    // went.
    EXPECT_FLOAT_EQ(brisova->transform().position().x, x);
  }
}

TEST_F(BrisovaFaultsTest, ARainCutShortShowsHerAndHerShadowAgain) {
  enum class Cut { Stun, KnockBack, Throw };
  for (Cut cut : {Cut::Stun, Cut::KnockBack, Cut::Throw}) {
    SCOPED_TRACE(static_cast<int>(cut));
    Restart();
    User();
    brisova->Skill2();
    // Body and shadow are hidden by the press itself, before any step, so each cut below comes
    // while she is out of sight.
    ASSERT_FALSE(brisova->body->activeSelf());
    ASSERT_FALSE(brisova->cd->activeSelf());
    switch (cut) {
      case Cut::Stun: brisova->Stun(0.3f); break;
      case Cut::KnockBack: {
        // Through a PlayerAnim reference the name is looked up in PlayerAnim's declarations,
        // whatever BrisovaAnim declares under it.
        PlayerAnim& base = *brisova;
        brisova->StartRoutine(base.KnockBack(true, 12));
        break;
      }
      case Cut::Throw: brisova->StartThroughAway(1); break;
    }
    // No step lies between the cut and this check: the status itself must bring the body back, not
    // the end of the skill's routine. The shadow is asked for only once she is free again.
    EXPECT_TRUE(brisova->body->activeSelf());
    ASSERT_GT(StepUntil([&] { return Free(); }, 600), 0);
    EXPECT_TRUE(brisova->body->activeSelf());
    EXPECT_TRUE(brisova->cd->activeSelf());
  }
}

TEST_F(BrisovaFaultsTest, AStrikeThatKillsStillReachesTheOpponentsListedAfterTheVictim) {
  User();
  PlayerAnim* first = SpawnComputer(kTestHero, 0.5f, 1, {}, 1);
  PlayerAnim* second = SpawnComputer(kTestHero, 0.6f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Step();
  // Both stand within the strike's 0.75 reach and both must be listed. If the victim at index 0
  // left the list during a plain index walk, the second would slide from 1 to 0 and the walk would
  // step past it.
  ASSERT_EQ(cg->activeEnemys.size(), 2u);
  brisova->Passive();
  // The direct strike lands inside Passive(), so the kill and the second wound are visible without
  // a step.
  EXPECT_TRUE(first->isDie);
  EXPECT_LT(second->hp, second->maxHP) << "the kill took its victim off the list being walked";
}

TEST_F(BrisovaFaultsTest, AHeroThatLeftTheFieldSpinningStartsHerNextLifeInIdle) {
  SpawnUser(kTestHero, 7, 1);
  BrisovaAnim* hero = ComputerHero(-4, 1);
  ASSERT_NE(hero, nullptr);
  Unlock(hero);
  hero->Skill4();
  Step(3);
  ASSERT_TRUE(hero->isUlti);
  // She goes back to the pool in the middle of the spin, with isUlti still set, so the next spawn
  // has to clear what the old life left on the object.
  EnemyPool::pool->Despawn(hero);
  BrisovaAnim* again = ComputerHero(-4, 1);
  // A different object would pass the checks below without proving anything, hence the stop here.
  ASSERT_EQ(again, hero) << "the pool hands the same hero back";
  EXPECT_FALSE(again->isUlti);
  EXPECT_EQ(Clip(again), "idle");
  EXPECT_TRUE(again->knifes.empty());
}

TEST_F(BrisovaFaultsTest, APickUpSpinThatCutsAnAttackStartsTheComboAgain) {
  User();
  brisova->Attack();
  // Set by hand to keep the attack going, so the combo moves on to its second cut and attackCount
  // reaches 2.
  brisova->isAttack = true;
  ASSERT_GT(StepUntil([&] { return brisova->attackCount == 2; }, 60), 0);
  brisova->Passive();
  EXPECT_EQ(Clip(brisova), "passive");
  // The count must be back at 0 as soon as the spin starts. Left at 2, it would let the press
  // after the spin carry on the old combo instead of opening with attack1.
  EXPECT_EQ(brisova->attackCount, 0);
  ASSERT_GT(StepUntil([&] { return Free(); }), 0);
  brisova->Attack();
  EXPECT_EQ(Clip(brisova), "attack1");
}

TEST_F(BrisovaFaultsTest, APickUpSpinWaitsForTheDashAndIsRefusedWhileStunnedOrThrown) {
  enum class During { Dash, Stun, Throw };
  for (During during : {During::Dash, During::Stun, During::Throw}) {
    SCOPED_TRACE(static_cast<int>(during));
    Restart();
    User();
    switch (during) {
      case During::Dash:
        brisova->Slip();
        ASSERT_GT(StepUntil([&] { return Clip(brisova) == "slip_2"; }, 60), 0);
        break;
      case During::Stun: brisova->Stun(0.5f); break;
      case During::Throw: brisova->StartThroughAway(1); break;
    }
    // Taken after the state has begun, because the clip that must survive differs from case to
    // case.
    const std::string clip = Clip(brisova);
    brisova->Passive();
    EXPECT_EQ(Clip(brisova), clip) << "nothing replaces the clip";
    if (during == During::Dash) {
      ASSERT_GT(StepUntil([&] { return Clip(brisova) != "slip_2"; }, 60), 0);
      EXPECT_EQ(Clip(brisova), "slip_3") << "the dash ends as usual";
      // The spin asked for during the dash is kept, not dropped: it follows slip_3, so the order
      // is slip_2, slip_3, passive.
      ASSERT_GT(StepUntil([&] { return Clip(brisova) == "passive"; }, 60), 0);
    } else {
      ASSERT_GT(StepUntil([&] { return Free(); }, 600), 0);
    }
    ASSERT_GT(StepUntil([&] { return Free(); }, 600), 0);
  }
}

TEST_F(BrisovaFaultsTest, AKnifeWhoseOwnerIsGoneOrInALaterLifeOnlyGoes) {
  enum class Owner { Dead, LaterLife };
  for (Owner owner : {Owner::Dead, Owner::LaterLife}) {
    SCOPED_TRACE(static_cast<int>(owner));
    Restart();
    SpawnUser(kTestHero, 7, 1);
    BrisovaAnim* hero = ComputerHero(-6, 1);
    ASSERT_NE(hero, nullptr);
    BrisovaPassiveKnife* k = GroundKnife(hero, 0, 4);
    ASSERT_NE(k, nullptr);
    // The taker is a second Brisova of the same side, since a hero of another kind leaves the
    // knife lying.
    BrisovaAnim* taker = ComputerHero(-3, 1);
    ASSERT_NE(taker, nullptr);
    if (owner == Owner::Dead) {
      hero->Die();
    } else {
      EnemyPool::pool->Despawn(hero);
      // The pool returns the same object, so the owner's pointer still matches although its life
      // is a new one. The knife has to tell the lives apart by something other than the address.
      ASSERT_EQ(ComputerHero(-6, 1), hero);
    }
    // Read after the death or the respawn, so the later comparison shows only whether the pick-up
    // changed the clip.
    const std::string clip = Clip(hero);
    Place(taker, 0);
    Step(2);
    EXPECT_FALSE(k->gameObject()->activeSelf()) << "taken up";
    EXPECT_EQ(Clip(hero), clip) << "its owner does not spin";
    EXPECT_TRUE(hero->knifes.empty());
  }
}

TEST_F(BrisovaFaultsTest, KnivesLandInsideTheirLaneOnTheBattlefieldOnEveryLane) {
  for (int lane = 0; lane < 10; ++lane) {
    SCOPED_TRACE(lane);
    const float y = BrisovaLandingKnife::LandingY(lane);
    EXPECT_GE(y, cg->leftDown.y);
    EXPECT_LE(y, cg->upRight.y);
    // LaneOf must undo LandingY: lane 4 gives a height that maps back to 4. A landing line too
    // near a lane's edge could fall to its neighbour.
    EXPECT_EQ(EntityAnim::LaneOf(y), lane);
  }
  // A lane past the top of the field still lands on it.
  EXPECT_LE(BrisovaLandingKnife::LandingY(20), cg->upRight.y);
}

TEST_F(BrisovaFaultsTest, AKnifeWithoutItsTemplateIsSkippedAndTheSkillEndsAsUsual) {
  User();
  // Only these two templates are taken away. knifeSkill22 stays, which is why the big knife can
  // still land at the end.
  brisova->knife = nullptr;
  brisova->knifeSkill2 = nullptr;
  brisova->Skill1();
  ASSERT_GT(StepUntil([&] { return Free(); }), 0);
  EXPECT_TRUE(Active<BrisovaKnife>().empty());
  Unlock(brisova);
  brisova->Skill2();
  ASSERT_GT(StepUntil([&] { return Free(); }), 0);
  EXPECT_TRUE(brisova->body->activeSelf());
  // The big knife still comes down and lies beside her.
  Place(brisova, -4.5f);
  // She stands well away from x 0, where the big knife lands, so she does not pick it up and the
  // list can be seen to fill.
  EXPECT_GT(StepUntil([&] { return !brisova->knifes.empty(); }, 240), 0);
}

TEST_F(BrisovaFaultsTest, ABlinkOntoAnOpponentInTheAirLandsOnTheField) {
  PlayerAnim* user = SpawnUser(kTestHero, 5, 1);
  ASSERT_NE(user, nullptr);
  BrisovaAnim* computer = ComputerHero(-5, 1);
  ASSERT_NE(computer, nullptr);
  Unlock(computer);
  computer->Skill3();
  ASSERT_EQ(Clip(computer), "skill3_1");
  // Thrown up over the top of the field while she winds up.
  Place(user, 5, cg->upRight.y + 1.2f);
  // The blink takes the target's x but holds y to the top of the field. The user is 1.2 above it,
  // four lanes of 0.3, and her lane must follow the held height rather than the target's.
  ASSERT_GT(StepUntil([&] { return Clip(computer) == "skill3_2"; }, 120), 0);
  EXPECT_NEAR(computer->transform().position().x, 5, 1e-4f);
  EXPECT_FLOAT_EQ(computer->transform().position().y, cg->upRight.y);
  EXPECT_EQ(computer->lane, EntityAnim::LaneOf(cg->upRight.y));
}

TEST_F(BrisovaFaultsTest, TheHoldAfterTwoCutsEndsWhenTheCountCannotMoveOn) {
  SpawnUser(kTestHero, 6, 1);
  BrisovaAnim* hero = ComputerHero(-6, 1);
  ASSERT_NE(hero, nullptr);
  // The probe sits on the hero's own object and watches her through `enemy`. Its limit of ten
  // frames is the only way out here, as attackCount stays at 2.
  auto* probe = hero->gameObject()->AddComponent<HoldProbe>();
  probe->enemy = hero;
  probe->maxHoldFrames = 10;
  // A second cut whose clip never ends: nothing brings the count back to 0.
  hero->attackCount = 2;
  probe->StartAttack();
  Step(9);
  EXPECT_FALSE(probe->held);
  // Nine frames are still inside the limit and eleven are past it, so the hold may end on the
  // tenth or the eleventh.
  Step(2);
  EXPECT_TRUE(probe->held);
}

TEST_F(BrisovaFaultsTest, ABlinkWithNothingInReachSaysSoToTheBotAndAnythingInReachCounts) {
  // An archer keeps its distance: with no knife of hers near, a press of the blink does nothing,
  // and a bot that kept pressing it would never walk up.
  enum class Near { Nothing, Knife, Opponent };
  for (Near near : {Near::Nothing, Near::Knife, Near::Opponent}) {
    SCOPED_TRACE(static_cast<int>(near));
    Restart();
    User();
    // The archer is there in all three cases, 7 away and out of reach, so a field with an opponent
    // on it still counts as having no target.
    ASSERT_NE(SpawnComputer(kArcher, 7), nullptr);
    if (near == Near::Knife) {
      ASSERT_NE(GroundKnife(brisova, -3, 4), nullptr);
    } else if (near == Near::Opponent) {
      ASSERT_NE(SpawnComputer(kTestHero, 3), nullptr);
    }
    Step();
    const bool finds = near != Near::Nothing;
    // The answer given to the bot must match what the press then does: clip and cooldown start
    // exactly when a target was reported. Skill 1 needs no target and reports true throughout.
    EXPECT_EQ(brisova->SkillFindsTarget(3), finds);
    EXPECT_TRUE(brisova->SkillFindsTarget(1));
    brisova->Skill3();
    EXPECT_EQ(Clip(brisova) == "skill3_1", finds);
    EXPECT_EQ(Cooling(3), finds);
  }
}

TEST_F(BrisovaFaultsTest, AComputerBlinkFindsTheUserHeroAtAnyDistance) {
  ASSERT_NE(SpawnUser(kTestHero, -8), nullptr);
  BrisovaAnim* computer = ComputerHero(8);
  ASSERT_NE(computer, nullptr);
  Step();
  // The two stand 16 apart, more than three times the reach that limits the user's blink.
  EXPECT_TRUE(computer->SkillFindsTarget(3));
}
