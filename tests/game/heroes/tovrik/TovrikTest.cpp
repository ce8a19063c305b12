// The time-rewind hero on his shipped templates and skeleton: the list of heroes finds him, his
// rewind's heal and landing on his delayed shadow, the shadow's path and its bound, the dash
// window and the teleport strike, the shield's unlock, the zone's reach and its tie to the life
// that cast it, the orb's throw, and his levels' reach and fresh start at every spawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/tovrik/TovrikLevel.hpp"
#include "game/heroes/tovrik/TovrikSkill2Anim.hpp"
#include "game/heroes/tovrik/TovrikTickruneSkill2.hpp"
#include "tests/game/heroes/tovrik/TovrikFixture.hpp"

using namespace game;

// Drives the hero frame by frame through his skills and reads the outcome from his public state:
// position, health, locks, cooldown counters, the clip on a track and the count of his shadows. A
// usual case spawns him, opens his locks with Unlock, presses a skill by calling its method, steps
// until a clip or flag changes, then checks. The press and the frames after it share his fields,
// so the order matters: a value to compare with is read before the step that may change it. Rows
// that would disturb each other start from Restart.
class TovrikTest : public gametest::TovrikFixture {};

TEST_F(TovrikTest, TheListOfHeroesFindsHimAndHeSpawnsWithHisWeaponsAndOneShadow) {
  bool listed = false;
  // One entry must carry both the id and the template name; two entries that match one each do not
  // count.
  for (const HeroEntry& e : HeroList::All()) listed = listed || (e.heroID == kTovrik && e.playerTemplate == "tovrik_player");
  EXPECT_TRUE(listed);
  EXPECT_EQ(cg->enemies[kTovrik - 1]->name(), "tovrik_enemy");
  TovrikAnim* hero = UserHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->weapons.size(), 2u);
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_EQ(ShadowsOf(hero), 1);
  ASSERT_NE(hero->sd, nullptr);
}

TEST_F(TovrikTest, TheRewindHealsATenthAndNeverAboveFull) {
  struct Case {
    int maxHP;
    int hp;
    int expected;
  };
  // A tenth of 95 is 9.5 and heals 10, while a tenth of 85 is 8.5 and heals 8, so halves go to the
  // even number. 950 of 1000 would reach 1050 and stops at 1000.
  for (const Case& c : {Case{95, 50, 60}, Case{85, 50, 58}, Case{1000, 1000, 1000}, Case{1000, 950, 1000}}) {
    TovrikAnim* hero = UserHero();
    ASSERT_NE(hero, nullptr);
    hero->maxHP = c.maxHP;
    hero->hp = c.hp;
    Unlock(hero);
    hero->Skill4();
    EXPECT_EQ(hero->hp, c.expected) << c.maxHP << " " << c.hp;
    Step(60);
  }
}

TEST_F(TovrikTest, TheRewindLandsWhereHisShadowStoodAndHeHasNoShadowUntilItIsReady) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  Step(FramesOf(hero->timeDelayShadow));  // the shadow catches up with the spawn point
  Place(hero, 3.0f);
  // Five frames are far fewer than the delay, so the move to 3 is recorded but not yet replayed.
  Step(5);
  // Copied before the press, because the rewind takes his shadow away and the landing point is
  // compared much later.
  const engine::Vector3 shadowAt = hero->sd->transform().position();
  EXPECT_NEAR(shadowAt.x, 0.0f, 1e-4f) << "the shadow is still where he stood a delay ago";
  Unlock(hero);
  hero->Skill4();
  EXPECT_FALSE(hero->body->activeSelf()) << "he vanishes";
  EXPECT_EQ(ShadowsOf(hero), 0);
  // StepUntil gives the number of frames it took, or -1 when the limit passes first, so a result
  // above zero means the clip really came.
  ASSERT_GT(StepUntil([&] { return Clip(hero) == hero->skill4_2; }, 120), 0);
  EXPECT_NEAR(hero->transform().position().x, shadowAt.x, 1e-4f);
  EXPECT_TRUE(hero->body->activeSelf());
  Step(30);
  EXPECT_EQ(ShadowsOf(hero), 0) << "no shadow before the cooldown ends";
}

