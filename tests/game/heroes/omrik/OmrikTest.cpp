// The gunner's controller on his shipped templates and skeleton: his place in the list of heroes,
// the four-shot cycle and its reload, the skill presses, the aim line, the traps he keeps out
// and the barrage during which he cannot be hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "tests/game/heroes/omrik/OmrikFixture.hpp"

using namespace game;

// Drives the gunner through stepped frames: a test puts him on the field, presses an attack or a
// skill, steps until a condition holds, then judges his clip, his locks and the pooled objects
// that came out. StepUntil and UntilFree give back a frame count that the tests require to be
// positive, so a condition that does not come within its limit fails the test instead of hanging
// it. Locks and cooldowns refuse presses, so a test waits for them or clears them by hand before
// pressing again. Tests that loop over cases call Restart first, so that no trap, shell or
// cooldown leaks into the next case.
class OmrikTest : public gametest::OmrikFixture {};

// The gunner's place counts from zero, so the second hero is entry 1, and the player and enemy
// lists must agree on it.
TEST_F(OmrikTest, HeIsTheSecondHeroOnBothSides) {
  EXPECT_TRUE(Listed(kOmrik, "omrik_enemy"));
  EXPECT_EQ(ControlGame::HeroTemplate(cg->players, kOmrik), cg->players[1]);
  EXPECT_EQ(cg->players[1]->name(), "omrik_player");
  EXPECT_EQ(cg->enemies[1]->name(), "omrik_enemy");
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Clip(hero), "idle");
  ASSERT_NE(hero->lineSkill2, nullptr);
  EXPECT_FALSE(hero->lineSkill2->activeSelf()) << "the aim line shows only while aiming";
  OmrikAnim* computer = ComputerOmrik(4, 4);
  ASSERT_NE(computer, nullptr);
  EXPECT_TRUE(computer->hpBar != nullptr);
}

// Which shot each press of the cycle fires, and from where.
struct ShotCase {
  const char* clip;
  // Height of the bullet's start above the gunner's own position; only the third shot leaves
  // lower.
  float height;
  // A heavy shot has its damage multiplied by rateBullet4 and is followed by the reload.
  bool heavy;
};

// The fifth row repeats the first, which proves that the cycle wraps after four. An interruption
// comes before the third press (k == 2), and that press must still play attack3; a reset count
// would play attack1.
TEST_F(OmrikTest, FourPressesFireTheCycleAndAStunOrPushDoesNotResetIt) {
  const ShotCase cycle[] = {{"attack1", 1.0f, false}, {"attack2", 1.0f, false}, {"attack3", 0.74f, false},
                            {"attack4", 1.0f, true},  {"attack1", 1.0f, false}};
  for (const char* interruption : {"none", "stun", "knock_back"}) {
    SCOPED_TRACE(interruption);
    Restart();
    OmrikAnim* hero = UserOmrik(0, 40);
    ASSERT_NE(hero, nullptr);
    Face(hero, false);
    Step();
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k + 1);
      if (k == 2 && std::string(interruption) == "stun") {
        hero->Stun(0.1f);
        ASSERT_GT(UntilFree(hero), 0);
      } else if (k == 2 && std::string(interruption) == "knock_back") {
        // The push runs as a routine on the hero himself. The knock-back flag and the locks are
        // waited for separately, because the next press needs both to be over.
        hero->StartRoutine(static_cast<PlayerAnim*>(hero)->KnockBack(true, 5));
        ASSERT_GT(StepUntil([&] { return !hero->isKnockBack; }, 120), 0);
        ASSERT_GT(UntilFree(hero), 0);
        Face(hero, false);  // the push turned him toward where it came from
      }
      // The fifth press waits out the reload.
      if (k == 4) {
        // Only the attack lock is waited for here, since the reload leaves moving and skills free.
        ASSERT_GT(StepUntil([&] { return !hero->lockedAttack; }, 120), 0);
      }
      ASSERT_TRUE(Press(hero));
      EXPECT_EQ(Clip(hero), cycle[k].clip);
      OmrikNormalBullet* bullet = nullptr;
      // The search keeps the last active bullet it finds, which is unambiguous only because each
      // earlier bullet is ended by hand below.
      ASSERT_GT(StepUntil([&] {
                  for (auto* b : Active<OmrikNormalBullet>()) bullet = b;
                  return bullet != nullptr;
                }, 40), 0);
      const engine::Vector3 at = hero->transform().position();
      EXPECT_NEAR(bullet->firstPos.x - at.x, 1.0f, 1e-4f) << "one unit ahead of him, facing right";
      EXPECT_NEAR(bullet->firstPos.y - at.y, cycle[k].height, 1e-4f);
      // The gunner is put out with a damage of 40, so a plain shot carries exactly 40 and the
      // heavy one the rounded product with his rate.
      EXPECT_EQ(bullet->weapon->damage, cycle[k].heavy ? engine::Round(hero->rateBullet4 * 40.0f) : 40);
      EXPECT_EQ(bullet->weapon->player, hero);
      EXPECT_EQ(bullet->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
      // Ends the bullet at once; left in flight, it could be taken for the next press's bullet.
      bullet->OnDespawn();
      ASSERT_GT(StepUntil([&] { return Clip(hero) != cycle[k].clip; }, 120), 0);
      // After the heavy shot the reload still holds the attack, so the wait is left to the start
      // of the fifth press.
      if (!cycle[k].heavy) {
        ASSERT_GT(UntilFree(hero), 0);
      }
    }
  }
}

