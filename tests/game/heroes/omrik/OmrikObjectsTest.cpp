// The gunner's pooled objects on their shipped templates: how far a shot flies, the grenade's
// bounces and blasts, the aimed shot's speed bonus, a trap's arming and trigger, and the shells'
// flights and blasts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "tests/game/heroes/omrik/OmrikFixture.hpp"

using namespace game;

class OmrikObjectsTest : public gametest::OmrikFixture {};

TEST_F(OmrikObjectsTest, AShotEndsInTheFirstFrameItIsBeyondHisRange) {
  OmrikAnim* hero = UserOmrik();
  ASSERT_NE(hero, nullptr);
  hero->range = 6;
  auto* bullet = SpawnObject<OmrikNormalBullet>("omrik_bullet");
  ASSERT_NE(bullet, nullptr);
  bullet->OnSpawn(*hero, {0, 5, 0}, false);  // high above the field, so it hits nothing
  EXPECT_FLOAT_EQ(bullet->transform().localScale.x, 0.28f);
  std::vector<float> xs;
  for (int f = 0; f < 120 && bullet->gameObject()->activeSelf(); ++f) {
    xs.push_back(bullet->transform().position().x);
    Step();
  }
  ASSERT_FALSE(bullet->gameObject()->activeSelf());
  ASSERT_GE(xs.size(), 2u);
  // The last frame it was seen it had just passed 6, and it went no farther.
  EXPECT_GT(bullet->transform().position().x, 6.0f);
  EXPECT_LE(xs[xs.size() - 2], 6.0f);
}

TEST_F(OmrikObjectsTest, TheGrenadeBlastsAtEachLandingAndOnceMoreAtTheThird) {
  OmrikAnim* hero = UserOmrik(0, 40);
  ASSERT_NE(hero, nullptr);
  Face(hero, false);
  Step();
  const float ground = hero->transform().position().y;
  hero->Skill1();
  std::vector<OmrikBulletSkill1*> blasts;
  std::vector<engine::Vector3> at;
  std::vector<int> damages;
  bool thrown = false;
  for (int f = 0; f < 400; ++f) {
    Step();
    const auto grenades = Active<OmrikSkill1>();
    thrown = thrown || !grenades.empty();
    // A pooled blast may come back for a later index: each index is a blast of its own.
    for (OmrikBulletSkill1* b : Active<OmrikBulletSkill1>()) {
      if (b->index != static_cast<int>(blasts.size())) continue;
      blasts.push_back(b);
      at.push_back(b->transform().position());
      damages.push_back(b->weapon->damage);
    }
    if (thrown && grenades.empty()) break;
  }
  ASSERT_TRUE(thrown);
  EXPECT_TRUE(Active<OmrikSkill1>().empty()) << "back in its pool";
  ASSERT_EQ(blasts.size(), 4u);
  const float share = blasts[0]->damageIncrease;
  for (std::size_t k = 0; k < blasts.size(); ++k) {
    SCOPED_TRACE(k);
    const int index = static_cast<int>(k);
    EXPECT_EQ(damages[k], hero->CountDamageSkill(0) + engine::Round(share * static_cast<float>(index * 40)));
    EXPECT_LE(at[k].y, ground + 1e-4f) << "a blast comes at a landing on the line of his feet";
    EXPECT_EQ(blasts[k]->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
    if (k > 0 && k < 3) {
      EXPECT_GT(at[k].x, at[k - 1].x + 0.3f) << "it bounced on";
    }
  }
  EXPECT_FLOAT_EQ(at[3].x, at[2].x) << "the last blast is where the third landing was";
}

TEST_F(OmrikObjectsTest, GrenadeBlastsGrowWithTheirIndex) {
  // With the skill's own share 30, damage 40 and a share of 0.25 a blast: 30, 40, 50 and 60.
  OmrikAnim* hero = UserOmrik(0, 40);
  ASSERT_NE(hero, nullptr);
  const int base = hero->CountDamageSkill(0);
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    auto* blast = SpawnObject<OmrikBulletSkill1>("omrik_grenade_blast");
    ASSERT_NE(blast, nullptr);
    blast->damageIncrease = 0.25f;
    blast->OnSpawn(*hero, {0, 5, 0}, index);
    EXPECT_EQ(blast->weapon->damage - base, 10 * index);
    blast->OnDespawn();
  }
}

