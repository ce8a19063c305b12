// The swordsman's controller on his shipped templates and skeleton: his place in the list of
// heroes and his six weapons, the skill presses with their clips, locks, cooldowns and tie rule,
// the three-swing combo, the critical and Furyfang amounts, the thrust's charge and the tornado
// throw, the dash with its whirl, and the finisher on the enemies in the air.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/kaerno/KaernoTornador.hpp"
#include "tests/game/heroes/kaerno/KaernoFixture.hpp"

using namespace game;

// The empty subclass gives gtest the suite name, while the hero pointer and the spawn helpers come
// from the fixture. Each TEST_F gets a fresh object, so `kaerno` starts null and a test has to
// spawn him before using him.
class KaernoTest : public gametest::KaernoFixture {};

TEST_F(KaernoTest, HeIsTheTenthHeroOnBothSidesWithHisSixWeapons) {
  EXPECT_TRUE(Listed(kKaerno, "kaerno_enemy"));
  // Hero numbers count from 1 and the template lists from 0, hence the `- 1` on both sides.
  // Comparing the pointers shows that the lookup returns his own template and no substitute.
  EXPECT_EQ(ControlGame::HeroTemplate(cg->players, kKaerno), cg->players[kKaerno - 1]) << "the archer no longer stands in";
  EXPECT_EQ(cg->enemies[kKaerno - 1]->name(), "kaerno_enemy");
  User();
  ASSERT_EQ(kaerno->weapons.size(), KaernoAnim::kSlots);
  for (std::size_t slot = 0; slot < KaernoAnim::kDashSlot; ++slot) {
    EXPECT_NE(dynamic_cast<MeleeWeapon*>(kaerno->weapons[slot]), nullptr) << "slot " << slot;
  }
  // The dash slot holds a RangeWeapon although nothing is shot from it, so `isBullet` has to stay
  // false. The slots before it must all cast to MeleeWeapon.
  auto* dash = dynamic_cast<RangeWeapon*>(kaerno->weapons[KaernoAnim::kDashSlot]);
  ASSERT_NE(dash, nullptr);
  EXPECT_FALSE(dash->isBullet);
  for (Weapon* w : kaerno->weapons) EXPECT_EQ(w->gameObject()->layer, Weapon::kPlayerWeaponLayer);
  EXPECT_EQ(Clip(kaerno), "idle");
  ExpectComputerHeroArmed();
}

TEST_F(KaernoTest, EachSkillPressHasItsClipLocksCooldownMarkAndTieRule) {
  struct Case {
    int skill;
    const char* clip;  // the main track's clip after the press
    bool locksAttack, locksSkill, locksMove;
    bool marks;             // the half-second mark computer heroes dodge
    bool refusedWhileTied;  // a tied hero neither plays it nor starts its cooldown
  } cases[] = {
      {1, "skill1_1", true, true, true, false, false},
      {2, "skill2", true, true, true, false, false},
      {3, "skill3_1", true, false, true, false, true},
      {5, "slip_1", true, true, true, false, true},
  };
  // The second lambda judges one press and is told whether the hero was tied for it. The first one
  // spawns him, so that a press can start from a newly placed hero.
  EachPressFreeAndTied(
      cases, kaerno, [&] { User(); },
      [&](const Case& c, bool tied) {
        // Only skills 3 and 5 leave here when tied. Skills 1 and 2 fall through to the full
        // expectations below, so a tie must change nothing about their clip, locks, cooldown or
        // mark.
        if (tied && c.refusedWhileTied) {
          ExpectRefused(kaerno);
          if (c.skill != 5) {
            EXPECT_FALSE(Cooling(c.skill)) << "no cooldown";
          }
          return;
        }
        EXPECT_EQ(Clip(kaerno), c.clip);
        EXPECT_EQ(kaerno->lockedAttack, c.locksAttack);
        EXPECT_EQ(kaerno->lockedSkill, c.locksSkill);
        EXPECT_TRUE(kaerno->lockedMove);
        EXPECT_TRUE(Cooling(c.skill));
        EXPECT_EQ(kaerno->playerUseSkill, c.marks);
      });
}