TEST_F(TovrikTest, TheShadowWalksHisPathLateStandsStillWhileHeIsThrownAndRecordsNothingWhenPaused) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  const int delay = FramesOf(hero->timeDelayShadow);
  Step(delay + 3);
  EXPECT_TRUE(hero->sd->isIdle);
  Place(hero, 1.0f);
  // FramesOf adds two spare frames to the delay, so delay - 4 ends about two frames before the new
  // place falls due. The six steps after it carry the count past that moment, and the shadow must
  // have jumped to 1 by then.
  Step(delay - 4);
  EXPECT_NEAR(hero->sd->transform().position().x, 0.0f, 1e-4f);
  Step(6);
  EXPECT_NEAR(hero->sd->transform().position().x, 1.0f, 1e-4f);
  // Thrown: no records, so the stretch replays as standing still.
  hero->isThrownAway = true;
  // This is longer than the delay, so every record made before the throw has been replayed; with
  // none added meanwhile, the queue must be empty.
  Step(delay + 4);
  const std::size_t pending = hero->PendingPathRecords();
  EXPECT_EQ(pending, 0u);
  hero->isThrownAway = false;
  // A paused field: nothing recorded however long it lasts.
  Step(10);
  // Taken after ten running frames, so the pause is measured against a queue that is recording
  // again. It must neither grow nor be used up while time stands still.
  const std::size_t before = hero->PendingPathRecords();
  engine::Time::timeScale = 0;
  Step(2000);
  EXPECT_EQ(hero->PendingPathRecords(), before);
  // timeScale is static and does not belong to the hero: left at 0 it would stop the long run
  // below too.
  engine::Time::timeScale = 1;
  // A long life keeps the records to the delay's worth.
  Step(3000);
  // After 3000 frames the queue may hold no more than the delay's frames plus the two spare ones,
  // so records must leave it as fast as they enter.
  EXPECT_LE(hero->PendingPathRecords(), static_cast<std::size_t>(delay));
}

TEST_F(TovrikTest, ANewShadowTakesHisPlaceAndFacingAtHisFirstFrame) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->sd, nullptr);
  // Placed by the match after his spawn, facing right; the pool's shadow faced left last time.
  Place(hero, 2.5f);
  Face(hero, false);
  // A scale x of 1 faces left and -1 faces right. The wrong facing is set by hand so that the -1
  // expected below can only come from the first frame's placing.
  hero->sd->transform().localScale = {1, 1, 1};
  Step();
  EXPECT_NEAR(hero->sd->transform().position().x, 2.5f, 1e-4f);
  EXPECT_EQ(hero->sd->transform().localScale.x, -1.0f);
  // Until his first record falls due it stands so, wherever he goes meanwhile.
  Place(hero, -1.0f);
  Face(hero, true);
  // Two frames short of the delay, counted from the first record: his walk to -1 and his turn must
  // not show on the shadow yet.
  Step(FramesOf(hero->timeDelayShadow) - 4);
  EXPECT_NEAR(hero->sd->transform().position().x, 2.5f, 1e-4f);
  EXPECT_EQ(hero->sd->transform().localScale.x, -1.0f);
  EXPECT_TRUE(hero->sd->isIdle);
}

TEST_F(TovrikTest, TheShadowIsDrawnAtTheDepthOfTheLaneItsRecordsPutItIn) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  // Works for the hero and his shadow alike, as both carry their renderer on the same object as
  // the component passed in.
  const auto order = [](const engine::Component* c) { return c->GetComponent<engine::Renderer>()->sortingOrder; };
  Step(2);
  // Behind him in his own lane, in front of a hero two lanes back.
  EXPECT_LT(order(hero->sd), order(hero));
  // Orders fall by one for each lane further back. In lane 3 the shadow gets base - 4, and a hero
  // two lanes behind, in lane 5, gets base - 5, so the shadow is drawn over him.
  EXPECT_GT(order(hero->sd), EnemyAI::kSortingBase - (hero->lane + 2));
  // He steps three lanes back; a delay later the shadow is drawn there too.
  Place(hero, 0, kGround + 0.9f);
  // The extra steps let the record of the new lane fall due before the lanes are compared.
  Step(FramesOf(hero->timeDelayShadow) + 2);
  EXPECT_EQ(hero->sd->lane, hero->lane);
  EXPECT_EQ(order(hero->sd), EnemyAI::kSortingBase - hero->lane - 1);
}