// One boost gives 40 x 1.5 = 60, then 60 x 2.2 = 132. A boost applied at both the shot and the
// weapon would give about 290.
TEST_F(OmrikTest, TheHeavyShotIsBoostedOnceByFuryfang) {
  OmrikAnim* hero = UserOmrik(0, 40);
  ASSERT_NE(hero, nullptr);
  // The rate is fixed here so that the expected damage does not depend on the template's value.
  hero->rateBullet4 = 1.5f;
  // The count runs from zero, so 3 makes the next press the fourth, heavy shot.
  hero->attackCount = 3;
  hero->isFuryfang = true;
  ASSERT_TRUE(Press(hero));
  OmrikNormalBullet* bullet = nullptr;
  ASSERT_GT(StepUntil([&] {
              for (auto* b : Active<OmrikNormalBullet>()) bullet = b;
              return bullet != nullptr;
            }, 40), 0);
  EXPECT_EQ(bullet->weapon->damage, 132) << "round(40 x 1.5 x 2.2)";
  EXPECT_EQ(hero->furyfangCount, 1);
}

TEST_F(OmrikTest, TheReloadLocksOnlyTheAttackAndSpeedsHimUp) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  // Both speeds are saved before the press, because the burst changes them and the end of the test
  // compares against the resting values.
  const float speed = hero->speed;
  const float walk = hero->moveSpeed;
  hero->attackCount = 3;
  ASSERT_TRUE(Press(hero));
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "reload"; }, 120), 0);
  EXPECT_TRUE(hero->onReload);
  EXPECT_TRUE(hero->lockedAttack);
  EXPECT_FALSE(hero->lockedMove);
  EXPECT_FALSE(hero->lockedSkill);
  EXPECT_FLOAT_EQ(hero->speed, speed * (1 + hero->rateAddSpeed));
  hero->Move();
  EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, walk * (1 + hero->rateAddSpeed))
      << "the walk clip runs faster during the burst";
  // A skill used during the reload completes without freeing the attack.
  hero->Skill1();
  // The return to idle marks the end of the skill. The attack must still be locked then, although
  // a skill's end normally frees it.
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 120), 0);
  EXPECT_TRUE(hero->lockedAttack);
  ASSERT_GT(StepUntil([&] { return !hero->onReload; }, 120), 0);
  EXPECT_FALSE(hero->lockedAttack) << "the timer frees the attack of a hero that is only reloading";
  // The comparison is exact: the speed has to come back to the very value saved, without a
  // rounding remainder.
  ASSERT_GT(StepUntil([&] { return hero->speed == speed; }, 200), 0);
  EXPECT_FLOAT_EQ(hero->moveSpeed, walk);
}

