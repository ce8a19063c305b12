// Status effects: the two pushes (frames, direction, the end that frees only a living, unstunned
// hero), the physics and scripted throws, the slow undone once, the tie, and the stun with a hero
// controller's timer restarted by a later stun. A death during any of them still ends in the
// hero's death fade.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "tests/game/combat/damage/CombatFixture.hpp"

using namespace game;
using gametest::TestHeroAnim;
using gametest::TestKitAnim;

namespace {

// Sets the locks by hand, so that a later free hero proves the push cleared them and not that they
// were never set.
void LockAll(PlayerAnim& hero) { hero.lockedAttack = hero.lockedSkill = hero.lockedMove = true; }

bool AnyLock(const PlayerAnim& hero) { return hero.lockedAttack || hero.lockedSkill || hero.lockedMove; }

// Not the opposite of AnyLock: a tied hero holds only lockedMove, so AnyLock is true and AllLocks
// false. A hero counts as free only when AnyLock is false.
bool AllLocks(const PlayerAnim& hero) { return hero.lockedAttack && hero.lockedSkill && hero.lockedMove; }

}  // namespace

// The tests count in frames, 60 to the second. A hit already acts in its own frame, before the
// first Step, so the first move of a push or of the scripted throw can be checked straight after
// HitWith.
class StatusTest : public gametest::CombatFixture {
 protected:
  [[nodiscard]] static float X(const PlayerAnim& hero) { return hero.transform().position().x; }
  [[nodiscard]] static float Y(const PlayerAnim& hero) { return hero.transform().position().y; }

  // A computer hero on the shared hero routines (stun timer, death fade).
  TestKitAnim* SpawnKit() {
    // The template is added on the first call and reused after that, so a test that spawns a kit
    // hero per case registers the name "combat_kit" once.
    if (kitTemplate == nullptr) {
      gametest::TestHeroOptions options;
      options.name = "combat_kit";
      options.computer = true;
      options.kit = true;
      options.animations = gametest::KitTestAnimations();
      kitTemplate = gametest::AddTestHero(options);
    }
    return SpawnComputer<TestKitAnim>(*kitTemplate, 0, 2, 1000);
  }

  const engine::Template* kitTemplate = nullptr;
};

// The push time counts frames, not seconds, and a fraction rounds up: 2.5 gives 3 moves, 2 gives
// 2, and 0 frees the hero within the hit itself. An origin at the hero's own x pushes to the
// right.
TEST_F(StatusTest, AKnockBackPushesAwayFromTheOriginForItsFramesAndTurnsToFaceIt) {
  struct Case {
    const char* name;
    float timeEfx;
    float originX;  // the hero stands at 0
    int frames;
    float direction;
  } cases[] = {{"origin on the left", 2.5f, -3, 3, 1},
               {"origin on the right", 2.5f, 3, 3, -1},
               {"origin at the hero's own x", 2, 0, 2, 1},
               {"no frames", 0, -3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
    const float step = hero->speed / 47.0f;
    LockAll(*hero);
    hero->attackCount = 2;
    HitWith(*hero, Effect::KnockBack, c.timeEfx, c.originX);
    EXPECT_EQ(hero->attackCount, 0);
    // With 3 frames the moves fall in the hit and in the first two Steps. The third Step adds no
    // distance, it only ends the push and clears the locks.
    for (int f = 1; f <= c.frames; ++f) {
      EXPECT_NEAR(X(*hero), c.direction * step * static_cast<float>(f), 1e-5f) << "frame " << f;
      // One number serves both checks because scale 1 faces left: a hero pushed right (+1) looks
      // left, back at the origin.
      EXPECT_EQ(hero->transform().localScale.x, c.direction) << "faces the origin";
      EXPECT_TRUE(hero->isKnockBack);
      EXPECT_TRUE(AllLocks(*hero));
      Step();
    }
    EXPECT_NEAR(X(*hero), c.direction * step * static_cast<float>(c.frames), 1e-5f);
    EXPECT_FALSE(hero->isKnockBack);
    EXPECT_FALSE(AnyLock(*hero)) << "freed at the end";
    // Further frames must add no distance, so the push has really stopped and not just dropped its
    // flag.
    Step(5);
    EXPECT_NEAR(X(*hero), c.direction * step * static_cast<float>(c.frames), 1e-5f);
    EnemyPool::pool->Despawn(hero);
  }
}

TEST_F(StatusTest, TheEndOfAKnockBackLeavesTheTieItsMoveLock) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  // Only the flag is set, with no tie effect behind it, so no tie timer can touch lockedMove
  // during the test.
  hero->isTied = true;
  LockAll(*hero);
  HitWith(*hero, Effect::KnockBack, 1);
  Step();
  EXPECT_FALSE(hero->lockedAttack);
  EXPECT_FALSE(hero->lockedSkill);
  EXPECT_TRUE(hero->lockedMove);
}