TEST_F(TovrikTest, AHeroDespawnedAndSpawnedInOneFrameEndsHisOldShadow) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  TovrikShadow* old = hero->sd;
  // Both calls come without a step between them, so nothing that waits for the next frame can tidy
  // up the old shadow in time.
  hero->OnDespawn();
  hero->OnSpawn();
  EXPECT_EQ(ShadowsOf(hero), 1);
  // The pool may hand the same shadow out again, so the old pointer alone proves nothing. If it
  // still names him as its owner, it must be the one he holds now.
  EXPECT_TRUE(old->tovrik == hero ? old == hero->sd : true);
  Step(2);
  // Counted again two frames later, in case a shadow leaves or comes back only when the frames
  // run.
  EXPECT_EQ(ShadowsOf(hero), 1);
}

TEST_F(TovrikTest, AWindowNeverUsedStartsOneCooldownAtItsEnd) {
  PlayerAnim* user = SpawnUser(kTestHero, -5);
  ASSERT_NE(user, nullptr);
  TovrikAnim* hero = ComputerHero(3);
  ASSERT_NE(hero, nullptr);
  hero->GetComponent<ControlAI>()->SetEnabled(false);
  // Switching off ControlAI is not enough here: the levels are components with routines of their
  // own, which could press a skill during the wait. This also opens his locks for the press.
  Undriven(hero);
  hero->Skill3();
  EXPECT_TRUE(hero->isUseSkill3);
  EXPECT_TRUE(hero->hasSkill3) << "no cooldown at the first press";
  const int frames = StepUntil([&] { return !hero->isUseSkill3; }, 600);
  // The frames waited are turned into seconds and may differ from the window's length by a tenth
  // of a second.
  EXPECT_NEAR(static_cast<float>(frames) * engine::Time::kFrameSeconds, hero->timeEndSkill3, 0.1f);
  EXPECT_FALSE(hero->hasSkill3);
}

TEST_F(TovrikTest, TheSecondPressTeleportsOntoTheNearestEnemyTheFirstListedOnATie) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  PlayerAnim* first = SpawnComputer(kTestHero, -2.0f);
  PlayerAnim* second = SpawnComputer(kTestHero, 2.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Place(second, 2.0f, kGround);
  Place(first, -2.0f, -1.05f);  // the same distance, another lane
  // Both now stand 2 away across and at the same height, so the distances tie exactly and only
  // their order in the list decides.
  Place(second, 2.0f, -1.05f);
  // Opens the window by hand, which makes the next press the second one without playing the dash
  // first.
  hero->isUseSkill3 = true;
  Unlock(hero);
  hero->Skill3();
  EXPECT_EQ(Clip(hero), hero->skill3_2);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == hero->skill3_3; }, 120), 0);
  EXPECT_NEAR(hero->transform().position().x, first->transform().position().x, 1e-4f);
  EXPECT_EQ(hero->lane, TovrikAnim::LaneAt(-1.05f));
  // The strike's weapon must move to the target's lane with him, not stay in the lane he pressed
  // from.
  EXPECT_EQ(hero->weapons[TovrikAnim::kStrikeSlot]->lane, hero->lane);
  EXPECT_FALSE(hero->isUseSkill3);
}

TEST_F(TovrikTest, ASecondPressWithNoOneToReachDoesNothingAndATargetGoneEndsTheSkillFree) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  hero->isUseSkill3 = true;
  Unlock(hero);
  hero->Skill3();
  EXPECT_TRUE(hero->isUseSkill3);
  EXPECT_FALSE(hero->lockedSkill) << "nothing happens; the window stays";
  // The last enemy leaves during the wind-up.
  PlayerAnim* enemy = SpawnComputer(kTestHero, -2.0f);
  ASSERT_NE(enemy, nullptr);
  // Needs no Unlock: the press that found no one left his locks open and the window running.
  hero->Skill3();
  ASSERT_EQ(Clip(hero), hero->skill3_2);
  // Only the flag is set and the enemy's object stays in the field, so the strike has to look at
  // the flag again when the wind-up ends.
  enemy->isDie = true;
  ASSERT_GT(StepUntil([&] { return Clip(hero) != hero->skill3_2; }, 120), 0);
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_FALSE(hero->lockedAttack || hero->lockedSkill || hero->lockedMove);
  EXPECT_FALSE(hero->isUseSkill3);
}

