// The shadow ninja on his shipped templates: his place in the list of heroes, each skill press's
// clip, locks, cooldown and tie rule, the combo, the shadow that repeats his skills and the swap
// onto it, the marks of skill 4 and what feeds them, the flankers and the strike, and his look.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/dromm/DrommAtkWeapon.hpp"
#include "tests/game/heroes/dromm/DrommFixture.hpp"

using namespace game;

class DrommTest : public gametest::DrommFixture {};

TEST_F(DrommTest, HeIsTheTwelfthHeroOnBothSidesWithHisFourWeapons) {
  EXPECT_TRUE(Listed(kDromm, "dromm_enemy"));
  EXPECT_EQ(cg->enemies[kDromm - 1]->name(), "dromm_enemy");
  EXPECT_EQ(cg->players[kDromm - 1]->name(), "dromm_player");
  User();
  ASSERT_EQ(dromm->weapons.size(), DrommAnim::kSlots);
  EXPECT_NE(dynamic_cast<DrommAtkWeapon*>(dromm->weapons[0]), nullptr);
  EXPECT_NE(dynamic_cast<DrommAtkWeapon*>(dromm->weapons[1]), nullptr);
  EXPECT_NE(dynamic_cast<MeleeWeapon*>(dromm->weapons[2]), nullptr);
  EXPECT_NE(dynamic_cast<MeleeWeapon*>(dromm->weapons[3]), nullptr);
}

TEST_F(DrommTest, EachSkillPressHasItsClipLocksCooldownMarkAndTieRule) {
  struct Case {
    int skill;
    const char* clip;
    bool cools;             // the press starts the skill's cooldown
    bool marks;             // the half-second mark computer heroes dodge
    bool refusedWhileTied;  // a tied hero neither plays it nor starts its cooldown
  } cases[] = {
      {1, "skill1", true, true, false},
      {2, "skill2", false, false, false},  // the cast: the cooldown waits for the swap
      {3, "skill3", true, false, false},
      {4, "skill4_1", true, true, true},
  };
  EachPressFreeAndTied(
      cases, dromm, [&] { User(); },
      [&](const Case& c, bool tied) {
        if (tied && c.refusedWhileTied) {
          EXPECT_EQ(Clip(dromm), "idle");
          EXPECT_FALSE(Cooling(c.skill));
          EXPECT_TRUE(dromm->body->activeSelf());
          return;
        }
        EXPECT_EQ(Clip(dromm), c.clip);
        EXPECT_TRUE(dromm->lockedAttack && dromm->lockedSkill && dromm->lockedMove);
        EXPECT_EQ(Cooling(c.skill), c.cools);
        EXPECT_EQ(dromm->playerUseSkill, c.marks);
        EXPECT_EQ(dromm->body->activeSelf(), c.skill != 4) << "skill 4 hides him from every weapon";
      });
}

TEST_F(DrommTest, TheComboRunsThreeHitsAndAFourthPressStartsOver) {
  User();
  const char* clips[] = {"attack1", "attack2", "attack3", "attack1"};
  for (const char* expected : clips) {
    Unlock(dromm);
    dromm->Attack();
    EXPECT_EQ(Clip(dromm), expected);
  }
}

TEST_F(DrommTest, TheShadowRepeatsSkillsOneAndThreeAndTheSecondPressSwapsOntoIt) {
  User(0);
  dromm->Skill2();
  ASSERT_GE(StepUntil([&] { return dromm->shadow != nullptr; }), 0);
  EXPECT_TRUE(dromm->isSkill2);
  UntilFree(dromm);
  DrommSkill2* shadow = dromm->shadow;
  const engine::Vector3 at = shadow->transform().position();

  // Skill 1 with the shadow out: two shurikens, each from its own thrower.
  dromm->Skill1();
  StepUntil([&] { return Live<DrommSkill1>().size() >= 2; }, 60);
  EXPECT_EQ(Live<DrommSkill1>().size(), 2u);
  UntilFree(dromm);

  // A tied hero cannot swap: the shadow stays.
  dromm->Tied(0.2f);
  dromm->Skill2();
  EXPECT_EQ(dromm->shadow, shadow);
  Step(20);
  Unlock(dromm);

  // Out of its lane, then the swap: onto the shadow, his lane taken anew, the cooldown started.
  Place(dromm, -3, kGround + 0.9f);
  dromm->Skill2();
  EXPECT_FLOAT_EQ(dromm->transform().position().x, at.x);
  EXPECT_EQ(dromm->lane, EntityAnim::LaneOf(at.y));
  EXPECT_EQ(dromm->shadow, nullptr);
  EXPECT_FALSE(dromm->isSkill2);
  EXPECT_TRUE(Cooling(2));
  EXPECT_FALSE(shadow->gameObject()->activeSelf());
}

