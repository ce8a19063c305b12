// Weapons and hit detection: the lane window, the side filter, the area weapon's list of targets
// (walked as a copy) and the projectile weapon's single contact.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/combat/IEntity.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/pool/PoolPrefab.hpp"
#include "tests/game/combat/damage/CombatFixture.hpp"

using namespace game;
using gametest::FakeAttacker;
using gametest::TestHeroAnim;

namespace {

// A projectile or skill object that counts its ends.
class TestOwner final : public PoolPrefab {
 public:
  // The bullet tests read this count to see whether a contact ended the projectile's owner.
  int despawns = 0;
  void OnDespawn() override { ++despawns; }
};

// A damage receiver that is not a hero: it counts its hits and may change the weapon hitting it.
class TestTarget final : public PoolPrefab, public IEntity {
 public:
  int hits = 0;
  int lastDamage = 0;
  // When set, each hit empties that weapon's list while its DealDamage may still be walking it.
  MeleeWeapon* clearOnHit = nullptr;
  // When set, each hit switches this object off, so a target later in the same walk can vanish
  // before its turn.
  engine::GameObject* hideOnHit = nullptr;
  // When set, the first hit calls DealDamage(1) on that weapon from inside its running deal.
  MeleeWeapon* dealAgainOnFirstHit = nullptr;
  void ReceiveDamage(int _damage, Effect, float, float, engine::Vector3, bool, bool, PlayerAnim*) override {
    ++hits;
    lastDamage = _damage;
    // The counter has already gone up here, so the nested hit sees hits == 2 and does not deal
    // again. Without that order the two calls would recurse without end.
    if (dealAgainOnFirstHit != nullptr && hits == 1) dealAgainOnFirstHit->DealDamage(1);
    if (clearOnHit != nullptr) clearOnHit->enemys.clear();
    if (hideOnHit != nullptr) hideOnHit->SetActive(false);
  }
};

}  // namespace

// Scenes are built by hand: MakeWeapon and MakeTarget place colliders, Step() lets physics report
// the contacts, and only then are lists, hits and health checked. An area weapon also needs
// DealDamage after the step, while a projectile deals its damage during the step itself.
class WeaponTest : public gametest::CombatFixture {
 protected:
  // Lane and numberLane are set before the first Step(), because contacts are filtered by the lane
  // window as they come in. A caller that changes them later would not re-filter what is already
  // listed.
  template <class W>
  W* MakeWeapon(int layer, int lane, int numberLane, engine::Vector3 at, engine::Vector2 size = {2, 3}) {
    engine::GameObject* object = engine::GameObject::Create("Weapon");
    object->layer = layer;
    object->transform().SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->size = size;
    auto* weapon = object->AddComponent<W>();
    weapon->lane = lane;
    weapon->numberLane = numberLane;
    return weapon;
  }

  // A target object standing on a lane: the receiver on the root, the tagged collider `depth`
  // levels below it.
  TestTarget* MakeTarget(const std::string& tag, int lane, float x, int depth = 1) {
    engine::GameObject* root = engine::GameObject::Create("Target");
    root->transform().SetPosition({x, LaneY(lane), 0});
    auto* target = root->AddComponent<TestTarget>();
    // Position and lane number are separate: the root is placed at LaneY(lane), but the weapon's
    // window compares this number. Tests can therefore put a collider inside the box and still
    // have it refused.
    target->lane = lane;
    engine::Transform* parent = &root->transform();
    // With depth 2 both children carry the tag, but only the deepest gets the collider, so the
    // collider's parent is then a plain object and not the receiver. Depth 0 would leave the
    // collider on an untagged root.
    for (int i = 0; i < depth; ++i) {
      engine::GameObject* child = engine::GameObject::Create("Hurtbox", parent);
      child->tag = tag;
      parent = &child->transform();
    }
    parent->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    return target;
  }

  // Lane 3 at x = 0, the centre of the area weapons here. Targets at x = 0, 0.2 or 0.3 lie within
  // the default box of size 2 by 3.
  [[nodiscard]] engine::Vector3 Middle() const { return {0, LaneY(3), 0}; }
};