// Setting isAttack during the fourth shot asks for another one. The cycle then goes straight on to
// attack1, and neither the reload flag nor its attack lock may remain afterwards.
TEST_F(OmrikTest, AShotChainedAtTheHeavyShotsCallSkipsTheReload) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  hero->attackCount = 3;
  ASSERT_TRUE(Press(hero));
  hero->isAttack = true;
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack1"; }, 60), 0);
  ASSERT_GT(UntilFree(hero), 0);
  EXPECT_FALSE(hero->onReload);
  EXPECT_FALSE(hero->lockedAttack);
}

// The reload timer ends while something else holds the gunner: it frees nothing then, and what
// holds him frees the attack when it ends.
struct ReloadCase {
  const char* holder;  // "skill4", "stun", "dead"
};

// Each holder starts once the reload clip is playing, so the timer runs out underneath it. The
// attack lock is shared by the reload and the holder, so the timer must not clear it on the
// holder's behalf.
TEST_F(OmrikTest, TheReloadTimerFreesTheAttackOnlyWhileHeIsJustReloading) {
  for (const ReloadCase c : {ReloadCase{"skill4"}, ReloadCase{"stun"}, ReloadCase{"dead"}}) {
    const std::string holder = c.holder;
    SCOPED_TRACE(holder);
    Restart();
    OmrikAnim* hero = UserOmrik();
    ASSERT_NE(hero, nullptr);
    hero->attackCount = 3;
    ASSERT_TRUE(Press(hero));
    ASSERT_GT(StepUntil([&] { return Clip(hero) == "reload"; }, 120), 0);
    // The barrage can start here because the reload does not lock skills.
    if (holder == "skill4") hero->Skill4();
    if (holder == "stun") {
      // He is brought to aiming first, so the stun has both a reload and a visible aim line to
      // deal with.
      hero->Skill2();
      ASSERT_GT(StepUntil([&] { return hero->lineSkill2->activeSelf(); }, 60), 0);
      hero->Stun(3);
      EXPECT_FALSE(hero->lineSkill2->activeSelf()) << "a stun hides the aim line";
    }
    if (holder == "dead") {
      // No weapon hits him here, so the state of a killed hero is set by hand before Die runs.
      hero->hp = -1;
      hero->isDie = true;
      hero->Die();
    }
    // The moment that matters: the reload has just ended, and the lock checked next can only
    // belong to the holder.
    ASSERT_GT(StepUntil([&] { return !hero->onReload; }, 120), 0);
    EXPECT_TRUE(hero->lockedAttack);
    if (holder == "skill4") {
      EXPECT_EQ(Clip(hero), "skill4") << "no attack replaces the barrage";
      EXPECT_FALSE(Press(hero));
      ASSERT_GT(UntilFree(hero), 0);
      EXPECT_FALSE(hero->lockedAttack);
      EXPECT_TRUE(hero->body->activeSelf());
      EXPECT_TRUE(hero->cd->activeSelf());
    }
    if (holder == "stun") {
      EXPECT_EQ(Clip(hero), "stun");
      ASSERT_GT(StepUntil([&] { return !hero->isStun; }, 400), 0);
      EXPECT_FALSE(hero->lockedAttack);
    }
    if (holder == "dead") {
      // Half a second more, so that a late release would show as well.
      Step(30);
      EXPECT_TRUE(hero->lockedAttack) << "nothing frees a dead gunner";
    }
  }
}

// The same object is spawned again after its state was dirtied by hand, as happens to a pooled
// hero. The trap entry holds a null pointer, so the reset also has to cope with an entry that has
// no trap.
TEST_F(OmrikTest, ANewLifeStartsWithoutReloadTrapsOrBarrage) {
  OmrikAnim* hero = ComputerOmrik(0);
  ASSERT_NE(hero, nullptr);
  hero->onReload = true;
  hero->skill4Count = 2;
  hero->traps.push_back({nullptr, 7});
  hero->attackCount = 3;
  hero->OnSpawn();
  EXPECT_FALSE(hero->onReload);
  EXPECT_TRUE(hero->traps.empty());
  EXPECT_EQ(hero->skill4Count, 0);
  EXPECT_EQ(hero->attackCount, 0);
}