TEST_F(DrommTest, AShadowThatLeavesOnItsOwnLetsSkill2CastAgainWithoutCooldown) {
  User(0);
  dromm->Skill2();
  ASSERT_GE(StepUntil([&] { return dromm->shadow != nullptr; }), 0);
  DrommSkill2* first = dromm->shadow;
  ASSERT_GE(StepUntil([&] { return dromm->shadow == nullptr; }, 600), 0);
  EXPECT_FALSE(dromm->isSkill2);
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "it still plays its leaving";
  EXPECT_FALSE(Cooling(2));
  UntilFree(dromm);
  dromm->Skill2();
  EXPECT_EQ(Clip(dromm), "skill2") << "a new cast while the old shadow leaves";
}

TEST_F(DrommTest, Skill4MarksTheEnemiesCloseToHimAndTheMarksGatherHisHits) {
  struct Case {
    float x;
    float y;
    bool marked;
  } cases[] = {
      {2.9f, kGround, true},
      {3.0f, kGround, false},               // exactly 3 across: the test is strict
      {1.0f, kGround + 0.6f, false},        // two lanes off
      {-1.0f, kGround + 0.3f, true},        // one lane off, behind him
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    Restart();
    User(0);
    PlayerAnim* enemy = Dummy(c.x, 100000, c.y);
    Still(enemy);
    dromm->Skill4();
    DrommImprint* mark = DrommImprint::On(*enemy);
    EXPECT_EQ(mark != nullptr, c.marked);
    if (mark == nullptr) continue;
    EXPECT_NEAR(mark->transform().position().y, c.y + DrommAnim::kMarkHeight, 1e-4);
    // A hit feeds every mark, whether or not it reached that hero.
    dromm->FeedMarks(dromm->damage);
    EXPECT_EQ(mark->damage, dromm->damage);
  }
}

TEST_F(DrommTest, TheFlankersCallTheStrikeAndHeShowsAgainAtItsEnd) {
  User(0);
  PlayerAnim* enemy = Dummy(1.0f);
  Still(enemy);
  dromm->Skill4();
  ASSERT_GE(StepUntil([&] { return Clip(dromm) == "skill4_4"; }, 240), 0);
  EXPECT_FALSE(dromm->body->activeSelf());
  const int before = enemy->hp;
  UntilFree(dromm);
  EXPECT_LT(enemy->hp, before) << "the strike landed";
  EXPECT_TRUE(dromm->body->activeSelf());
  EXPECT_FALSE(dromm->skill4Col->enabled());
  EXPECT_FALSE(dromm->lockedSkill);
}