TEST_F(TovrikTest, TheShieldFreesOnlyALivingHeroThatNoStatusHolds) {
  struct Case {
    const char* name;
    bool stun, die, tied, pushed, thrown, gone;
    // freeAttack covers the attack and skill locks together. freeMove stands apart because a tied
    // hero may strike but not walk. The overlay also plays on a stunned, pushed or thrown hero,
    // though it frees nothing for him.
    bool freeAttack, freeMove, overlay;
  };
  const std::vector<Case> cases = {
      {"plain", false, false, false, false, false, false, true, true, true},
      {"stunned", true, false, false, false, false, false, false, false, true},
      {"pushed", false, false, false, true, false, false, false, false, true},
      {"thrown", false, false, false, false, true, false, false, false, true},
      {"tied", false, false, true, false, false, false, true, false, true},
      {"dead", false, true, false, false, false, false, false, false, false},
      {"back in his pool", false, false, false, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    TovrikAnim* hero = UserHero(0);
    ASSERT_NE(hero, nullptr);
    // All locks start closed, so an open one afterwards can only be the shield's doing.
    hero->lockedAttack = hero->lockedSkill = hero->lockedMove = true;
    hero->isStun = c.stun;
    hero->isDie = c.die;
    hero->isTied = c.tied;
    hero->isKnockBack = c.pushed;
    hero->isThrownAway = c.thrown;
    if (c.gone) hero->gameObject()->SetActive(false);
    hero->Skill2_Shield1();
    EXPECT_EQ(!hero->lockedAttack, c.freeAttack);
    EXPECT_EQ(!hero->lockedSkill, c.freeAttack);
    EXPECT_EQ(!hero->lockedMove, c.freeMove);
    // The shield plays on the high track, over whatever the main track shows, so it is looked for
    // there.
    EXPECT_EQ(Clip(hero, EntityAnim::high) == hero->skill2_shield1, c.overlay);
    hero->Skill2_Shield2();
    EXPECT_EQ(!hero->lockedAttack, c.freeAttack) << "the end of the shield frees no more";
    EXPECT_EQ(!hero->lockedMove, c.freeMove);
  }
}

TEST_F(TovrikTest, TheShieldStopsTheDashAndShowsHimDuringTheVanish) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  Face(hero, false);
  Unlock(hero);
  hero->Skill3();
  // The dash does not move him at the press; its coroutine is filled some frames later, and only
  // then is there a movement to stop.
  ASSERT_GT(StepUntil([&] { return !hero->skill3_1Coroutine.Empty(); }, 60), 0);
  hero->Skill2_Shield1();
  const float x = hero->transform().position().x;
  Step(5);
  EXPECT_NEAR(hero->transform().position().x, x, 1e-4f) << "the dash stops";
  Step(240);
  Unlock(hero);
  hero->Skill4();
  ASSERT_FALSE(hero->body->activeSelf());
  hero->Skill2_Shield1();
  EXPECT_TRUE(hero->body->activeSelf());
}

TEST_F(TovrikTest, AVanishCutByAStunOrAPushShowsHimAgain) {
  for (int cut = 0; cut < 2; ++cut) {
    TovrikAnim* hero = UserHero(0);
    ASSERT_NE(hero, nullptr);
    Unlock(hero);
    hero->Skill4();
    // Without this check the last one would pass even if he had never vanished.
    ASSERT_FALSE(hero->body->activeSelf());
    if (cut == 0) {
      hero->Stun(0.5f);
    } else {
      hero->KnockBack();
    }
    EXPECT_TRUE(hero->body->activeSelf()) << cut;
    Step(120);
  }
}

