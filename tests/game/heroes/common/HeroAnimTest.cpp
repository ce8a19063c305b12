// The routines every hero controller shares, on the kit test hero: the combo and its chain, the
// Furyfang boost, skill presses, the completion dispatcher, the dash, the stun timer and the
// death fade with its routing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;
using gametest::TestKitAnim;

class HeroAnimTest : public gametest::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    gametest::TestHeroOptions options;
    options.kit = true;
    options.animations = gametest::KitTestAnimations();
    for (int id : {1, 2}) {
      options.heroID = id;
      options.computer = false;
      options.name = "kit_player_" + std::to_string(id);
      cg->players[static_cast<std::size_t>(id - 1)] = gametest::AddTestHero(options);
      options.computer = true;
      options.levels = 5;
      options.name = "kit_enemy_" + std::to_string(id);
      cg->enemies[static_cast<std::size_t>(id - 1)] = gametest::AddTestHero(options);
    }
    SelectHero(1, 1, 45, 1000);
    engine::Time::timeScale = 1;
  }

  TestKitAnim* SpawnUser(GameMode mode = GameMode::Campaign) {
    cg->gameMode = mode;
    cg->SpawnPlayer();
    return dynamic_cast<TestKitAnim*>(cg->player);
  }

  TestKitAnim* SpawnComputer() {
    CampaignLevel(0, {{1, 1, 1, 1}});
    cg->RandomListEnemy();
    cg->SpawnEnemyCampaign();
    return cg->activeEnemys.empty() ? nullptr : dynamic_cast<TestKitAnim*>(cg->activeEnemys.back());
  }

  // Starts a dash and runs it to the third step of its mover.
  bool DashUnderWay(TestKitAnim& hero) {
    hero.rangeSlip = 1.4f;
    Step();
    hero.Slip();
    if (StepUntil([&] { return Clip(&hero) == "slip_2"; }, 60) < 0) return false;
    Step(2);
    return true;
  }

  static bool Locked(const PlayerAnim& hero) { return hero.lockedAttack && hero.lockedSkill && hero.lockedMove; }
  static bool Free(const PlayerAnim& hero) { return !hero.lockedAttack && !hero.lockedSkill && !hero.lockedMove; }
};

TEST_F(HeroAnimTest, APressDuringAHitChainsTheNextAtCallAndAnUnchainedHitStartsOver) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  hero->Attack();
  EXPECT_EQ(Clip(hero), "attack1");
  EXPECT_TRUE(Locked(*hero));
  EXPECT_FALSE(hero->isAttack);
  hero->isAttack = true;  // the press during hit 1
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack2"; }, 30), 0) << "chained at hit 1's call";
  EXPECT_EQ(hero->attackCount, 2);
  // No press before hit 2's call: it completes, the count drops to 0 and the hero idles, free.
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 40), 0);
  EXPECT_EQ(hero->attackCount, 0);
  EXPECT_TRUE(Free(*hero));
  hero->Attack();
  EXPECT_EQ(Clip(hero), "attack1") << "the next press starts again at hit 1";

  // Three chained hits wrap around to the first.
  hero->Attack();
  hero->Attack();
  EXPECT_EQ(Clip(hero), "attack3");
  hero->Attack();
  EXPECT_EQ(Clip(hero), "attack1");
  EXPECT_EQ(hero->attackCount, 1);
}

TEST_F(HeroAnimTest, FuryfangBoostsExactlyThreeBasicHitsPerSwitchOn) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->damage, 45);
  auto hitOnce = [&] {
    const std::size_t before = hero->hits.size();
    hero->Attack();
    StepUntil([&] { return hero->hits.size() > before; }, 20);
  };
  hero->isFuryfang = true;
  for (int i = 0; i < 4; ++i) hitOnce();
  EXPECT_EQ(hero->hits, (std::vector<int>{99, 99, 99, 45}));
  EXPECT_FALSE(hero->isFuryfang);
  EXPECT_EQ(hero->furyfangCount, 0);
  // A second switch-on in the same life again gives three.
  hero->isFuryfang = true;
  for (int i = 0; i < 4; ++i) hitOnce();
  EXPECT_EQ(hero->hits, (std::vector<int>{99, 99, 99, 45, 99, 99, 99, 45}));
}