// This push ignores the time it is given: 0 is passed and it still makes 28 moves, each twice the
// plain push's step. The origin at 5 sends the hero left, hence the minus signs.
TEST_F(StatusTest, TheCrossbowPushMovesTwiceAsFarFor28FramesThenHolds) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  const float step = hero->speed * 2 / 47.0f;
  LockAll(*hero);
  HitWith(*hero, Effect::KnockBackMerrith, 0, 5);
  EXPECT_NEAR(X(*hero), -step, 1e-5f);
  // The hit made move 1, so 27 Steps complete the 28. The next Step must leave x where it is.
  Step(27);
  EXPECT_NEAR(X(*hero), -28 * step, 1e-4f);
  Step(1);
  EXPECT_NEAR(X(*hero), -28 * step, 1e-4f);
  // The pause is 12 frames, 0.2 s at 60 a second. The hero is still held 39 Steps after the hit
  // and free at 40, which is 28 + 12.
  Step(11);
  EXPECT_TRUE(hero->isKnockBack) << "the 0.2 s pause";
  EXPECT_TRUE(AllLocks(*hero));
  Step(1);
  EXPECT_FALSE(hero->isKnockBack);
  EXPECT_FALSE(AnyLock(*hero));
}

TEST_F(StatusTest, AHeroKilledDuringACrossbowPushOrItsPauseStaysLockedAndStill) {
  // Frame 5 falls inside the 28 moves, frame 33 inside the pause that lasts until frame 40, so
  // both stages are cut short by a death.
  for (int killAt : {5, 33}) {
    SCOPED_TRACE(killAt);
    TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
    HitWith(*hero, Effect::KnockBackMerrith, 0, 5);
    Step(killAt);
    Hit(*hero, 5000);
    ASSERT_TRUE(hero->isDie);
    const float x = X(*hero);
    // 60 frames run well past the point where the push would have ended, so a leftover routine
    // would show up as movement or as a cleared lock.
    Step(60);
    EXPECT_EQ(X(*hero), x);
    EXPECT_TRUE(AllLocks(*hero));
    EnemyPool::pool->Despawn(hero);
  }
}

TEST_F(StatusTest, TheEndOfAPushDoesNotFreeAStunnedHero) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  HitWith(*hero, Effect::KnockBack, 3);
  Step();
  HitWith(*hero, Effect::Stun, 5);
  // The 3-frame push runs out here while the stun holds. Its end may clear isKnockBack but must
  // leave all three locks alone.
  Step(5);
  EXPECT_FALSE(hero->isKnockBack);
  EXPECT_TRUE(hero->isStun);
  EXPECT_TRUE(AllLocks(*hero)) << "the stun's timer frees it";
  HitWith(*hero, Effect::KnockBackMerrith, 0);
  Step(60);
  EXPECT_FALSE(hero->isKnockBack);
  EXPECT_TRUE(AllLocks(*hero));
}

