// The hero as a computer hero at her five behaviour levels, on her shipped templates, against a
// user's hero that stands where the test puts it: the openers each level picks, the passes of
// levels 1 to 4, the dodge tables, and level 5's hit and run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/pellis/PellisAI.hpp"
#include "game/heroes/pellis/PellisAI5.hpp"
#include "game/heroes/pellis/PellisAnim.hpp"
#include "tests/game/heroes/pellis/PellisFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"
#include "tests/game/support/Opener.hpp"
#include "tests/game/support/PassRow.hpp"

using namespace game;

class PellisAITest : public gametest::ComputerHeroFixture<gametest::PellisFixture, EnemyAI> {
 protected:
  static constexpr int kMeleeUser = kTestHero;
  static constexpr int kRangedUser = kArcher;  // the archer herself

  PellisAITest() {
    userDamage = 10;
    heroDamage = 10;
  }

  [[nodiscard]] std::string Clip(int track) const {
    const engine::TrackEntry* entry = hero->anim->state().GetCurrent(track);
    return entry != nullptr ? entry->animationName() : std::string();
  }

  // Runs frames and notes every clip of interest the hero starts: her shots, skills and dash,
  // and "back" for a walk away from the user's hero. Stops after `frames` or once `until` has
  // been noted `times` times.
  std::vector<std::string> Watch(int frames, const std::string& until = "", int times = 1) {
    std::vector<std::string> seen;
    std::string main = Clip(EntityAnim::main);
    std::string high = Clip(EntityAnim::high);
    int hits = 0;
    for (int f = 0; f < frames; ++f) {
      const float before = hero->transform().position().x;
      Step();
      const std::string nowMain = Clip(EntityAnim::main);
      const std::string nowHigh = Clip(EntityAnim::high);
      // The stance lives on its own track; a skill cast in the same frame after it is noted after it.
      std::vector<std::string> noted;
      if (nowHigh != high && !nowHigh.empty()) noted.push_back(nowHigh);
      if (nowMain != main && nowMain != "idle" && nowMain != "move") noted.push_back(nowMain);
      const float moved = hero->transform().position().x - before;
      const float away = user->transform().position().x < before ? 1.0f : -1.0f;
      if (noted.empty() && moved * away > 0.001f && nowMain != "slip_1" && nowMain != "slip_2" &&
          (seen.empty() || seen.back() != "back")) {
        noted.push_back("back");
      }
      main = nowMain;
      high = nowHigh;
      for (const std::string& n : noted) {
        seen.push_back(n);
        if (n == until && ++hits >= times) return seen;
      }
    }
    return seen;
  }

};

using gametest::Opener;

TEST_F(PellisAITest, EachLevelPicksItsOpenerByItsRoll) {
  // 8 apart, beyond her shot range of 6: the opener's first step shows its kind.
  ExpectOpeners({
      {1, 99, kMeleeUser, Opener::Straight},
      {2, 54, kMeleeUser, Opener::Straight},  {2, 55, kMeleeUser, Opener::Wavy},
      {3, 29, kMeleeUser, Opener::Straight},  {3, 30, kMeleeUser, Opener::Wavy},
      {4, 54, kMeleeUser, Opener::Straight},  {4, 55, kMeleeUser, Opener::Wavy},
      {5, 54, kRangedUser, Opener::Straight}, {5, 55, kRangedUser, Opener::Wavy},
      {5, 99, kRangedUser, Opener::Wavy},     {5, 39, kMeleeUser, Opener::Straight},
      {5, 40, kMeleeUser, Opener::Wavy},  // the approach of the skill opener
      {5, 70, kMeleeUser, Opener::Waiting},
  });
}

using gametest::PassRow;

TEST_F(PellisAITest, EachPassShootsBacksAwayAndCastsTheLevelsSkills) {
  const PassRow cases[] = {
      {1, 3, {}, {"attack1", "attack2", "attack3", "back", "skill1", "attack1"}},
      {2, 3, {0, 10}, {"attack1", "attack2", "back", "skill1", "attack1"}},
      {2, 3, {0, 60}, {"attack1", "attack2", "back", "skill2", "attack1"}},
      {3, 3, {0}, {"attack1", "back", "skill3", "skill2", "skill1", "attack1"}},
      // Far after the retreat: every ready skill in order.
      {4, 3, {0}, {"attack1", "back", "skill1", "skill2", "skill3", "skill4", "attack1"}},
      // Close after the retreat: the rolled skill 4 first, then the rest.
      {4, 1.5f, {0, 40}, {"attack1", "back", "skill4", "skill1", "skill2", "skill3", "attack1"}},
  };
  for (const PassRow& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.distance);
    Restart();
    Spawn(c.level, 0, -c.distance, c.rolls);
    // Held by the opening lock, she starts her script at once and shoots at 2.625 s.
    const std::vector<std::string> seen = Watch(1800, "attack1", 2);
    EXPECT_EQ(seen, c.pass);
  }
}