TEST_F(HeroAnimTest, SkillPressesFollowTheirShape) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  engine::Button* skill2Button = cg->skillButtons[2];
  ASSERT_NE(skill2Button, nullptr);
  skill2Button->gameObject()->SetActive(true);

  // Refused while tied: no cooldown, no lock, no clip.
  hero->isTied = true;
  hero->Skill2();
  EXPECT_TRUE(hero->skills.empty());
  EXPECT_TRUE(skill2Button->gameObject()->activeSelf()) << "no cooldown started";
  EXPECT_EQ(Clip(hero), "idle");
  hero->isTied = false;

  hero->Skill2();
  EXPECT_EQ(hero->skills, (std::vector<int>{2}));
  EXPECT_FALSE(skill2Button->gameObject()->activeSelf()) << "its cooldown hides the button";
  EXPECT_TRUE(Locked(*hero));
  EXPECT_FALSE(hero->body->activeSelf());
  EXPECT_TRUE(hero->playerUseSkill);
  EXPECT_EQ(Clip(hero), "skill2");
  Step(29);
  EXPECT_TRUE(hero->playerUseSkill);
  Step(1);
  EXPECT_FALSE(hero->playerUseSkill) << "the mark lasts 0.5 s";
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 30), 0);
  EXPECT_TRUE(hero->body->activeSelf()) << "the hurtbox comes back with the clip's end";
  EXPECT_TRUE(Free(*hero));
  // Cut short by a stun or a knock-back, the skill gives the hurtbox back at once.
  for (bool stun : {true, false}) {
    SCOPED_TRACE(stun ? "stun" : "knock-back");
    Step(600);  // the skill-2 cooldown
    hero->Skill2();
    ASSERT_FALSE(hero->body->activeSelf());
    if (stun) {
      hero->Stun(0.2f);
    } else {
      hero->KnockBack();
    }
    EXPECT_TRUE(hero->body->activeSelf());
    hero->isKnockBack = false;
    hero->Stun(0.1f);
    Step(40);
  }

  // Skill 4 plays faster; skill 3 marks only on the user's side.
  hero->Skill4();
  ASSERT_NE(hero->anim->state().GetCurrent(EntityAnim::main), nullptr);
  EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, hero->timeScaleAnim * 1.4f);
  EXPECT_FALSE(hero->playerUseSkill);
  TestKitAnim* enemy = SpawnComputer();
  ASSERT_NE(enemy, nullptr);
  enemy->Skill3();
  EXPECT_EQ(Clip(enemy), "skill3");
  EXPECT_FALSE(enemy->playerUseSkill) << "a computer hero's skill 3 carries no mark";
}

TEST_F(HeroAnimTest, TheDefaultBranchFreesNeitherAStunnedNorADeadHero) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  // A one-shot overlay completing while the hero is stunned leaves the stun in charge.
  hero->Stun(5);
  hero->anim->state().SetAnimation(EntityAnim::high, "skill1", false);
  ASSERT_GT(StepUntil([&] { return hero->Completed("skill1"); }, 60), 0);
  EXPECT_TRUE(Locked(*hero));
  EXPECT_EQ(Clip(hero), "stun");

  // The same for a dead hero: it keeps its death clip, and its fade still despawns it.
  hero->Die();
  hero->completed.clear();
  hero->anim->state().SetAnimation(EntityAnim::high, "skill1", false);
  ASSERT_GT(StepUntil([&] { return hero->Completed("skill1"); }, 60), 0);
  EXPECT_TRUE(Locked(*hero));
  EXPECT_EQ(Clip(hero), "die");
  hero->Idle();
  hero->Stun(1);
  hero->KnockBack();
  hero->Attack();
  hero->Slip();
  EXPECT_EQ(Clip(hero), "die") << "nothing re-animates a dead hero";
  ASSERT_GT(StepUntil([&] { return !hero->gameObject()->activeSelf(); }, 200), 0);
}