// Each press: its clip and speed, that its cooldown starts at the press, and whether a tie
// refuses it.
struct PressCase {
  // Counts from 1; the checks subtract 1 to index the availability flags.
  int skill;
  const char* clip;
  float clipSpeed;
  bool refusedWhenTied;
};

// Each row runs once free and once tied. The first callback puts out the gunner before the press,
// the second judges him after it. Only the barrage is refused by a tie; the other three skills
// must behave the same in both runs.
TEST_F(OmrikTest, SkillPressesStartTheirCooldownsAndClips) {
  const PressCase cases[] = {
      {1, "skill1", 1.0f, false},
      {2, "skill2", 1.0f, false},
      {3, "skill3", 1.4f, false},
      {4, "skill4", 1.0f, true},
  };
  OmrikAnim* hero = nullptr;
  EachPressFreeAndTied(
      cases, hero,
      [&](const PressCase& /*row*/, bool tied) {
        // A computer gunner: his cooldowns show in his availability flags.
        hero = ComputerOmrik(0);
        // A failed ASSERT leaves only this callback, not the whole test.
        ASSERT_NE(hero, nullptr);
        // With his other locks cleared, a refusal can come only from the tie.
        Unlock(hero);
        hero->isTied = tied;
      },
      [&](const PressCase& c, bool tied) {
        const bool ready[] = {hero->hasSkill1, hero->hasSkill2, hero->hasSkill3, hero->hasSkill4};
        // A refused barrage must leave no trace: no clip, no cooldown spent, and the body still
        // shown, since an accepted press hides it at once.
        if (tied && c.refusedWhenTied) {
          EXPECT_NE(Clip(hero), c.clip);
          EXPECT_TRUE(ready[c.skill - 1]) << "no cooldown";
          EXPECT_TRUE(hero->body->activeSelf());
          return;
        }
        EXPECT_EQ(Clip(hero), c.clip);
        EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, c.clipSpeed);
        EXPECT_FALSE(ready[c.skill - 1]) << "the cooldown starts at the press";
        EXPECT_FALSE(hero->playerUseSkill) << "a computer hero marks no use";
        EXPECT_TRUE(hero->lockedAttack && hero->lockedSkill && hero->lockedMove);
      });
}

// When each skill's objects come after its press: at the events of its clip (the trap's clip
// plays 1.4 times as fast; the first shell waits one frame after its event).
struct WindowCase {
  int skill;
  const char* what;
  // Seconds from the press to the object's appearance, turned into frames at 60 a second.
  float seconds;
};

// The grenade is due at 0.3 x 60 = 18 frames, so 17 to 19 pass. The trap is due at 0.3 / 1.4 x 60,
// about 12.9 frames, and the first shell at 21 + 1 = 22.
TEST_F(OmrikTest, EachSkillsObjectsComeAtTheirEvents) {
  const WindowCase cases[] = {
      {1, "grenade", 0.3f},       {2, "aim line", 0.15f},  {2, "aimed shot", 0.85f},
      {3, "trap", 0.3f / 1.4f},   {4, "shell 1", 0.35f + 1 / 60.0f}, {4, "shell 2", 0.65f},
      {4, "shell 3", 0.95f},
  };
  for (const WindowCase& c : cases) {
    const std::string what = c.what;
    SCOPED_TRACE(what);
    Restart();
    OmrikAnim* hero = UserOmrik();
    ASSERT_NE(hero, nullptr);
    PressSkill(hero, c.skill);
    const auto shown = [&] {
      if (what == "grenade") return !Active<OmrikSkill1>().empty();
      if (what == "aim line") return hero->lineSkill2->activeSelf();
      if (what == "aimed shot") return !Active<OmrikSkill2Bullet>().empty();
      if (what == "trap") return !hero->traps.empty();
      // The last character of the name is the shell's number: "shell 2" waits for a count of at
      // least 2. A new shell row must therefore end in a single digit.
      return hero->skill4Count >= what.back() - '0';
    };
    const int frames = StepUntil(shown, 120);
    EXPECT_NEAR(frames, c.seconds * 60, 1.5f);
  }
}

