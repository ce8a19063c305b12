// The dual-gun hero's pooled shots on their shipped templates: how far each flies, whom the blast
// shot blasts on (any opposing hero it touches) and whom its area hurts (its lane window), that it
// blasts once, and when its area turns harmful.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "tests/game/heroes/corvel/CorvelFixture.hpp"

using namespace game;

class CorvelObjectsTest : public gametest::CorvelFixture {
 protected:
  static std::string ShotClip(const EntityAnim* shot) {
    const engine::TrackEntry* entry = shot->anim->state().GetCurrent(EntityAnim::main);
    return entry != nullptr ? entry->animationName() : std::string();
  }

  // Steps the shot until it is gone; the x of each frame it was seen.
  template <class T>
  std::vector<float> Flight(T* shot) {
    std::vector<float> xs;
    for (int f = 0; f < 240 && shot->gameObject()->activeSelf(); ++f) {
      xs.push_back(shot->transform().position().x);
      Step();
    }
    return xs;
  }
};

TEST_F(CorvelObjectsTest, ABulletEndsJustPastItsRangeAndFacesTheWayItFlies) {
  CorvelAnim* hero = UserCorvel();
  ASSERT_NE(hero, nullptr);
  hero->range = 5;
  // High above the field, so they hit nothing.
  auto* bullet = SpawnObject<CorvelNormalBullet>("corvel_bullet");
  ASSERT_NE(bullet, nullptr);
  bullet->OnSpawn(*hero, {0, 5, 0}, false);
  EXPECT_FLOAT_EQ(bullet->transform().localScale.x, -1) << "his art faces left at 1";
  std::vector<float> xs = Flight(bullet);
  ASSERT_FALSE(bullet->gameObject()->activeSelf());
  ASSERT_GE(xs.size(), 2u);
  EXPECT_GT(xs.back(), 5.0f) << "the owner's range";
  EXPECT_LE(xs[xs.size() - 2], 5.0f);

  auto* barrage = SpawnObject<CorvelSkill4Bullet>("corvel_barrage_bullet");
  ASSERT_NE(barrage, nullptr);
  barrage->range = 3;
  barrage->OnSpawn(*hero, {0, 5, 0}, true);
  EXPECT_FLOAT_EQ(barrage->transform().localScale.x, 1);
  xs = Flight(barrage);
  ASSERT_GE(xs.size(), 2u);
  EXPECT_LT(xs.back(), -3.0f) << "its own range";
  EXPECT_GE(xs[xs.size() - 2], -3.0f);
}

// Who stands where along the blast shot's way, where it must blast and whom the blast hurts.
struct Stander {
  bool user;    // the user's hero, else a computer one
  float x;
  int lanesUp;  // above the shooter's lane
  bool hurt;
};
struct BlastCase {
  const char* name;
  bool userShoots;
  std::vector<Stander> standers;
  float blastsNear;  // x of the hero it blasts on
};

