// What cuts the crossbow hero short and what her decoy may not do: the slide's mover stops with
// the slide, the invisibility's end frees only a living hero and keeps a stun's or a tie's locks,
// the ultimate's shots start the combo over like the others, the decoy draws fire and nothing
// more, its fresh skeleton still answers its clips, and level 5 starts every life with the kind
// of script its opener feeds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/core/pool/PoolFill.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/heroes/merrith/MerrithAI5.hpp"
#include "tests/game/heroes/merrith/MerrithFixture.hpp"
#include "tests/support/AllocationCounter.hpp"

using namespace game;

class MerrithFaultsTest : public gametest::MerrithFixture {
 protected:
  MerrithAnim* User(bool left = true) {
    MerrithAnim* h = UserHero(0);
    if (h == nullptr) return nullptr;
    Face(h, left);
    Unlock(h);
    Step();
    return h;
  }
};

struct SlideCut {
  const char* name;
  std::function<void(MerrithAnim*)> cut;
  bool moves;  // the cut itself moves her (a push)
};

TEST_F(MerrithFaultsTest, ASlideCutShortStopsItsMover) {
  const SlideCut cuts[] = {
      {"stun", [](MerrithAnim* h) { h->Stun(2); }, false},
      {"tie", [](MerrithAnim* h) { h->Tied(2); }, false},
      {"push", [](MerrithAnim* h) { h->KnockBack(); }, false},
      {"death", [](MerrithAnim* h) { h->Die(); }, false},
  };
  for (const SlideCut& c : cuts) {
    SCOPED_TRACE(c.name);
    Restart();
    MerrithAnim* h = User();
    ASSERT_NE(h, nullptr);
    h->Skill1();
    ASSERT_GT(StepUntil([&] { return h->moveSkill1Coroutine.Running(); }, 60), 0);
    Step(2);
    c.cut(h);
    Step();
    const float x = h->transform().position().x;
    Step(20);
    EXPECT_FALSE(h->moveSkill1Coroutine.Running());
    if (!c.moves) {
      EXPECT_FLOAT_EQ(h->transform().position().x, x) << "no slide goes on after the cut";
    }
    if (std::string(c.name) == "tie") {
      // The slide then ends as usual, and only her feet stay tied.
      ASSERT_GT(StepUntil([&] { return Clip(h) == "idle"; }, 120), 0);
      EXPECT_FALSE(h->lockedAttack || h->lockedSkill);
      EXPECT_TRUE(h->lockedMove);
      EXPECT_TRUE(h->body->activeSelf());
    }
  }
}

struct InvisibilityEnd {
  const char* name;
  std::function<void(MerrithAnim*)> during;
  bool freesSkills;
  bool shows;
};

TEST_F(MerrithFaultsTest, TheInvisibilitysEndShowsALivingHeroAndFreesHerUnlessAnotherStateHoldsHer) {
  const InvisibilityEnd cases[] = {
      {"untouched", [](MerrithAnim*) {}, true, true},
      {"stunned", [](MerrithAnim* h) { h->Stun(100); }, false, true},
      {"thrown", [](MerrithAnim* h) { h->isThrownAway = true; }, false, true},
      {"pushed", [](MerrithAnim* h) { h->isKnockBack = true; }, false, true},
      {"tied", [](MerrithAnim* h) { h->Tied(100); }, true, true},
      {"dead", [](MerrithAnim* h) { h->Die(); }, false, false},
  };
  for (const InvisibilityEnd& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Far out of her reach, so her level only walks and never shoots the invisibility away.
    SpawnUser(kTestHero, 30);
    MerrithAnim* h = ComputerHero(0);
    ASSERT_NE(h, nullptr);
    Step(170);  // past the opening lock, which would free her skills when it ends
    h->Skill2();
    ASSERT_FALSE(h->hpBar->gameObject()->activeInHierarchy());
    // Late in the invisibility, so a fallen Merrith is still on the field when it ends.
    const int frames = static_cast<int>(h->timeSkill2 * 60);
    Step(frames - 20);
    c.during(h);
    Step(30);
    EXPECT_FALSE(h->skill2Coroutine.Running());
    EXPECT_EQ(!h->lockedSkill, c.freesSkills);
    EXPECT_EQ(h->cd->activeSelf(), c.shows);
    EXPECT_EQ(h->hpBar->gameObject()->activeInHierarchy(), c.shows);
    if (c.shows) {
      EXPECT_FLOAT_EQ(Alpha(h), 1.0f);
      EXPECT_FALSE(h->isSkill2);
      EXPECT_EQ(Clip(h, EntityAnim::high), "");
    } else {
      EXPECT_EQ(Clip(h), "die") << "nothing replaces her death";
    }
  }
}