TEST_F(KaernoTest, ThreeChainedSwingsThenTheFourthStartsOverAndAnUnchainedSwingEndsTheCombo) {
  User();
  std::vector<std::string> swings;
  kaerno->Attack();
  swings.push_back(Clip(kaerno));
  for (int k = 0; k < 3; ++k) {
    // Setting `isAttack` while a swing plays asks for the next one. It is set three times, which
    // gives attack1, attack2, attack3 and attack1 again. The clip name is copied before stepping,
    // and comparing names is enough because neighbouring swings never share one.
    kaerno->isAttack = true;
    const std::string now = Clip(kaerno);
    ASSERT_GT(StepUntil([&] { return Clip(kaerno) != now; }), 0);
    swings.push_back(Clip(kaerno));
  }
  EXPECT_EQ(swings, (std::vector<std::string>{"attack1", "attack2", "attack3", "attack1"}));
  // The swing that starts over counts as the first of a new combo, so the counter reads 1 and not
  // 4. No further chain is requested after it, so its end brings the counter back to 0 and
  // releases the locks.
  EXPECT_EQ(kaerno->attackCount, 1);
  ASSERT_GT(UntilFree(kaerno), 0);
  EXPECT_EQ(kaerno->attackCount, 0);
  EXPECT_FALSE(kaerno->lockedAttack || kaerno->lockedSkill || kaerno->lockedMove);
}

