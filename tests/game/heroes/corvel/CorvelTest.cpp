// The dual-gun hero's controller on his shipped templates and skeleton: his place in the list of
// heroes, the two-shot combo and the double shot after every skill, the piercing line, the blast
// shot's speed boost, the dash shot and the barrage, and how each ends when something cuts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/corvel/CorvelAI.hpp"
#include "tests/game/heroes/corvel/CorvelFixture.hpp"

using namespace game;

// Each test puts Corvel in a match, starts a move by calling his attack or skill method or through
// his input, and then steps the match frame by frame. Progress is read from the clip on his main
// track, his lock flags and his shots in play, so most waits end on a clip name or a flag, within
// a frame limit. The skills share one thread: a press sets `isDoubleGun`, and the next attack uses
// it up as the "attack3" double shot. Helpers that assert return void and hand the hero out by
// reference, so their callers wrap them in ASSERT_NO_FATAL_FAILURE.
class CorvelTest : public gametest::CorvelFixture {
 protected:
  // A Corvel at 0 that only the test drives, facing right with a dash of 3.3, one frame on.
  void ReadyToDash(CorvelAnim*& hero) {
    hero = PuppetCorvel(0);
    // A failed assertion leaves only this helper, which is why the caller has to check for it
    // before using `hero`.
    ASSERT_NE(hero, nullptr);
    // The dash covers this distance in eleven equal steps, so 3.3 makes each step 0.3.
    hero->rangeSkill3 = 3.3f;
    Face(hero, false);
    Step();
  }

  void TearDown() override {
    // The axis is set through a static call and does not belong to the match, so it is put back to
    // zero before the match is torn down.
    engine::Input::SetAxis("Horizontal", 0);
    CorvelFixture::TearDown();
  }

  // In a fresh match, the user's Corvel facing right, a long barrage of his cut ten frames in by
  // `cut`: "stun", "knock_back", "throw", "tie" or "death".
  void CutBarrage(CorvelAnim*& hero, const std::string& cut) {
    Restart();
    hero = UserCorvel();
    ASSERT_NE(hero, nullptr);
    // Forty bullets at 0.1 apart are far more than ten frames can fire, so the barrage is sure to
    // be running when the cut comes.
    hero->numOfUltiBullet = 40;
    hero->timePerBullet = 0.1f;
    Face(hero, false);
    Step();
    hero->Skill4();
    Step(10);
    ASSERT_TRUE(hero->isUlti);
    // The cut is chosen by exact word. A word that matches none of these lines cuts nothing, and
    // the barrage would simply run on.
    if (cut == "stun") hero->Stun(1.0f);
    if (cut == "knock_back") hero->StartRoutine(static_cast<PlayerAnim*>(hero)->KnockBack(true, 40));
    if (cut == "throw") hero->StartThroughAway(1.0f);
    if (cut == "tie") hero->Tied(2.0f);
    // The damage is far beyond his health, so a single hit kills him.
    if (cut == "death") hero->ReceiveDamage(10000000, Effect::None, 0, 0, {}, false, false, nullptr);
  }

  // The first of his combo bullets in play that started after `skip` others.
  CorvelNormalBullet* NextBullet(const CorvelAnim* hero, std::size_t skip = 0, int limit = 40) {
    CorvelNormalBullet* found = nullptr;
    StepUntil([&] {
      const auto shots = ShotsOf<CorvelNormalBullet>(hero);
      // The size check guards the index: with `skip` 1, nothing is taken until two of his bullets
      // are in play. Only active shots count, so a bullet already sent back to the pool is not
      // skipped over. If the limit runs out the result is null, which callers must check.
      if (shots.size() > skip) found = shots[skip];
      return found != nullptr;
    }, limit);
    return found;
  }
};