// Needs the kit hero, whose stun ends by its own timer. Push times are frames and stun times
// seconds: 0.2 s is 12 frames, so that stun ends at frame 14 inside the 30-frame push, while the
// 0.5 s stun lasts 30 frames and outlives the push that ends at 2 + 7 = 9.
TEST_F(StatusTest, OverlappingStunsAndPushesFreeTheHeroOnlyWhenTheLastOneEnds) {
  struct Case {
    const char* name;
    Effect first;
    float firstTime;
    int gap;  // frames before the second
    Effect second;
    float secondTime;
    int freeAt;  // frames from the first hit to the frame the hero is free
  } cases[] = {
      {"a push over a push", Effect::KnockBack, 7, 3, Effect::KnockBack, 7, 10},
      {"a push ending under the crossbow push", Effect::KnockBack, 7, 3, Effect::KnockBackMerrith, 0,
       3 + 28 + 12},
      {"a stun ending inside a push", Effect::KnockBack, 30, 2, Effect::Stun, 0.2f, 30},
      {"a push ending inside a stun", Effect::Stun, 0.5f, 2, Effect::KnockBack, 7, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestKitAnim* hero = SpawnKit();
    HitWith(*hero, c.first, c.firstTime);
    Step(c.gap);
    HitWith(*hero, c.second, c.secondTime);
    int frames = c.gap;
    // Counting starts at the gap because those frames have already run. The check inside catches a
    // hero that is only partly freed, and the cap of 120 ends the loop if the locks never clear.
    while (AnyLock(*hero) && frames < 120) {
      EXPECT_TRUE(AllLocks(*hero)) << "frame " << frames;
      Step();
      ++frames;
    }
    EXPECT_NEAR(frames, c.freeAt, 1) << "freed by the last one to end";
    EXPECT_FALSE(hero->isKnockBack);
    EXPECT_FALSE(hero->isStun);
    EnemyPool::pool->Despawn(hero);
  }
}

TEST_F(StatusTest, AThrowRisesAndLandsAtItsStartHeight) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  const float start = Y(*hero);
  HitWith(*hero, Effect::ThrownAway, 1);
  EXPECT_TRUE(hero->isThrownAway);
  EXPECT_TRUE(AllLocks(*hero));
  EXPECT_FALSE(hero->cd->activeSelf());
  EXPECT_EQ(hero->rigidbody()->gravityScale, 1);
  // The throw stores its start height here, and the landing is compared with it exactly, not
  // within a tolerance.
  EXPECT_EQ(hero->posThrownAway, start);
  float top = start;
  int frames = 0;
  while (hero->isThrownAway && frames < 600) {
    Step();
    ++frames;
    top = std::max(top, Y(*hero));
  }
  EXPECT_GT(top, start + 0.5f);
  EXPECT_GT(frames, 30);
  EXPECT_EQ(Y(*hero), start) << "lands exactly at its start height";
  EXPECT_FALSE(AnyLock(*hero));
  EXPECT_TRUE(hero->cd->activeSelf());
  // Gravity and vertical speed must both be zero after the landing, or the hero would go on
  // sinking in the 30 frames that follow.
  EXPECT_EQ(hero->rigidbody()->gravityScale, 0);
  EXPECT_EQ(hero->rigidbody()->velocity.y, 0);
  Step(30);
  EXPECT_EQ(Y(*hero), start);
}

TEST_F(StatusTest, AHeroKilledInTheAirComesDownAndStaysDown) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  const float start = Y(*hero);
  HitWith(*hero, Effect::ThrownAway, 1);
  Step(10);
  ASSERT_GT(Y(*hero), start);
  Hit(*hero, 5000);
  ASSERT_TRUE(hero->isDie);
  // Long enough for the fall to finish. Death does not stop the flight: the hero still lands at
  // its start height, but unlike a living one it keeps its locks.
  Step(120);
  EXPECT_EQ(Y(*hero), start);
  EXPECT_EQ(hero->rigidbody()->gravityScale, 0) << "no fall through the ground during the fade";
  EXPECT_TRUE(AllLocks(*hero));
  EXPECT_FALSE(hero->cd->activeSelf());
}

TEST_F(StatusTest, ThrowsDoNotStackAndALandingLeavesAStunnedHeroToItsTimer) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  HitWith(*hero, Effect::ThrownDunna, 0);
  HitWith(*hero, Effect::ThrownAway, 3);
  EXPECT_EQ(hero->rigidbody()->gravityScale, 0) << "a physics throw during the scripted one is ignored";
  // The scripted throw lasts 24 frames, so 30 clear it and the next physics throw is accepted.
  Step(30);
  EXPECT_FALSE(hero->isThrownAway);
  HitWith(*hero, Effect::ThrownAway, 1);
  Step(5);
  HitWith(*hero, Effect::Stun, 10);
  while (hero->isThrownAway) Step();
  EXPECT_TRUE(hero->isStun);
  EXPECT_TRUE(AllLocks(*hero));
  EXPECT_TRUE(hero->cd->activeSelf());
}

