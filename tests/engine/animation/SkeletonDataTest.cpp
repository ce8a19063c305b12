// Skeleton files: what a good file becomes (shapes placed on their bones, skins resolved,
// events in time order), every kind of broken file refused with the file and the field named,
// and the cache by path.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/animation/SkeletonData.hpp"
#include "engine/core/Template.hpp"
#include "tests/engine/animation/AnimationFixture.hpp"

namespace animtest {
namespace {

using engine::Color;
using engine::SkeletonData;
using Json = nlohmann::json;

// Compares each coordinate on its own with a tolerance of 1e-5, because points worked out from an
// offset and a size carry float rounding. Both checks are non-fatal, so one call can report x and
// y together.
void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
}

TEST(SkeletonDataTest, AGoodFileBecomesBonesShapesSkinsBoxesAndAnimations) {
  TempDir dir;
  std::string error;
  // Load gives null on failure and puts the reason in error. The ASSERT that follows prints that
  // reason and ends the test before data is dereferenced.
  auto data = SkeletonData::Load(dir.Write("figure.json", kFigure), error);
  ASSERT_NE(data, nullptr) << error;

  ASSERT_EQ(data->bones.size(), 4u);
  // The root is marked by parent -1; any other bone stores its parent as an index into bones,
  // which is why the next check compares with FindBone and not with a name.
  EXPECT_EQ(data->bones[0].parent, -1);
  EXPECT_EQ(data->bones[3].parent, data->FindBone("body"));
  // The arm's box is shifted along the bone by its offset.
  const auto& arm = data->bones[2].attachment;
  ASSERT_EQ(arm.points.size(), 4u);
  // Points 0 and 2 are opposite corners. They span 0.6 by 0.1 around the centre (0.3, 0), so the
  // box starts at the bone's own origin and reaches 0.6 along it.
  ExpectNear(arm.points[0], {0.0f, -0.05f});
  ExpectNear(arm.points[2], {0.6f, 0.05f});
  // The entries are bone indices, drawn from first to last: arm (2), then body (1), then head (3).
  // Bone 0, the root, is not listed, since it draws nothing.
  EXPECT_EQ(data->drawOrder, (std::vector<int>{2, 1, 3}));

  // A bone's own colour beats its slot's; a skin's gaps fall back to the default skin.
  const Color white = Color::White(), blue{0, 0, 1}, yellow{1, 1, 0}, red{1, 0, 0};
  const int body = data->FindBone("body"), armBone = data->FindBone("arm"), head = data->FindBone("head");
  const auto* def = data->FindSkin("default");
  const auto* yel = data->FindSkin("yellow");
  ASSERT_NE(def, nullptr);
  ASSERT_NE(yel, nullptr);
  // Skins are checked per bone, after slots and fallbacks have been worked out: boneColors is
  // indexed by bone, so a reader needs no second lookup. The body has no colour in the default
  // skin and comes out white.
  EXPECT_EQ(def->boneColors[static_cast<std::size_t>(body)], white);
  EXPECT_EQ(def->boneColors[static_cast<std::size_t>(armBone)], blue);
  EXPECT_EQ(yel->boneColors[static_cast<std::size_t>(body)], yellow);
  // Body and head share a slot, yet only the body turns yellow: the head's own red wins over the
  // slot's colour. The arm, which the yellow skin does not mention, keeps the default skin's blue.
  EXPECT_EQ(yel->boneColors[static_cast<std::size_t>(head)], red);
  EXPECT_EQ(yel->boneColors[static_cast<std::size_t>(armBone)], blue);

  ASSERT_EQ(data->boundingBoxes.size(), 2u);
  EXPECT_EQ(data->boundingBoxes[0].bone, armBone);

  const auto* attack = data->FindAnimation("attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->duration, 0.5f);
  ASSERT_EQ(attack->events.size(), 3u);  // written hit, late, swing
  // The expected order differs from the written one, so a loader that merely kept the file's order
  // would fail here.
  EXPECT_EQ(attack->events[0].name, "swing");
  EXPECT_EQ(attack->events[1].name, "hit");
  EXPECT_EQ(attack->events[2].name, "late");
  ASSERT_EQ(attack->boxWindows.size(), 1u);
  EXPECT_FLOAT_EQ(attack->boxWindows[0].start, 0.2f);
  ASSERT_EQ(attack->timelines.size(), 1u);
  // The arm turns from 0 to 90 degrees over 0.5 s, so 0.25 s is halfway and gives 45.
  EXPECT_FLOAT_EQ(attack->timelines[0].Sample(0.25f), 45.0f);
  EXPECT_FLOAT_EQ(attack->timelines[0].Sample(2.0f), 90.0f);  // held after the last key
  // Names are matched with their case, and a name that is not found gives null.
  EXPECT_EQ(data->FindAnimation("Attack"), nullptr);
}

TEST(SkeletonDataTest, KeysWrittenOutOfOrderInterpolateInTimeOrder) {
  Json doc = Json::parse(kFigure);
  // Swaps the arm's keys for the same kind of turn with the later key listed first, leaving the
  // rest of the figure valid.
  doc["animations"][0]["bones"]["arm"] =
      Json::parse(R"([{"time": 0.5, "rotation": 90}, {"time": 0, "rotation": 0}])");
  std::string error;
  auto data = SkeletonData::Parse(doc, "inline", error);
  ASSERT_NE(data, nullptr) << error;
  // 0.1 s is a fifth of the way from 0 s to 0.5 s, and a fifth of 90 degrees is 18.
  EXPECT_FLOAT_EQ(data->FindAnimation("attack")->timelines[0].Sample(0.1f), 18.0f);
}

// One way to break the good figure. Each case spoils a single thing, so the refusal can be traced
// to that change alone.
struct BadCase {
  const char* label;
  std::function<void(Json&)> breakIt;
  const char* field;  // as the error must name it
  // Only a part of the message, so the wording around it can change without touching the table.
  const char* problem;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as BadCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.label;
}

class BadSkeletonTest : public ::testing::TestWithParam<BadCase> {};

// Runs once per BadCase. The error has to start with the file's path and a colon, then contain the
// quoted field and the problem text.
TEST_P(BadSkeletonTest, IsRefusedNamingTheFileAndTheField) {
  const BadCase& c = GetParam();
  Json doc = Json::parse(kFigure);
  // The document is parsed anew for each case, so a change made by one case cannot leak into the
  // next.
  c.breakIt(doc);
  TempDir dir;
  const std::string path = dir.Write("broken.json", doc.dump(2));
  std::string error;
  EXPECT_EQ(SkeletonData::Load(path, error), nullptr) << c.label;
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(error.rfind(path + ":", 0), 0u) << error;
  // The quotes are part of the match: 'bones' is not satisfied by an error about 'bones[1].x', so
  // the field must be named exactly and not just as a prefix.
  EXPECT_NE(error.find(std::string("'") + c.field + "'"), std::string::npos) << c.label << ": " << error;
  EXPECT_NE(error.find(c.problem), std::string::npos) << c.label << ": " << error;
}

// Indices in the field names follow the file, not the sorted data: the event moved to 0.7 would
// sort last, yet it must be reported as events[0]. The limits come from the figure: "attack" lasts
// 0.5 s, so a window ending at 0.6 is too long. Tests are named by index because the labels
// contain spaces, which GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSkeletonTest,
    ::testing::Values(
        BadCase{"bone without a name", [](Json& d) { d["bones"][1].erase("name"); }, "bones[1].name",
                "missing"},
        BadCase{"animation without a duration", [](Json& d) { d["animations"][1].erase("duration"); },
                "animations[1].duration", "missing"},
        BadCase{"event without a time", [](Json& d) { d["animations"][0]["events"][1].erase("time"); },
                "animations[0].events[1].time", "missing"},
        BadCase{"window without an end", [](Json& d) { d["animations"][0]["boxes"][0].erase("end"); },
                "animations[0].boxes[0].end", "missing"},
        BadCase{"bone position as text", [](Json& d) { d["bones"][1]["x"] = "1"; }, "bones[1].x",
                "not a number"},
        BadCase{"event int with a fraction", [](Json& d) { d["animations"][0]["events"][0]["int"] = 1.5; },
                "animations[0].events[0].int", "not an integer"},
        BadCase{"skin colour cut short", [](Json& d) { d["skins"]["yellow"]["skin"] = "#ffff0"; },
                "skins.yellow.skin", "not a colour"},
        BadCase{"keyframe value as text",
                [](Json& d) { d["animations"][0]["bones"]["arm"][1]["rotation"] = "90"; },
                "animations[0].bones.arm[1].rotation", "not a number"},
        BadCase{"bounding box of two points",
                [](Json& d) { d["boundingBoxes"][0]["points"] = Json::parse("[[0,0],[1,0]]"); },
                "boundingBoxes[0].points", "at least 3"},
        BadCase{"polygon shape of two points",
                [](Json& d) {
                  // Replaces the whole attachment, so no field of the former shape remains and the
                  // point count is the only thing wrong.
                  d["bones"][2]["attachment"] =
                      Json::parse(R"({"shape": "polygon", "points": [[0,0],[1,1]]})");
                },
                "bones[2].attachment.points", "at least 3"},
        BadCase{"bounding box point with one number",
                [](Json& d) { d["boundingBoxes"][1]["points"][2] = Json::parse("[1]"); },
                "boundingBoxes[1].points[2]", "pair of numbers"},
        BadCase{"unknown shape", [](Json& d) { d["bones"][1]["attachment"]["shape"] = "star"; },
                "bones[1].attachment.shape", "not one of"},
        BadCase{"parent listed after its child", [](Json& d) { d["bones"][1]["parent"] = "head"; },
                "bones[1].parent", "not a bone listed before"},
        BadCase{"misspelt channel", [](Json& d) { d["animations"][0]["bones"]["arm"][1]["rotaion"] = 90; },
                "animations[0].bones.arm[1].rotaion", "not a channel"},
        BadCase{
            "keys for a bone that does not exist",
            [](Json& d) { d["animations"][0]["bones"]["tail"] = Json::parse(R"([{"time": 0, "x": 1}])"); },
            "animations[0].bones.tail", "names no bone"},
        BadCase{"window for a box that does not exist",
                [](Json& d) { d["animations"][0]["boxes"][0]["box"] = "hitbx"; },
                "animations[0].boxes[0].box", "not a bounding box"},
        BadCase{"window past the end", [](Json& d) { d["animations"][0]["boxes"][0]["end"] = 0.6; },
                "animations[0].boxes[0]", "end <= duration"},
        BadCase{"event past the end", [](Json& d) { d["animations"][0]["events"][0]["time"] = 0.7; },
                "animations[0].events[0].time", "outside the animation"},
        BadCase{"skin colour for nothing", [](Json& d) { d["skins"]["yellow"]["hat"] = "#ffffff"; },
                "skins.yellow.hat", "names no slot or bone"},
        BadCase{"drawn bone left out of the draw order", [](Json& d) { d["drawOrder"].erase(2); },
                "drawOrder", "leaves out the drawn bone 'head'"},
        BadCase{"two animations of one name", [](Json& d) { d["animations"][1]["name"] = "attack"; },
                "animations[1].name", "repeats"},
        BadCase{"bones not a list", [](Json& d) { d["bones"] = Json::object(); }, "bones", "not a list"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return "Case" + std::to_string(info.index); });

// These failures come before any field is looked at, so the whole message is compared: path and
// reason, no field. The shared error string also shows that a later failure replaces the earlier
// text instead of adding to it.
TEST(SkeletonDataTest, FilesThatCannotBeReadOrParsedAreRefusedByName) {
  TempDir dir;
  std::string error;
  const std::string garbled = dir.Write("garbled.json", "{\"bones\": [");
  EXPECT_EQ(SkeletonData::Load(garbled, error), nullptr);
  EXPECT_EQ(error, garbled + ": is not valid JSON");
  const std::string missing = dir.path() + "/missing.json";
  EXPECT_EQ(SkeletonData::Load(missing, error), nullptr);
  EXPECT_EQ(error, missing + ": cannot be read");
}

TEST(SkeletonDataTest, TheCacheSharesOneCopyPerPathAndRetriesFailures) {
  TempDir dir;
  // The assets directory is static state shared by the whole test program, so the old value is
  // kept here for the last line to put back.
  const std::string previousAssets = engine::TemplateLibrary::AssetsDirectory();
  engine::TemplateLibrary::SetAssetsDirectory(dir.path());
  std::string error;
  const std::string path = dir.Write("skeletons/figure.json", "not json");
  // The path is relative to the assets directory, but the error must contain the full path that
  // Write returned.
  EXPECT_EQ(engine::SkeletonDataCache::Get("skeletons/figure.json", error), nullptr);
  EXPECT_NE(error.find(path), std::string::npos) << error;

  dir.Write("skeletons/figure.json", kFigure);  // fixed: the failure was not remembered
  auto first = engine::SkeletonDataCache::Get("skeletons/figure.json", error);
  ASSERT_NE(first, nullptr) << error;
  // Compares pointers, so equal content is not enough: both spellings of the path must lead to the
  // same cached object.
  EXPECT_EQ(engine::SkeletonDataCache::Get(path, error), first);  // the same file by its full path
  engine::TemplateLibrary::SetAssetsDirectory(previousAssets);
}

}  // namespace
}  // namespace animtest