TEST_F(CorvelTest, HeIsTheThirdHeroOnBothSidesWithHisLineAndTwoLevels) {
  bool listed = false;
  for (const HeroEntry& e : HeroList::All()) {
    listed = listed || (e.heroID == kCorvel && e.playerTemplate == "corvel_player" && e.enemyTemplate == "corvel_enemy");
  }
  EXPECT_TRUE(listed);
  // Hero ids start at 1 and the template lists at 0, so id 3 is found at index 2.
  EXPECT_EQ(ControlGame::HeroTemplate(cg->enemies, kCorvel), cg->enemies[kCorvel - 1]) << "the archer no longer stands in";
  EXPECT_EQ(cg->players[kCorvel - 1]->name(), "corvel_player");
  CorvelAnim* hero = UserCorvel();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Clip(hero), "idle");
  ASSERT_EQ(hero->weapons.size(), 1u);
  // The user's weapons and the computer's sit on different layers; the same check below on the
  // computer hero expects the enemy one.
  EXPECT_EQ(hero->weapons[0]->gameObject()->layer, Weapon::kPlayerWeaponLayer);
  EXPECT_FALSE(hero->isDoubleGun);
  CorvelAnim* computer = ComputerCorvel(4, 5);
  ASSERT_NE(computer, nullptr);
  EXPECT_NE(computer->hpBar, nullptr);
  EXPECT_EQ(computer->weapons[0]->gameObject()->layer, Weapon::kEnemyWeaponLayer);
  const auto* selector = computer->GetComponent<ControlAI>();
  ASSERT_NE(selector, nullptr);
  // There is one entry for each behaviour level, and the level he was spawned at picks the one
  // that is enabled: level 5 is index 4.
  ASSERT_EQ(selector->AI.size(), 5u);
  EXPECT_NE(dynamic_cast<CorvelAI*>(selector->AI[0]), nullptr);
  for (std::size_t level = 1; level < 5; ++level) {
    EXPECT_NE(dynamic_cast<CorvelAI2*>(selector->AI[level]), nullptr) << "level 2 drives the higher levels";
  }
  EXPECT_TRUE(selector->AI[4]->enabled());
}

// Walks one unbroken combo through six attacks. The double shot takes the second place in the
// count whenever it follows a first shot: after "attack1" with count 1 it brings count 2, and the
// attack after it starts again at "attack1" with count 1.
TEST_F(CorvelTest, TheComboAlternatesAndAnySkillMakesTheNextAttackTheDoubleShot) {
  CorvelAnim* hero = UserCorvel();
  ASSERT_NE(hero, nullptr);
  Step();
  // Each step: a press chained during the clip before (or the first press), whether a skill
  // was pressed just before it, and the clip and count it brings.
  struct Chain {
    bool afterSkill;
    const char* clip;
    int count;
  };
  const Chain chain[] = {{false, "attack1", 1}, {false, "attack2", 2}, {false, "attack1", 1},
                         {true, "attack3", 2},  {false, "attack1", 1}, {true, "attack3", 2}};
  // Only the first attack can go through `Press`, which refuses while `lockedAttack` is set. The
  // later ones set `isAttack` directly, as a press during a running clip.
  ASSERT_TRUE(Press(hero));
  for (std::size_t k = 0; k < std::size(chain); ++k) {
    SCOPED_TRACE(k);
    if (k > 0) {
      hero->isDoubleGun = chain[k].afterSkill;  // what every skill press sets
      hero->isAttack = true;                    // a press during the clip: chained at "call"
      // Clip and count are awaited together, since the clip before this one is still playing when
      // the flags are set.
      ASSERT_GT(StepUntil([&] { return Clip(hero) == chain[k].clip && hero->attackCount == chain[k].count; }, 40), 0);
    }
    EXPECT_EQ(Clip(hero), chain[k].clip);
    EXPECT_EQ(hero->attackCount, chain[k].count);
    EXPECT_FALSE(hero->isDoubleGun) << "used up";
  }
  // No press is chained during the last clip, so the combo runs out and its count goes back to 0.
  ASSERT_GT(UntilFree(hero), 0);
  EXPECT_EQ(hero->attackCount, 0) << "the double shot ends the combo as a basic shot does";
  EXPECT_FALSE(hero->lockedAttack);
}

struct FacingCase {
  bool user;
  float stick;
  bool startsLeft;
  bool endsLeft;
};

TEST_F(CorvelTest, TheDoubleShotTurnsOnlyTheUsersHeroAndOnlyToAStickThatIsHeld) {
  // In the first case the user faces right, holds left and ends facing left. The fifth gives a
  // computer hero the same stick and start, and he stays facing right. With the stick at 0 the
  // user keeps whichever side he started on.
  const FacingCase cases[] = {{true, -1, false, true}, {true, 1, true, false}, {true, 0, true, true},
                              {true, 0, false, false}, {false, -1, false, false}, {false, 1, true, true}};
  for (const FacingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.user ? "user" : "computer") << " stick " << c.stick);
    Restart();
    CorvelAnim* hero = c.user ? UserCorvel() : PuppetCorvel(0);
    ASSERT_NE(hero, nullptr);
    Face(hero, c.startsLeft);
    Step();
    Unlock(hero);
    engine::Input::SetAxis("Horizontal", c.stick);
    hero->isDoubleGun = true;
    hero->Attack();
    EXPECT_EQ(Clip(hero), "attack3");
    // His art faces left at a positive x scale, so a scale above 0 means he looks left.
    EXPECT_EQ(hero->transform().localScale.x > 0, c.endsLeft);
    engine::Input::SetAxis("Horizontal", 0);
  }
}