TEST_F(DrommTest, HisHitsFeedEveryMarkWithTheirOwnAmountFuryfangOrNot) {
  struct Case {
    int skill;       // 0: a basic hit
    bool furyfang;
    int dealt;       // to the hero in front of him
    int fed;         // to each mark
  } cases[] = {
      {0, false, 40, 40},
      {0, true, 88, 40},  // round(40 x 2.2); the marks gain his plain damage
      {3, false, -1, -1},  // the slash: skill 3's damage, both ways
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << (c.furyfang ? " furyfang" : ""));
    Restart();
    User(0);
    PlayerAnim* near = Dummy(-0.8f);
    PlayerAnim* far = Dummy(-2.5f);  // marked, out of the blade's reach
    Still(near);
    Still(far);
    near->reduceDamageRate = 0;
    near->rateDodge = 0;
    dromm->drommShadow = nullptr;  // no flankers: skill 4 places the marks and ends
    dromm->Skill4();
    DrommImprint* nearMark = DrommImprint::On(*near);
    DrommImprint* farMark = DrommImprint::On(*far);
    ASSERT_NE(nearMark, nullptr);
    ASSERT_NE(farMark, nullptr);
    UntilFree(dromm);
    nearMark->damage = farMark->damage = 0;
    dromm->isFuryfang = c.furyfang;
    const int before = near->hp;
    if (c.skill == 3) {
      dromm->Skill3();
    } else {
      dromm->Attack();
    }
    ASSERT_GE(StepUntil([&] { return farMark->damage != 0; }, 60), 0);
    const int dealt = c.dealt < 0 ? dromm->CountDamageSkill(2) : c.dealt;
    const int fed = c.fed < 0 ? dromm->CountDamageSkill(2) : c.fed;
    EXPECT_EQ(before - near->hp, dealt);
    EXPECT_EQ(nearMark->damage, fed);
    EXPECT_EQ(farMark->damage, fed) << "a mark is fed whether or not the hit reached its host";
  }
}

TEST_F(DrommTest, AComputerDrommMarksTheUserAtItsFeetAndFeedsOnlyThatMark) {
  PlayerAnim* hero = SpawnUser(kTestHero, 1.0f, 1);
  ASSERT_NE(hero, nullptr);
  DrommAnim* enemy = ComputerHero(0);
  ASSERT_NE(enemy, nullptr);
  Still(enemy);
  Unlock(enemy);
  PlayerAnim* other = Dummy(0.5f);
  enemy->drommShadow = nullptr;
  enemy->Skill4();
  DrommImprint* mark = DrommImprint::On(*hero);
  ASSERT_NE(mark, nullptr);
  EXPECT_NEAR(mark->transform().position().y, hero->transform().position().y, 1e-4) << "no offset";
  EXPECT_EQ(DrommImprint::On(*other), nullptr) << "a computer Dromm marks only the user's hero";
  enemy->FeedMarks(enemy->damage);
  EXPECT_EQ(mark->damage, enemy->damage);
}

TEST_F(DrommTest, TheShadowsSlashStrikesInTheLaneHeHadWhenItCameOut) {
  User(0);
  dromm->Skill2();
  ASSERT_GE(StepUntil([&] { return dromm->shadow != nullptr; }), 0);
  UntilFree(dromm);
  DrommSkill2* shadow = dromm->shadow;
  const int shadowLane = shadow->lane;
  // He walks two lanes up; the shadow's slash keeps its own lane.
  Place(dromm, 0, kGround + 0.6f);
  PlayerAnim* byShadow = Dummy(shadow->transform().position().x - 0.6f);
  Still(byShadow);
  byShadow->rateDodge = 0;
  const int before = byShadow->hp;
  dromm->Skill3();
  ASSERT_GE(StepUntil([&] { return byShadow->hp != before; }, 60), 0);
  EXPECT_EQ(shadow->weapon->lane, shadowLane);
  EXPECT_NE(dromm->lane, shadowLane);
}

TEST_F(DrommTest, AShurikenFliesItsRangeAndAFlankersFliesDownChargingWithSkill1Damage) {
  User(0);
  PlayerAnim* target = Dummy(-9);
  Still(target);
  dromm->drommShadow = nullptr;
  auto* shuriken = SkillPool::pool->SpawnAs<DrommSkill1>(*dromm->drommShuriken);
  ASSERT_NE(shuriken, nullptr);
  shuriken->OnSpawn(*dromm, {0, 0, 0}, true, true);
  EXPECT_FLOAT_EQ(shuriken->transform().localScale.x, 1);
  const engine::Vector3 dir = shuriken->Direction();
  EXPECT_LT(dir.x, 0);
  EXPECT_LT(dir.y, 0);
  EXPECT_NEAR(dir.x * dir.x + dir.y * dir.y, 1, 1e-5);
  const int frames = StepUntil([&] { return !shuriken->gameObject()->activeSelf(); }, 600);
  // range / speed seconds along the diagonal, whatever its direction.
  EXPECT_NEAR(frames, shuriken->range / shuriken->speed * 60, 2);

  // A shuriken that strikes a marked hero charges its mark with skill 1's damage.
  PlayerAnim* marked = Dummy(-1);
  Still(marked);
  dromm->Skill4();
  UntilFree(dromm);
  DrommImprint* mark = DrommImprint::On(*marked);
  ASSERT_NE(mark, nullptr);
  mark->damage = 0;
  // Thrown at the test hero's height (its hurtbox is lower than a shipped hero's).
  auto* thrown = SkillPool::pool->SpawnAs<DrommSkill1>(*dromm->drommShuriken);
  ASSERT_NE(thrown, nullptr);
  thrown->OnSpawn(*dromm, {0, kGround, 0}, true, false);
  ASSERT_GE(StepUntil([&] { return mark->damage != 0; }, 60), 0);
  EXPECT_EQ(mark->damage, dromm->CountDamageSkill(0));
}