TEST_F(MerrithFaultsTest, ATiedMerrithTurningInvisibleKeepsHerFeetTied) {
  MerrithAnim* h = User();
  ASSERT_NE(h, nullptr);
  h->Tied(5);
  h->Skill2();
  EXPECT_FALSE(h->lockedAttack);
  EXPECT_TRUE(h->lockedMove);
}

TEST_F(MerrithFaultsTest, EachShotOfTheUltimateStartsTheComboOverWhenItEnds) {
  MerrithAnim* h = User();
  ASSERT_NE(h, nullptr);
  h->isUlti = true;
  for (int shot = 0; shot < 2; ++shot) {
    Unlock(h);
    h->Attack();
    EXPECT_EQ(h->attackCount, 1) << "a computer burst of one shot fires again after each";
    ASSERT_GT(StepUntil([&] { return Clip(h) == "idle_ULT"; }, 120), 0);
    EXPECT_EQ(h->attackCount, 0);
  }
  // Chained, the shots still count up within the ultimate.
  Unlock(h);
  h->Attack();
  h->isAttack = true;
  ASSERT_GT(StepUntil([&] { return h->attackCount == 2; }, 60), 0);
}

// The modes in which felling a computer hero would move the match on.
struct DecoyMatch {
  GameMode mode;
  const char* name;
};

TEST_F(MerrithFaultsTest, AComputerDecoyDrawsFireButMovesNoMatchOn) {
  for (const DecoyMatch& m : {DecoyMatch{GameMode::Tournament, "tournament"}, DecoyMatch{GameMode::Campaign, "campaign"},
                              DecoyMatch{GameMode::Survival, "survival"}}) {
    SCOPED_TRACE(m.name);
    Restart();
    PlayerAnim* user = SpawnUser(kTestHero, 6);
    ASSERT_NE(user, nullptr);
    MerrithAnim* h = ComputerHero(0);
    ASSERT_NE(h, nullptr);
    cg->gameMode = m.mode;
    cg->isLastestEnemy = true;
    Unlock(h);
    h->hp = h->maxHP = 1000;
    Step();
    h->Skill2();
    ASSERT_EQ(Decoys().size(), 1u);
    MerrithIllusionAnim* decoy = Decoys()[0];
    const int curEnemy = cg->curEnemy;
    const std::size_t enemies = cg->activeEnemys.size();
    const auto quests = gm->Quests();
    const auto achievements = gm->Achievements();
    const int combo = user->combo;
    // Below 30 % first (the campaign's call), then felled (the survival wave and every win).
    decoy->ReceiveDamage(800, Effect::None, 0, 0, {}, false, false, user);
    decoy->ReceiveDamage(800, Effect::None, 0, 0, {}, false, false, user);
    EXPECT_TRUE(decoy->isDie);
    Step(5);
    EXPECT_EQ(cg->curEnemy, curEnemy) << "no group or wave is called";
    EXPECT_EQ(cg->activeEnemys.size(), enemies);
    EXPECT_FALSE(cg->winPending) << "the real Merrith still stands";
    EXPECT_EQ(user->combo, combo);
    EXPECT_EQ(gm->Quests().size(), quests.size());
    for (std::size_t i = 0; i < quests.size(); ++i) EXPECT_EQ(gm->Quests()[i].value, quests[i].value) << "quest " << i;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
      EXPECT_EQ(gm->Achievements()[i].value, achievements[i].value) << "achievement " << i;
    }
    // Felled, it slides on with its hurtbox off until its time is up.
    EXPECT_FALSE(decoy->body->activeSelf());
    const float x = decoy->transform().position().x;
    Step(10);
    EXPECT_NE(decoy->transform().position().x, x);
  }
}

