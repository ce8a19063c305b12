// Her knives on the field: the thrown knife's flight, strike and landing, the falling knives of
// the rain and the big knife, and the ground knife's pick-up, its lanes and its time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/heroes/brisova/BrisovaKnife.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill2.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill22.hpp"
#include "game/heroes/brisova/BrisovaLandingKnife.hpp"
#include "tests/game/heroes/brisova/BrisovaFixture.hpp"

using namespace game;

// User() gives the user's Brisova and Target() an opponent on a chosen lane. Landed knives are
// followed through her `knifes` list and pooled ones through Active<T>(), and most tests check
// both so that the two stay in step.
class BrisovaKnivesTest : public gametest::BrisovaFixture {
 protected:
  void User(float x = 0) { ReadyUser(brisova, x); }

  // kGround is the height of lane 4 and each lane is 0.3 high, so lane 6 puts the target at
  // kGround + 0.6. Returns null when the spawn fails, which callers must check.
  PlayerAnim* Target(float x, int lane) {
    PlayerAnim* t = SpawnComputer(kTestHero, x);
    if (t != nullptr) {
      Place(t, x, kGround + 0.3f * static_cast<float>(lane - 4));
      Unlock(t);
      HeroSizedBody(t);
    }
    return t;
  }

  // Throws and steps until the thrown knife is in the air.
  BrisovaKnife* Throw() {
    brisova->Skill1();
    // The knife leaves her hand some frames into the clip, hence the wait. A negative result means
    // it never came within 60 frames, and the caller gets null.
    if (StepUntil([&] { return !Active<BrisovaKnife>().empty(); }, 60) < 0) return nullptr;
    return Active<BrisovaKnife>().front();
  }

  BrisovaAnim* brisova = nullptr;
};

TEST_F(BrisovaKnivesTest, AThrownKnifeThatHitsNothingVanishesPastItsReachAndLeavesNothing) {
  User();
  BrisovaKnife* k = Throw();
  ASSERT_NE(k, nullptr);
  EXPECT_NEAR(k->transform().position().y, kGround + BrisovaAnim::kThrowHeight, 1e-4f);
  float farthest = 0;
  ASSERT_GT(StepUntil([&] {
              // The position is read only while the knife is active, so `farthest` keeps the last
              // point of the flight and nothing from after it was put away.
              if (k->gameObject()->activeSelf()) farthest = std::fabs(k->transform().position().x - k->firstPos.x);
              return !k->gameObject()->activeSelf();
            }, 300), 0);
  EXPECT_GT(farthest, brisova->rangeSkill1);
  // The reach is tested once a frame, so the knife may overshoot by at most one frame of flight,
  // speed / 60, plus a little for rounding.
  EXPECT_LT(farthest, brisova->rangeSkill1 + k->speed / 60 + 1e-3f);
  // A few more frames give a ground knife that came late the chance to show itself.
  Step(5);
  EXPECT_TRUE(brisova->knifes.empty());
  EXPECT_TRUE(Active<BrisovaPassiveKnife>().empty());
}

TEST_F(BrisovaKnivesTest, AThrownKnifeStrikesWithinItsLanesAndLandsOnTheStruckLane) {
  struct Case {
    int lane;  // of the opponent; hers is 4
    bool struck;
  } cases[] = {{4, true}, {5, true}, {3, true}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    Restart();
    User();
    PlayerAnim* t = Target(-3, c.lane);
    ASSERT_NE(t, nullptr);
    Step();
    BrisovaKnife* k = Throw();
    ASSERT_NE(k, nullptr);
    // When the knife should miss, this wait runs its full 240 frames, long enough to show that
    // nothing lands.
    const bool landed = StepUntil([&] { return !brisova->knifes.empty(); }, 240) > 0;
    EXPECT_EQ(landed, c.struck);
    // The skill's damage is lessened by the target's own rate and then rounded: 40 at a rate of
    // 0.25 would take 30.
    EXPECT_EQ(t->maxHP - t->hp, c.struck ? engine::Round((1 - t->reduceDamageRate) *
                                                         static_cast<float>(brisova->CountDamageSkill(0)))
                                         : 0);
    if (!c.struck) continue;
    ASSERT_EQ(brisova->knifes.size(), 1u);
    const engine::Vector3 at = brisova->knifes[0]->position();
    // The knife lies on the struck hero's lane, not the thrower's: a hit on lane 5 lands on 5
    // although she threw from 4.
    EXPECT_NEAR(at.y, BrisovaLandingKnife::LandingY(c.lane), 1e-4f);
    EXPECT_EQ(EntityAnim::LaneOf(at.y), c.lane);
    auto* ground = brisova->knifes[0]->gameObject()->GetComponent<BrisovaPassiveKnife>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->lane, c.lane);
    EXPECT_EQ(ground->gameObject()->tag, "PlayerKnife");
    EXPECT_FALSE(k->gameObject()->activeSelf()) << "the thrown knife gave way to the ground knife";
    EXPECT_EQ(Active<BrisovaPassiveKnife>().size(), 1u) << "one landing, one ground knife";
  }
}