TEST_F(DrommTest, WithBloodScentOnlyTheContactListWeaponCarriesTheFlag) {
  User(0);
  PlayerAnim* target = Dummy(-0.8f);
  Still(target);
  dromm->isBloodScent = true;
  dromm->Attack();
  ASSERT_GE(StepUntil([&] { return dromm->weapons[0]->isBloodScent; }, 60), 0);
  // The finishing blade is armed like every basic hit but passes no flag on: the hit landed plain.
  target->rateDodge = 0;
  target->reduceDamageRate = 0;
  const int before = target->hp;
  dromm->weapons[0]->DealDamage(10);
  EXPECT_EQ(before - target->hp, 10);
}

TEST_F(DrommTest, BothFlankersCallInOneWindowAndTheStrikeLandsOnce) {
  User(0);
  PlayerAnim* enemy = Dummy(-0.8f);
  Still(enemy);
  enemy->rateDodge = 0;
  enemy->reduceDamageRate = 0;
  const int strike = dromm->CountDamageSkill(3);
  int strikes = 0;
  int hp = enemy->hp;
  dromm->Skill4();
  for (int f = 0; f < 240 && Clip(dromm) != "idle"; ++f) {
    Step();
    if (hp - enemy->hp == strike) ++strikes;
    hp = enemy->hp;
  }
  // The second call restarts the strike's clip before its box shows: the first clip's strike
  // belongs to it and is dropped.
  EXPECT_EQ(strikes, 1);
}

TEST_F(DrommTest, ScreenshotsOfHisLookAndSkills) {
  // A campaign match as a player starts it: him against a computer Dromm, under the match HUD.
  SelectHero(kDromm, 1, 40, 100000);
  CampaignLevel(0, {CampaignInfor{kDromm, 1, 1, 1}});
  cg->StartCampaign();
  ASSERT_GT(StepUntil([&] { return cg->player != nullptr && !cg->activeEnemys.empty(); }, 120), 0);
  dromm = dynamic_cast<DrommAnim*>(cg->player);
  auto* rival = dynamic_cast<DrommAnim*>(cg->activeEnemys[0]);
  ASSERT_NE(dromm, nullptr);
  ASSERT_NE(rival, nullptr);
  Still(rival);
  rival->hp = rival->maxHP = 100000;
  Place(dromm, -1.6f);
  Place(rival, 1.2f);
  Face(dromm, false);
  Face(rival, true);
  Step(30);
  Shot("dromm_duel");
  Unlock(dromm);
  dromm->Attack();
  Step(9);
  Shot("dromm_attack");
  UntilFree(dromm);
  Unlock(dromm);
  dromm->Skill2();
  StepUntil([&] { return dromm->shadow != nullptr; });
  Step(12);
  Shot("dromm_shadow");
  UntilFree(dromm);
  dromm->Skill1();
  Step(16);
  Shot("dromm_shuriken");
  UntilFree(dromm);
  dromm->Skill3();
  Step(15);
  Shot("dromm_slash");
  UntilFree(dromm);
  dromm->Skill4();
  Step(40);
  Shot("dromm_skill4_flankers");
  StepUntil([&] { return Clip(dromm) == "skill4_4"; }, 240);
  Step(14);
  Shot("dromm_skill4_strike");
  Step(60);
  Shot("dromm_mark");
}
