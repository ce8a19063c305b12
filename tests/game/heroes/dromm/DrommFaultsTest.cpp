// The shadow ninja's faults mended: every life starts with no shadow to swap onto; a skill 4
// whose flankers never call ends and shows him again; a flanker of an earlier skill 4 or life, or
// one calling a dead hero, starts nothing; a leaving shadow clears only what still points at it;
// a mark goes with a dying host and strikes no dead one; the finishing blade strikes a hidden
// hero never and a hero with two hurtboxes once.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/heroes/dromm/DrommAtkWeapon.hpp"
#include "tests/game/heroes/dromm/DrommFixture.hpp"

using namespace game;

class DrommFaultsTest : public gametest::DrommFixture {};

TEST_F(DrommFaultsTest, ANewLifeHasNoShadowToSwapOnto) {
  DrommAnim* enemy = ComputerHero(2);
  ASSERT_NE(enemy, nullptr);
  Still(enemy);
  Unlock(enemy);
  enemy->Skill2();
  ASSERT_GE(StepUntil([&] { return enemy->shadow != nullptr; }), 0);
  EnemyPool::pool->Despawn(enemy);
  enemy->OnSpawn();
  EXPECT_FALSE(enemy->isSkill2);
  EXPECT_EQ(enemy->shadow, nullptr);
  Still(enemy);
  Unlock(enemy);
  const float x = enemy->transform().position().x;
  enemy->Skill2();
  EXPECT_EQ(Clip(enemy), "skill2") << "a cast, not a swap onto the old shadow";
  EXPECT_FLOAT_EQ(enemy->transform().position().x, x);
}

TEST_F(DrommFaultsTest, ASkill4WhoseFlankersNeverCallEndsAndShowsHimAgain) {
  User();
  const engine::Template* flankers = dromm->drommShadow;
  dromm->drommShadow = nullptr;  // none can be sent
  dromm->Skill4();
  ASSERT_GE(UntilFree(dromm, 240), 0);
  EXPECT_TRUE(dromm->body->activeSelf());
  EXPECT_FALSE(dromm->skill4Col->enabled());
  EXPECT_FALSE(dromm->lockedSkill || dromm->lockedAttack || dromm->lockedMove);
  EXPECT_FALSE(dromm->Skill4Runs());
  dromm->drommShadow = flankers;
}

TEST_F(DrommFaultsTest, AFlankerCallStartsNothingForAnOlderUseOrADeadHero) {
  User();
  dromm->Skill4();
  const uint64_t use = dromm->Skill4Use();
  StepUntil([&] { return Clip(dromm) == "skill4_2"; }, 120);
  dromm->Skill4_4(use - 1);
  EXPECT_EQ(Clip(dromm), "skill4_2") << "a call of an earlier skill 4";
  dromm->hp = 0;
  dromm->Die();
  dromm->Skill4_4(use);
  EXPECT_EQ(Clip(dromm), "die");
  EXPECT_FALSE(dromm->body->activeSelf()) << "a dead hero's hurtbox stays hidden";
}

TEST_F(DrommFaultsTest, ALeavingShadowClearsOnlyTheFieldsThatStillPointAtIt) {
  User();
  dromm->Skill2();
  ASSERT_GE(StepUntil([&] { return dromm->shadow != nullptr; }), 0);
  DrommSkill2* old = dromm->shadow;
  UntilFree(dromm);
  // A newer cast under way: the old shadow's leaving must not clear it.
  dromm->shadow = nullptr;
  dromm->isSkill2 = true;
  old->Quit();
  EXPECT_TRUE(dromm->isSkill2);
}

TEST_F(DrommFaultsTest, AMarkGoesWithItsDyingHostAndNeverStrikesTheDead) {
  User();
  PlayerAnim* enemy = Dummy(1);
  Still(enemy);
  dromm->Skill4();
  DrommImprint* mark = DrommImprint::On(*enemy);
  ASSERT_NE(mark, nullptr);
  mark->damage = 100;
  enemy->hp = 0;
  enemy->Die();
  Step(2);
  EXPECT_FALSE(mark->gameObject()->activeSelf()) << "back in the pool with its host's death";
  EXPECT_EQ(enemy->hp, 0);
}

TEST_F(DrommFaultsTest, AMarkStrikesForHalfOfWhatItGathered) {
  struct Case {
    int gathered;
    int strike;
  } cases[] = {{0, 0}, {5, 2}, {7, 4}, {100, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gathered);
    Restart();
    User();
    // No flankers, so no strike either: only the mark hits him.
    PlayerAnim* enemy = Dummy(1);
    Still(enemy);
    enemy->reduceDamageRate = 0;
    dromm->drommShadow = nullptr;
    dromm->Skill4();
    DrommImprint* mark = DrommImprint::On(*enemy);
    ASSERT_NE(mark, nullptr);
    mark->damage = c.gathered;
    const int before = enemy->hp;
    ASSERT_GE(StepUntil([&] { return !mark->gameObject()->activeSelf(); }, 600), 0);
    EXPECT_EQ(before - enemy->hp, c.strike);
  }
}

TEST_F(DrommFaultsTest, TheFinishingBladeStrikesLowHealthHarderAndEachHeroOnce) {
  struct Case {
    int hp, maxHP, damage, dealt;
  } cases[] = {{30, 100, 10, 12}, {31, 100, 10, 10}, {25, 100, 10, 12}, {25, 100, 5, 6}, {0, 0, 10, 10}};
  User();
  PlayerAnim* enemy = Dummy(1);
  for (const Case& c : cases) {
    enemy->hp = c.hp;
    enemy->maxHP = c.maxHP;
    EXPECT_EQ(DrommAtkWeapon::AmountFor(*enemy, c.damage), c.dealt) << c.hp << "/" << c.maxHP << " x " << c.damage;
  }
  // One hero listed through two hurtboxes takes one hit; a hidden one none.
  enemy->hp = enemy->maxHP = 100000;
  auto* blade = dynamic_cast<DrommAtkWeapon*>(dromm->weapons[0]);
  ASSERT_NE(blade, nullptr);
  auto* box = enemy->body->GetComponent<engine::Collider2D>();
  ASSERT_NE(box, nullptr);
  blade->lane = enemy->lane;
  blade->OnTriggerEnter2D(*box);
  blade->OnTriggerEnter2D(*box);
  ASSERT_EQ(blade->enemys.size(), 2u);
  blade->DealDamage(10);
  EXPECT_EQ(enemy->hp, 100000 - 10);
  enemy->body->SetActive(false);
  blade->DealDamage(10);
  EXPECT_EQ(enemy->hp, 100000 - 10);
}

TEST_F(DrommFaultsTest, AShadowSlashCutOffBeforeItsBoxShowsNeverHitsTheNextOne) {
  User(0);
  dromm->Skill2();
  ASSERT_GE(StepUntil([&] { return dromm->shadow != nullptr; }), 0);
  UntilFree(dromm);
  DrommSkill2* shadow = dromm->shadow;
  PlayerAnim* target = Dummy(shadow->transform().position().x - 0.6f);
  Still(target);
  target->rateDodge = 0;
  target->reduceDamageRate = 0;
  const int slash = dromm->CountDamageSkill(2);
  shadow->Skill3();
  Step(14);  // its "attack" has come, its box not yet
  shadow->Skill3();
  const int before = target->hp;
  Step(40);
  EXPECT_EQ(before - target->hp, slash) << "one hit: the first slash ended with its clip";
}
