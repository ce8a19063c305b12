// The two objects items put on the user's hero: the Wardsoul guard that takes the next hit in the
// hero's place, and the Cinderplate aura that burns the computer heroes around it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/items/Cinderplate.hpp"
#include "game/combat/items/Wardsoul.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "tests/game/core/items/ItemFixture.hpp"

using namespace game;

namespace {

class ItemObjectsTest : public gametest::ItemFixture {
 protected:
  // The guard shown on the hero now, or null.
  [[nodiscard]] Wardsoul* Guard() const { return Hero().gameObject()->GetComponentInChildren<Wardsoul>(); }

  // Uses the Wardsoul and runs until its guard shows.
  Wardsoul& ShowGuard() {
    Equip(Item::Wardsoul, 1);
    PlayCampaign();
    cg->UseItem();
    Step(Frames(1.5f) - 1);
    EXPECT_EQ(Guard(), nullptr);
    Step();
    EXPECT_NE(cg->wardsoul, nullptr);
    return *cg->wardsoul;
  }

  // A computer hero's area weapon over the user's hero, in its lane.
  MeleeWeapon& EnemyBlade() {
    engine::GameObject* blade = engine::GameObject::Create("EnemyBlade");
    blade->layer = Weapon::kEnemyWeaponLayer;
    blade->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
    auto* weapon = blade->AddComponent<MeleeWeapon>();
    weapon->numberLane = 3;
    weapon->lane = Hero().lane;
    blade->transform().SetPosition(Hero().transform().position());
    return *weapon;
  }

  // Stands the hero at this lane of the battlefield, as walking there would.
  void Place(PlayerAnim& hero, int lane, float x) const {
    const float y = cg->leftDown.y + (static_cast<float>(lane) + 0.5f) * EntityAnim::kLaneHeight;
    hero.transform().SetPosition({x, y, 0});
    hero.lane = lane;
  }
};

// --- The guard -----------------------------------------------------------------------------------

TEST_F(ItemObjectsTest, AHitWithinTheWaitSpendsTheGuard) {
  Equip(Item::Wardsoul, 1);
  PlayCampaign();
  cg->UseItem();
  Step(Frames(1));
  Hero().ReceiveDamage(10, Effect::None, 0, 0, {}, false, false, nullptr);
  ASSERT_TRUE(Hero().isReceiveDamage);
  Step(Frames(1));
  EXPECT_EQ(Guard(), nullptr);
  EXPECT_EQ(cg->wardsoul, nullptr);
  EXPECT_TRUE(Hero().body->activeSelf());
}

TEST_F(ItemObjectsTest, TheGuardTakesOneHitInTheHerosPlace) {
  Wardsoul& guard = ShowGuard();
  PlayerAnim& hero = Hero();
  EXPECT_EQ(Guard(), &guard);
  EXPECT_EQ(guard.transform().parent(), &hero.transform());
  EXPECT_FLOAT_EQ(guard.transform().localPosition.y, 0.7f);
  EXPECT_EQ(guard.lane, hero.lane);
  EXPECT_FALSE(hero.body->activeSelf()) << "the guard is the one target on the user's side";

  MeleeWeapon& blade = EnemyBlade();
  Step();  // the contact
  ASSERT_EQ(blade.enemys.size(), 1u) << "the guard's hurtbox, taken as the user's side";
  const int hp = hero.hp;
  blade.DealDamage(0);
  EXPECT_FALSE(guard.gameObject()->activeSelf());
  EXPECT_EQ(cg->wardsoul, nullptr);
  EXPECT_TRUE(hero.body->activeSelf());
  EXPECT_EQ(hero.hp, hp);
  EXPECT_FALSE(hero.isReceiveDamage) << "the hit never reached the hero";

  // A skill hides the hurtbox again; the guard's timer, had it survived the hit, would show it.
  hero.body->SetActive(false);
  Step(Frames(Wardsoul::kLifeSeconds));
  EXPECT_FALSE(hero.body->activeSelf());
  EXPECT_FALSE(guard.gameObject()->activeSelf());
}

TEST_F(ItemObjectsTest, AGuardNobodyHitsEndsAfterSevenSeconds) {
  Wardsoul& guard = ShowGuard();
  Step(Frames(Wardsoul::kLifeSeconds) - 1);
  EXPECT_TRUE(guard.gameObject()->activeSelf());
  Step();
  EXPECT_FALSE(guard.gameObject()->activeSelf());
  EXPECT_EQ(cg->wardsoul, nullptr);
  EXPECT_TRUE(Hero().body->activeSelf());
}

// --- The aura ------------------------------------------------------------------------------------

TEST_F(ItemObjectsTest, TheAuraBurnsWhatStandsInItAndInItsLaneFiveTimes) {
  Equip(Item::Cinderplate, 1);
  PlayCampaign(4, {{2, 2, 1, 1}});  // a boss level: two computer heroes at once
  ASSERT_EQ(cg->activeEnemys.size(), 2u);
  PlayerAnim& hero = Hero();
  const float x = hero.transform().position().x;
  PlayerAnim& stays = *cg->activeEnemys[0];
  PlayerAnim& walks = *cg->activeEnemys[1];
  for (PlayerAnim* enemy : {&stays, &walks}) {
    enemy->hp = enemy->maxHP = 480;
    Place(*enemy, hero.lane, x + 0.4f);
  }
  cg->UseItem();
  // Each burn takes 2 % of the victim's own maximum: round(9.6) = 10.
  EXPECT_EQ(stays.hp, 470) << "the first burn comes at once";
  EXPECT_EQ(walks.hp, 470);
  Place(walks, hero.lane + 3, x + 0.4f);  // still inside the ring, three lanes off
  Step(Frames(1));
  EXPECT_EQ(stays.hp, 460);
  EXPECT_EQ(walks.hp, 470);
  Place(walks, hero.lane, x + 6);  // back in the lane, out of the ring
  Step(Frames(1));
  EXPECT_EQ(stays.hp, 450);
  EXPECT_EQ(walks.hp, 470);
  Step(Frames(2));
  EXPECT_EQ(stays.hp, 430);
  ASSERT_NE(hero.gameObject()->GetComponentInChildren<Cinderplate>(), nullptr);
  Step(Frames(1));
  EXPECT_EQ(stays.hp, 430) << "five burns in all";
  EXPECT_EQ(hero.gameObject()->GetComponentInChildren<Cinderplate>(), nullptr) << "the aura leaves after 5 s";
}

}  // namespace
