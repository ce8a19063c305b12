// The blade master's sound behaviour where a cut, a life or a press could otherwise leave him
// stuck, untargetable or hitting twice: skill 2 ended by whatever cuts its opening or closing, a
// new life without the last one's meditation or buff, the strike's end steps whenever its clip is
// cut, the user's Wardsoul guard kept whole under a computer's strike, one hit routine per use
// bound to its clip, the meditation's natural end never cutting a later clip, and his weapon
// slots checked at load.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/items/Wardsoul.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/heroes/oskav/OskavTemplates.hpp"
#include "tests/game/heroes/oskav/OskavFixture.hpp"
#include "tests/game/support/SlotsCheck.hpp"

using namespace game;

class OskavFaultsTest : public gametest::OskavFixture {
 protected:
  // A push as a hit brings it: from the side he faces, for a short time.
  static void Push(OskavAnim& o) {
    o.ReceiveDamage(1, Effect::KnockBack, 0.3f, 0, o.transform().position() + engine::Vector3{-1, 0, 0}, false,
                    false, nullptr);
  }
};

TEST_F(OskavFaultsTest, AnOpeningOrClosingCutByAStatusEndsSkill2ThereSoNothingWaitsOnIt) {
  struct Case {
    const char* what;
    bool closing;
    std::function<void(OskavAnim&)> cut;
  } cases[] = {
      {"stun in the opening", false, [](OskavAnim& o) { o.Stun(0.5f); }},
      {"push in the opening", false, [](OskavAnim& o) { Push(o); }},
      {"throw in the opening", false, [](OskavAnim& o) { o.StartThroughAway(0.4f); }},
      {"stun in the closing", true, [](OskavAnim& o) { o.Stun(0.5f); }},
      {"push in the closing", true, [](OskavAnim& o) { Push(o); }},
      {"throw in the closing", true, [](OskavAnim& o) { o.StartThroughAway(0.4f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    User();
    oskav->timeSkill2 = 0.3f;
    oskav->Skill2();
    if (c.closing) {
      ASSERT_GT(StepUntil([&] { return Clip(oskav) == "skill2_3"; }, 120), 0);
    }
    ASSERT_TRUE(oskav->isUseSkill2);
    c.cut(*oskav);
    Step();
    EXPECT_FALSE(oskav->isUseSkill2);
    EXPECT_TRUE(oskav->StopWatchAllowedWhileLocked());
    ASSERT_GT(UntilFree(oskav, 900), 0);
    // The next press opens a fresh meditation, not a closing.
    Unlock(oskav);
    oskav->hasSkill2 = true;
    oskav->Skill2();
    EXPECT_EQ(Clip(oskav), "skill2_1");
  }
}

TEST_F(OskavFaultsTest, ANewLifeStartsWithoutTheLastLifesMeditationOrBuff) {
  for (bool inOpening : {false, true}) {
    SCOPED_TRACE(inOpening ? "despawned in the opening" : "despawned meditating under the buff");
    Restart();
    User();
    const float speed0 = oskav->speed;
    const float reduce0 = oskav->reduceDamageRate;
    if (!inOpening) {
      oskav->Skill4();
      ASSERT_GT(UntilFree(oskav), 0);
    }
    oskav->Skill2();
    if (!inOpening) {
      ASSERT_GT(StepUntil([&] { return oskav->Skill2Coroutine.Running(); }, 120), 0);
    }
    PlayerPool::pool->Despawn(oskav);
    Step();
    User(3);
    EXPECT_FALSE(oskav->isUseSkill2);
    EXPECT_FALSE(oskav->Skill2Coroutine);
    EXPECT_FALSE(oskav->isUlti);
    EXPECT_FLOAT_EQ(oskav->speed, speed0);
    EXPECT_FLOAT_EQ(oskav->reduceDamageRate, reduce0);
    EXPECT_FALSE(Cooling(2)) << "no cooldown from the last life's meditation";
    EXPECT_EQ(Clip(oskav), "idle");
    oskav->Skill2();
    EXPECT_EQ(Clip(oskav), "skill2_1");
  }
}

TEST_F(OskavFaultsTest, TheStrikesEndStepsRunWheneverItsClipIsCut) {
  struct Case {
    const char* what;
    std::function<void(OskavAnim&)> cut;
  } cases[] = {
      {"stun", [](OskavAnim& o) { o.Stun(0.4f); }},
      {"push", [](OskavAnim& o) { Push(o); }},
      {"the StopWatch", [this](OskavAnim&) { cg->UseItem(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Equip(ControlGame::Item::StopWatch);
    User();
    oskav->Skill1();
    Step(3);
    ASSERT_TRUE(oskav->skill1Col->enabled());
    ASSERT_FALSE(oskav->cd->activeSelf());
    ASSERT_TRUE(oskav->StopWatchAllowedWhileLocked()) << "the StopWatch may cut it";
    c.cut(*oskav);
    Step();
    EXPECT_NE(Clip(oskav), "skill1");
    EXPECT_FALSE(oskav->skill1Col->enabled());
    EXPECT_TRUE(oskav->cd->activeSelf());
    ASSERT_GT(UntilFree(oskav, 600), 0);
    EXPECT_TRUE(oskav->body->activeSelf()) << "targetable again";
    EXPECT_FALSE(oskav->lockedAttack || oskav->lockedSkill || oskav->lockedMove);
  }
}

TEST_F(OskavFaultsTest, AComputerStrikeHidesOnlyTheLookOfTheUsersGuardWhichKeepsItsTimer) {
  Equip(ControlGame::Item::Wardsoul);
  PlayerAnim* user = SpawnUser(kTestHero, 5);
  ASSERT_NE(user, nullptr);
  cg->UseItem();
  ASSERT_GT(StepUntil([&] { return cg->wardsoul != nullptr; }, 200), 0);
  Wardsoul* guard = cg->wardsoul;
  auto* look = guard->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(look, nullptr);
  OskavAnim* computer = ComputerHero(-4, 1);
  ASSERT_NE(computer, nullptr);
  Still(computer);
  Unlock(computer);
  Face(computer, true);
  Step();
  computer->Skill1();
  EXPECT_FALSE(look->enabled());
  EXPECT_EQ(cg->wardsoul, guard) << "the guard itself stands";
  EXPECT_TRUE(guard->gameObject()->activeSelf());
  ASSERT_GT(UntilFree(computer), 0);
  EXPECT_TRUE(look->enabled());
  EXPECT_EQ(cg->wardsoul, guard);
  // Its timer went on meanwhile: it ends when the item says, and the user's hero shows again.
  ASSERT_GT(StepUntil([&] { return cg->wardsoul == nullptr; }, static_cast<int>(Wardsoul::kLifeSeconds * 60)), 0);
  EXPECT_TRUE(user->body->activeSelf());
  // A guard that ends while a strike hides its look, with the strike never ending (its hero gone
  // back to the pool), comes back from its pool as a guard of its own, shown.
  Equip(ControlGame::Item::Wardsoul);
  cg->UseItem();
  ASSERT_GT(StepUntil([&] { return cg->wardsoul != nullptr; }, 200), 0);
  guard = cg->wardsoul;
  Unlock(computer);
  computer->Skill1();
  ASSERT_FALSE(guard->GetComponent<engine::SpriteRenderer>()->enabled());
  EnemyPool::pool->Despawn(computer);
  guard->OnDespawn();
  Step();
  Equip(ControlGame::Item::Wardsoul);
  cg->UseItem();
  ASSERT_GT(StepUntil([&] { return cg->wardsoul != nullptr; }, 200), 0);
  EXPECT_TRUE(cg->wardsoul->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(OskavFaultsTest, AHitRoutineBelongsToItsClipSoNoLaterSwingIsHitTwice) {
  for (bool flurry : {false, true}) {
    SCOPED_TRACE(flurry ? "skill 3 cut after two strikes" : "a swing cut before its box");
    Restart();
    User();
    PlayerAnim* target = Dummy(-0.7f);
    ASSERT_NE(target, nullptr);
    Step(2);
    oskav->damage = 20;
    const int skill3 = oskav->CountDamageSkill(2);
    const int before = target->hp;
    if (flurry) {
      oskav->Skill3();
      int strikes = 0;
      int hp = target->hp;
      ASSERT_GT(StepUntil([&] {
        if (target->hp != hp) ++strikes;
        hp = target->hp;
        return strikes == 2;
      }, 200), 0);
    } else {
      oskav->Attack();
      Step(2);
    }
    oskav->Stun(0.1f);
    ASSERT_GT(UntilFree(oskav), 0);
    const int afterCut = target->hp;
    EXPECT_EQ(before - afterCut, flurry ? 2 * Taken(target, skill3) : 0);
    // The next swing deals its own hit once; no strike of the cut clip lands in its window.
    oskav->Attack();
    ASSERT_GT(UntilFree(oskav), 0);
    Step(20);
    EXPECT_EQ(afterCut - target->hp, Taken(target, 20));
  }
}

TEST_F(OskavFaultsTest, AMeditationThatEndsDuringADashLeavesTheDashItsClip) {
  User();
  const float reduce0 = oskav->reduceDamageRate;
  oskav->timeSkill2 = 0.1f;
  oskav->Skill2();
  ASSERT_GT(StepUntil([&] { return oskav->Skill2Coroutine.Running(); }, 120), 0);
  oskav->Slip();
  ASSERT_GT(StepUntil([&] { return !oskav->isUseSkill2; }, 60), 0);
  const std::string clip = Clip(oskav);
  EXPECT_TRUE(clip == "slip_1" || clip == "slip_2" || clip == "slip_3") << clip;
  EXPECT_FLOAT_EQ(oskav->reduceDamageRate, reduce0);
  EXPECT_TRUE(Cooling(2));
  ASSERT_GT(StepUntil([&] { return Clip(oskav) == "slip_3"; }, 60), 0) << "the dash ends as usual";
  ASSERT_GT(UntilFree(oskav), 0);
  EXPECT_FALSE(oskav->lockedAttack || oskav->lockedSkill || oskav->lockedMove);
}

TEST_F(OskavFaultsTest, HisTuningIsRefusedUnlessItsTwoSlotsAreAsHisClipsAndStrikeNeedThem) {
  gametest::ExpectSlotsChecked("oskav", "oskav_variant", OskavSlotsCheck, {
      {"as shipped", [](nlohmann::json&) {}, true},
      {"one slot", [](nlohmann::json& w) { w.erase(w.begin() + 1); }, false},
      {"a blade that hits on touch", [](nlohmann::json& w) { w[0]["kind"] = "touch"; }, false},
      {"a blade no clip switches", [](nlohmann::json& w) { w[0].erase("hitBox"); }, false},
      {"a strike a clip switches", [](nlohmann::json& w) { w[1]["hitBox"] = "hitbox"; }, false},
      {"a strike used up by its first hit", [](nlohmann::json& w) { w[1]["isBullet"] = true; }, false},
  });
}

TEST_F(OskavFaultsTest, ATieDuringTheOpeningKeepsHisFeetTiedWhenTheMeditationFreesHim) {
  User();
  oskav->Skill2();
  oskav->Tied(3);
  ASSERT_GT(StepUntil([&] { return Clip(oskav) == "skill2_2"; }, 120), 0);
  EXPECT_FALSE(oskav->lockedAttack || oskav->lockedSkill);
  EXPECT_TRUE(oskav->lockedMove) << "tied";
  ASSERT_GT(StepUntil([&] { return !oskav->isTied; }, 300), 0);
  EXPECT_FALSE(oskav->lockedMove);
}