TEST_F(CorvelTest, BasicShotsLeaveTheMuzzleBoostedThreeTimesByFuryfangAndTheDoubleShotFiresTwo) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    Restart();
    CorvelAnim* hero = UserCorvel(0, 40);
    ASSERT_NE(hero, nullptr);
    Face(hero, left);
    Step();
    hero->isFuryfang = true;
    hero->isBloodScent = true;
    // The boost is used up by shots, not by time: the fourth is back to the plain 40 although
    // nothing here clears `isFuryfang`.
    const int expected[] = {88, 88, 88, 40};  // round(40 x 2.2), three times
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      ASSERT_GT(UntilFree(hero), 0);
      ASSERT_TRUE(Press(hero));
      CorvelNormalBullet* shot = NextBullet(hero);
      ASSERT_NE(shot, nullptr);
      const engine::Vector3 at = hero->transform().position();
      // The start point is compared, not the bullet's present position, because the bullet may
      // already have flown on by the frame it is found. The offset changes sign with his facing:
      // 0.66 ahead of him on either side.
      EXPECT_NEAR(shot->firstPos.x - at.x, left ? -0.66f : 0.66f, 1e-4f);
      EXPECT_NEAR(shot->firstPos.y - at.y, 1.1f, 1e-4f);
      EXPECT_EQ(shot->isMoveLeft, left);
      EXPECT_EQ(shot->weapon->damage, expected[k]);
      EXPECT_EQ(shot->weapon->player, hero);
      EXPECT_TRUE(shot->weapon->isBloodScent);
      EXPECT_EQ(shot->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
      // Sent back by hand so that the next round's `NextBullet`, which skips none, cannot find
      // this old shot again.
      shot->OnDespawn();
    }
    ASSERT_GT(UntilFree(hero), 0);
    hero->isDoubleGun = true;
    ASSERT_TRUE(Press(hero));
    std::vector<const CorvelNormalBullet*> seen;
    ASSERT_GT(StepUntil([&] {
                for (const CorvelNormalBullet* b : ShotsOf<CorvelNormalBullet>(hero)) {
                  // A bullet is in play for many frames, so each one is noted once by its pointer
                  // and the list's size is the number fired.
                  if (std::find(seen.begin(), seen.end(), b) == seen.end()) seen.push_back(b);
                }
                return Clip(hero) == "idle";
              }, 60), 0);
    EXPECT_EQ(seen.size(), 2u) << "a bullet from each pistol";
  }
}

// --- Skill 1 -----------------------------------------------------------------------------------

TEST_F(CorvelTest, ThePiercingLineHitsEveryoneInItsLaneWindowOnceAndTheDoubleShotFollows) {
  // He stands at 3 and faces left. Two targets are in his lane ahead of him, one is a lane up, one
  // two lanes up, and one is in his lane but behind him at 5.
  CorvelAnim* hero = UserCorvel(3, 40);
  ASSERT_NE(hero, nullptr);
  Face(hero, true);
  PlayerAnim* near = Target(1);
  PlayerAnim* far = Target(-2);
  PlayerAnim* oneUp = Target(0, kGround + EntityAnim::kLaneHeight);
  PlayerAnim* twoUp = Target(0.5f, kGround + 2 * EntityAnim::kLaneHeight);
  PlayerAnim* behind = Target(5);
  ASSERT_TRUE(near && far && oneUp && twoUp && behind);
  Step(2);
  std::vector<PlayerAnim*> all{near, far, oneUp, twoUp, behind};
  std::vector<int> before;
  for (PlayerAnim* t : all) before.push_back(t->hp);
  hero->Skill1();
  EXPECT_EQ(Clip(hero), "skill1");
  EXPECT_TRUE(hero->isDoubleGun);
  EXPECT_TRUE(hero->lockedMove && hero->lockedAttack && hero->lockedSkill);
  ASSERT_GT(StepUntil([&] { return near->hp != before[0]; }, 60), 0);
  // The loss is measured on the nearest target instead of being written as a number, so the test
  // holds whatever the damage formula gives, as long as all who are hit lose the same.
  const int lost = before[0] - near->hp;
  EXPECT_GT(lost, 0);
  // A few more frames give a second hit the time to show, if the line were to strike anyone twice.
  Step(3);
  const bool expectHit[] = {true, true, true, false, false};
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(before[k] - all[k]->hp, expectHit[k] ? lost : 0) << "one hit each, in the lane window only";
  }
  // No attack is pressed here: the skill goes over into the double shot by itself.
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack3"; }, 60), 0) << "the double shot follows at once";
  EXPECT_FALSE(hero->isDoubleGun);
  ASSERT_GT(UntilFree(hero), 0);
  EXPECT_FALSE(hero->lockedMove);
}