TEST_F(HeroAnimTest, ALaterStunRestartsTheTimerAndAThrowKeepsTheLocks) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  hero->Attack();
  hero->Stun(2);
  EXPECT_EQ(hero->attackCount, 0);
  EXPECT_EQ(Clip(hero), "stun");
  Step(60);
  hero->Stun(0.5f);
  Step(29);
  EXPECT_TRUE(hero->isStun) << "the second stun's 0.5 s have not passed";
  Step(1);
  EXPECT_FALSE(hero->isStun) << "freed 1.5 s after the first stun began";
  EXPECT_TRUE(Free(*hero));
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_FALSE(hero->stunCoroutine);

  // Stunned and thrown at once: the timer's end clears the stun but leaves the locks, and the
  // figure, to the throw.
  hero->Stun(0.5f);
  hero->isThrownAway = true;
  Step(30);
  EXPECT_FALSE(hero->isStun);
  EXPECT_TRUE(Locked(*hero));
  EXPECT_EQ(Clip(hero), "stun");
}

TEST_F(HeroAnimTest, TheDashRunsItsThreeStagesAndAStunCutsItShort) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  hero->rangeSlip = 1.4f;
  Step();
  const float start = hero->transform().position().x;
  const float direction = hero->isLeft ? -1.0f : 1.0f;

  hero->Slip();
  EXPECT_EQ(Clip(hero), "slip_1");
  EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, hero->timeScaleAnim * 1.4f);
  EXPECT_TRUE(Locked(*hero));
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "slip_2"; }, 60), 0);
  EXPECT_TRUE(hero->ghost->isOn());
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "slip_3"; }, 20), 0);
  EXPECT_NEAR(hero->transform().position().x - start, direction * 1.4f, 1e-4f);
  EXPECT_FALSE(hero->ghost->isOn());
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 60), 0);
  EXPECT_TRUE(Free(*hero));

  // A stun arriving at the fourth step: 3/7 of the way, trail off, no third stage.
  Step(90);  // the dash cooldown
  const float second = hero->transform().position().x;
  hero->Slip();
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "slip_2"; }, 60), 0);
  Step(2);
  hero->Stun(1);
  Step(10);
  EXPECT_NEAR(hero->transform().position().x - second, direction * 1.4f * 3 / 7, 1e-4f);
  EXPECT_FALSE(hero->ghost->isOn());
  EXPECT_EQ(Clip(hero), "stun");

  // A tied hero's dash starts the cooldown and nothing else.
  Step(120);
  engine::Button* dash = cg->skillButtons[5];
  dash->gameObject()->SetActive(true);
  hero->isTied = true;
  hero->Slip();
  EXPECT_FALSE(dash->gameObject()->activeSelf());
  EXPECT_EQ(Clip(hero), "idle");
}

TEST_F(HeroAnimTest, ATieStopsTheDashWhichStillEndsWithOnlyTheFeetTied) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(DashUnderWay(*hero));
  hero->Tied(1);
  const float tiedAt = hero->transform().position().x;
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "slip_3"; }, 2), 0)
      << "the dash ends through its last stage";
  EXPECT_EQ(hero->transform().position().x, tiedAt) << "the tie stopped the mover";
  EXPECT_FALSE(hero->ghost->isOn());
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 60), 0);
  EXPECT_FALSE(hero->lockedAttack);
  EXPECT_FALSE(hero->lockedSkill);
  EXPECT_TRUE(hero->lockedMove) << "the tie still holds the feet";
  ASSERT_GT(StepUntil([&] { return !hero->isTied; }, 60), 0);
  EXPECT_TRUE(Free(*hero));
}