TEST_F(TovrikTest, TheZoneReachesRoundItAndOnlyAtOrAboveItsHeight) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  auto* zone = SkillPool::pool->SpawnAs<TovrikSkill2Anim>(*hero->drevmoor);
  ASSERT_NE(zone, nullptr);
  zone->OnSpawn(*hero, false);
  struct Case {
    float dx, dy;
    bool inside;
  };
  // The reach across ends just before 2.5: 2.49 is in and 2.5 is out. Height has a floor but
  // counts as in when level, so 0.0 passes while -0.1 fails, even at only 0.5 across.
  for (const Case& c : {Case{2.4f, 0.1f, true}, Case{2.49f, 0.0f, true}, Case{2.5f, 0.0f, false},
                        Case{0.5f, -0.1f, false}, Case{0.0f, 0.0f, true}}) {
    // Offsets are taken from the zone's own position, which need not be the hero's. No frame runs
    // between the move and the question, so nothing shifts either of them.
    const engine::Vector3 at = zone->transform().position();
    hero->transform().SetPosition({at.x + c.dx, at.y + c.dy, 0});
    EXPECT_EQ(zone->Inside(*hero), c.inside) << c.dx << " " << c.dy;
  }
}

// His zone belongs to the life that cast it: a pooled Tovrik who comes out of his pool again
// while it waits, and stands in it mid-action when it goes off, keeps his locks and gets no
// shield. While the life that cast it lasts, the zone shields and frees him.
TEST_F(TovrikTest, AZoneOfAnEndedLifeNeitherShieldsNorFreesHisNextOne) {
  // None is the control case, in which the casting life goes on. The others are the ways a life
  // can end: by death, by the pools taking everyone back, or by leaving the match.
  enum class End { None, Died, Pooled, MatchLeft };
  struct Case {
    const char* name;
    bool user;
    End end;
  } cases[] = {
      {"the user's, his life goes on", true, End::None},
      {"the user's, back in his pool", true, End::Pooled},
      {"the user's, the match left", true, End::MatchLeft},
      {"a computer's, his life goes on", false, End::None},
      {"a computer's, died", false, End::Died},
      {"a computer's, back in his pool", false, End::Pooled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Used for the first life and again for the next one, so both are set up alike. A null hero is
    // passed on for the caller's check.
    const auto spawn = [&] {
      TovrikAnim* h = c.user ? UserHero(0) : ComputerHero(0);
      if (h != nullptr && !c.user) Undriven(h);
      return h;
    };
    TovrikAnim* hero = spawn();
    ASSERT_NE(hero, nullptr);
    auto* zone = SkillPool::pool->SpawnAs<TovrikSkill2Anim>(*hero->drevmoor);
    ASSERT_NE(zone, nullptr);
    zone->timeW1 = 5;  // it waits out a death's fade
    zone->OnSpawn(*hero, false);
    switch (c.end) {
      case End::None: break;
      case End::Died:
        hero->Die();
        // Dying is not the end of it: he must be back in his pool, his object inactive, before he
        // can be spawned again. The zone's 5 seconds have to outlast this wait.
        ASSERT_GT(StepUntil([&] { return !hero->gameObject()->activeSelf(); }, 240), 0);
        break;
      case End::Pooled:
        (c.user ? static_cast<SpawnPool*>(PlayerPool::pool) : EnemyPool::pool)->DespawnAll();
        // The match keeps its own list of enemies, emptied along with the pool so that it does not
        // name a hero who is no longer in play.
        cg->activeEnemys.clear();
        break;
      case End::MatchLeft: cg->LeaveMatch(); break;
    }
    if (c.end != End::None) {
      // The case rests on this: with another object the zone would leave him alone merely because
      // the pointer differs. The same address with a new life is what must be told apart.
      ASSERT_EQ(spawn(), hero) << "the pool hands the same hero out again";
    }
    // Mid-action as the zone goes off.
    hero->lockedAttack = hero->lockedSkill = hero->lockedMove = true;
    // He has to stand within reach, or locks that stay closed would say nothing about whose life
    // the zone belongs to.
    ASSERT_TRUE(zone->Inside(*hero));
    // Going off shows as the zone's second clip, or as the zone already being out of play. The
    // entry is null when no clip is on the track.
    const auto wentOff = [&] {
      const engine::TrackEntry* e = zone->anim->state().GetCurrent(EntityAnim::main);
      return !zone->gameObject()->activeSelf() || (e != nullptr && e->animationName() == zone->w2);
    };
    StepUntil(wentOff, FramesOf(zone->timeW1));
    // One answer decides all four checks: either the zone frees every lock and shows the shield,
    // or it does none of it.
    const bool ownLife = c.end == End::None;
    EXPECT_EQ(!hero->lockedAttack, ownLife);
    EXPECT_EQ(!hero->lockedSkill, ownLife);
    EXPECT_EQ(!hero->lockedMove, ownLife);
    EXPECT_EQ(Clip(hero, EntityAnim::high) == hero->skill2_shield1, ownLife);
  }
}

TEST_F(TovrikTest, AReusedOrbStartsStill) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  auto* orb = SkillPool::pool->SpawnAs<TovrikTickruneSkill2>(*hero->tickrune2);
  ASSERT_NE(orb, nullptr);
  auto* body = orb->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  // Stands for the speed left over from an earlier throw. It is set before OnSpawn, which must
  // clear both parts of it.
  body->velocity = {40, -40};
  orb->OnSpawn(*hero, false);
  EXPECT_EQ(body->velocity.x, 0.0f);
  EXPECT_EQ(body->velocity.y, 0.0f);
}