// OskavAITest raises this same flag on the user's hero to provoke a computer hero's dodge, so
// which skills set it matters to the opponent's behaviour.
TEST_F(OmrikTest, OnlyTheUsersGrenadeMarksItsUse) {
  for (int skill = 1; skill <= 4; ++skill) {
    SCOPED_TRACE(skill);
    Restart();
    OmrikAnim* hero = UserOmrik();
    ASSERT_NE(hero, nullptr);
    PressSkill(hero, skill);
    EXPECT_EQ(hero->playerUseSkill, skill == 1);
  }
}

// The line's points are in the gunner's local space, which mirrors with his facing, so the
// expected end is negative both ways. With the edge at 8 and the muzzle at 1, the end is -(7 +
// 1.2) = -8.2.
TEST_F(OmrikTest, TheAimLineRunsToTheVisibleEdgeAheadAndTheShotFollows) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    Restart();
    OmrikAnim* hero = UserOmrik(-1);
    ASSERT_NE(hero, nullptr);
    Face(hero, left);
    Step();
    hero->Skill2();
    ASSERT_GT(StepUntil([&] { return hero->lineSkill2->activeSelf(); }, 60), 0);
    const auto* line = hero->lineSkill2->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float muzzle = hero->skill2Point->position().x;
    // The edge lies on the side he faces: half the view's width left or right of the camera's
    // centre.
    const float edge = left ? camera->centre().x - camera->halfExtents().x : camera->centre().x + camera->halfExtents().x;
    // The camera follows him after the line is drawn in the same frame.
    EXPECT_NEAR(line->endPosition.x, -(std::fabs(edge - muzzle) + 1.2f), 0.1f);
    EXPECT_FLOAT_EQ(line->endPosition.y, 1.0f);
    EXPECT_FLOAT_EQ(line->startPosition.x, hero->skill2Point->localPosition.x);
    // The line goes out as the shot is fired, so the shot can be looked up straight after this
    // wait.
    ASSERT_GT(StepUntil([&] { return !hero->lineSkill2->activeSelf(); }, 120), 0);
    EXPECT_GE(line->startWidth, 0.0f) << "the line thins to nothing, never below";
    const auto shots = Active<OmrikSkill2Bullet>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0]->firstPos.x - hero->transform().position().x, left ? -2.2f : 2.2f, 1e-4f);
    // Skill damage is indexed from zero, so 1 stands for the second skill.
    EXPECT_EQ(shots[0]->weapon->damage, hero->CountDamageSkill(1));
  }
}

// The line is switched on directly, without the skill, so no clip event hides it in time. It goes
// on thinning for the full second, which makes the stop at zero visible.
TEST_F(OmrikTest, TheAimLineNeverThinsBelowNothing) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->aimLine, nullptr);
  hero->lineSkill2->SetActive(true);
  hero->aimLine->OnSpawn();
  Step(60);  // far longer than its designer width lasts
  EXPECT_FLOAT_EQ(hero->aimLine->line->startWidth, 0.0f);
  EXPECT_FLOAT_EQ(hero->aimLine->line->endWidth, 0.0f);
}

// The shot is due 0.85 s after the press, about 51 frames. The 90 frames stepped after the stun
// run well past that, so a shot still pending would have come out.
TEST_F(OmrikTest, AStunWhileAimingHidesTheLineAndFiresNothing) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  hero->Skill2();
  ASSERT_GT(StepUntil([&] { return hero->lineSkill2->activeSelf(); }, 60), 0);
  hero->Stun(0.2f);
  EXPECT_FALSE(hero->lineSkill2->activeSelf());
  Step(90);
  EXPECT_TRUE(Active<OmrikSkill2Bullet>().empty());
}