// The reach each way is numberLane / 2 in whole numbers: 3 gives 1, so lanes 2 to 4, the same as 2
// does, while 0 and 1 both leave just the weapon's own lane.
TEST_F(WeaponTest, TheLaneWindowReachesHalfItsWidthEachWay) {
  struct Case {
    int numberLane;
    std::vector<int> accepted;
  } cases[] = {{2, {2, 3, 4}}, {1, {3}}, {3, {2, 3, 4}}, {0, {3}}, {4, {1, 2, 3, 4, 5}}};
  // No game object and no physics are involved: the window is worked out from lane and numberLane
  // alone.
  MeleeWeapon weapon;
  weapon.lane = 3;
  for (const Case& c : cases) {
    weapon.numberLane = c.numberLane;
    // Runs past both ends of the widest window (1 to 5), so a window that is too wide fails as
    // surely as one that is too narrow.
    for (int t = -1; t <= 7; ++t) {
      const bool expected = std::find(c.accepted.begin(), c.accepted.end(), t) != c.accepted.end();
      EXPECT_EQ(weapon.InLaneWindow(t), expected) << "numberLane " << c.numberLane << ", lane " << t;
    }
  }
}

TEST_F(WeaponTest, AnAreaWeaponHitsEveryTargetInsideItsLaneWindow) {
  for (int numberLane : {2, 1}) {
    SCOPED_TRACE(numberLane);
    std::vector<TestHeroAnim*> targets;
    for (int lane = 1; lane <= 5; ++lane) targets.push_back(SpawnEnemy(0, lane, 100));
    auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, numberLane, Middle());
    // The contacts are gathered in this step. DealDamage before it would find an empty list and
    // hit nobody.
    Step();
    weapon->DealDamage(10);
    for (TestHeroAnim* t : targets) {
      // Written out by hand rather than through InLaneWindow, so that a mistake in that method
      // cannot hide itself here.
      const bool inside = numberLane == 2 ? (t->lane >= 2 && t->lane <= 4) : t->lane == 3;
      EXPECT_EQ(t->hp, inside ? 90 : 100) << "lane " << t->lane;
      EnemyPool::pool->Despawn(t);
    }
    // The field is cleared before the second pass; a weapon or enemy left over would add contacts
    // to the next width's result.
    engine::GameObject::Destroy(weapon->gameObject());
    Step();
  }
}