TEST_F(OmrikObjectsTest, TheAimedShotsBonusRunsOnItsOwnerAndEndsWhole) {
  OmrikAnim* hero = UserOmrik(0);
  ASSERT_NE(hero, nullptr);
  Face(hero, false);
  PlayerAnim* far = SpawnComputer(kOmrik, 3.0f);
  PlayerAnim* near = SpawnComputer(kOmrik, 6.0f);
  ASSERT_NE(far, nullptr);
  ASSERT_NE(near, nullptr);
  Place(far, 3.0f, kGround + 2 * EntityAnim::kLaneHeight);  // two lanes up: no bonus
  Step();
  const float speed = hero->speed;
  const float walk = hero->moveSpeed;
  auto* shot = SpawnObject<OmrikSkill2Bullet>("omrik_aimed_shot");
  ASSERT_NE(shot, nullptr);
  shot->addedSpeed = true;  // left over from an earlier life
  shot->OnSpawn(*hero, hero->transform().position() + engine::Vector3{2.2f, 1, 0}, false);
  EXPECT_FALSE(shot->addedSpeed) << "every shot starts without a bonus";
  ASSERT_GT(StepUntil([&] { return shot->transform().position().x > 3.6f; }, 60), 0);
  EXPECT_FLOAT_EQ(hero->speed, speed) << "the hero two lanes away does not count";
  EXPECT_FALSE(shot->addedSpeed);
  ASSERT_GT(StepUntil([&] { return shot->addedSpeed; }, 60), 0);
  EXPECT_FLOAT_EQ(hero->speed, speed * 1.15f);
  EXPECT_FLOAT_EQ(hero->moveSpeed, walk * 1.15f);
  shot->OnDespawn();
  Step(50);  // past 0.75 s
  EXPECT_FLOAT_EQ(hero->speed, speed) << "the owner gets back exactly what was added";
  EXPECT_FLOAT_EQ(hero->moveSpeed, walk);
}

// A trap, where an opponent stands while it slides out and arms.
struct TrapCase {
  const char* who;     // "opponent", "own side", "two lanes away"
  bool explodes;
};

TEST_F(OmrikObjectsTest, AnArmedTrapGoesOffAtAnOpponentWithinOneLane) {
  const TrapCase cases[] = {{"opponent", true}, {"own side", false}, {"two lanes away", false}};
  for (const TrapCase& c : cases) {
    const std::string who = c.who;
    SCOPED_TRACE(who);
    Restart();
    OmrikAnim* hero = UserOmrik(-4);
    ASSERT_NE(hero, nullptr);
    Face(hero, false);
    PlayerAnim* target = who == "own side" ? static_cast<PlayerAnim*>(hero) : SpawnComputer(kOmrik, -2.8f);
    ASSERT_NE(target, nullptr);
    if (who == "two lanes away") Place(target, -2.8f, kGround + 2 * EntityAnim::kLaneHeight);
    Step();
    auto* trap = SpawnObject<OmrikTrap>("omrik_trap");
    ASSERT_NE(trap, nullptr);
    trap->transform().SetPosition(hero->transform().position());
    trap->moveLeft = false;
    trap->OnSpawn(*hero);
    if (who == "own side") Place(hero, -2.8f);  // he walks onto his own trap
    const int hp = target->hp;
    // Sliding: the target stands on its path, and nothing happens.
    Step(15);
    EXPECT_FALSE(trap->Exploding());
    EXPECT_GT(trap->transform().position().x, -4 + 0.9f);
    // Armed after its 40 steps: the trigger comes on over the target.
    Step(30);
    EXPECT_EQ(trap->Exploding(), c.explodes);
    Step(90);
    if (c.explodes) {
      EXPECT_FALSE(trap->gameObject()->activeSelf()) << "its three stages are over";
      EXPECT_EQ(hp - target->hp, hero->CountDamageSkill(2));
    } else {
      EXPECT_TRUE(trap->gameObject()->activeSelf());
      EXPECT_EQ(target->hp, hp);
    }
  }
}