// He keeps at most two traps, oldest first. After placing A, B and C the list goes from [A, B] to
// [B, C], and A is taken off the field without its blast.
TEST_F(OmrikTest, AThirdTrapReplacesTheOldestWithoutAnExplosion) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  std::vector<OmrikTrap*> placed;
  for (int k = 0; k < 3; ++k) {
    // The cooldown is cleared by hand so that three traps can follow each other without waiting.
    hero->hasSkill3 = true;
    Unlock(hero);
    hero->Skill3();
    // Waiting for the clip's end ensures its trap event has passed, so the last entry is the trap
    // of this round.
    ASSERT_GT(StepUntil([&] { return Clip(hero) != "skill3"; }, 120), 0);
    placed.push_back(hero->traps.back().trap);
  }
  ASSERT_EQ(hero->traps.size(), 2u);
  EXPECT_EQ(hero->traps[0].trap, placed[1]);
  EXPECT_EQ(hero->traps[1].trap, placed[2]);
  EXPECT_FALSE(placed[0]->gameObject()->activeSelf()) << "the oldest is gone";
  EXPECT_FALSE(placed[0]->Exploding());
  EXPECT_TRUE(Active<OmrikSkill3Exp>().empty());
}

// Pooled traps are reused, so an entry's pointer can outlive his ownership of the trap. Dropping
// such a stale entry must not despawn the trap, which by then belongs to the other gunner.
TEST_F(OmrikTest, AnOldEntryWhoseTrapIsNowSomeoneElsesIsLeftAlone) {
  OmrikAnim* hero = UserOmrik();
  OmrikAnim* other = ComputerOmrik(4);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(other, nullptr);
  Unlock(hero);
  hero->Skill3();
  ASSERT_GT(StepUntil([&] { return hero->traps.size() == 1u; }, 60), 0);
  OmrikTrap* trap = hero->traps[0].trap;
  // The trap goes back to the pool without its own end, and comes out again as the other
  // gunner's.
  SkillPool::pool->Despawn(trap);
  ASSERT_GT(UntilFree(hero), 0);
  Unlock(other);
  other->Skill3();
  ASSERT_GT(StepUntil([&] { return other->traps.size() == 1u; }, 60), 0);
  // The test rests on this reuse: with a different trap, the stale entry would point at nothing of
  // the other gunner's and the checks below would prove nothing.
  ASSERT_EQ(other->traps[0].trap, trap) << "the pool hands out the same trap";
  // Two more traps push the list past its limit of two, so the stale entry is the one dropped and
  // the two new ones remain.
  for (int k = 0; k < 2; ++k) {
    hero->hasSkill3 = true;
    Unlock(hero);
    hero->Skill3();
    ASSERT_GT(StepUntil([&] { return Clip(hero) != "skill3"; }, 120), 0);
  }
  EXPECT_TRUE(trap->gameObject()->activeSelf()) << "the other gunner's trap stays out";
  EXPECT_EQ(trap->omrik, other);
  EXPECT_EQ(hero->traps.size(), 2u);
}

TEST_F(OmrikTest, TheBarrageHidesHimAndFiresItsShellsFromItsPoints) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  Face(hero, false);
  Step();
  hero->Skill4();
  EXPECT_FALSE(hero->body->activeSelf());
  EXPECT_FALSE(hero->cd->activeSelf());
  std::vector<OmrikSkill4Bullet*> shells;
  std::vector<engine::Vector3> seenAt;
  // The start point is read before any shell flies, as the reference for all three flights.
  const engine::Vector3 origin = hero->skill4Pos->position();
  for (int f = 0; f < 240 && Clip(hero) == "skill4"; ++f) {
    Step();
    for (OmrikSkill4Bullet* s : Active<OmrikSkill4Bullet>()) {
      // A shell is recorded only on the first frame it is seen, while it is still close to its
      // start.
      if (std::find(shells.begin(), shells.end(), s) != shells.end()) continue;
      shells.push_back(s);
      seenAt.push_back(s->transform().position());
    }
  }
  ASSERT_EQ(shells.size(), 3u);
  // How far above the start point each shell begins, in firing order.
  const float rises[] = {0, 0.22f, 0.3f};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Where it was first seen lies on its line of flight from the start point, a step along.
    const engine::Vector3 d = seenAt[k] - engine::Vector3{origin.x, origin.y + rises[k], 0};
    // The cross product is zero when the offset lies along the direction. An offset of (0.3, -0.4)
    // with direction (0.6, -0.8) gives -0.24 + 0.24 = 0.
    EXPECT_NEAR(d.x * shells[k]->direction.y - d.y * shells[k]->direction.x, 0, 1e-3f);
    // The dot product rules out a shell behind its start; the same example gives 0.18 + 0.32 =
    // 0.5.
    EXPECT_GE(d.x * shells[k]->direction.x + d.y * shells[k]->direction.y, -1e-4f);
    EXPECT_LT(std::hypot(d.x, d.y), 0.5f);
    EXPECT_NEAR(shells[k]->direction.x, shells[0]->direction.x, 1e-5f) << "the shells fly parallel";
    EXPECT_EQ(shells[k]->isTheLastest, k == 2);
  }
  EXPECT_GT(shells[0]->direction.x, 0) << "ahead of him, facing right";
  EXPECT_LT(shells[0]->direction.y, 0);
  ASSERT_GT(UntilFree(hero), 0);
  EXPECT_TRUE(hero->body->activeSelf());
  EXPECT_TRUE(hero->cd->activeSelf());
}

