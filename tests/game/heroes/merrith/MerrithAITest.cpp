// The crossbow hero's behaviour levels with injected rolls: what each level does first in reach of
// the user's hero (its script's order of shots and skills), how each reacts to the user's skills,
// and level 5's scripts against a close-combat and a ranged user's hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "tests/game/heroes/merrith/MerrithFixture.hpp"

using namespace game;

class MerrithAITest : public gametest::MerrithFixture {
 protected:
  // The clips she starts on the main and the overlay track over `frames`, in order: a shot is
  // "shot", the invisibility "skill2"; walks, idles and the dash stages between are left out.
  std::vector<std::string> Actions(MerrithAnim* h, int frames, std::size_t upTo) {
    std::vector<std::string> out;
    const engine::TrackEntry* lastMain = nullptr;
    uint64_t mainGeneration = 0;
    const engine::TrackEntry* lastHigh = nullptr;
    uint64_t highGeneration = 0;
    for (int f = 0; f < frames && out.size() < upTo; ++f) {
      Step();
      const engine::TrackEntry* m = h->anim->state().GetCurrent(EntityAnim::main);
      if (m != nullptr && (m != lastMain || m->generation() != mainGeneration)) {
        lastMain = m;
        mainGeneration = m->generation();
        const std::string& name = m->animationName();
        if (name.rfind("attack", 0) == 0) out.emplace_back("shot");
        if (name.rfind("skill", 0) == 0 || name == "slip_1") out.push_back(name);
      }
      const engine::TrackEntry* o = h->anim->state().GetCurrent(EntityAnim::high);
      if (o != nullptr && (o != lastHigh || o->generation() != highGeneration)) {
        lastHigh = o;
        highGeneration = o->generation();
        out.push_back(o->animationName());
      }
      if (o == nullptr) lastHigh = nullptr;
    }
    return out;
  }
};

struct ScriptCase {
  int level;
  std::vector<int> rolls;  // the spawn roll, then the script's own
  bool rangedUser;
  std::vector<std::string> actions;
};

TEST_F(MerrithAITest, EachLevelsScriptRunsItsShotsAndSkillsInOrder) {
  const ScriptCase cases[] = {
      {1, {}, false, {"shot", "skill1", "shot", "shot"}},
      {2, {0, 0}, false, {"shot", "skill1", "shot", "skill2", "shot"}},
      {3, {0, 0, 0}, false, {"shot", "shot", "skill1", "shot", "skill2", "shot", "skill3", "shot"}},
      // Level 4 near the user's hero: the invisibility before the slide and before any further shot.
      {4, {0, 0}, false, {"shot", "skill2", "skill1", "shot", "skill3", "shot"}},
      // Level 5 against a close-combat hero, script 1: one shot, the first ready skill.
      {5, {10}, false, {"shot", "skill1", "shot", "skill2"}},
      // Against a ranged hero, script 3: the ultimate, skills 3 and 1, a shot.
      {5, {10}, true, {"skill4", "skill3_ULT", "skill1_1_ULT", "skill1_2_ULT", "shot"}},
      // Script 4: the invisibility turned away, the advance, skills 3 and 1, a shot.
      {5, {90}, true, {"skill2", "skill3", "skill1", "shot"}},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << (c.rolls.empty() ? -1 : c.rolls.front()) << (c.rangedUser ? " ranged" : ""));
    Restart();
    PlayerAnim* user = SpawnUser(c.rangedUser ? kArcher : kTestHero, 3);
    ASSERT_NE(user, nullptr);
    user->hp = user->maxHP = 1000000;
    MerrithAnim* h = ComputerHero(0, c.level, c.rolls);
    ASSERT_NE(h, nullptr);
    const std::vector<std::string> got = Actions(h, 3000, c.actions.size());
    EXPECT_EQ(got, c.actions);
  }
}

struct DodgeCase {
  int level;
  int spawnRoll;  // picks the straight opener, which draws nothing while it walks
  int roll;
  const char* clip;  // what she starts: "" for a hold
};

TEST_F(MerrithAITest, EachLevelReactsToTheUsersSkillByItsTable) {
  const DodgeCase cases[] = {
      {2, 0, 54, "slip_1"}, {2, 0, 55, ""},
      {3, 0, 24, "slip_1"}, {3, 0, 25, "skill1"}, {3, 0, 59, "skill1"}, {3, 0, 60, ""},
      {4, 0, 39, "slip_1"}, {4, 0, 40, "skill1"}, {4, 0, 74, "skill1"}, {4, 0, 75, ""},
      {5, 0, 19, "slip_1"}, {5, 0, 20, "skill1"}, {5, 0, 50, "skill3"}, {5, 0, 84, "skill3"}, {5, 0, 85, ""},
  };
  for (const DodgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    PlayerAnim* user = SpawnUser(kTestHero, 7.5f);
    ASSERT_NE(user, nullptr);
    MerrithAnim* h = ComputerHero(-7.5f, c.level, {c.spawnRoll});
    ASSERT_NE(h, nullptr);
    Step(170);  // past the opening lock, still walking in
    ASSERT_FALSE(h->lockedSkill);
    auto* level = dynamic_cast<MerrithLevel*>(h->GetComponent<ControlAI>()->AI[static_cast<std::size_t>(c.level - 1)]);
    ASSERT_NE(level, nullptr);
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    user->playerUseSkill = true;
    Step();
    user->playerUseSkill = false;
    if (*c.clip == '\0') {
      EXPECT_TRUE(level->isOnAvoid) << "the hold blocks further reactions";
      EXPECT_EQ(Clip(h), "move");
    } else {
      EXPECT_EQ(Clip(h), c.clip);
      EXPECT_TRUE(level->movedAvoid);
    }
  }
}

TEST_F(MerrithAITest, LevelOneNeverReacts) {
  PlayerAnim* user = SpawnUser(kTestHero, 7.5f);
  MerrithAnim* h = ComputerHero(-7.5f, 1);
  ASSERT_NE(h, nullptr);
  Step(170);
  user->playerUseSkill = true;
  Step(3);
  EXPECT_EQ(Clip(h), "move");
  EXPECT_FALSE(h->GetComponent<ControlAI>()->AI[0]->isOnAvoid);
}

struct OpenerCase {
  int level;
  int roll;
  bool wavy;  // the wavy opener weaves across the lanes; the straight one keeps hers
};

TEST_F(MerrithAITest, EachLevelPicksItsOpenerByTheSpawnRoll) {
  const OpenerCase cases[] = {
      {1, 99, false}, {2, 54, false}, {2, 55, true}, {3, 59, false}, {3, 60, true}, {4, 59, false}, {4, 60, true},
  };
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    PlayerAnim* user = SpawnUser(kTestHero, 7.5f);
    ASSERT_NE(user, nullptr);
    MerrithAnim* h = ComputerHero(-7.5f, c.level, {c.roll});
    ASSERT_NE(h, nullptr);
    const float y0 = h->transform().position().y;
    float farthest = 0;
    for (int f = 0; f < 260; ++f) {
      Step();
      farthest = std::max(farthest, std::fabs(h->transform().position().y - y0));
    }
    EXPECT_GT(h->transform().position().x, -7.0f) << "she walks in";
    if (c.wavy) {
      EXPECT_GT(farthest, 0.05f);
    } else {
      EXPECT_EQ(farthest, 0.0f);
    }
  }
}