TEST_F(CorvelTest, ALineStillOffWhenItsHitIsAskedForHitsOnceItHasFoundWhoStandsInIt) {
  CorvelAnim* hero = UserCorvel(3, 40);
  ASSERT_NE(hero, nullptr);
  Face(hero, true);
  PlayerAnim* target = Target(1);
  ASSERT_NE(target, nullptr);
  Step(2);
  const auto* line = hero->weapons[0]->GetComponent<engine::Collider2D>();
  hero->Skill1();
  // The last frame before the clip shows the line's box (from 0.14 s; its "attack" is at 0.16 s).
  ASSERT_GT(StepUntil([&] { return hero->anim->state().GetCurrent(EntityAnim::main)->trackTime() >= 0.13f; }, 30), 0);
  ASSERT_FALSE(line->enabled());
  const int before = target->hp;
  // An extra hit is started by hand while the line's box is still off. The first frame only
  // switches the box on, the second lands this hit, and the third lands the clip's own, so the
  // target ends up having lost twice the amount.
  hero->StartRoutine(hero->Skill1DealDamage());
  Step();
  EXPECT_TRUE(line->enabled());
  EXPECT_EQ(target->hp, before) << "switched on at the frame's end: nobody is in it yet";
  Step();
  const int lost = before - target->hp;
  EXPECT_GT(lost, 0) << "the next physics step found the target, and the hit came after it";
  Step();
  EXPECT_EQ(before - target->hp, 2 * lost) << "then the clip's own hit, a frame after its event";
}

// --- Skill 2 -----------------------------------------------------------------------------------

TEST_F(CorvelTest, TheBoostSpeedsTheWalkClipItselfSoASlowDuringItIsGivenBackWhole) {
  // The boost and the slow act on two separate factors. The boost scales the walk's track entry to
  // 1.5, and the slow of 0.4 scales the whole animation state to 0.6, so the walk plays at 1.5 x
  // 0.6 = 0.9. Because neither writes to the other's factor, the boost can end in the middle of
  // the slow without spoiling what the slow gives back.
  CorvelAnim* hero = UserCorvel();
  ASSERT_NE(hero, nullptr);
  hero->speedIncreaseSkill2 = 0.5f;
  hero->timeIncreaseSkill2 = 1.0f;
  Step();
  const float speed = hero->speed;
  ASSERT_FLOAT_EQ(hero->moveSpeed, 1);
  hero->Skill2();
  EXPECT_EQ(Clip(hero), "skill2");
  // The skill's own clip runs 1.4 times as fast as his usual clip speed, apart from the walking
  // boost.
  EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, hero->timeScaleAnim * 1.4f);
  EXPECT_FLOAT_EQ(hero->speed, speed * 1.5f);
  EXPECT_FLOAT_EQ(hero->moveSpeed, 1.5f);
  ASSERT_GT(UntilFree(hero), 0);
  hero->Move();
  EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, 1.5f) << "the walk runs faster";
  hero->Slow(0.4f, 3.0f);
  EXPECT_FLOAT_EQ(hero->anim->state().timeScale, 0.6f);
  // The comparison is exact on purpose: the wait ends only if the boost's share is taken off
  // without leaving a rounding rest.
  ASSERT_GT(StepUntil([&] { return hero->moveSpeed == 1; }, 120), 0);
  EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, 1) << "the walk slows back down";
  EXPECT_FLOAT_EQ(hero->anim->state().timeScale, 0.6f) << "the slow keeps its share of the state's speed";
  ASSERT_GT(StepUntil([&] { return !hero->isSlow; }, 240), 0);
  EXPECT_FLOAT_EQ(hero->anim->state().timeScale, 1) << "and gives it back whole";
  EXPECT_FLOAT_EQ(hero->speed, speed);
}

