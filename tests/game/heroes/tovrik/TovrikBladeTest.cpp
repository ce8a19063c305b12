// The time-rewind hero's blade on his shipped templates: its flight out along his facing, its
// open drift, its way back to him and its end at his hurtbox, the areas it hits with in each
// phase; and the checks his templates pass when they load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/tovrik/TovrikSkill1Anim.hpp"
#include "tests/game/heroes/tovrik/TovrikFixture.hpp"

using namespace game;

class TovrikBladeTest : public gametest::TovrikFixture {
 protected:
  // His blade thrown from where he stands, `left` or right.
  TovrikSkill1Anim* Throw(TovrikAnim* hero, bool left) {
    Face(hero, left);
    Step();
    auto* blade = SkillPool::pool->SpawnAs<TovrikSkill1Anim>(*hero->tickrune);
    if (blade != nullptr) blade->OnSpawn(*hero, left);
    return blade;
  }

  [[nodiscard]] static bool Narrow(const TovrikSkill1Anim* b) { return b->col1->activeSelf() && !b->col2->activeSelf(); }
  [[nodiscard]] static bool Wide(const TovrikSkill1Anim* b) { return !b->col1->activeSelf() && b->col2->activeSelf(); }
  [[nodiscard]] static std::string BladeClip(const TovrikSkill1Anim* b) {
    const engine::TrackEntry* e = b->anim->state().GetCurrent(EntityAnim::main);
    return e != nullptr ? e->animationName() : std::string();
  }
  [[nodiscard]] static bool InPlay(const TovrikSkill1Anim* b) { return b->gameObject()->activeSelf(); }
};

TEST_F(TovrikBladeTest, ItFliesOutAlongHisFacingOpensDriftsOnAndHomesBackToHim) {
  TovrikAnim* hero = UserHero(2);
  ASSERT_NE(hero, nullptr);
  TovrikSkill1Anim* blade = Throw(hero, true);
  ASSERT_NE(blade, nullptr);
  // It leaves 0.44 before him and makes its first step in the throw's frame.
  const float step = blade->rangeQ1 / TovrikSkill1Anim::kOutSteps;
  const engine::Vector3 start{2 - TovrikSkill1Anim::kSpawnOffset.x, kGround + TovrikSkill1Anim::kSpawnOffset.y, 0};
  EXPECT_NEAR(blade->transform().position().x, start.x - step, 1e-4f);
  EXPECT_NEAR(blade->transform().position().y, start.y, 1e-4f);
  EXPECT_TRUE(Narrow(blade));
  EXPECT_EQ(blade->col_1->damage, hero->CountDamageSkill(0));
  // Out: 28 frame steps, only along x.
  Step(TovrikSkill1Anim::kOutSteps - 1);
  EXPECT_NEAR(blade->transform().position().x, start.x - blade->rangeQ1, 1e-3f);
  EXPECT_NEAR(blade->transform().position().y, start.y, 1e-5f);
  EXPECT_TRUE(Narrow(blade));
  // Open: the wide area, a drift of rangeQ2Q3 in 40 steps timeQ3 / 40 apart (each at a frame).
  Step();
  EXPECT_TRUE(Wide(blade));
  EXPECT_EQ(BladeClip(blade), blade->q2);
  const int open = StepUntil([&] { return Narrow(blade); }, FramesOf(2 * blade->timeQ3) + 5);
  ASSERT_GT(open, 0);
  EXPECT_GE(open, FramesOf(blade->timeQ3) - 2);
  // Closed, it has made its first homing step back toward him.
  EXPECT_NEAR(blade->transform().position().x, start.x - blade->rangeQ1 - blade->rangeQ2Q3 + blade->speedReturn, 0.02f);
  // Back: it follows him as he walks off, and ends at his hurtbox.
  const float gap = hero->transform().position().x - blade->transform().position().x;
  Step(10);
  EXPECT_LT(hero->transform().position().x - blade->transform().position().x, gap);
  Place(hero, 5);
  const float before = blade->transform().position().x;
  Step(5);
  EXPECT_GT(blade->transform().position().x, before);
  ASSERT_GT(StepUntil([&] { return !InPlay(blade); }, 60 * 5), 0) << "it ends when it meets his hurtbox";
}