TEST_F(PellisAITest, SkillStepsOfAPassSkipWhatIsNotReady) {
  struct Case {
    int level;
    std::vector<bool> ready;  // skills 1 to 3
    int roll;
    std::vector<std::string> pass;
  } cases[] = {
      {2, {false, true, true}, 10, {"attack1", "attack2", "back", "attack1"}},  // no replacement
      {3, {true, false, true}, 0, {"attack1", "back", "skill1", "attack1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Restart();
    Spawn(c.level, 0, -3, {0});
    Step(120);
    // Keep the skills as the case wants through the first pass: a cooldown would clear them.
    hero->hasSkill1 = c.ready[0];
    hero->hasSkill2 = c.ready[1];
    hero->hasSkill3 = c.ready[2];
    engine::Random::QueueInts({c.roll});
    EXPECT_EQ(Watch(1800, "attack1", 2), c.pass);
  }
}

TEST_F(PellisAITest, LevelFoursCloseTestIsThreeAndAHalfWhateverTheLane) {
  Spawn(4, 0, -3.5f);
  auto* level = dynamic_cast<PellisAI4*>(ai);
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->CheckOutOfRange2());
  Place(hero, -3.6f);
  EXPECT_TRUE(level->CheckOutOfRange2());
  Place(hero, -3.4f);
  hero->lane = user->lane + 3;
  EXPECT_FALSE(level->CheckOutOfRange2());
}

TEST_F(PellisAITest, LevelFoursHighRollDashesTowardTheUsersHero) {
  Spawn(4, 0, -1.5f, {0});
  engine::Random::ClearQueue();
  engine::Random::QueueInts({90});
  const std::vector<std::string> seen = Watch(600, "slip_1");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "slip_1");
  EXPECT_EQ(hero->transform().localScale.x, -1) << "facing the user's hero on her right";
}

TEST_F(PellisAITest, DodgeTablesAnswerTheUsersSkill) {
  // A row: the level, the dodge's roll, the dash ready, the branch ("dash", "skill1", "hold",
  // "none").
  EachReaction<const char*>({
      {1, 0, true, "none"},    {2, 99, true, "dash"},   {2, 0, false, "hold"},
      {3, 39, true, "dash"},   {3, 40, true, "skill1"}, {3, 69, true, "skill1"},
      {3, 70, true, "hold"},   {3, 10, false, "hold"},  {4, 10, true, "dash"},
      {4, 50, true, "skill1"}, {4, 80, true, "hold"},   {5, 0, true, "dash"},
      {5, 0, false, "skill1"},
  }, [&](const ReactionRow<const char*>& c) {
    Spawn(c.level, 0, -3, {0});
    Step(170);  // past the opening lock
    engine::Random::ClearQueue();
    // Between passes, free to act.
    Unlock(hero);
    hero->hasSlip = c.ready;
    hero->hasSkill1 = true;
    engine::Random::QueueInts({c.roll});
    user->StartRoutine(user->OnUseSkill());
    Step();
    const std::string branch = c.reaction;
    const bool dashed = Clip(EntityAnim::main) == "slip_1";
    const bool stance = Clip(EntityAnim::high) == "skill1";
    EXPECT_EQ(dashed, branch == "dash");
    EXPECT_EQ(stance, branch == "skill1");
    if (c.level >= 2 && c.level <= 4) {
      auto* level = dynamic_cast<SkeletonAI*>(ai);
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->movedAvoid, branch == "dash" || branch == "skill1");
      EXPECT_EQ(level->isOnAvoid, branch != "none" && branch != "skill1");
    }
    if (branch == "dash" && c.level == 5) {
      EXPECT_TRUE(ai->isOnAvoid) << "the 1.11 s dodge window";
    }
  });
}

TEST_F(PellisAITest, LevelFiveFollowsACloseShotBySkillOrDashAndAFarOneByNothing) {
  struct Case {
    float distance;
    int roll;
    const char* after;  // the clip after her shot, or "" for none before she moves
  } cases[] = {
      {3.4f, 90, "slip_1"}, {3.4f, 10, "skill1"}, {3.4f, 50, "skill3"}, {3.6f, 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " roll " << c.roll);
    Restart();
    Spawn(5, 0, -c.distance, {0});
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    const std::vector<std::string> seen = Watch(240, "attack1");
    ASSERT_EQ(seen, std::vector<std::string>{"attack1"});
    // Whatever follows comes within the shot's own frames; a dash turns her away first.
    std::vector<std::string> next = Watch(120, c.after);
    const std::string first = next.empty() ? "" : next.front();
    if (std::string(c.after).empty()) {
      EXPECT_TRUE(first.empty() || first == "back") << first;
    } else {
      EXPECT_EQ(first, c.after);
    }
    if (std::string(c.after) == "slip_1") {
      EXPECT_EQ(hero->transform().localScale.x, 1) << "turned away";
    }
  }
}

TEST_F(PellisAITest, LevelFiveShootsAgainWhenItsRetreatTakesTheUserOutOfReach) {
  // 5.5 from the user's hero, within her range of 6: the hit-and-run move backs away and the step
  // that crosses 6 turns into a shot at once.
  Spawn(5, 0, -5.5f, {0});
  engine::Random::ClearQueue();
  ASSERT_EQ(Watch(240, "attack1"), std::vector<std::string>{"attack1"});
  const std::vector<std::string> seen = Watch(600, "attack1");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "back");
  EXPECT_EQ(seen.back(), "attack1");
}