TEST_F(CorvelTest, TwoOverlappingBoostsLeaveHisSpeedsExactlyAsTheyWere) {
  CorvelAnim* hero = UserCorvel(0);
  ASSERT_NE(hero, nullptr);
  hero->speedIncreaseSkill2 = 0.3f;
  hero->timeIncreaseSkill2 = 1.0f;
  Step();
  const float speed = hero->speed;
  const float walk = hero->moveSpeed;
  hero->Skill2();
  Step(20);
  hero->Skill2();
  EXPECT_GT(hero->speed, speed * 1.3f) << "the second boost adds on the first";
  // The first ends: only the second's share is left.
  ASSERT_GT(StepUntil([&] { return hero->moveSpeed < walk * 1.5f; }, 150), 0);
  EXPECT_GT(hero->moveSpeed, walk) << "the second boost still runs";
  // The second boost began 20 frames after the first and lasts as long, so 30 more frames see it
  // out.
  Step(30);
  EXPECT_FLOAT_EQ(hero->speed, speed);
  EXPECT_FLOAT_EQ(hero->moveSpeed, walk);
}

// --- Skill 3 -----------------------------------------------------------------------------------

TEST_F(CorvelTest, TheDashMovesElevenEqualStepsThenShootsAndADoubleShotFollows) {
  CorvelAnim* hero = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadyToDash(hero));
  hero->Skill3();
  EXPECT_EQ(Clip(hero), "skill3_1");
  EXPECT_FALSE(hero->hasSkill3) << "the cooldown starts at the press";
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill3_2"; }, 60), 0);
  // The first sample is taken when the stage is first seen, and by then he has already made one
  // step.
  std::vector<float> xs{hero->transform().position().x};
  while (Clip(hero) == "skill3_2" && xs.size() < 30) {
    Step();
    xs.push_back(hero->transform().position().x);
  }
  EXPECT_EQ(Clip(hero), "skill3_3");
  // The first step came with the stage; ten more, one a frame, then one frame without a step.
  ASSERT_EQ(xs.size(), 12u);
  // Going back one step from the first sample gives the place the dash began. Sample 0 is then 0.3
  // from it and sample 10 is 11 x 0.3 = 3.3.
  const float start = xs[0] - 0.3f;
  for (std::size_t k = 0; k + 1 < xs.size(); ++k) EXPECT_NEAR(xs[k], start + 0.3f * static_cast<float>(k + 1), 1e-4f);
  // The twelfth sample belongs to the frame in which the clip changes, and it repeats the eleventh
  // position.
  EXPECT_NEAR(xs.back(), start + 3.3f, 1e-4f);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack3"; }, 60), 0);
  ASSERT_GT(UntilFree(hero), 0);
  EXPECT_FALSE(hero->lockedMove || hero->lockedAttack || hero->lockedSkill);
}

TEST_F(CorvelTest, ADashStunnedStopsWhereItIsAndAPressWhileTiedDoesNothing) {
  CorvelAnim* hero = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadyToDash(hero));
  // Only the flag is set, not a real tie, so his locks stay open and the refusal can come from
  // `isTied` alone.
  hero->isTied = true;
  hero->Skill3();
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_TRUE(hero->hasSkill3) << "no cooldown";
  EXPECT_FALSE(hero->isDoubleGun);
  hero->isTied = false;
  hero->Skill3();
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill3_2"; }, 60), 0);
  Step(3);
  hero->Stun(0.5f);
  // Read after the stun, so any step the dash still made would show in the frames that follow.
  const float at = hero->transform().position().x;
  Step(5);
  EXPECT_FLOAT_EQ(hero->transform().position().x, at);
  EXPECT_EQ(Clip(hero), "stun");
  ASSERT_GT(StepUntil([&] { return !hero->isStun; }, 60), 0);
  // Long enough for a shot to appear if the dash had carried on behind the stun.
  Step(30);
  EXPECT_EQ(Clip(hero), "idle") << "no shot after a dash cut short";
  EXPECT_TRUE(hero->isDoubleGun) << "the double shot waits for the next attack";
}

TEST_F(CorvelTest, ATieDuringTheDashEndsItThroughItsShotAndOnlyHisFeetStayHeld) {
  CorvelAnim* hero = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadyToDash(hero));
  hero->Skill3();
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill3_2"; }, 60), 0);
  Step(3);
  hero->Tied(2.0f);
  const float at = hero->transform().position().x;
  // The limit of 5 frames is shorter than the seven or so steps the dash has left, so it cannot
  // pass by the dash running its full length.
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill3_3"; }, 5), 0) << "the dash ends at once, through its shot";
  EXPECT_FLOAT_EQ(hero->transform().position().x, at) << "no step once tied";
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack3"; }, 60), 0);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 60), 0);
  EXPECT_FALSE(hero->lockedAttack);
  EXPECT_FALSE(hero->lockedSkill);
  // The tie lasts longer than the shot and the double shot together, so ending the skill must free
  // attack and skills without also freeing the feet that the tie holds.
  EXPECT_TRUE(hero->lockedMove) << "still tied";
  ASSERT_GT(StepUntil([&] { return !hero->isTied; }, 150), 0);
  EXPECT_FALSE(hero->lockedMove);
}