TEST_F(TovrikBladeTest, ItHoversWhileHisHurtboxIsHiddenAndEndsWhenHeLeavesTheField) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  TovrikSkill1Anim* blade = Throw(hero, false);
  ASSERT_NE(blade, nullptr);
  ASSERT_GT(StepUntil([&] { return Wide(blade); }, 60), 0);
  ASSERT_GT(StepUntil([&] { return Narrow(blade); }, 60 * 2), 0);  // on its way back
  hero->body->SetActive(false);
  Step(120);
  EXPECT_TRUE(InPlay(blade));
  engine::Vector3 target = hero->transform().position();
  target.y += TovrikSkill1Anim::kSpawnOffset.y;
  EXPECT_LE((blade->transform().position() - target).Magnitude(), blade->speedReturn * 1.5f) << "it circles his point";
  hero->body->SetActive(true);
  ASSERT_GT(StepUntil([&] { return !InPlay(blade); }, 10), 0);

  // A blade whose hero left the field ends the frame after, wherever it flies.
  blade = Throw(hero, false);
  ASSERT_NE(blade, nullptr);
  Step(5);
  hero->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(InPlay(blade));
}

TEST_F(TovrikBladeTest, ATargetInItsPathIsHitGoingOutAsItOpensAndComingBack) {
  TovrikAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  hero->damage = 100;
  // A target standing where the blade opens: the narrow area reaches it at the end of the way
  // out, the wide one opens over it, and the narrow one passes it again on the way back.
  const float opens = TovrikSkill1Anim::kSpawnOffset.x + 3.0f;
  PlayerAnim* target = SpawnComputer(kTestHero, opens);
  ASSERT_NE(target, nullptr);
  Unlock(target);
  target->maxHP = target->hp = 1000000;
  TovrikSkill1Anim* blade = Throw(hero, false);
  ASSERT_NE(blade, nullptr);
  ASSERT_NEAR(blade->rangeQ1, 3.0f, 1e-4f) << "the target stands where the shipped blade opens";
  std::vector<std::string> hitBy;
  int hp = target->hp;
  for (int f = 0; f < 60 * 6 && InPlay(blade); ++f) {
    Step();
    if (target->hp < hp) hitBy.push_back(Narrow(blade) ? "narrow" : "wide");
    hp = target->hp;
  }
  EXPECT_FALSE(InPlay(blade)) << "hits never end it; it ends at his hurtbox";
  ASSERT_GE(hitBy.size(), 3u);
  EXPECT_EQ(hitBy.front(), "narrow");
  EXPECT_EQ(hitBy[1], "wide");
  EXPECT_EQ(hitBy.back(), "narrow");
}

// --- Template checks ---------------------------------------------------------------------------

TEST_F(TovrikBladeTest, HisTuningIsCheckedWhenItLoads) {
  std::ifstream in(AssetsDir() + "/templates/tovrik.json");
  const nlohmann::json shipped = nlohmann::json::parse(in);
  struct Case {
    const char* name;
    nlohmann::json change;  // merged into the values
    const char* inError;    // nullptr: it loads
  };
  const std::vector<Case> cases = {
      {"shipped", nlohmann::json::object(), nullptr},
      {"a hurtbox wide enough to hold the blade's start", {{"bodySize", {1.0, 1.5}}}, "the blade leaves from inside"},
      {"a hurtbox moved to the blade's start", {{"bodyOffset", {0.4, 0.75}}}, "the blade leaves from inside"},
      {"a hurtbox above the blade's start", {{"bodySize", {1.0, 0.5}}, {"bodyOffset", {0, 1.2}}}, nullptr},
      {"no hurtbox given: the default one", {{"bodySize", nullptr}, {"bodyOffset", nullptr}}, nullptr},
      {"the default hurtbox moved forward", {{"bodySize", nullptr}, {"bodyOffset", {0.3, 0.75}}},
       "the blade leaves from inside"},
      {"a misspelt clip", {{"skill3_2", "skill3-2"}}, "field 'skill3_2'"},
      {"a clip his figure lacks", {{"skill4_1", "rewind"}}, "field 'skill4_1'"},
  };
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tovrik-templates-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  std::filesystem::create_directories(dir / "skeletons");
  std::filesystem::copy_file(AssetsDir() + "/skeletons/tovrik.json", dir / "skeletons/tovrik.json",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string assets = engine::TemplateLibrary::AssetsDirectory();
  engine::TemplateLibrary::SetAssetsDirectory(dir.string());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json doc = shipped;
    for (auto& [key, value] : c.change.items()) {
      if (value.is_null()) {
        doc["values"].erase(key);
      } else {
        doc["values"][key] = value;
      }
    }
    const std::string name = "tovrik_check_" + std::to_string(n++);
    std::ofstream(dir / "templates" / (name + ".json")) << doc.dump();
    std::string error;
    const engine::Template* t = engine::TemplateLibrary::Load(name, error);
    if (c.inError == nullptr) {
      EXPECT_NE(t, nullptr) << error;
    } else {
      EXPECT_EQ(t, nullptr);
      EXPECT_NE(error.find(c.inError), std::string::npos) << error;
      EXPECT_NE(error.find("template '" + name + "'"), std::string::npos) << error;
    }
  }
  engine::TemplateLibrary::SetAssetsDirectory(assets);
  std::filesystem::remove_all(dir);
}
