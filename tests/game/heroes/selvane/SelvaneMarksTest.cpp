// The duelist's imprint and heal zone: whom skill 4 marks, the marks her hits light by side, the
// zone the fourth opens and whom it heals, and the imprint's lifetime and ownership.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Template.hpp"
#include "game/heroes/selvane/SelvaneImprint.hpp"
#include "game/heroes/selvane/SelvaneSkill4Anim.hpp"
#include "tests/game/heroes/selvane/SelvaneFixture.hpp"

using namespace game;

// Checks skill 4 from the cast to the healing zone. A cast hangs an imprint on one enemy hero, her
// later hits on that hero light its marks by the side she strikes from, and the fourth lit mark
// swaps the imprint for a zone. The tests reach these stages either through the skill itself or by
// spawning the imprint or zone straight from SkillPool when its timing or reuse is the point.
// Tests that loop over cases call Restart() first, so no hero, imprint or zone carries over from
// the row before.
class SelvaneMarksTest : public gametest::SelvaneFixture {
 protected:
  // One of her hits on `victim`, from behind or from the front.
  void HitFrom(SelvaneAnim& hero, PlayerAnim& victim, bool behind, int amount = 1) {
    // The victim faces left in both cases, so her own facing decides the side: the same way as the
    // victim means behind, the opposite way means front.
    Face(&victim, true);
    Face(&hero, behind);
    // The fields are written as well, so the hit below reads these facings at once, with no frame
    // stepped in between.
    hero.isLeft = behind;
    victim.isLeft = true;
    // The last argument names the striker, which is how the imprint tells her hits from those of
    // others. The default damage of 1 lets a victim live through several hits.
    victim.ReceiveDamage(amount, Effect::None, 0, 0, hero.transform().position(), false, false, &hero);
  }

  // The user's Selvane at 0 and her imprint, from skill 4, on a computer test hero 1.2 in front
  // of her that never dodges.
  void Mark(SelvaneAnim*& hero, PlayerAnim*& victim, SelvaneImprint*& imprint) {
    // The results come back through reference parameters because ASSERT_ macros need a void
    // function. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, otherwise they would go on with
    // null pointers.
    hero = UserHero(0);
    ASSERT_NE(hero, nullptr);
    victim = SpawnComputer(kTestHero, -1.2f);
    ASSERT_NE(victim, nullptr);
    victim->rateDodge = -1;
    hero->Skill4();
    // Read with no step after the cast: the imprint is on the victim by the time Skill4 returns.
    imprint = victim->selvaneImprint;
    ASSERT_NE(imprint, nullptr);
  }

  static SelvaneSkill4Anim* Zone() {
    std::vector<SelvaneSkill4Anim*> zones = Active<SelvaneSkill4Anim>();
    return zones.empty() ? nullptr : zones.front();
  }
};