TEST_F(CorvelObjectsTest, TheBlastShotBlastsOnTheFirstOpposingHeroItTouchesAndHurtsOnlyItsLaneWindow) {
  const BlastCase cases[] = {
      // The user's shot blasts on a computer hero two lanes up, whom the blast spares; one in
      // its lane just behind him takes it.
      {"user's shot", true, {{false, 2, 2, false}, {false, 3, 0, true}}, 2},
      // A computer's shot flies through a computer hero and blasts on the user's hero two lanes
      // up, whom it spares.
      {"computer's shot", false, {{false, 2, 0, false}, {true, 4, 2, false}}, 4},
  };
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    std::vector<PlayerAnim*> heroes;
    for (const Stander& s : c.standers) {
      if (!s.user) continue;
      PlayerAnim* user = SpawnUser(kStanding, s.x);
      ASSERT_NE(user, nullptr);
      Place(user, s.x, kGround + static_cast<float>(s.lanesUp) * EntityAnim::kLaneHeight);
    }
    CorvelAnim* shooter = c.userShoots ? UserCorvel(0) : PuppetCorvel(0);
    ASSERT_NE(shooter, nullptr);
    for (const Stander& s : c.standers) {
      PlayerAnim* h = s.user ? cg->player : Target(s.x, kGround + static_cast<float>(s.lanesUp) * EntityAnim::kLaneHeight);
      ASSERT_NE(h, nullptr);
      heroes.push_back(h);
    }
    Face(shooter, false);
    Step(2);
    std::vector<int> hp;
    for (const PlayerAnim* h : heroes) hp.push_back(h->hp);
    shooter->isBloodScent = true;
    auto* shot = SpawnObject<CorvelSkill2>("corvel_blast_shot");
    ASSERT_NE(shot, nullptr);
    shot->OnSpawn(*shooter, shooter->transform().position() + engine::Vector3{0.66f, 0.86f, 0}, false);
    EXPECT_EQ(shot->weapon->player, nullptr);
    EXPECT_FALSE(shot->weapon->isBloodScent);
    EXPECT_EQ(shot->weapon->damage, shooter->CountDamageSkill(1));
    ASSERT_GT(StepUntil([&] { return shot->isExplo; }, 120), 0);
    EXPECT_GT(shot->transform().position().x, c.blastsNear - 1.0f);
    EXPECT_LT(shot->transform().position().x, c.blastsNear + 0.5f);
    ASSERT_GT(StepUntil([&] { return !shot->gameObject()->activeSelf(); }, 120), 0);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "the hero at " << c.standers[i].x);
      EXPECT_EQ(heroes[i]->hp < hp[i], c.standers[i].hurt);
    }
  }
}

TEST_F(CorvelObjectsTest, TheBlastComesOnceAFrameAfterItsRequestAndItsAreaSevenFramesLater) {
  CorvelAnim* hero = UserCorvel();
  ASSERT_NE(hero, nullptr);
  auto* shot = SpawnObject<CorvelSkill2>("corvel_blast_shot");
  ASSERT_NE(shot, nullptr);
  shot->OnSpawn(*hero, {0, 5, 0}, false);
  EXPECT_TRUE(shot->col1->enabled());
  EXPECT_FALSE(shot->col2->enabled());
  EXPECT_EQ(ShotClip(shot), "idle");
  // Its range reached and a hero touched in the same frame: two requests, one blast.
  shot->range = 0;
  shot->RequestBlast();
  shot->RequestBlast();
  EXPECT_FALSE(shot->isExplo) << "it waits a frame";
  Step();
  ASSERT_TRUE(shot->isExplo);
  EXPECT_FALSE(shot->col1->enabled());
  EXPECT_EQ(ShotClip(shot), "explo");
  const engine::TrackEntry* blast = shot->anim->state().GetCurrent(EntityAnim::main);
  const float x = shot->transform().position().x;
  int frames = 0;
  while (!shot->col2->enabled() && frames < 20) {
    shot->RequestBlast();
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, CorvelSkill2::kBlastDelayFrames);
  EXPECT_EQ(shot->anim->state().GetCurrent(EntityAnim::main), blast) << "the blast never starts over";
  EXPECT_FLOAT_EQ(shot->transform().position().x, x) << "it stays where it blasted";
  ASSERT_GT(StepUntil([&] { return !shot->gameObject()->activeSelf(); }, 60), 0) << "it ends once its clip has played";
  // Back from the pool it flies again.
  auto* again = SpawnObject<CorvelSkill2>("corvel_blast_shot");
  ASSERT_NE(again, nullptr);
  again->OnSpawn(*hero, {0, 5, 0}, true);
  EXPECT_FALSE(again->isExplo);
  EXPECT_FALSE(again->BlastPending());
  EXPECT_TRUE(again->col1->enabled());
  EXPECT_FALSE(again->col2->enabled());
}