// --- Skill 4 -----------------------------------------------------------------------------------

struct BarrageCase {
  // May be a fraction. A bullet is fired while the number already fired is below it: at 7.5 the
  // counts 0 to 7 pass, which makes 8 bullets; at 3 the counts 0 to 2 pass, which makes 3; at 0
  // none does.
  float bullets;
  int fired;
};

TEST_F(CorvelTest, TheBarrageFiresWhileItsCountIsBelowTheDesignersAndEndsInTheDoubleShot) {
  for (const BarrageCase c : {BarrageCase{7.5f, 8}, BarrageCase{3, 3}, BarrageCase{0, 0}}) {
    SCOPED_TRACE(c.bullets);
    Restart();
    CorvelAnim* hero = UserCorvel(0, 40);
    ASSERT_NE(hero, nullptr);
    hero->numOfUltiBullet = c.bullets;
    hero->timePerBullet = 0.1f;
    // Switched on so that the check further down means something: the barrage's bullets must not
    // carry it, while his basic shots do.
    hero->isBloodScent = true;
    Face(hero, false);
    Step();
    hero->Skill4();
    if (c.fired == 0) {
      EXPECT_EQ(Clip(hero), "attack3") << "no bullet: the double shot at once";
      EXPECT_EQ(Clip(hero, EntityAnim::high), "");
      EXPECT_FALSE(hero->isUlti);
      continue;
    }
    EXPECT_TRUE(hero->isUlti);
    // The barrage plays on the `high` track over the main one, which leaves the main track to
    // standing and walking.
    EXPECT_EQ(Clip(hero, EntityAnim::high), "skill4_mix_gun");
    EXPECT_EQ(Clip(hero), "idle") << "the main track goes on as it was";
    EXPECT_TRUE(hero->lockedFlip && hero->lockedAttack && hero->lockedSkill);
    EXPECT_FALSE(hero->lockedMove) << "he may walk";
    // A pooled bullet comes back for a later shot: a new start point is a new bullet.
    int fired = 0;
    std::vector<std::pair<const CorvelSkill4Bullet*, engine::Vector3>> seen;
    for (int f = 0; f < 120 && hero->isUlti; ++f) {
      for (const CorvelSkill4Bullet* b : ShotsOf<CorvelSkill4Bullet>(hero)) {
        auto known = std::find_if(seen.begin(), seen.end(), [&](const auto& e) { return e.first == b; });
        // The same bullet with the same start point is one shot seen again. With a new start point
        // it has been through the pool and counts as a new shot, so its old entry is replaced.
        if (known != seen.end() && known->second == b->firstPos) continue;
        if (known != seen.end()) seen.erase(known);
        seen.emplace_back(b, b->firstPos);
        ++fired;
        // Skills are counted from 0 here, so 3 is the fourth skill.
        EXPECT_EQ(b->weapon->damage, hero->CountDamageSkill(3));
        EXPECT_EQ(b->weapon->player, nullptr);
        EXPECT_FALSE(b->weapon->isBloodScent);
        EXPECT_NEAR(b->firstPos.x - hero->transform().position().x, 0.66f, 0.02f);
        const float height = b->firstPos.y - hero->transform().position().y;
        // The bullets do not all leave at one height: any start between 1.1 and 1.28 above his
        // feet is right, with a little room for rounding.
        EXPECT_GE(height, 1.1f - 1e-4f);
        EXPECT_LE(height, 1.28f + 1e-4f);
      }
      Step();
    }
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(Clip(hero), "attack3");
    EXPECT_EQ(Clip(hero, EntityAnim::high), "");
    EXPECT_FALSE(hero->lockedFlip);
  }
}