TEST_F(TovrikTest, HisLevelsReachAcrossOneAndAQuarterAndOneLane) {
  struct Case {
    float gap;
    float userY;
    bool out;
  };
  // A gap of 1.25 is still in reach and 1.26 is out. Lanes lie 0.3 apart, so a user 0.3 up is one
  // lane off and in reach, while 0.6 is two lanes and out, though the gap is only 1.
  for (const Case& c : {Case{1.25f, kGround, false}, Case{1.26f, kGround, true}, Case{1.0f, kGround + 0.3f, false},
                        Case{1.0f, kGround + 0.6f, true}}) {
    PlayerAnim* user = SpawnUser(kTestHero, 0);
    ASSERT_NE(user, nullptr);
    Place(user, 0, c.userY);
    TovrikAnim* hero = ComputerHero(c.gap);
    ASSERT_NE(hero, nullptr);
    // The list holds base pointers; the cast gives null if the first level is of another type,
    // which the next check catches.
    auto* level = dynamic_cast<TovrikLevel*>(hero->GetComponent<ControlAI>()->AI[0]);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->CheckOutOfRange(), c.out) << c.gap << " " << c.userY;
  }
}

TEST_F(TovrikTest, EverySpawnStartsHisLevelAndSkillThreeAfresh) {
  SpawnUser(kTestHero, -5);
  TovrikAnim* hero = ComputerHero(3, 2);
  ASSERT_NE(hero, nullptr);
  auto* ai = hero->GetComponent<ControlAI>();
  for (EnemyAI* level : ai->AI) {
    // The flags are made dirty on every level, so a false one after the spawn shows that it was
    // reset.
    level->isOnAvoid = true;
    if (auto* l = dynamic_cast<TovrikLevel*>(level)) l->isAttack = true;
  }
  hero->isUseSkill3 = true;
  hero->OnSpawn();
  for (EnemyAI* level : ai->AI) {
    // Levels that are switched off are passed over: only those that drive him have to start
    // afresh.
    if (!level->enabled()) continue;
    EXPECT_FALSE(level->isOnAvoid);
    if (auto* l = dynamic_cast<TovrikLevel*>(level)) {
      EXPECT_FALSE(l->isAttack);
    }
  }
  EXPECT_FALSE(hero->isUseSkill3);
}

TEST_F(TovrikTest, ScreenshotsOfHisLookAndSkills) {
  // A campaign match as a player starts it: him against a computer Tovrik, under the match HUD.
  TovrikAnim* hero = nullptr;
  TovrikAnim* rival = nullptr;
  // The helper fills both pointers and checks as it goes. A fatal failure inside it ends only the
  // helper, so this wrapper is needed to stop the test before a null hero is used.
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(hero, rival, 2.5f));
  Step(30);
  Shot("tovrik_duel");
  Place(hero, 0.5f);
  Step(40);
  Shot("tovrik_shadow");
  Unlock(hero);
  hero->Attack();
  Step(8);
  Shot("tovrik_attack");
  StepUntil([&] { return Clip(hero) == "idle"; }, 60);
  hero->Skill1();
  Step(40);
  Shot("tovrik_blade");
  StepUntil([&] { return Clip(hero) == "idle"; }, 60);
  Unlock(hero);
  hero->Skill2();
  Step(30);
  Shot("tovrik_zone");
  Step(60);
  Shot("tovrik_zone_burst");
  Step(240);
  Unlock(hero);
  hero->Skill4();
  // Waits for the landing clip, so that the picture eight frames later shows him arriving and not
  // while he is hidden.
  StepUntil([&] { return Clip(hero) == hero->skill4_2; }, 120);
  Step(8);
  Shot("tovrik_rewind");
}