// Layer 8 hits colliders tagged "Enemy" and layer 9 those tagged "Player". On layer 0 the two
// kinds differ: the area weapon hits nobody, while the projectile hits the "Player" side.
TEST_F(WeaponTest, TheSideFilterGoesByTheWeaponsLayerAndTheCollidersTag) {
  struct Case {
    int layer;
    bool melee;
    bool hitsUser, hitsEnemy;
  } cases[] = {{8, true, false, true},  {9, true, true, false},  {0, true, false, false},
               {8, false, false, true}, {9, false, true, false}, {0, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layer " << c.layer << (c.melee ? " area" : " projectile"));
    // Both targets stand in the weapon's lane and inside its box, so only the layer and the tag
    // can decide who is hit.
    TestTarget* user = MakeTarget("Player", 3, -0.3f);
    TestTarget* enemy = MakeTarget("Enemy", 3, 0.3f);
    Weapon* weapon = c.melee ? static_cast<Weapon*>(MakeWeapon<MeleeWeapon>(c.layer, 3, 1, Middle()))
                             : static_cast<Weapon*>(MakeWeapon<RangeWeapon>(c.layer, 3, 1, Middle()));
    Step();
    // A projectile has already dealt its damage on contact during the step above; calling
    // DealDamage for it as well would blur what the contact alone does.
    if (c.melee) weapon->DealDamage(5);
    EXPECT_EQ(user->hits, c.hitsUser ? 1 : 0);
    EXPECT_EQ(enemy->hits, c.hitsEnemy ? 1 : 0);
    engine::GameObject::Destroy(weapon->gameObject());
    engine::GameObject::Destroy(user->gameObject());
    engine::GameObject::Destroy(enemy->gameObject());
    Step();
  }
}

// The game's layers: a weapon never pairs with a weapon nor with its own side's hurtboxes (no
// trigger takes a collider on a weapon layer or of its own side), and meets its foes' hurtboxes;
// an own-side trigger (a returning blade, a knife on the ground, a healing zone) meets only its
// own side's hurtboxes. A weapon and a hurtbox still hit.
TEST_F(WeaponTest, WeaponLayersMeetOnlyTheHurtboxesTheirHandlersTake) {
  struct Case {
    int a, b;
    bool meet;
  } cases[] = {{8, 8, false},   {9, 9, false},   {8, 9, false},   {8, 11, true},   {9, 10, true},
               {8, 10, false},  {9, 11, false},  {10, 11, true},  {0, 8, true},    {0, 9, true},
               {12, 10, true},  {13, 11, true},  {12, 11, false}, {13, 10, false}, {12, 8, false},
               {12, 9, false},  {13, 8, false},  {13, 9, false},  {12, 0, false},  {13, 13, false},
               {12, 13, false}, {12, 12, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(!engine::Physics2D::GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << " and " << c.b;
  }
  EXPECT_EQ(Weapon::OwnSideLayer(true), Weapon::kPlayerOwnSideLayer);
  EXPECT_EQ(Weapon::OwnSideLayer(false), Weapon::kEnemyOwnSideLayer);
  TestTarget* enemy = MakeTarget("Enemy", 3, 0.3f);
  // MakeTarget sets a tag but no layer, and the collision table works on layers, so the hurtbox
  // child gets the enemy layer here.
  enemy->gameObject()->transform().GetChild(0)->gameObject()->layer = Weapon::kEnemyLayer;
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  auto* other = MakeWeapon<MeleeWeapon>(Weapon::kEnemyWeaponLayer, 3, 1, Middle());
  Step();
  // Both weapons overlap each other and the hurtbox. The player's lists exactly one entry, the
  // hurtbox, and the enemy's lists none, so neither took the other weapon.
  EXPECT_EQ(weapon->enemys.size(), 1u);
  EXPECT_TRUE(other->enemys.empty());
  weapon->DealDamage(5);
  EXPECT_EQ(enemy->hits, 1);
}

// The list holds the transform of the collider that was touched, not of the hero, so DealDamage
// has to look above that entry for the receiver.
TEST_F(WeaponTest, AHurtboxOnAChildIsFoundThroughItsParent) {
  TestHeroAnim* hero = SpawnEnemy(0, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  ASSERT_EQ(weapon->enemys.size(), 1u);
  EXPECT_EQ(weapon->enemys[0], &hero->body->transform()) << "the entry is the hurtbox collider's";
  weapon->DealDamage(7);
  EXPECT_EQ(hero->hp, 93) << "the hit reaches the hero above it";
}

// Two objects tagged "Enemy" overlap the weapon. The first has no component with a lane; the
// second has lane 3, which fits the window, but nothing that receives damage. Neither may enter
// the list.
TEST_F(WeaponTest, CollidersWithoutALaneOrAReceiverAreIgnored) {
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  loose->tag = "Enemy";
  loose->transform().SetPosition(Middle());
  loose->AddComponent<engine::BoxCollider2D>();
  engine::GameObject* laneOnly = engine::GameObject::Create("LaneOnly");
  laneOnly->transform().SetPosition(Middle());
  // TestOwner carries a lane through PoolPrefab but is no IEntity, which makes it the case with a
  // lane and no receiver.
  laneOnly->AddComponent<TestOwner>()->lane = 3;
  engine::GameObject* box = engine::GameObject::Create("Box", &laneOnly->transform());
  box->tag = "Enemy";
  box->AddComponent<engine::BoxCollider2D>();
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  EXPECT_TRUE(weapon->enemys.empty());
}

TEST_F(WeaponTest, AnAreaWeaponKeepsHittingATargetThatChangedLaneInsideIt) {
  TestHeroAnim* hero = SpawnEnemy(0, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  // Only the lane number changes; the collider stays inside the box. Lane 0 is outside the window
  // of lane 3, and the hit still lands because the window is checked on entry and not again by
  // DealDamage.
  hero->lane = 0;
  weapon->DealDamage(10);
  EXPECT_EQ(hero->hp, 90);
}

TEST_F(WeaponTest, AHiddenHurtboxIsSkippedAndLeavesTheListAtTheNextStep) {
  TestHeroAnim* hidden = SpawnEnemy(0, 3, 100);
  TestHeroAnim* shown = SpawnEnemy(0.2f, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  ASSERT_EQ(weapon->enemys.size(), 2u);
  // The hurtbox goes off between steps, so its entry is still listed when DealDamage runs. The
  // deal itself must skip it, and the next step then drops the entry.
  hidden->body->SetActive(false);
  weapon->DealDamage(10);
  EXPECT_EQ(hidden->hp, 100);
  EXPECT_EQ(shown->hp, 90);
  Step();
  EXPECT_EQ(weapon->enemys.size(), 1u);
  // A hero killed inside is skipped from then on.
  Hit(*shown, 1000);
  Step();
  weapon->DealDamage(10);
  // 100 - 10 from the first deal, - 1000 from the kill, gives -910; the last deal of 10 must not
  // change it.
  EXPECT_EQ(shown->hp, -910);
  EXPECT_TRUE(weapon->enemys.empty());
}

// Entries are kept per collider and a deal does not merge those of one hero, so one call costs it
// 2 x 10 and leaves 80.
TEST_F(WeaponTest, TwoCollidersOfOneTargetAreTwoEntries) {
  TestHeroAnim* hero = SpawnEnemy(0, 3, 100);
  hero->body->AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  EXPECT_EQ(weapon->enemys.size(), 2u);
  weapon->DealDamage(10);
  EXPECT_EQ(hero->hp, 80);
}

TEST_F(WeaponTest, TheContactListIsWalkedAsACopy) {
  TestTarget* changer = MakeTarget("Enemy", 3, 0);
  TestHeroAnim* hero = SpawnEnemy(0.2f, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  ASSERT_EQ(weapon->enemys.size(), 2u);
  // The order matters: the target that changes the list must come first, or the hero would be hit
  // before anything had changed.
  ASSERT_EQ(weapon->enemys[0]->parent(), &changer->transform());
  // The first hit empties the list and hides the second target: the walk goes on safely and
  // skips what is no longer there.
  changer->clearOnHit = weapon;
  changer->hideOnHit = hero->body;
  weapon->DealDamage(10);
  EXPECT_EQ(changer->hits, 1);
  EXPECT_EQ(hero->hp, 100);
}

// The outer deal hits the first target, whose reaction runs a whole inner deal: the first target
// again (hits 2) and the hero for 1 (99). The outer walk then goes on to the hero for 10, leaving
// 89.
TEST_F(WeaponTest, ADealFromInsideADealWalksItsOwnCopy) {
  TestTarget* first = MakeTarget("Enemy", 3, 0);
  TestHeroAnim* hero = SpawnEnemy(0.2f, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  first->dealAgainOnFirstHit = weapon;
  weapon->DealDamage(10);
  EXPECT_EQ(first->hits, 2);
  EXPECT_EQ(hero->hp, 89) << "1 from the inner deal, 10 from the outer";
}

TEST_F(WeaponTest, AWeaponTakenOffTheFieldStartsOverEmpty) {
  TestHeroAnim* hero = SpawnEnemy(0, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  Step();
  ASSERT_EQ(weapon->enemys.size(), 1u);
  // The list must be empty at once, before any step. Otherwise a weapon switched off and on again
  // could still hold targets from its earlier use.
  weapon->gameObject()->SetActive(false);
  EXPECT_TRUE(weapon->enemys.empty());
  // A step passes while the weapon is off, and then it returns to the same place. The target,
  // which never moved, must be listed once, neither missing nor doubled.
  Step();
  weapon->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(weapon->enemys.size(), 1u) << "the target inside enters once again";
  weapon->DealDamage(10);
  EXPECT_EQ(hero->hp, 90);
}

TEST_F(WeaponTest, AreaHitsComeFromTheOwnerAndNameTheAttacker) {
  TestHeroAnim* hero = SpawnEnemy(0, 3, 100);
  auto* weapon = MakeWeapon<MeleeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle());
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<TestOwner>();
  // The owner stands at x = 5 while weapon and hero are both at 0, so a push to the left can only
  // be measured from the owner.
  owner->transform().SetPosition({5, LaneY(3), 0});
  weapon->owner = owner;
  weapon->efx = Effect::KnockBack;
  weapon->timeEfx = 1;
  FakeAttacker* merrith = Attacker("Merrith");
  // With this flag on the attacker, the hit raises the hero's imprint count, which shows that
  // weapon->player was handed on with the damage.
  merrith->merrith = true;
  weapon->player = merrith;
  Step();
  const float x = hero->transform().position().x;
  weapon->DealDamage(10);
  EXPECT_LT(hero->transform().position().x, x) << "pushed away from the owner on the right";
  EXPECT_EQ(hero->merrithImprintCount, 1) << "the attacker is the weapon's player";
}

TEST_F(WeaponTest, AProjectileHitsWhatItTouchesWithItsOwnDamage) {
  TestHeroAnim* hero = SpawnEnemy(0, 3, 100);
  auto* owner = engine::GameObject::Create("Bolt")->AddComponent<TestOwner>();
  // Starts at x = -3 with a box 0.3 wide, clear of the hero at 0, so the first step must leave its
  // health at 100.
  auto* weapon = MakeWeapon<RangeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, {-3, LaneY(3), 0}, {0.3f, 0.3f});
  weapon->transform().SetParent(&owner->transform());
  weapon->owner = owner;
  weapon->damage = 15;
  Step();
  EXPECT_EQ(hero->hp, 100);
  weapon->transform().SetPosition(Middle());
  // No DealDamage call: the contact found in this step takes the weapon's own damage, 100 - 15 =
  // 85.
  Step();
  EXPECT_EQ(hero->hp, 85);
  EXPECT_EQ(weapon->enemy, &hero->transform()) << "the hurtbox's parent";
  EXPECT_EQ(owner->despawns, 0) << "not a bullet";
}

TEST_F(WeaponTest, ABulletPassesATargetOutsideItsLaneAndEndsOnTheNext) {
  TestHeroAnim* far = SpawnEnemy(-1.5f, 5, 100);
  TestHeroAnim* near = SpawnEnemy(1.5f, 3, 100);
  auto* owner = engine::GameObject::Create("Bolt")->AddComponent<TestOwner>();
  // The bullet overlaps the enemy on lane 5, but its own lane is 3 with a width of 1. The touch is
  // outside the window, so it neither hurts the enemy nor uses up the bullet.
  auto* weapon = MakeWeapon<RangeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, {-1.5f, LaneY(5), 0}, {0.3f, 0.3f});
  weapon->owner = owner;
  weapon->damage = 15;
  weapon->isBullet = true;
  Step();
  EXPECT_EQ(far->hp, 100);
  EXPECT_EQ(owner->despawns, 0);
  weapon->transform().SetPosition({1.5f, LaneY(3), 0});
  Step();
  EXPECT_EQ(near->hp, 85);
  EXPECT_EQ(owner->despawns, 1);
}

TEST_F(WeaponTest, AProjectileDealsNothingWhenTheHurtboxsParentIsNoReceiver) {
  // With depth 2 the collider's parent is the upper "Hurtbox" child, and the receiver sits one
  // level above that. The projectile looks no further than the parent for a receiver, yet the
  // bullet is spent.
  TestTarget* deep = MakeTarget("Enemy", 3, 0, 2);
  auto* owner = engine::GameObject::Create("Bolt")->AddComponent<TestOwner>();
  auto* weapon = MakeWeapon<RangeWeapon>(Weapon::kPlayerWeaponLayer, 3, 1, Middle(), {0.3f, 0.3f});
  weapon->owner = owner;
  weapon->isBullet = true;
  Step();
  EXPECT_EQ(deep->hits, 0);
  EXPECT_EQ(owner->despawns, 1) << "the contact still counts as the bullet's hit";
}
