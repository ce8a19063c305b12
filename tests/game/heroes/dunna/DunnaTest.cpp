// The brawler's controller on her shipped templates and skeleton: her place in the list of
// heroes, her weapons, the skill presses with their locks, clips and cooldowns, the charged dash
// punch from the wind-up through the release, the dash and the finish, the buff and the armour
// bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "tests/game/heroes/dunna/DunnaFixture.hpp"

using namespace game;

// The dunna pointer is null until User(), ComputerHero() or CampaignDuel() fills it, so a test
// calls one of these before any helper that reads her fields. After Restart() the hero is fetched
// again.
class DunnaTest : public gametest::DunnaFixture {
 protected:
  // The user's Dunna at 0 facing left, unlocked.
  void User() { ReadyUser(dunna, 0); }

  // The charge starts at the minimum range and gains an equal share of (maximum - offset) at each
  // of kFullSteps steps. The step count cancels out: with a minimum of 1, a maximum of 5 and an
  // offset of 1 the result would be 1 + 4 = 5.
  [[nodiscard]] float FullLength() const {
    return dunna->minRangeSkill1 + static_cast<float>(DunnaAnim::kFullSteps) *
                                       ((dunna->maxRangeSkill1 - DunnaAnim::kRangeOffset) /
                                        static_cast<float>(DunnaAnim::kFullSteps));
  }

  // Reads maxHP at the moment of the call and rounds to a whole number, so tests can compare
  // armour exactly.
  [[nodiscard]] int Bonus() const { return engine::Round(static_cast<float>(dunna->maxHP) * DunnaAnim::kArmourShare); }

  DunnaAnim* dunna = nullptr;
};

TEST_F(DunnaTest, SheIsTheNinthHeroOnBothSidesWithHerOwnFourWeapons) {
  EXPECT_TRUE(Listed(kDunna, "dunna_enemy"));
  // Hero numbers start at 1 and the lists at 0, so hero 9 sits at index 8.
  EXPECT_EQ(cg->players[kDunna - 1]->name(), "dunna_player");
  EXPECT_EQ(cg->enemies[kDunna - 1]->name(), "dunna_enemy");
  EXPECT_EQ(ControlGame::HeroTemplate(cg->enemies, kDunna), cg->enemies[kDunna - 1]) << "the archer no longer stands in";
  User();
  ASSERT_EQ(dunna->weapons.size(), 4u);
  EXPECT_EQ(dunna->dashWeapon, dunna->weapons[DunnaAnim::kDashSlot]) << "the dash hits through a projectile's weapon";
  EXPECT_NE(dunna->GetComponent<DunnaInput>(), nullptr);
  EXPECT_EQ(Clip(dunna), "idle");
  ASSERT_NE(dunna->slamArea, nullptr);
  EXPECT_FALSE(dunna->slamArea->enabled()) << "the slam's area is off until the slam";
  ExpectComputerHeroArmed();
}

// One row is the state expected right after a press. The lock columns hold what the press itself
// adds, not locks that a tie had already set.
struct PressCase {
  int skill;
  const char* main;     // the main track's clip after the press
  const char* overlay;  // the overlay track's clip after the press
  bool locksMove;
  bool locksAttack;
  // False for skill 1 alone: its cooldown starts at the release that throws the punch, not at the
  // press.
  bool cooldownAtPress;
  bool hidesBody;
  bool refusedWhileTied;
};