TEST_F(HeroAnimTest, AClipThatReplacedTheDashKeepsTheMainTrackAndStopsItsMover) {
  // Whatever took the hero while the dash ran (a skill, here, as a stray unlock once allowed), the
  // dash's routine neither moves the hero on nor plays its last stage over the newer clip.
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(DashUnderWay(*hero));
  hero->Skill3();
  ASSERT_EQ(Clip(hero), "skill3");
  const float x = hero->transform().position().x;
  Step(10);
  EXPECT_EQ(Clip(hero), "skill3");
  EXPECT_EQ(hero->transform().position().x, x);
  EXPECT_FALSE(hero->ghost->isOn());
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 60), 0);
  EXPECT_TRUE(Free(*hero)) << "the skill's own end frees the hero";
}

TEST_F(HeroAnimTest, ASkillThatReplacesAHidingSkillGivesTheHurtboxBack) {
  TestKitAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  hero->Skill2();
  ASSERT_FALSE(hero->body->activeSelf());
  hero->Skill3();
  EXPECT_TRUE(hero->body->activeSelf()) << "the hiding clip was replaced before its end";
}

TEST_F(HeroAnimTest, TheDeathFadeRoutesByModeAfterItsWaitAndTwentyFourFrames) {
  struct Case {
    GameMode mode;
    int heroIndexSurvival;  // survival: where the line-up stands when the hero dies
    bool replaced;          // a survival hero comes in
  };
  const Case cases[] = {
      {GameMode::Campaign, 0, false},
      {GameMode::Tournament, 0, false},
      {GameMode::Survival, 1, true},
      {GameMode::Survival, 4, false},  // the line-up is spent: the lose call
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    cg->heroesSurvival = {1, 2, 2, 2};
    TestKitAnim* hero = SpawnUser(c.mode);
    ASSERT_NE(hero, nullptr);
    cg->heroIndexSurvival = c.heroIndexSurvival;
    hero->completed.clear();
    hero->Die();
    ASSERT_GT(StepUntil([&] { return hero->Completed("die"); }, 70), 0);
    // From the frame `die` completes: 0.22 s (14 frames) at full colour, 24 fade frames, then the
    // routing and the despawn.
    std::vector<float> alphas;
    int frames = 0;
    while (hero->gameObject()->activeSelf() && frames < 60) {
      Step();
      ++frames;
      if (hero->gameObject()->activeSelf()) alphas.push_back(hero->anim->skeleton().color.a);
    }
    EXPECT_EQ(frames, 14 + 24) << "despawned into the player pool";
    std::vector<float> expected(13, 1.0f);
    for (int round = 0; round < 3; ++round) {
      for (float a : {0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) expected.push_back(a);
    }
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(cg->player != hero && cg->player != nullptr, c.replaced);
    if (c.replaced) {
      EXPECT_TRUE(cg->player->gameObject()->activeSelf());
      EXPECT_EQ(cg->heroIndexSurvival, c.heroIndexSurvival + 1);
    }
    PlayerPool::pool->DespawnAll();
    cg->player = nullptr;
    engine::Time::timeScale = 1;  // a lost match leaves the battlefield paused
  }
}

TEST_F(HeroAnimTest, AComputerHerosFadeReturnsItToTheEnemyPoolOnly) {
  TestKitAnim* user = SpawnUser();
  TestKitAnim* enemy = SpawnComputer();
  ASSERT_NE(enemy, nullptr);
  enemy->Die();
  ASSERT_GT(StepUntil([&] { return !enemy->gameObject()->activeSelf(); }, 200), 0);
  EXPECT_EQ(cg->player, user);
  EXPECT_TRUE(user->gameObject()->activeSelf());
}