TEST_F(MerrithFaultsTest, AReusedDecoysFreshSkeletonStillAnswersItsClips) {
  PlayerAnim* user = SpawnUser(kTestHero, 6);
  MerrithAnim* h = ComputerHero(0);
  ASSERT_NE(h, nullptr);
  MerrithIllusionAnim* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Unlock(h);
    h->StopRoutine(h->skill2Coroutine);
    h->skill2Coroutine = {};
    h->Skill2();
    ASSERT_EQ(Decoys().size(), 1u);
    MerrithIllusionAnim* decoy = Decoys()[0];
    if (life == 0) first = decoy;
    if (life == 1) {
      EXPECT_EQ(decoy, first) << "the pool hands the same decoy out again";
    }
    // Its hit reaction ends through its own completion handler, which the re-initialised
    // skeleton must still call.
    decoy->ReceiveDamage(1, Effect::None, 0, 0, {}, false, false, user);
    EXPECT_TRUE(decoy->isHit);
    ASSERT_GT(StepUntil([&] { return !decoy->isHit; }, 60), 0);
    ASSERT_GT(StepUntil([&] { return Decoys().empty(); }, 400), 0);
  }
}

// A decoy is built at the match start (the pools' fill) and first spawned deep in the fight: that
// spawn, its copy of its hero's table rows included, asks the heap for nothing.
TEST_F(MerrithFaultsTest, ADecoysFirstSpawnInTheFightAllocatesNothing) {
  MerrithAnim* h = ComputerHero(0);
  ASSERT_NE(h, nullptr);
  FillPoolsForMatch();
  const engine::Template* decoyTemplate = engine::TemplateLibrary::Get("merrith_decoy");
  ASSERT_NE(decoyTemplate, nullptr);
  auto* decoy = SkillPool::pool->SpawnAs<MerrithIllusionAnim>(*decoyTemplate);
  ASSERT_NE(decoy, nullptr);
  ASSERT_TRUE(decoy->skillDamageRate.empty()) << "a decoy never spawned before";
  testsupport::StartCountingAllocations();
  decoy->OnSpawn(*h);
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
  EXPECT_EQ(decoy->skillDamageRate, h->skillDamageRate);
  EXPECT_EQ(decoy->skillCooldown, h->skillCooldown);
}

struct FifthLevelSpawn {
  bool meleeUser;
  int roll;
  int type;
};

TEST_F(MerrithFaultsTest, LevelFiveStartsEachLifeWithTheKindItsOpenerFeeds) {
  const FifthLevelSpawn cases[] = {
      {true, 0, 1}, {true, 29, 1}, {true, 30, 1}, {true, 69, 1}, {true, 70, 2}, {true, 99, 2},
      {false, 0, 3}, {false, 49, 3}, {false, 50, 3}, {false, 79, 3}, {false, 80, 4}, {false, 99, 4},
  };
  for (const FifthLevelSpawn& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.meleeUser ? "melee" : "ranged") << " roll " << c.roll);
    Restart();
    SpawnUser(c.meleeUser ? kTestHero : kArcher, 6);
    MerrithAnim* h = ComputerHero(-6, 5, {c.roll});
    ASSERT_NE(h, nullptr);
    auto* level = h->GetComponent<MerrithAI5>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->meleePlayer, c.meleeUser);
    EXPECT_EQ(level->attackType, c.type) << "never 0, never the last life's";
    // A respawn from the pool rolls afresh; a stale kind does not survive it.
    level->attackType = c.type == 4 ? 1 : 4;
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    h->OnSpawn();
    EXPECT_EQ(level->attackType, c.type);
  }
}