TEST_F(DunnaTest, EachSkillPressHasItsClipLocksCooldownAndTieRule) {
  const PressCase cases[] = {
      {1, "idle", "skill1_1", false, true, false, false, true},
      {2, "idle", "", false, false, true, false, false},
      {3, "skill3", "", true, true, true, false, false},
      {4, "skill4", "", true, true, true, true, true},
  };
  // Shared by the two callbacks below: the setup stores it before the press, and the check needs
  // it because a tie locks her feet by itself.
  bool wasMoveLocked = false;
  EachPressFreeAndTied(
      cases, dunna,
      [&](const PressCase& /*row*/, bool tied) {
        User();
        if (tied) dunna->Tied(5);
        wasMoveLocked = dunna->lockedMove;
      },
      [&](const PressCase& c, bool tied) {
        const bool ready[] = {!Cooling(1), !Cooling(2), !Cooling(3), !Cooling(4)};
        // A refused press must leave no trace: no cooldown, no main clip and no overlay.
        if (tied && c.refusedWhileTied) {
          EXPECT_TRUE(ready[c.skill - 1]) << "no cooldown";
          EXPECT_EQ(Clip(dunna), "idle");
          EXPECT_EQ(Clip(dunna, EntityAnim::high), "");
          return;
        }
        EXPECT_EQ(Clip(dunna), c.main);
        EXPECT_EQ(Clip(dunna, EntityAnim::high), c.overlay);
        // Skill 2 pressed under a tie adds no move lock, yet the expected value is false || true,
        // so her feet must still be locked by the tie.
        EXPECT_EQ(dunna->lockedMove, c.locksMove || wasMoveLocked);
        EXPECT_EQ(dunna->lockedAttack, c.locksAttack);
        EXPECT_EQ(!ready[c.skill - 1], c.cooldownAtPress);
        EXPECT_EQ(!dunna->body->activeSelf(), c.hidesBody);
        EXPECT_FALSE(dunna->playerUseSkill) << "no computer hero dodges her skills";
      });
}

TEST_F(DunnaTest, TheDashPunchChargesWalkingThenPunchesDashesAndFinishesUntouchable) {
  User();
  const float walk = dunna->speed;
  dunna->Skill1();
  ASSERT_GT(UntilCharging(dunna), 0);
  EXPECT_EQ(Clip(dunna, EntityAnim::high), "skill1_2");
  EXPECT_FLOAT_EQ(dunna->speed, walk * (1 - dunna->rateSpeedReduction));
  EXPECT_FALSE(dunna->lockedMove) << "she walks while charging";
  EXPECT_TRUE(dunna->lockedSkill);
  EXPECT_FALSE(Cooling(1)) << "the cooldown waits for the punch";
  Step(30);
  const float charged = dunna->rangeSkill1;
  EXPECT_GT(charged, dunna->minRangeSkill1);
  // Taken before the release, so the distance checked at the end includes any ground covered in
  // the punch clip as well as in the dash.
  const float x0 = dunna->transform().position().x;
  Release(dunna);
  EXPECT_EQ(Clip(dunna), "skill1_3");
  EXPECT_EQ(Clip(dunna, EntityAnim::high), "");
  EXPECT_FLOAT_EQ(dunna->speed, walk);
  EXPECT_FALSE(dunna->isSkill1);
  EXPECT_TRUE(Cooling(1));
  EXPECT_FALSE(dunna->body->activeSelf());
  ASSERT_GT(StepUntil([&] { return Clip(dunna) == "skill1_4"; }), 0);
  EXPECT_FALSE(dunna->body->activeSelf());
  EXPECT_EQ(dunna->dashWeapon->damage, dunna->CountDamageSkill(0));
  // Each dash frame covers a step more than the frame before.
  std::vector<float> xs{dunna->transform().position().x};
  // The cap of 200 positions keeps a dash that never ends from hanging the test; the clip check
  // after the loop then fails instead.
  while (Clip(dunna) == "skill1_4" && xs.size() < 200) {
    Step();
    xs.push_back(dunna->transform().position().x);
  }
  ASSERT_EQ(Clip(dunna), "skill1_5");
  // She moves left, so each difference is negative and a longer step is a smaller number: -0.12
  // after -0.10 passes, -0.08 fails. The loop starts at 2 because it compares two differences,
  // which takes three positions. The tolerance also lets equal steps through.
  for (std::size_t k = 2; k < xs.size(); ++k) EXPECT_LT(xs[k] - xs[k - 1], xs[k - 1] - xs[k - 2] + 1e-4f);
  const float covered = x0 - dunna->transform().position().x;  // she faces left
  // Only a lower bound: she must cover at least the charged range, and may go past it.
  EXPECT_GE(covered, charged - 1e-4f);
  EXPECT_FALSE(dunna->body->activeSelf());
  ASSERT_GT(UntilFree(dunna), 0);
  EXPECT_TRUE(dunna->body->activeSelf());
  EXPECT_EQ(dunna->armor, Bonus()) << "the finish gives the armour bonus";
  EXPECT_FALSE(dunna->lockedAttack || dunna->lockedSkill || dunna->lockedMove);
  // The tests count 60 steps to a second; the 5 extra frames carry her past the end of the bonus.
  Step(static_cast<int>(DunnaAnim::kArmourSeconds * 60) + 5);
  EXPECT_EQ(dunna->armor, 0);
}