TEST_F(StatusTest, TheScriptedThrowRisesAbout2Point65AndLandsJustAboveItsStart) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  const float start = Y(*hero);
  HitWith(*hero, Effect::ThrownDunna, 0);
  EXPECT_NEAR(Y(*hero), start + 0.7f, 1e-5f) << "the first move is in the frame of the hit";
  // 14 moves have run by now, the one in the hit and 13 more, and the hero is about 2.65 up. It is
  // still thrown at Step 23 and free at Step 24, ending 0.0025 above its start, where the physics
  // throw lands exactly.
  Step(13);
  EXPECT_NEAR(Y(*hero), start + 2.6526f, 1e-3f);
  Step(10);
  EXPECT_TRUE(hero->isThrownAway);
  EXPECT_TRUE(AllLocks(*hero));
  Step(1);
  EXPECT_FALSE(hero->isThrownAway);
  EXPECT_FALSE(AnyLock(*hero));
  EXPECT_NEAR(Y(*hero), start + 0.0025f, 1e-3f);
}

TEST_F(StatusTest, ASlowIsUndoneExactlyOnce) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  HitWith(*hero, Effect::Slow, 2, -100, 0.25f);
  EXPECT_TRUE(hero->isSlow);
  // A ratio of 0.25 leaves three quarters: speed 2 becomes 1.5, attack speed 1 becomes 0.75. Had
  // the second slow of 0.5 been applied on top, speed would read 0.75.
  EXPECT_NEAR(hero->speed, 1.5f, 1e-6f);
  EXPECT_NEAR(hero->attackSpeed, 0.75f, 1e-6f);
  EXPECT_NEAR(hero->anim->state().timeScale, 0.75f, 1e-6f);
  EXPECT_EQ(hero->anim->timeScale, 1) << "only the state's own speed";
  HitWith(*hero, Effect::Slow, 5, -100, 0.5f);
  EXPECT_NEAR(hero->speed, 1.5f, 1e-6f) << "a second slow while slowed changes nothing";
  hero->StopSlow();
  EXPECT_FALSE(hero->isSlow);
  EXPECT_NEAR(hero->speed, 2, 1e-6f);
  EXPECT_NEAR(hero->attackSpeed, 1, 1e-6f);
  EXPECT_NEAR(hero->anim->state().timeScale, 1, 1e-6f);
  hero->StopSlow();
  // 180 frames pass the 2 s at which the first slow would have ended by itself, after StopSlow had
  // already restored the values.
  Step(180);
  EXPECT_NEAR(hero->speed, 2, 1e-6f) << "the slow's own end does not restore it again";
  EXPECT_NEAR(hero->attackSpeed, 1, 1e-6f);
  EXPECT_NEAR(hero->anim->state().timeScale, 1, 1e-6f);
  // A slow after the first one ended applies and ends by itself.
  HitWith(*hero, Effect::Slow, 1, -100, 0.5f);
  EXPECT_NEAR(hero->speed, 1, 1e-6f);
  Step(59);
  EXPECT_TRUE(hero->isSlow);
  Step(1);
  EXPECT_FALSE(hero->isSlow);
  EXPECT_NEAR(hero->speed, 2, 1e-6f);
  EXPECT_NEAR(hero->attackSpeed, 1, 1e-6f);
}

TEST_F(StatusTest, ATieLocksOnlyMovementAndDrawsOverItsHero) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  hero->tiedEfxPrefab = engine::TemplateLibrary::Get("tied_efx");
  ASSERT_NE(hero->tiedEfxPrefab, nullptr);
  HitWith(*hero, Effect::Tied, 1);
  EXPECT_TRUE(hero->isTied);
  EXPECT_TRUE(hero->lockedMove);
  EXPECT_FALSE(hero->lockedAttack);
  EXPECT_FALSE(hero->lockedSkill);
  ASSERT_NE(hero->tiedEfx, nullptr);
  EXPECT_TRUE(hero->tiedEfx->transform().IsChildOf(hero->transform()));
  // A hero is drawn at 6 minus its lane, so 7 minus the lane puts the tie one step in front of it.
  EXPECT_EQ(hero->tiedEfx->renderer->sortingOrder, 7 - hero->lane);
  Step(60);
  EXPECT_FALSE(hero->isTied);
  EXPECT_FALSE(hero->lockedMove);
  // A tie that ends while a skill runs leaves the skill's lock.
  HitWith(*hero, Effect::Tied, 1);
  // The skill lock is set while the tie runs. When the tie ends it must see this and keep
  // lockedMove, or the hero could walk during its skill.
  hero->lockedSkill = true;
  Step(60);
  EXPECT_FALSE(hero->isTied);
  EXPECT_TRUE(hero->lockedMove);
}