// --- Skill 3 ends cleanly ---------------------------------------------------------------------

TEST_F(TovrikTest, TheDashStopsWithItsClip) {
  enum class Cut { Stun, Push, Replaced, Tie };
  for (Cut cut : {Cut::Stun, Cut::Push, Cut::Replaced, Cut::Tie}) {
    SCOPED_TRACE(static_cast<int>(cut));
    Restart();
    TovrikAnim* hero = UserHero(0);
    ASSERT_NE(hero, nullptr);
    Face(hero, false);
    Step();
    Unlock(hero);
    hero->Skill3();
    ASSERT_GT(StepUntil([&] { return !hero->skill3_1Coroutine.Empty(); }, 30), 0);
    Step(2);
    ASSERT_GT(hero->transform().position().x, 0.0f) << "the dash moves him";
    switch (cut) {
      case Cut::Stun: hero->Stun(1.0f); break;
      case Cut::Push: hero->KnockBack(); break;
      // The dash holds his locks, so they are opened first; otherwise the new skill would not
      // replace the clip.
      case Cut::Replaced:
        Unlock(hero);
        hero->Skill1();
        break;
      case Cut::Tie: hero->Tied(1.0f); break;
    }
    // Read after the cut and in the same frame, so any later dash step shows as a difference.
    const float x = hero->transform().position().x;
    Step(10);
    EXPECT_NEAR(hero->transform().position().x, x, 1e-4f) << "no dash step after the cut";
    EXPECT_TRUE(hero->isUseSkill3) << "the window keeps running";
  }
}

TEST_F(TovrikTest, AWindowThatRunsOutBeforeTheDashMovesStaysShut) {
  TovrikAnim* hero = ComputerHero(0);
  ASSERT_NE(hero, nullptr);
  Undriven(hero);
  // Set before the press that starts the window. The order is then reversed: the window closes
  // first and the dash's event comes after it.
  hero->timeEndSkill3 = 0.02f;  // shorter than the way to the dash's "move"
  hero->Skill3();
  ASSERT_GT(StepUntil([&] { return Clip(hero) != hero->skill3_1; }, 60), 0);
  EXPECT_FALSE(hero->isUseSkill3) << "the dash does not open the window again";
  EXPECT_FALSE(hero->hasSkill3) << "the window's end started the cooldown";
}

TEST_F(TovrikTest, AStrikeAfterTheWindowRanOutStartsNoSecondCooldown) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(SpawnComputer(kTestHero, 2.0f), nullptr);
  Unlock(hero);
  // Long enough that the window is still open for the second press 18 frames on, and short enough
  // that it closes during the wind-up.
  hero->timeEndSkill3 = 0.35f;
  hero->Skill3();
  Step(18);
  Unlock(hero);
  hero->Skill3();  // the wind-up, which outlasts the window
  ASSERT_EQ(Clip(hero), hero->skill3_2);
  ASSERT_GT(StepUntil([&] { return !hero->isUseSkill3; }, 30), 0);
  // The same clip is checked twice: first that the press was taken, here that the window closed
  // while the wind-up was still playing.
  ASSERT_EQ(Clip(hero), hero->skill3_2);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == hero->skill3_3; }, 30), 0);
  // The counter climbs from zero, so a second start at the strike would have put it back near
  // zero.
  EXPECT_GT(hero->cooldownSkill3, 0.15f) << "the cooldown the window started runs on";
}