// A tap during the wind-up is not remembered either, so that case runs on through the same
// full-length checks as the one with no release at all.
TEST_F(DunnaTest, WhenTheReleaseComesDecidesTheDashLength) {
  enum class When { DuringWindUp, BeforeFirstStep, Never };
  for (When when : {When::DuringWindUp, When::BeforeFirstStep, When::Never}) {
    SCOPED_TRACE(static_cast<int>(when));
    Restart();
    User();
    dunna->Skill1();
    if (when == When::DuringWindUp) {
      Step();
      Release(dunna);
      EXPECT_EQ(Clip(dunna, EntityAnim::high), "skill1_1") << "a tap during the wind-up is ignored";
    }
    ASSERT_GT(UntilCharging(dunna), 0);
    if (when == When::BeforeFirstStep) {
      // The wait ends as soon as the charge is running, before its first step has added any range,
      // so the range is still exactly the minimum. The release must not add to it.
      ASSERT_FLOAT_EQ(dunna->rangeSkill1, dunna->minRangeSkill1);
      Release(dunna);
      EXPECT_FLOAT_EQ(dunna->rangeSkill1, dunna->minRangeSkill1);
      EXPECT_EQ(Clip(dunna), "skill1_3");
      continue;
    }
    // Unreleased, the user's charge runs its full steps and lets itself go at full length.
    ASSERT_GT(StepUntil([&] { return Clip(dunna) == "skill1_3"; }, 400), 0);
    EXPECT_NEAR(dunna->rangeSkill1, FullLength(), 1e-3f);
    EXPECT_FALSE(dunna->skill1Coroutine);
  }
}

TEST_F(DunnaTest, AComputerChargesItsDrawnStepsAndIsNeverReleasedEarly) {
  for (int budget : {11, 60, 119}) {
    SCOPED_TRACE(budget);
    Restart();
    PlayerAnim* user = SpawnUser(kTestHero, 7, 1);
    ASSERT_NE(user, nullptr);
    dunna = ComputerHero(-7, 1);
    ASSERT_NE(dunna, nullptr);
    Unlock(dunna);
    // The queue is cleared and filled only after both heroes have spawned, so that no roll made on
    // the way takes the number meant for the charge. It must be in place before Skill1().
    engine::Random::ClearQueue();
    engine::Random::QueueInts({budget});
    dunna->Skill1();
    ASSERT_GT(UntilCharging(dunna), 0);
    ASSERT_GT(StepUntil([&] { return Clip(dunna) == "skill1_3"; }, 400), 0);
    // The drawn number is the count of steps charged: a draw of 60 gives the minimum plus 60 equal
    // shares of the range.
    const float expected = dunna->minRangeSkill1 + static_cast<float>(budget) *
                                                       ((dunna->maxRangeSkill1 - DunnaAnim::kRangeOffset) /
                                                        static_cast<float>(DunnaAnim::kFullSteps));
    EXPECT_NEAR(dunna->rangeSkill1, expected, 1e-3f);
  }
}

TEST_F(DunnaTest, TheBuffSpeedsOnlyPunchesStartedWhileItRunsAndBuffsAddUp) {
  User();
  const float base = dunna->attackSpeed;
  dunna->Skill2();
  EXPECT_EQ(Clip(dunna), "idle") << "no clip and no lock";
  EXPECT_FLOAT_EQ(dunna->attackSpeed, base + dunna->speedSkill2);
  dunna->Attack();
  // The punch takes its speed when it starts, as its track's time scale; the last check shows that
  // a punch started after the buffs runs at the base speed again.
  EXPECT_FLOAT_EQ(dunna->anim->state().GetCurrent(EntityAnim::main)->timeScale, base + dunna->speedSkill2);
  dunna->Skill2();
  // Buffs add and do not multiply: a base of 1 with a bonus of 0.5 would give 1.5 and then 2, not
  // 2.25.
  EXPECT_FLOAT_EQ(dunna->attackSpeed, base + 2 * dunna->speedSkill2);
  // Counted from the second press, so both buffs have run out and each has taken back its own
  // share.
  Step(static_cast<int>(dunna->timeSkill2 * 60) + 5);
  EXPECT_FLOAT_EQ(dunna->attackSpeed, base);
  ASSERT_GT(UntilFree(dunna), 0);
  Unlock(dunna);
  dunna->Attack();
  EXPECT_FLOAT_EQ(dunna->anim->state().GetCurrent(EntityAnim::main)->timeScale, base);
}