// The press hides his body, and normally the barrage's end shows it again. A cut skips that end,
// so each interruption has to restore both objects itself, at once: no frame is stepped before the
// check.
TEST_F(OmrikTest, ABarrageCutShortShowsHimAgain) {
  for (const char* cut : {"stun", "knock_back", "tie"}) {
    SCOPED_TRACE(cut);
    Restart();
    OmrikAnim* hero = UserOmrik();
    ASSERT_NE(hero, nullptr);
    hero->Skill4();
    // Five frames are well before the first shell, due at about 22, so the cut falls while he is
    // hidden and has fired nothing.
    Step(5);
    const std::string c = cut;
    if (c == "stun") hero->Stun(0.3f);
    if (c == "knock_back") hero->KnockBack();
    if (c == "tie") hero->Tied(0.3f);
    EXPECT_TRUE(hero->body->activeSelf());
    EXPECT_TRUE(hero->cd->activeSelf());
  }
}

TEST_F(OmrikTest, HisLookOnTheField) {
  // A campaign match as a player opens it: the user's gunner against a computer one.
  SelectHero(kOmrik, 1, 40, 100000);
  cg->curLevel = 0;
  CampaignLevel(0, {CampaignInfor{kOmrik, 1, 1, 1}});
  cg->StartCampaign();
  // The match is not ready as soon as it is started; the hero exists only once the field is in
  // play.
  ASSERT_GT(StepUntil([&] { return UI::ins->field == UIField::Ingame && cg->player != nullptr; }, 120), 0);
  auto* hero = dynamic_cast<OmrikAnim*>(cg->player);
  ASSERT_NE(hero, nullptr);
  // Guards the access to the first enemy below.
  ASSERT_FALSE(cg->activeEnemys.empty());
  Place(hero, -3);
  Place(cg->activeEnemys[0], 3);
  Face(hero, false);
  Step();
  hero->Skill2();
  ASSERT_GT(StepUntil([&] { return hero->lineSkill2->activeSelf(); }, 60), 0);
  // The line shows from about frame 9 to frame 51 of the skill, so six frames later it is still up
  // for the picture.
  Step(6);
  Shot("omrik_aim");
  ASSERT_GT(UntilFree(hero), 0);
  hero->Skill3();
  ASSERT_GT(UntilFree(hero), 0);
  Step(30);
  hero->Skill1();
  // The grenade leaves at about frame 18, so it has been out for some 27 frames when the picture
  // is taken.
  Step(45);
  Shot("omrik_grenade_and_trap");
  ASSERT_GT(UntilFree(hero), 0);
  hero->Skill4();
  // Two shells have to be in the air at the same time for this picture.
  ASSERT_GT(StepUntil([&] { return Active<OmrikSkill4Bullet>().size() >= 2; }, 120), 0);
  Shot("omrik_barrage");
  ASSERT_GT(StepUntil([&] { return !Active<OmrikSkill4Exp>().empty(); }, 120), 0);
  // A few frames let the blast develop before it is pictured.
  Step(4);
  Shot("omrik_shell_blast");
}