TEST_F(KaernoTest, BasicHitsAreCriticalByTheRollAndFuryfangOverridesThemForThreeHits) {
  // The amounts are what he deals before the target's own `Taken` adjustment. Furyfang gives 62
  // whether critRate is 0 or 1.5, which shows that it replaces the critical hit and does not
  // multiply it. The fourth hit falls back to the ordinary roll, 25 without a critical and 50 with
  // one.
  struct Case {
    float critRate, critDamageRate;
    int damage;
    bool furyfang;
    std::vector<int> amounts;  // of consecutive basic hits
  } cases[] = {
      {0, 2, 25, false, {25, 25}},
      {1.5f, 2, 25, false, {50, 50}},
      {1.5f, 1.5f, 25, false, {38}},  // 37.5 rounds to the even neighbour
      {0, 2, 25, true, {62, 62, 62, 25}},
      {1.5f, 2, 25, true, {62, 62, 62, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crit " << c.critRate << " x" << c.critDamageRate << " fury " << c.furyfang);
    Restart();
    User();
    PlayerAnim* target = Dummy(-0.7f);
    ASSERT_NE(target, nullptr);
    Step(2);
    kaerno->damage = c.damage;
    kaerno->critRate = c.critRate;
    kaerno->critDamageRate = c.critDamageRate;
    kaerno->isFuryfang = c.furyfang;
    // The count has to start at zero, or fewer than three of the hits that follow would get the
    // Furyfang amount.
    kaerno->furyfangCount = 0;
    // Each hit is a separate, unchained attack: he is unlocked, strikes, and is waited for until
    // free. The combo therefore restarts each time and the amounts don't depend on which swing
    // landed.
    for (int expected : c.amounts) {
      Unlock(kaerno);
      kaerno->Attack();
      EXPECT_EQ(NextHit(target), Taken(target, expected));
      ASSERT_GT(UntilFree(kaerno), 0);
    }
  }
}

TEST_F(KaernoTest, AThrustThatTouchesChargesSkill1AndTheChargedPressThrowsTheTornado) {
  User();
  // Nobody in front: no charge.
  kaerno->Skill1();
  ASSERT_GT(UntilFree(kaerno), 0);
  EXPECT_EQ(kaerno->numSkill1, 0);
  EXPECT_EQ(Clip(kaerno, EntityAnim::low), "");
  PlayerAnim* target = Dummy(-0.8f);
  ASSERT_NE(target, nullptr);
  Step(2);
  Unlock(kaerno);
  kaerno->hasSkill1 = true;
  kaerno->Skill1();
  // The damage index is the skill number minus one, so 0 means skill 1, just as the finisher's
  // tests pass 3 for skill 4.
  EXPECT_EQ(NextHit(target), Taken(target, kaerno->CountDamageSkill(0)));
  EXPECT_EQ(kaerno->numSkill1, 1);
  EXPECT_EQ(Clip(kaerno, EntityAnim::low), "mix_tornador");
  ASSERT_GT(UntilFree(kaerno), 0);
  // The charged press: the fast throw clip, the charge and its glow gone at once.
  Unlock(kaerno);
  // The same press now has a different result because `numSkill1` is 1. The charge must be spent
  // by the press itself, before the tornado appears, so it is checked without stepping a frame.
  kaerno->Skill1();
  EXPECT_EQ(Clip(kaerno), "skill1_2");
  EXPECT_FLOAT_EQ(kaerno->anim->state().GetCurrent(EntityAnim::main)->timeScale, kaerno->timeScaleAnim * 1.4f);
  EXPECT_EQ(kaerno->numSkill1, 0);
  EXPECT_EQ(Clip(kaerno, EntityAnim::low), "");
  EXPECT_TRUE(kaerno->playerUseSkill) << "computer heroes dodge the throw";
  // The tornado comes out some frames into the clip, so the test waits for an active one before
  // reading it.
  ASSERT_GT(StepUntil([&] { return !Active<KaernoTornador>().empty(); }, 60), 0);
  KaernoTornador* tornado = Active<KaernoTornador>().front();
  EXPECT_EQ(tornado->weapon->damage, kaerno->CountDamageSkill(0));
  EXPECT_EQ(tornado->weapon->lane, kaerno->lane);
  EXPECT_EQ(tornado->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
  EXPECT_TRUE(tornado->moveLeft);
  EXPECT_LT(tornado->transform().localScale.x, 0) << "a thrower facing left sends it left, mirrored";
  // Fixed at the throw: his damage changing afterwards changes nothing.
  kaerno->damage *= 3;
  // CountDamageSkill reads his tripled damage, so dividing by 3 gives back the amount from before
  // the change. The weapon must still hold that amount, which proves it was stored at the throw
  // and is not looked up on each hit.
  EXPECT_EQ(tornado->weapon->damage, kaerno->CountDamageSkill(0) / 3);
  ASSERT_GT(StepUntil([&] { return Active<KaernoTornador>().empty(); }, 600), 0);
}

TEST_F(KaernoTest, TheChargeLapsesAfterItsTime) {
  PlayerAnim* target = nullptr;
  // An ASSERT inside a helper only returns from that helper. This wrapper stops the test as well,
  // so a failed setup can't run on with a null hero or target.
  ASSERT_NO_FATAL_FAILURE(ChargingAt(target));
  const int frames = StepUntil([&] { return kaerno->numSkill1 == 0; }, 400);
  // ChargingAt returns on the frame the charge appears, so the count covers just its lifetime at
  // 60 frames a second. A `timeSkill1` of 5, for example, would give about 300 frames, within the
  // limit of 400.
  EXPECT_NEAR(frames, kaerno->timeSkill1 * 60, 3);
  EXPECT_EQ(Clip(kaerno, EntityAnim::low), "");
}

TEST_F(KaernoTest, TheTornadoTravelsItsRangeAFixedStepAFrameAndHitsOnlyTheOtherSide) {
  struct Case {
    bool userThrows;
    float maxRange;
  } cases[] = {{true, 1.0f}, {false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.userThrows ? "user" : "computer") << " range " << c.maxRange);
    Restart();
    KaernoAnim* thrower = c.userThrows ? UserHero(0) : ComputerHero(0, 1);
    ASSERT_NE(thrower, nullptr);
    if (!c.userThrows) SpawnUser(kTestHero, 5);
    Face(thrower, false);
    Step();
    auto* tornado = SkillPool::pool->SpawnAs<KaernoTornador>(*thrower->tornador);
    ASSERT_NE(tornado, nullptr);
    // The range must be set before OnSpawn, because that call already makes the first step. The
    // thrower stands at 0, so the tornado's x right afterwards equals one step.
    tornado->maxRange = c.maxRange;
    tornado->OnSpawn(*thrower, thrower->transform().position(), false);
    EXPECT_EQ(tornado->weapon->gameObject()->layer,
              c.userThrows ? Weapon::kPlayerWeaponLayer : Weapon::kEnemyWeaponLayer);
    const float x0 = tornado->transform().position().x;
    EXPECT_NEAR(x0, tornado->speed, 1e-4f) << "the first step at once";
    // It ends once it has gone past maxRange: one step more than the range holds.
    const int steps = static_cast<int>(std::floor(c.maxRange / tornado->speed)) + 1;
    const int frames = StepUntil([&] { return !tornado->gameObject()->activeSelf(); }, 600);
    EXPECT_EQ(frames, steps);
  }
}

TEST_F(KaernoTest, ATornadoPlacedForATimeStandsThereForItsDesignersLifetime) {
  User();
  auto* tornado = SkillPool::pool->SpawnAs<KaernoTornador>(*kaerno->tornador);
  ASSERT_NE(tornado, nullptr);
  // This keeps the two times apart: the 0.1 handed in below is 6 frames, while the template's own
  // time is more than 30, so the final count can't fit both.
  ASSERT_GT(tornado->timeDespawn, 0.5f);
  const engine::Vector3 at{1, kGround, 0};
  // The time handed in is not the one it waits.
  tornado->StartRoutine(tornado->OnSpawn(*kaerno, at, 0.1f));
  EXPECT_EQ(tornado->weapon->lane, kaerno->lane);
  const int frames = StepUntil([&] {
    EXPECT_FLOAT_EQ(tornado->transform().position().x, at.x) << "it does not move";
    return !tornado->gameObject()->activeSelf();
  }, 600);
  EXPECT_NEAR(frames, tornado->timeDespawn * 60, 1);
}

TEST_F(KaernoTest, TheDashCoversItsLengthAndEndsInAWhirlWhenSkill1WasPressedDuringIt) {
  struct Case {
    bool pressSkill1;
    bool charged;
    bool target;
    const char* end;  // the clip after the dash
  } cases[] = {
      {false, false, false, "idle"},
      {true, false, true, "skill3_2"},
      {true, true, true, "skill3_2"},
      {true, true, false, "skill3_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill1 " << c.pressSkill1 << " charged " << c.charged << " target " << c.target);
    Restart();
    User();
    // The dummy stands 0.3 beyond the end of the dash. With a dash of 3, for example, it is at
    // -3.3 and he stops at -3, which leaves it just in front of him for the whirl.
    PlayerAnim* target = c.target ? Dummy(-kaerno->rangeSkill3 - 0.3f) : nullptr;
    Step(2);
    // The charge is set by hand together with its lapse routine, so the dash starts in the state a
    // thrust that touched would leave. The handle is passed along so that the hero's own code can
    // find the running routine.
    if (c.charged) {
      kaerno->numSkill1 = 1;
      kaerno->StartRoutine(kaerno->OnSkill1(), kaerno->skill1Coroutine);
    }
    const float x0 = kaerno->transform().position().x;
    kaerno->Skill3();
    EXPECT_TRUE(kaerno->isSkill3);
    Step(2);
    if (c.pressSkill1) kaerno->Skill1();
    EXPECT_EQ(Clip(kaerno), "skill3_1") << "a press during the dash only asks for the whirl";
    // The press during the dash starts skill 1's cooldown at once, although its clip only comes
    // after the dash.
    EXPECT_EQ(Cooling(1), c.pressSkill1);
    ASSERT_GT(StepUntil([&] { return !kaerno->isSkill3; }, 30), 0);
    EXPECT_NEAR(x0 - kaerno->transform().position().x, kaerno->rangeSkill3, 1e-3f);
    EXPECT_EQ(Clip(kaerno), c.end);
    if (!c.pressSkill1) {
      EXPECT_FALSE(kaerno->lockedAttack || kaerno->lockedSkill || kaerno->lockedMove);
      continue;
    }
    // The request is used up when the whirl starts. Left set, it would turn the next dash into a
    // whirl without a press.
    EXPECT_FALSE(kaerno->isSkill1);
    StepUntil([&] { return Clip(kaerno) != "skill3_2"; }, 120);
    // A charged whirl spends the charge and throws; an uncharged one that touches charges.
    EXPECT_EQ(kaerno->numSkill1, c.charged ? 0 : 1);
    if (target != nullptr) {
      // A charged whirl must lift the target, seen either by its flag or by its height above the
      // ground. An uncharged one must leave it standing, so both have to be false there.
      EXPECT_EQ(target->isThrownAway || target->transform().position().y > kGround + 1e-3f, c.charged);
    }
  }
}

TEST_F(KaernoTest, AStunAfterTheFourthDashStepEndsItThereWithNeitherWhirlNorUnlock) {
  User();
  const float x0 = kaerno->transform().position().x;
  kaerno->Skill3();
  kaerno->Skill1();
  Step(3);  // four steps made: one at once, three more
  kaerno->Stun(1);
  Step(2);
  EXPECT_FALSE(kaerno->isSkill3);
  // The full dash is 14 equal steps, so four of them cover 4/14 of its length: 1.0 for a length of
  // 3.5. The two frames after the stun would have added two more steps had the dash gone on.
  EXPECT_NEAR(x0 - kaerno->transform().position().x, 4 * kaerno->rangeSkill3 / 14, 1e-3f);
  EXPECT_EQ(Clip(kaerno), "stun");
  // The dash doesn't release the locks when it is cut, because the stun now holds them. Freeing
  // them here would let a stunned hero act.
  EXPECT_TRUE(kaerno->lockedAttack && kaerno->lockedSkill && kaerno->lockedMove);
  EXPECT_TRUE(kaerno->isSkill1) << "the whirl request waits for the next dash";
}

TEST_F(KaernoTest, TheFinisherTakesTheNearestAirborneEnemyAndDealsAQuarterAtEachCall) {
  User();
  PlayerAnim* first = Dummy(-2);
  PlayerAnim* second = Dummy(2);
  // The grounded dummy is the closest of the three, at 1 against 2 for the others, so a choice by
  // distance alone would pick it. The finisher has to leave it out both as target and as victim.
  PlayerAnim* grounded = Dummy(-1);
  ASSERT_TRUE(first != nullptr && second != nullptr && grounded != nullptr);
  Step(2);
  first->StartThroughAway(1.5f);
  second->StartThroughAway(1.5f);
  Step();
  const int hp1 = first->hp;
  const int hp2 = second->hp;
  const int hp3 = grounded->hp;
  kaerno->Skill4();
  EXPECT_EQ(Clip(kaerno), "skill4");
  EXPECT_FLOAT_EQ(kaerno->skill4Pos.x, -2) << "of equal distances the first in the list";
  EXPECT_FLOAT_EQ(kaerno->skill4Pos.y, first->posThrownAway);
  EXPECT_FALSE(kaerno->body->activeSelf()) << "untouchable during the finisher";
  EXPECT_FALSE(kaerno->cd->activeSelf());
  EXPECT_TRUE(Cooling(4));
  ASSERT_GT(StepUntil([&] { return first->hp != hp1; }, 60), 0);
  // The quarter is an integer division that drops the remainder: a skill amount of 103, for
  // example, gives 25. Each call deals this truncated amount, so two calls come to 50 and not 51.
  const int quarter = kaerno->CountDamageSkill(3) / 4;
  EXPECT_EQ(hp1 - first->hp, Taken(first, quarter));
  EXPECT_EQ(hp2 - second->hp, Taken(second, quarter));
  EXPECT_EQ(grounded->hp, hp3) << "only the enemies in the air";
  EXPECT_FLOAT_EQ(kaerno->transform().position().x, -2);
  // His lane follows the height he was moved to, not the one he started from.
  EXPECT_EQ(kaerno->lane, EntityAnim::LaneOf(kaerno->skill4Pos.y));
  ASSERT_GT(UntilFree(kaerno), 0);
  EXPECT_TRUE(kaerno->body->activeSelf());
  EXPECT_TRUE(kaerno->cd->activeSelf());
  EXPECT_EQ(hp1 - first->hp, 2 * Taken(first, quarter)) << "two calls, a quarter each";
  EXPECT_FALSE(kaerno->lockedAttack || kaerno->lockedSkill || kaerno->lockedMove);
}

TEST_F(KaernoTest, AComputerFinisherAlwaysStrikesTheUserHeroAndHidesItsBarMeanwhile) {
  PlayerAnim* user = nullptr;
  // The user's hero is never thrown into the air here. A computer Kaerno must still pick it,
  // unlike the user's finisher, which takes only airborne enemies.
  ASSERT_NO_FATAL_FAILURE(UserAndStillComputer(user));
  const int before = user->hp;
  kaerno->Skill4();
  EXPECT_EQ(Clip(kaerno), "skill4");
  EXPECT_FALSE(kaerno->hpBar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(kaerno->skill4Pos.y, user->transform().position().y) << "a user's hero on the ground: its height";
  ASSERT_GT(UntilFree(kaerno), 0);
  EXPECT_EQ(before - user->hp, 2 * Taken(user, kaerno->CountDamageSkill(3) / 4));
  EXPECT_TRUE(kaerno->hpBar->gameObject()->activeSelf());
  EXPECT_TRUE(kaerno->body->activeSelf());
}

TEST_F(KaernoTest, ScreenshotsOfHisLookAndSkills) {
  // A campaign match as a player starts it: him against a computer Kaerno, under the match HUD.
  KaernoAnim* rival = nullptr;
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(kaerno, rival, 1.6f));
  Step(30);
  Shot("kaerno_duel");
  Unlock(kaerno);
  kaerno->Attack();
  Step(11);
  Shot("kaerno_attack");
  UntilFree(kaerno);
  Place(kaerno, 0.6f);
  Unlock(kaerno);
  kaerno->Skill1();
  Step(12);
  Shot("kaerno_thrust");
  UntilFree(kaerno);
  // The charge is set directly, so the next press throws the tornado whether or not the thrust
  // before it touched the rival.
  kaerno->numSkill1 = 1;
  kaerno->Skill1();
  StepUntil([&] { return !Active<KaernoTornador>().empty(); }, 60);
  Step(8);
  Shot("kaerno_tornado");
  UntilFree(kaerno);
  Place(kaerno, -2.5f);
  Unlock(kaerno);
  kaerno->numSkill1 = 1;
  kaerno->Skill3();
  // Pressed during the dash, this only requests the whirl. With the charge set above, the whirl is
  // the charged one, which throws the rival up.
  kaerno->Skill1();
  Step(6);
  Shot("kaerno_dash");
  StepUntil([&] { return Clip(kaerno) == "skill3_2"; }, 60);
  Step(8);
  Shot("kaerno_whirl");
  // The finisher needs an enemy in the air, so the scene waits for the whirl to throw the rival
  // before skill 4 is pressed.
  StepUntil([&] { return rival->isThrownAway; }, 60);
  UntilFree(kaerno);
  Unlock(kaerno);
  kaerno->Skill4();
  Step(20);
  Shot("kaerno_finisher");
}