TEST_F(CorvelTest, DuringTheBarrageHeWalksForwardOrBackWithoutTurning) {
  CorvelAnim* hero = UserCorvel();
  ASSERT_NE(hero, nullptr);
  hero->numOfUltiBullet = 40;
  Face(hero, false);
  Step();
  hero->Skill4();
  auto* input = hero->GetComponent<GetInput>();
  ASSERT_NE(input, nullptr);
  struct Held {
    bool left, right, up;
    const char* clip;
  } held[] = {{false, true, false, "skill4_move1"}, {true, false, false, "skill4_move2"},
              {false, false, true, "skill4_move1"}};
  // He faces right throughout, so holding right is walking forward and holding left is walking
  // backward. Up has no forward or back and uses the forward clip.
  for (const Held& h : held) {
    input->isLeft = h.left;
    input->isRight = h.right;
    input->isUp = h.up;
    hero->Move();
    EXPECT_EQ(Clip(hero), h.clip);
    EXPECT_LT(hero->transform().localScale.x, 0) << "still facing right";
  }
  // Held and let go between frames, as the stick does: the walk follows, and stops.
  input->isLeft = false;
  input->isRight = true;
  input->isUp = false;
  // From here `Move` is no longer called by hand; stepping the match has to pick up the held
  // direction and its release.
  Step();
  EXPECT_EQ(Clip(hero), "skill4_move1");
  input->isRight = false;
  Step();
  EXPECT_EQ(Clip(hero), "idle") << "standing still, he stops walking";
  EXPECT_EQ(Clip(hero, EntityAnim::high), "skill4_mix_gun") << "and fires on";
  CorvelAnim* computer = PuppetCorvel(4);
  ASSERT_NE(computer, nullptr);
  computer->Skill4();
  computer->Move();
  EXPECT_EQ(Clip(computer), "skill4_move2") << "a computer hero holds no direction";
}

// Whatever cuts the barrage, it clears its overlay and flip lock; a stun, push or throw keeps
// the locks for itself and a death keeps him down; a tie frees his hands. None fires the
// double shot.
struct CutCase {
  const char* cut;
};

TEST_F(CorvelTest, ABarrageCutShortLeavesTheLocksToWhatCutItAndATieFreesHisHands) {
  for (const CutCase c : {CutCase{"stun"}, CutCase{"knock_back"}, CutCase{"throw"}, CutCase{"tie"}, CutCase{"death"}}) {
    const std::string cut = c.cut;
    SCOPED_TRACE(cut);
    CorvelAnim* hero = nullptr;
    ASSERT_NO_FATAL_FAILURE(CutBarrage(hero, cut));
    // Ten frames are far too few for forty bullets, so the barrage can only have ended through the
    // cut.
    ASSERT_GT(StepUntil([&] { return !hero->isUlti; }, 10), 0);
    EXPECT_EQ(Clip(hero, EntityAnim::high), "");
    EXPECT_FALSE(hero->lockedFlip);
    EXPECT_NE(Clip(hero), "attack3");
    if (cut == "tie") {
      EXPECT_FALSE(hero->lockedAttack);
      EXPECT_FALSE(hero->lockedSkill);
      EXPECT_TRUE(hero->lockedMove);
      EXPECT_EQ(Clip(hero), "idle");
      ASSERT_GT(StepUntil([&] { return !hero->isTied; }, 150), 0);
      EXPECT_FALSE(hero->lockedMove);
    } else {
      // The barrage held these locks as well. Had it released them on ending, he could act in the
      // middle of the stun, push or throw.
      EXPECT_TRUE(hero->lockedAttack && hero->lockedSkill && hero->lockedMove) << "left to what holds him";
    }
    if (cut == "death") {
      EXPECT_EQ(Clip(hero), "die");
      ASSERT_GT(StepUntil([&] { return !hero->gameObject()->activeSelf(); }, 300), 0) << "back in the player pool";
      continue;
    }
    if (cut != "tie") {
      ASSERT_GT(StepUntil([&] { return !hero->lockedAttack; }, 300), 0) << "what held him frees him";
      EXPECT_FALSE(hero->lockedSkill);
    }
    EXPECT_TRUE(hero->isDoubleGun) << "the double shot waits for the next attack";
  }
}

TEST_F(CorvelTest, OnceWhatCutHisBarrageEndsHeAttacksUsesSkillsAndWalksAgain) {
  for (const CutCase c : {CutCase{"stun"}, CutCase{"knock_back"}, CutCase{"throw"}}) {
    const std::string cut = c.cut;
    SCOPED_TRACE(cut);
    CorvelAnim* hero = nullptr;
    ASSERT_NO_FATAL_FAILURE(CutBarrage(hero, cut));
    auto* input = hero->GetComponent<GetInput>();
    ASSERT_NE(input, nullptr);
    // All three states are awaited, so one wait serves every case whichever of them was set.
    ASSERT_GT(StepUntil([&] { return !hero->isStun && !hero->isKnockBack && !hero->isThrownAway; }, 300), 0);
    ASSERT_GT(UntilFree(hero), 0);
    // The attack button: the double shot the barrage left waiting.
    input->AttackDown();
    EXPECT_EQ(Clip(hero), "attack3");
    ASSERT_GT(UntilFree(hero), 0);
    // A skill button.
    input->SkillDown(1);
    EXPECT_EQ(Clip(hero), "skill1");
    ASSERT_GT(UntilFree(hero), 0);
    // A walk on the keys, turning him left: neither his feet nor his facing are held.
    const float x0 = hero->transform().position().x;
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    Step(10);
    EXPECT_EQ(Clip(hero), "move");
    EXPECT_GT(hero->transform().localScale.x, 0) << "facing left";
    EXPECT_LT(hero->transform().position().x, x0 - 0.3f);
    // Let go before the next case, so that no key is still held when the match restarts.
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, false);
    Step();
    EXPECT_EQ(Clip(hero), "idle");
  }
}

