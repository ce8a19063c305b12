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
#include "game/heroes/dromm/DrommAtkWeapon.hpp"
#include "tests/game/heroes/dromm/DrommFixture.hpp"

using namespace game;

class DrommTest : public gametest::DrommFixture {
 protected:
  void User(float x = 0) {
    dromm = UserDromm(x);
    ASSERT_NE(dromm, nullptr);
    Face(dromm, true);
    Step();
    Unlock(dromm);
  }
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

  DrommAnim* dromm = nullptr;
};

TEST_F(DrommTest, HeIsTheTwelfthHeroOnBothSidesWithHisFourWeapons) {
  bool listed = false;
  for (const HeroEntry& e : HeroList::All()) listed = listed || (e.heroID == kDromm && e.enemyTemplate == "dromm_enemy");
  EXPECT_TRUE(listed);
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
  for (const Case& c : cases) {
    for (bool tied : {false, true}) {
      SCOPED_TRACE(testing::Message() << "skill " << c.skill << (tied ? " tied" : ""));
      TearDown();
      SetUp();
      User();
      if (tied) dromm->Tied(5);
      switch (c.skill) {
        case 1: dromm->Skill1(); break;
        case 2: dromm->Skill2(); break;
        case 3: dromm->Skill3(); break;
        default: dromm->Skill4(); break;
      }
      if (tied && c.refusedWhileTied) {
        EXPECT_EQ(Clip(dromm), "idle");
        EXPECT_FALSE(Cooling(c.skill));
        EXPECT_TRUE(dromm->body->activeSelf());
        continue;
      }
      EXPECT_EQ(Clip(dromm), c.clip);
      EXPECT_TRUE(dromm->lockedAttack && dromm->lockedSkill && dromm->lockedMove);
      EXPECT_EQ(Cooling(c.skill), c.cools);
      EXPECT_EQ(dromm->playerUseSkill, c.marks);
      EXPECT_EQ(dromm->body->activeSelf(), c.skill != 4) << "skill 4 hides him from every weapon";
    }
  }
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
    TearDown();
    SetUp();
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