TEST_F(BrisovaKnivesTest, TheRainDropsFiveKnivesOntoHerLaneAndTheBigKnifeStaysBesideHer) {
  User();
  brisova->Skill2();
  ASSERT_GT(StepUntil([&] { return Active<BrisovaKnifeSkill2>().size() == 5u; }, 120), 0);
  std::vector<float> xs;
  for (BrisovaKnifeSkill2* k : Active<BrisovaKnifeSkill2>()) xs.push_back(k->transform().position().x);
  // The order of the active list need not be the order across the field, so the positions are
  // sorted before they are compared with -1.5, -0.75, 0, 0.75 and 1.5.
  std::sort(xs.begin(), xs.end());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], -1.5f + 0.75f * static_cast<float>(i), 1e-4f);
  ASSERT_EQ(Active<BrisovaKnifeSkill22>().size(), 1u);
  BrisovaKnifeSkill2* falling = Active<BrisovaKnifeSkill2>().front();
  // The lower edge of her lane: for lane 4 it is 1.2 above the bottom of the field.
  const float edge = cg->leftDown.y + 0.3f * static_cast<float>(brisova->lane);
  // It stops in the first frame below its lane's lower edge and starts its ground clip once.
  ASSERT_GT(StepUntil([&] { return falling->transform().position().y < edge; }, 240), 0);
  const engine::TrackEntry* ground = falling->anim->state().GetCurrent(EntityAnim::main);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->animationName(), "skill2_2");
  const float y = falling->transform().position().y;
  EXPECT_GT(y, edge - falling->speed / 60 - 1e-4f);
  Step(3);
  // Setting a clip again would make a new track entry, so the same pointer after three frames
  // proves that the ground clip was started once.
  EXPECT_EQ(falling->anim->state().GetCurrent(EntityAnim::main), ground);
  EXPECT_GT(ground->trackTime(), 0.0f) << "the ground clip runs on, it is not set anew every frame";
  EXPECT_FLOAT_EQ(falling->transform().position().y, y);
  // Counted from the landing with two frames to spare, so the knife must be gone whether its time
  // began in the air or on the ground.
  Step(static_cast<int>(falling->timeDespawn * 60) + 2);
  EXPECT_FALSE(falling->gameObject()->activeSelf());
  // Out of the way before the big knife comes down.
  Place(brisova, -4.5f);
  ASSERT_GT(StepUntil([&] { return !brisova->knifes.empty(); }, 240), 0);
  // The big knife comes down at 0, where she stood when she cast, although she has since been
  // moved to -4.5.
  EXPECT_NEAR(brisova->knifes[0]->position().x, 0, 1e-4f);
  EXPECT_NEAR(brisova->knifes[0]->position().y, BrisovaLandingKnife::LandingY(4), 1e-4f);
}

TEST_F(BrisovaKnivesTest, HerSidePicksAGroundKnifeUpWithinOneLane) {
  struct Case {
    bool user;
    int lanes;  // the taker's lanes from the knife
    bool spins;
  } cases[] = {{true, 0, true}, {true, 1, true}, {true, -1, true}, {true, 2, false}, {false, 0, true}, {false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.user ? "user" : "computer") << " lanes " << c.lanes);
    Restart();
    BrisovaAnim* hero = nullptr;
    if (c.user) {
      User(-3);
      hero = brisova;
    } else {
      SpawnUser(kTestHero, 7, 1);
      hero = ComputerHero(-3, 1);
      ASSERT_NE(hero, nullptr);
      Unlock(hero);
    }
    // The cooldown must already be running, or there would be nothing for the pick-up to shorten.
    hero->StartCooldownSkill3();
    Step(2);
    BrisovaPassiveKnife* k = GroundKnife(hero, 0, 4);
    ASSERT_NE(k, nullptr);
    Step();
    const float cooled = hero->cooldownSkill3;
    // She is set onto the knife's x, so only the difference in lanes decides whether she takes it.
    Place(hero, 0, kGround + 0.3f * static_cast<float>(c.lanes));
    Step(2);
    EXPECT_EQ(Clip(hero) == "passive", c.spins);
    EXPECT_EQ(k->gameObject()->activeSelf(), !c.spins);
    EXPECT_EQ(hero->knifes.empty(), c.spins);
    // Only the user's pick-up moves the cooldown on. cooldownSkill3 counts upwards, and the margin
    // of 0.25 covers the frames that pass between the two readings.
    const float gain = c.spins && c.user ? BrisovaAnim::kCooldownGain : 0;
    EXPECT_NEAR(hero->cooldownSkill3 - cooled, gain, 0.25f);
  }
}

TEST_F(BrisovaKnivesTest, AnotherHeroOfHerSideLeavesHerKnifeWhereItLies) {
  SpawnUser(kTestHero, 7, 1);
  BrisovaAnim* hero = ComputerHero(-5, 1);
  ASSERT_NE(hero, nullptr);
  BrisovaPassiveKnife* k = GroundKnife(hero, 0, 4);
  ASSERT_NE(k, nullptr);
  // The ally is spawned right on top of the knife, so distance cannot be what keeps it from being
  // taken.
  PlayerAnim* ally = SpawnComputer(kTestHero, 0);
  ASSERT_NE(ally, nullptr);
  Step(3);
  EXPECT_TRUE(k->gameObject()->activeSelf());
  EXPECT_EQ(hero->knifes.size(), 1u);
}

TEST_F(BrisovaKnivesTest, AGroundKnifeNobodyTakesGoesAfterItsTime) {
  User(-5);
  BrisovaPassiveKnife* k = GroundKnife(brisova, 2, 4);
  ASSERT_NE(k, nullptr);
  ASSERT_EQ(brisova->knifes.size(), 1u);
  // Checks from five frames before its time to five frames after, which leaves room for rounding.
  // She waits 7 units away so that she cannot pick it up.
  Step(static_cast<int>(k->timeDespawn * 60) - 5);
  EXPECT_TRUE(k->gameObject()->activeSelf());
  Step(10);
  EXPECT_FALSE(k->gameObject()->activeSelf());
  EXPECT_TRUE(brisova->knifes.empty());
}