TEST_F(CorvelTest, ANewLifeStartsWithoutDoubleShotOrBarrage) {
  CorvelAnim* hero = PuppetCorvel(0);
  ASSERT_NE(hero, nullptr);
  hero->numOfUltiBullet = 40;
  hero->Skill4();
  ASSERT_EQ(Clip(hero, EntityAnim::high), "skill4_mix_gun");
  // Taken back by the pool in the middle of the barrage, then spawned again.
  hero->gameObject()->SetActive(false);
  hero->gameObject()->SetActive(true);
  // Called by hand after the object is switched off and on. The barrage never reached its own end,
  // so clearing the overlay, the flip lock and both flags falls to this reset.
  hero->OnSpawn();
  EXPECT_EQ(Clip(hero, EntityAnim::high), "") << "no overlay left from the last life";
  EXPECT_FALSE(hero->isDoubleGun);
  EXPECT_FALSE(hero->isUlti);
  EXPECT_FALSE(hero->lockedFlip);
}

// Nothing here compares the pictures. The assertions only make sure that each one is taken at the
// right moment of its move.
TEST_F(CorvelTest, ScreenshotsOfHisLookAndSkills) {
  // A campaign match as a player starts it: him against a computer Corvel, under the match HUD.
  SelectHero(kCorvel, 1, 40, 100000);
  CampaignLevel(0, {CampaignInfor{kCorvel, 1, 1, 1}});
  cg->StartCampaign();
  ASSERT_GT(StepUntil([&] { return cg->player != nullptr && !cg->activeEnemys.empty(); }, 120), 0);
  auto* hero = dynamic_cast<CorvelAnim*>(cg->player);
  auto* rival = dynamic_cast<CorvelAnim*>(cg->activeEnemys[0]);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(rival, nullptr);
  // With this much health the rival is still standing for the last picture.
  rival->hp = rival->maxHP = 100000;
  Puppet(rival);
  Place(hero, -2.5f);
  Place(rival, 2.5f);
  Face(hero, false);
  Face(rival, true);
  Step(30);
  Shot("corvel_duel");
  Unlock(hero);
  hero->Attack();
  Step(7);
  Shot("corvel_attack");
  ASSERT_GT(UntilFree(hero), 0);
  hero->Skill1();
  ASSERT_GT(StepUntil([&] { return hero->weapons[0]->GetComponent<engine::Collider2D>()->enabled(); }, 30), 0);
  Step(3);
  Shot("corvel_line");
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack3"; }, 60), 0);
  Step(7);
  Shot("corvel_double_shot");
  ASSERT_GT(UntilFree(hero), 0);
  // Moves the two four units apart, which leaves the blast shot room to be seen in flight before
  // it reaches the rival.
  Place(hero, -4.5f);
  Place(rival, -0.5f);
  Unlock(hero);
  hero->Skill2();
  ASSERT_GT(StepUntil([&] { return !ShotsOf<CorvelSkill2>(hero).empty(); }, 60), 0);
  Step(4);
  Shot("corvel_blast_shot");
  ASSERT_GT(StepUntil([&] {
              const auto shots = ShotsOf<CorvelSkill2>(hero);
              // The list is rebuilt each frame and may be empty, so that is checked before the
              // first shot is read.
              return !shots.empty() && shots[0]->isExplo;
            }, 60), 0);
  // The blast's area turns on seven frames after the blast begins, so eight frames show it at
  // work.
  Step(8);
  Shot("corvel_blast");
  ASSERT_GT(UntilFree(hero), 0);
  Step(30);
  Unlock(hero);
  hero->Skill3();
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill3_2"; }, 60), 0);
  Step(4);
  Shot("corvel_dash");
  ASSERT_GT(UntilFree(hero, 120), 0);
  // The dash has carried him forward, so he is put back to give the barrage a stretch to fly
  // across.
  Place(hero, -4.5f);
  Face(hero, false);
  Unlock(hero);
  hero->Skill4();
  Step(20);
  Shot("corvel_barrage");
}