TEST_F(DunnaTest, OverlappingArmourBonusesAddUpAndEachRemovalStopsAtZero) {
  User();
  dunna->Skill3();
  EXPECT_EQ(dunna->armor, Bonus());
  // Half a second between the two presses sets their removals 30 frames apart, so each can be
  // checked alone.
  Step(30);
  Unlock(dunna);
  dunna->Skill3();
  EXPECT_EQ(dunna->armor, 2 * Bonus());
  // Damage used most of the armour meanwhile.
  dunna->armor = 1;
  // If the bonus lasts T frames, this stops at T + 10 from the first press: the first bonus ended
  // 10 frames ago and the second has 20 left. Taking a whole bonus from 1 would go below zero
  // without the floor. The next 40 steps pass the second removal at T + 30.
  Step(static_cast<int>(DunnaAnim::kArmourSeconds * 60) - 20);
  EXPECT_EQ(dunna->armor, 0) << "the first removal floors at zero";
  Step(40);
  EXPECT_EQ(dunna->armor, 0);
}

TEST_F(DunnaTest, ThePunchAndTheSlamHitWhatStandsInTheirAreas) {
  struct Case {
    int skill;
    // Skills count from 1 but their damage entries from 0, so skill 3 reads entry 2.
    int skillIndex;
  } cases[] = {{3, 2}, {4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    Restart();
    User();
    // She stands at 0 facing left, so a negative x puts the target in front of her.
    PlayerAnim* target = SpawnComputer(kTestHero, -0.8f);
    ASSERT_NE(target, nullptr);
    Unlock(target);
    Step(2);
    const int before = target->hp;
    if (c.skill == 3) {
      dunna->Skill3();
    } else {
      dunna->Skill4();
    }
    // Stops on the first frame that changes the target's health, so the difference below measures
    // that frame's damage alone.
    ASSERT_GT(StepUntil([&] { return target->hp != before; }, 120), 0);
    // The target's own reduction comes off before rounding: 101 damage at a reduction of 0.25 is
    // 75.75, so 76 is lost.
    const int expected = engine::Round((1 - target->reduceDamageRate) * static_cast<float>(dunna->CountDamageSkill(c.skillIndex)));
    EXPECT_EQ(before - target->hp, expected);
    if (c.skill == 4) {
      EXPECT_FALSE(dunna->slamArea->enabled()) << "the area goes off after its hit";
    }
  }
}

TEST_F(DunnaTest, ScreenshotsOfHerLookAndSkills) {
  // A campaign match as a player starts it: her against a computer Dunna, under the match HUD.
  DunnaAnim* rival = nullptr;
  // A fatal assertion inside a helper returns only from the helper; this wrapper ends the test
  // too, before the pointers are used.
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(dunna, rival, 1.6f));
  Step(30);
  Shot("dunna_duel");
  Unlock(dunna);
  dunna->Attack();
  Step(10);
  Shot("dunna_attack");
  StepUntil([&] { return Clip(dunna) == "idle"; }, 60);
  Unlock(dunna);
  dunna->Skill1();
  UntilCharging(dunna);
  Step(20);
  Shot("dunna_charge");
  Release(dunna);
  StepUntil([&] { return Clip(dunna) == "skill1_4"; }, 60);
  Step(3);
  Shot("dunna_dash");
  UntilFree(dunna);
  Place(dunna, -1.2f);
  Unlock(dunna);
  dunna->Skill4();
  // Waits for the frame in which the slam's area is on, since it goes off again after its hit.
  StepUntil([&] { return dunna->slamArea->enabled(); }, 90);
  Shot("dunna_slam");
}