TEST_F(OmrikObjectsTest, ATrapThatTimesOutMidExplosionIsGoneWithoutItsBlast) {
  OmrikAnim* hero = UserOmrik(-4);
  PlayerAnim* target = SpawnComputer(kOmrik, -4);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(target, nullptr);
  auto* trap = SpawnObject<OmrikTrap>("omrik_trap");
  ASSERT_NE(trap, nullptr);
  trap->timeDespawn = 0.1f;  // read when the trap starts
  trap->transform().SetPosition({-4, kGround, 0});
  trap->OnSpawn(*hero);
  hero->traps.push_back({trap, trap->life});
  trap->OnExplosive();
  const int hp = target->hp;
  Step(12);
  EXPECT_FALSE(trap->gameObject()->activeSelf());
  Step(60);
  EXPECT_EQ(target->hp, hp);
  EXPECT_TRUE(Active<OmrikSkill3Exp>().empty());
  EXPECT_TRUE(hero->traps.empty()) << "its entry left his list";
}

// A shell's flight: where it starts against its target, and whether it ends at once.
struct ShellCase {
  engine::Vector3 start;
  engine::Vector3 target;
  int maxFrames;
};

TEST_F(OmrikObjectsTest, AShellEndsWhereItReachesOrPassesItsTarget) {
  const ShellCase cases[] = {
      {{0, 4, 0}, {4, 0, 0}, 60},   // falls to the target's height
      {{0, 0, 0}, {4, 0.5f, 0}, 60},  // rises: ends when it has come along to the target
      {{0, 0, 0}, {4, 0, 0}, 60},   // level
      {{0, -0.2f, 0}, {-1, 0, 0}, 1},  // already past its target along its flight
  };
  for (const ShellCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.y << " to " << c.target.y);
    Restart();
    OmrikAnim* hero = UserOmrik();
    ASSERT_NE(hero, nullptr);
    hero->skill4Pos->SetPosition(c.start);
    hero->skill4Target->SetPosition(c.target.x > c.start.x ? c.target : engine::Vector3{4, 0, 0});
    auto* shell = SpawnObject<OmrikSkill4Bullet>("omrik_shell");
    ASSERT_NE(shell, nullptr);
    shell->OnSpawn(*hero, c.start);
    if (c.target.x < c.start.x) shell->posExplo = c.target;
    const int frames = StepUntil([&] { return !shell->gameObject()->activeSelf(); }, 120);
    ASSERT_GT(frames, 0) << "it ends";
    EXPECT_LE(frames, c.maxFrames);
    const auto blasts = Active<OmrikSkill4Exp>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]->transform().position().y, shell->posExplo.y, 1e-4f);
  }
}

TEST_F(OmrikObjectsTest, TheLastShellsBlastHitsHalfAgainAsHard) {
  for (bool last : {false, true}) {
    SCOPED_TRACE(last ? "last shell" : "other shell");
    Restart();
    OmrikAnim* hero = UserOmrik(-4);
    PlayerAnim* target = SpawnComputer(kOmrik, 2);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(target, nullptr);
    Step();
    const int hp = target->hp;
    auto* blast = SpawnObject<OmrikSkill4Exp>("omrik_shell_blast");
    ASSERT_NE(blast, nullptr);
    blast->OnSpawn(*hero, {2, kGround, 0}, last);
    Step(3);
    const int amount = hero->CountDamageSkill(3);
    EXPECT_EQ(hp - target->hp, last ? engine::Round(static_cast<float>(amount) * 1.5f) : amount);
    ASSERT_GT(StepUntil([&] { return !blast->gameObject()->activeSelf(); }, 120), 0) << "gone after its particles";
  }
}
