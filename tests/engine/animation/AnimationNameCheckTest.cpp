// The template check: animation names held by designer fields are looked up in the skeleton
// when the template loads, and a missing one is an error naming template, field and name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/engine/animation/AnimationFixture.hpp"

namespace animtest {
namespace {

using Json = nlohmann::json;

// Each case is one template checked against the same skeleton, with fields given as a plain name,
// a list of names or a dotted path into a nested object.
TEST(AnimationNameCheckTest, EveryNameInTheNamedFieldsMustBeAnAnimationOfTheSkeleton) {
  struct Case {
    const char* values;
    std::vector<std::string> fields;
    std::vector<std::string> inError;  // empty: the template passes
  };
  const Case cases[] = {
      {R"({"attackAnimation": "attack", "idleAnimation": "idle", "speed": 3})",
       {"attackAnimation", "idleAnimation"},
       {}},
      {R"({"attackAnimation": "atack"})",
       {"attackAnimation"},
       {"template 'fighter'", "field 'attackAnimation'", "animation 'atack'"}},
      {R"({"combo": ["attack", "stomp", "kick"]})", {"combo"}, {"field 'combo'", "animation 'kick'"}},
      {R"({"skill": {"animation": "wav"}})",
       {"skill.animation"},
       {"field 'skill.animation'", "animation 'wav'"}},
      {R"({"attackAnimation": 3})",
       {"attackAnimation"},
       {"field 'attackAnimation'", "not an animation name"}},
      {R"({})", {"attackAnimation"}, {}},  // a field left out names nothing
  };
  TempDir dir;
  const std::string skeleton = dir.Write("fighter.json", kFigure);
  for (const Case& c : cases) {
    // The name given here is the one the error must quote as template 'fighter'.
    engine::Template recipe("fighter", nullptr, Json::parse(c.values));
    std::string error;
    const bool ok = engine::CheckAnimationNames(recipe, skeleton, c.fields, error);
    // With no expected parts the check has to succeed, and the loop below then has nothing to look
    // for.
    EXPECT_EQ(ok, c.inError.empty()) << c.values << ": " << error;
    for (const std::string& part : c.inError) EXPECT_NE(error.find(part), std::string::npos) << error;
  }
  // The animation name is valid this time, so the failure can come only from the skeleton file
  // that does not exist. The error must name both the template and that file.
  engine::Template recipe("fighter", nullptr, Json::parse(R"({"attackAnimation": "attack"})"));
  std::string error;
  EXPECT_FALSE(engine::CheckAnimationNames(recipe, dir.path() + "/nope.json", {"attackAnimation"}, error));
  EXPECT_NE(error.find("template 'fighter'"), std::string::npos) << error;
  EXPECT_NE(error.find("nope.json"), std::string::npos) << error;
}

TEST(AnimationNameCheckTest, RegisteredForAKindItStopsTheTemplateFromLoading) {
  TempDir dir;
  // The assets directory is static state that outlives this test, so the old value is kept and put
  // back at the end. The EXPECT checks do not leave the test, so a failed one still reaches that
  // restore.
  const std::string previousAssets = engine::TemplateLibrary::AssetsDirectory();
  engine::TemplateLibrary::SetAssetsDirectory(dir.path());
  dir.Write("skeletons/fighter.json", kFigure);
  dir.Write("templates/good_fighter.json",
            R"({"builder": "anim-check-figure", "values": {"attack": "attack"}})");
  dir.Write("templates/bad_fighter.json",
            R"({"builder": "anim-check-figure", "values": {"attack": "slash"}})");
  // The builder does nothing, because only loading is tested. Both templates name this kind, which
  // is what brings the check registered next to bear on them.
  engine::TemplateLibrary::RegisterBuilder("anim-check-figure",
                                           [](engine::GameObject&, const engine::Template&) {});
  engine::TemplateLibrary::RegisterCheck("anim-check-figure",
                                         engine::AnimationNameCheck("skeletons/fighter.json", {"attack"}));
  std::string error;
  EXPECT_NE(engine::TemplateLibrary::Load("good_fighter", error), nullptr) << error;
  // "slash" does occur in the skeleton, but only as the string value of attack's hit event. The
  // check must look among the animation names alone.
  EXPECT_EQ(engine::TemplateLibrary::Load("bad_fighter", error), nullptr);
  EXPECT_NE(error.find("template 'bad_fighter': field 'attack' names animation 'slash'"), std::string::npos)
      << error;
  engine::TemplateLibrary::Clear();
  engine::TemplateLibrary::SetAssetsDirectory(previousAssets);
}

}  // namespace
}  // namespace animtest