TEST_F(SelvaneMarksTest, TheUsersImprintMarksTheNearestComputerHeroWithinFive) {
  // The first hero stands to her left, the second to her right. Five itself is out of range (5.0
  // marks nobody, 4.99 is marked), the nearer one wins (4.0 over 4.9), and the tie at 4.9 goes to
  // the one spawned first.
  struct Case {
    float first;
    float second;
    int marked;  // 0 none, 1 the first listed, 2 the second
  } cases[] = {{4.9f, 4.9f, 1}, {4.9f, 4.0f, 2}, {5.0f, 5.0f, 0}, {6.0f, 4.99f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
    Restart();
    SelvaneAnim* hero = UserHero(0);
    ASSERT_NE(hero, nullptr);
    PlayerAnim* a = SpawnComputer(kTestHero, -c.first);
    PlayerAnim* b = SpawnComputer(kTestHero, c.second);
    hero->Skill4();
    EXPECT_EQ(a->selvaneImprint != nullptr, c.marked == 1);
    EXPECT_EQ(b->selvaneImprint != nullptr, c.marked == 2);
    // An active button means the skill is ready, so a cast that finds nobody must leave it active.
    EXPECT_EQ(cg->skillButtons[4]->gameObject()->activeSelf(), c.marked == 0) << "no mark, no cooldown";
  }
}

TEST_F(SelvaneMarksTest, TheComputersImprintMarksTheUsersHeroFromAnyDistanceWhileItLives) {
  // The two stand 14 apart, far past the limit of five that binds the user's cast.
  PlayerAnim* user = SpawnUser(kTestHero, 7);
  auto* hero = dynamic_cast<SelvaneAnim*>(SpawnComputer(kSelvane, -7));
  ASSERT_NE(hero, nullptr);
  Unlock(hero);
  hero->Skill4();
  ASSERT_NE(user->selvaneImprint, nullptr);
  EXPECT_FALSE(hero->hasSkill4);
  // Being a child of the hero's transform, the imprint follows wherever the hero goes.
  EXPECT_EQ(user->selvaneImprint->transform().parent(), &user->transform());
  // A fallen user's hero is marked no more.
  user->selvaneImprint->OnDespawn();
  user->isDie = true;
  // The skill is made ready again by hand, so that the death alone can be the reason the second
  // cast marks nobody.
  hero->hasSkill4 = true;
  hero->Skill4();
  EXPECT_EQ(user->selvaneImprint, nullptr);
  // A cast without a target does not spend the skill.
  EXPECT_TRUE(hero->hasSkill4);
}

TEST_F(SelvaneMarksTest, TheImprintIsDrawnLargerOnAHeroThatFacesRight) {
  struct Case {
    bool facesRight;
    float scale;  // the imprint's own, on the hero it marks
  } cases[] = {{true, 1.4f}, {false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facesRight ? "facing right" : "facing left");
    Restart();
    // In a campaign match, her skill 4 on the computer Selvane in front of her.
    SelvaneAnim* hero = nullptr;
    SelvaneAnim* rival = nullptr;
    ASSERT_NO_FATAL_FAILURE(CampaignDuel(hero, rival, 1.2f));
    Still(rival);
    Unlock(rival);
    Unlock(hero);
    // The second argument of Face means left, hence the negation.
    Face(rival, !c.facesRight);
    Step();
    hero->Skill4();
    SelvaneImprint* imprint = rival->selvaneImprint;
    ASSERT_NE(imprint, nullptr);
    EXPECT_FLOAT_EQ(imprint->transform().localScale.x, c.scale);
    EXPECT_FLOAT_EQ(imprint->transform().localScale.y, c.scale);
    // Three marks lit, as the player sees them.
    rival->rateDodge = -1;
    // Behind, front, behind lights two right marks and one left, one short of the four that would
    // replace the imprint with a zone.
    for (bool behind : {true, false, true}) HitFrom(*hero, *rival, behind);
    // HitFrom turned the rival left, so the facing under test is restored before the picture.
    Face(rival, !c.facesRight);
    Step();
    ASSERT_EQ(imprint->leftLit() + imprint->rightLit(), 3);
    Shot(c.facesRight ? "selvane_imprint_facing_right" : "selvane_imprint_facing_left");
  }
}

TEST_F(SelvaneMarksTest, HitsLightMarksBySideAndTheFourthOpensTheZoneWhereTheMarkedHeroStands) {
  // Hits from behind light the right side and hits from the front the left, two marks a side at
  // most. Four from behind therefore stop at 0 and 2 with no zone, while two of each, in either
  // order listed, fill all four.
  struct Case {
    std::vector<bool> behind;  // her hits in order
    int left;
    int right;
    bool zone;
  } cases[] = {
      {{true, true, true, true}, 0, 2, false},
      {{true, false, true, false}, 0, 0, true},
      {{false, false, false}, 2, 0, false},
      {{false, true, true, false}, 0, 0, true},
  };
  for (const Case& c : cases) {
    Restart();
    SelvaneAnim* hero = nullptr;
    PlayerAnim* victim = nullptr;
    SelvaneImprint* imprint = nullptr;
    ASSERT_NO_FATAL_FAILURE(Mark(hero, victim, imprint));
    for (bool b : c.behind) HitFrom(*hero, *victim, b);
    SelvaneSkill4Anim* zone = Zone();
    EXPECT_EQ(zone != nullptr, c.zone);
    // Once the zone opens the imprint has left the victim, so the mark counts are read only in the
    // other branch.
    if (c.zone) {
      EXPECT_EQ(victim->selvaneImprint, nullptr);
      EXPECT_EQ(zone->gameObject()->tag, "SelvaneSkill4Player") << "the user's side heals";
      EXPECT_NEAR(zone->transform().position().x, -1.2f, 1e-4);
    } else {
      EXPECT_EQ(imprint->leftLit(), c.left);
      EXPECT_EQ(imprint->rightLit(), c.right);
    }
  }
}

TEST_F(SelvaneMarksTest, ADodgedHitOrAnotherHerosHitLightsNothing) {
  SelvaneAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  PlayerAnim* victim = SpawnComputer(kTestHero, -1.2f);
  hero->Skill4();
  SelvaneImprint* imprint = victim->selvaneImprint;
  ASSERT_NE(imprint, nullptr);
  // A rate of 2 makes the dodge certain, as -1 rules it out. The next two hits are taken at -1, so
  // they do land and still light nothing.
  victim->rateDodge = 2;
  HitFrom(*hero, *victim, true);
  victim->rateDodge = -1;
  PlayerAnim* other = SpawnComputer(kTestHero, 3);
  victim->ReceiveDamage(1, Effect::None, 0, 0, {}, false, false, other);
  victim->ReceiveDamage(1, Effect::None, 0, 0, {}, false, false, nullptr);
  EXPECT_EQ(imprint->leftLit() + imprint->rightLit(), 0);
}

TEST_F(SelvaneMarksTest, TheZoneHealsItsSideEveryHalfSecondUpToFullAndDropsTheFallen) {
  // The user's hero stands inside the zone on the wrong side, and the computer Selvane is on the
  // right side but 4 away. Neither may be listed.
  PlayerAnim* user = SpawnUser(kTestHero, 0);
  auto* selvane = dynamic_cast<SelvaneAnim*>(SpawnComputer(kSelvane, 4));
  PlayerAnim* ally = SpawnComputer(kTestHero, 0.3f);
  PlayerAnim* fallen = SpawnComputer(kTestHero, -0.3f);
  ASSERT_NE(selvane, nullptr);
  ally->maxHP = fallen->maxHP = 1000;
  ally->hp = 500;
  fallen->hp = 500;
  user->hp = 10;
  const engine::Template* prefab = engine::TemplateLibrary::Get("selvane_zone");
  auto* zone = SkillPool::pool->SpawnAs<SelvaneSkill4Anim>(*prefab);
  ASSERT_NE(zone, nullptr);
  // The tag decides which side is healed, so it is set before OnSpawn starts the zone.
  zone->gameObject()->tag = "SelvaneSkill4Enemy";
  zone->OnSpawn({0, kGround, 0});
  EXPECT_EQ(ally->hp, 500) << "nobody listed before the contacts";
  Step(2);
  EXPECT_EQ(zone->inside.size(), 2u) << "the computer side only";
  // He falls after being listed, so the heal itself has to pass him over; his hp stays at 500.
  fallen->isDie = true;
  // At 60 frames a second the half-second heal is due within 30 frames; 40 leaves some slack but
  // no room for a second one.
  StepUntil([&] { return ally->hp > 500; }, 40);
  EXPECT_EQ(ally->hp, 530);
  EXPECT_EQ(fallen->hp, 500);
  EXPECT_EQ(user->hp, 10);
  // A full heal of 30 would give 1025, so this one must stop at maxHP.
  ally->hp = 995;
  StepUntil([&] { return ally->hp != 995; }, 40);
  EXPECT_EQ(ally->hp, 1000);
  StepUntil([&] { return !zone->gameObject()->activeSelf(); }, 300);
  EXPECT_FALSE(zone->gameObject()->activeSelf());
}

TEST_F(SelvaneMarksTest, AnImprintEndsAfterItsLifetimeAndLeavesANewerOneInPlace) {
  SelvaneAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  PlayerAnim* victim = SpawnComputer(kTestHero, -1.2f);
  const engine::Template* prefab = engine::TemplateLibrary::Get("selvane_imprint");
  auto* older = SkillPool::pool->SpawnAs<SelvaneImprint>(*prefab, &victim->transform());
  older->OnSpawn(*victim);
  // One second between the two spawns leaves the newer imprint about a second to live when the
  // older one ends.
  Step(60);
  auto* newer = SkillPool::pool->SpawnAs<SelvaneImprint>(*prefab, &victim->transform());
  newer->OnSpawn(*victim);
  // The older one's 11 s run out first.
  StepUntil([&] { return !older->gameObject()->activeSelf(); }, 11 * 60 + 5);
  EXPECT_FALSE(older->gameObject()->activeSelf());
  // The older imprint's end must not clear the hero's pointer, which by then belongs to the newer
  // one.
  EXPECT_EQ(victim->selvaneImprint, newer);
  // A reused imprint starts at its own size, whatever the last hero's facing made of it.
  newer->transform().localScale = {3, 3, 3};
  newer->OnDespawn();
  auto* reused = SkillPool::pool->SpawnAs<SelvaneImprint>(*prefab, &victim->transform());
  // Facing left brings no enlargement, so the size must equal the imprint's own scale and nothing
  // of the 3 set above.
  Face(victim, true);
  reused->OnSpawn(*victim);
  EXPECT_FLOAT_EQ(reused->transform().localScale.x, reused->scale);
}

TEST_F(SelvaneMarksTest, TheMarkedHerosDeathTakesTheImprintAndOpensNothing) {
  SelvaneAnim* hero = nullptr;
  PlayerAnim* victim = nullptr;
  SelvaneImprint* imprint = nullptr;
  ASSERT_NO_FATAL_FAILURE(Mark(hero, victim, imprint));
  HitFrom(*hero, *victim, true);
  // With 1 hp left, the hit of 50 is both a marking hit and the killing one; the death has to win.
  victim->hp = 1;
  HitFrom(*hero, *victim, true, 50);
  EXPECT_TRUE(victim->isDie);
  EXPECT_FALSE(imprint->gameObject()->activeSelf());
  EXPECT_EQ(Zone(), nullptr);
}