TEST_F(TovrikTest, AComputerTovrikWhoseTargetLeavesDuringTheWindUpEndsFreeWithOneCooldown) {
  PlayerAnim* user = SpawnUser(kTestHero, 2.0f);
  ASSERT_NE(user, nullptr);
  TovrikAnim* hero = ComputerHero(0);
  ASSERT_NE(hero, nullptr);
  Undriven(hero);
  hero->Skill3();
  ASSERT_GT(StepUntil([&] { return Clip(hero) != hero->skill3_1; }, 60), 0);
  Unlock(hero);
  hero->Skill3();
  ASSERT_EQ(Clip(hero), hero->skill3_2);
  // With the user's hero inactive the wind-up ends without a target. He is switched on again only
  // after that, so he cannot be picked at the last moment.
  user->gameObject()->SetActive(false);
  ASSERT_GT(StepUntil([&] { return Clip(hero) != hero->skill3_2; }, 60), 0);
  user->gameObject()->SetActive(true);
  EXPECT_EQ(Clip(hero), "idle");
  // The user stands at 2, so a teleport would have put him there; anything below 1 rules it out.
  EXPECT_LT(hero->transform().position().x, 1.0f) << "no teleport onto where the user's hero stood";
  EXPECT_FALSE(hero->lockedAttack || hero->lockedSkill || hero->lockedMove);
  EXPECT_FALSE(hero->isUseSkill3);
  EXPECT_FALSE(hero->hasSkill3);
  // Past where the window would have run out: its cooldown did not start a second time.
  Step(FramesOf(hero->timeEndSkill3));
  // The counter started when the strike was given up, and about one window's length has passed
  // since. A second start when the window would have closed would leave it lower than this bound.
  EXPECT_GT(hero->cooldownSkill3, hero->timeEndSkill3 - 1.0f);
}

// --- His skills' numbers ---------------------------------------------------------------------

TEST_F(TovrikTest, EachPressPlaysItsClipMarksStartsItsCooldownAndHitsForItsShare) {
  struct Case {
    int skill;  // 0: the basic hit
    const char* clip;
    bool mark;             // the user's skill mark, to which computer heroes react
    bool cooldownAtPress;  // skill 3's waits for the end of its window
    // Targets have negative x because he faces left. Each stands where its skill reaches, except
    // skill 2's, which is put at -5 to show that it takes no damage.
    float targetX;
    int hit;  // of damage 100; 0: none
  } cases[] = {
      {0, "attack1", false, false, -0.8f, 100},  {1, "skill1", true, true, -1.5f, 140},
      {2, "skill2", true, true, -5.0f, 0},       {3, "skill3_1", false, false, -2.0f, 160},
      {4, "skill4_1", false, true, -0.5f, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    Restart();
    TovrikAnim* hero = UserHero(0);
    ASSERT_NE(hero, nullptr);
    hero->damage = 100;
    Face(hero, true);
    PlayerAnim* target = SpawnComputer(kTestHero, c.targetX);
    ASSERT_NE(target, nullptr);
    // With dodging and damage reduction out of the way, the health lost is exactly the skill's
    // share: skill 1 at damage 100 takes 140.
    target->rateDodge = -1;
    target->reduceDamageRate = 0;
    Step();
    Unlock(hero);
    const int hp = target->hp;
    switch (c.skill) {
      case 0: hero->Attack(); break;
      case 1: hero->Skill1(); break;
      case 2: hero->Skill2(); break;
      case 3: hero->Skill3(); break;
      case 4: hero->Skill4(); break;
      default: break;
    }
    EXPECT_EQ(Clip(hero), c.clip);
    EXPECT_EQ(hero->playerUseSkill, c.mark);
    if (c.skill > 0) {
      // A button is hidden while its skill cools down, and the buttons are indexed by skill
      // number. The basic hit is left out, as it has no cooldown to check.
      EXPECT_EQ(!cg->skillButtons[static_cast<std::size_t>(c.skill)]->gameObject()->activeSelf(), c.cooldownAtPress);
    }
    if (c.skill == 3) {
      // The strike: the second press, once the dash is over.
      ASSERT_GT(StepUntil([&] { return Clip(hero) != hero->skill3_1; }, 60), 0);
      Unlock(hero);
      hero->Skill3();
    }
    // Stops at the first frame in which health changes, so the loss checked is that of the first
    // hit and not a sum of several.
    const int frames = StepUntil([&] { return target->hp != hp; }, 60 * 3);
    if (c.hit == 0) {
      // -1 means that health never changed in all 180 frames.
      EXPECT_EQ(frames, -1);
    } else {
      EXPECT_EQ(hp - target->hp, c.hit);
    }
  }
}