TEST_F(StatusTest, TheBaseStunLocksAndRestartsTheAttackChain) {
  TestHeroAnim* hero = SpawnEnemy(0, 2, 1000);
  hero->attackCount = 2;
  hero->isMoveAttack = true;
  HitWith(*hero, Effect::Stun, 1);
  EXPECT_TRUE(hero->isStun);
  EXPECT_TRUE(AllLocks(*hero));
  EXPECT_EQ(hero->attackCount, 0);
  EXPECT_FALSE(hero->isMoveAttack);
}

TEST_F(StatusTest, ALaterStunRestartsTheHerosStunTimer) {
  TestKitAnim* hero = SpawnKit();
  HitWith(*hero, Effect::Stun, 2);
  EXPECT_TRUE(hero->isStun);
  EXPECT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->animationName(), "stun");
  Step(60);
  EXPECT_TRUE(hero->isStun);
  // The later stun wins even though it is shorter: it starts at frame 60 and ends at 60 + 30 = 90,
  // not at the first stun's frame 120.
  HitWith(*hero, Effect::Stun, 0.5f);
  Step(29);
  EXPECT_TRUE(hero->isStun);
  EXPECT_TRUE(AllLocks(*hero));
  Step(1);
  EXPECT_FALSE(hero->isStun) << "free 1.5 s after the first stun began";
  EXPECT_FALSE(AnyLock(*hero));
  // Runs to frame 150, past frame 120, to show that the first stun's timer no longer acts.
  Step(60);
  EXPECT_FALSE(hero->isStun);
  EXPECT_FALSE(AnyLock(*hero));
}

TEST_F(StatusTest, AHeroKilledDuringAPushOrAThrowStillPlaysItsDeathAndLeavesTheField) {
  for (Effect efx : {Effect::KnockBack, Effect::KnockBackMerrith, Effect::ThrownAway, Effect::ThrownDunna}) {
    SCOPED_TRACE(static_cast<int>(efx));
    TestKitAnim* hero = SpawnKit();
    // 20 frames keep the plain push running when the killing hit comes 3 frames later.
    HitWith(*hero, efx, efx == Effect::ThrownAway ? 1.0f : 20.0f);
    Step(3);
    Hit(*hero, 5000);
    ASSERT_TRUE(hero->isDie);
    int frames = 0;
    // The death clip must stay on the main track in every frame until the hero is switched off, so
    // the end of a push or a landing may not replace it with another clip.
    while (hero->gameObject()->activeSelf() && frames < 300) {
      EXPECT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->animationName(), "die") << "frame " << frames;
      EXPECT_TRUE(AllLocks(*hero));
      Step();
      ++frames;
    }
    EXPECT_FALSE(hero->gameObject()->activeSelf()) << "the death fade hands the hero back to its pool";
  }
}

TEST_F(StatusTest, TheEndOfTheScriptedThrowDoesNotFreeAStunnedOrDeadHero) {
  TestHeroAnim* stunned = SpawnEnemy(0, 2, 1000);
  HitWith(*stunned, Effect::ThrownDunna, 0);
  Step(3);
  HitWith(*stunned, Effect::Stun, 10);
  Step(30);
  EXPECT_FALSE(stunned->isThrownAway);
  EXPECT_TRUE(AllLocks(*stunned));
  TestHeroAnim* dead = SpawnEnemy(3, 2, 1000);
  HitWith(*dead, Effect::ThrownDunna, 0);
  Step(3);
  Hit(*dead, 5000);
  // 3 + 30 frames pass the scripted throw's 24, so its end has come and gone without unlocking the
  // dead hero.
  Step(30);
  EXPECT_TRUE(AllLocks(*dead));
}
