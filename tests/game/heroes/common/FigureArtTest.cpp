// The figures' art as the game ships it: a part a figure hides under a tiny setup scale (a
// muzzle flash, a glow, a ring that opens, a burst) is shown at a size one can see by the clips
// that key it. A clip's key scales multiply the setup scale, so keys written as sizes of their
// own (1.3 for "a little bigger") leave the part a speck: every such part of every figure is
// checked here, and the shipped figures are checked to be what their generator writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.hpp"

namespace {

// Smaller than this at setup, a part is hidden until a clip shows it.
constexpr float kHiddenScale = 0.05f;
// The least size, against the part as drawn, that a showing clip must reach.
constexpr float kShownScale = 0.3f;

// The largest scale a clip gives the bone on both axes at once, against its drawn size.
float LargestShown(const engine::Animation& clip, int bone, const engine::BoneData& data) {
  float largestX = 0, largestY = 0;
  bool keyed = false;
  for (const engine::Timeline& t : clip.timelines) {
    if (t.bone != bone) continue;
    for (const engine::Keyframe& k : t.keys) {
      if (t.channel == engine::BoneChannel::ScaleX) {
        largestX = std::max(largestX, std::fabs(k.value * data.scaleX));
        keyed = true;
      } else if (t.channel == engine::BoneChannel::ScaleY) {
        largestY = std::max(largestY, std::fabs(k.value * data.scaleY));
        keyed = true;
      }
    }
  }
  return keyed ? std::min(largestX, largestY) : -1;
}

TEST(FigureArtTest, EveryHiddenPartThatAClipShowsIsShownAtAVisibleSize) {
  const char* assets = std::getenv("GAME_ASSETS_DIR");
  ASSERT_NE(assets, nullptr) << "the tests are run by ctest, which sets GAME_ASSETS_DIR";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "skeletons")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 12u);
  int hiddenParts = 0;
  for (const auto& file : files) {
    std::string error;
    const auto figure = engine::SkeletonData::Load(file.string(), error);
    ASSERT_NE(figure, nullptr) << error;
    for (std::size_t b = 0; b < figure->bones.size(); ++b) {
      const engine::BoneData& bone = figure->bones[b];
      if (std::min(std::fabs(bone.scaleX), std::fabs(bone.scaleY)) > kHiddenScale) continue;
      ++hiddenParts;
      // A part no clip keys is simply never shown (a copy of a figure without its glow).
      float shown = -1;
      for (const engine::Animation& clip : figure->animations) {
        shown = std::max(shown, LargestShown(clip, static_cast<int>(b), bone));
      }
      if (shown < 0) continue;
      EXPECT_GE(shown, kShownScale) << file.filename().string() << ": part '" << bone.name
                                    << "' is keyed but never grows past " << shown << " of its drawn size";
    }
  }
  EXPECT_GT(hiddenParts, 12) << "the flashes and glows of the roster";
}

// The figures are the generator's output, and the generator takes the heroes' colours from the
// portraits' palettes: a hand edit, or a palette changed without a rerun, shows up here.
TEST(FigureArtTest, TheFiguresAreWhatTheirGeneratorWrites) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
  const char* assets = std::getenv("GAME_ASSETS_DIR");
  ASSERT_NE(assets, nullptr) << "the tests are run by ctest, which sets GAME_ASSETS_DIR";
  const std::filesystem::path script =
      (std::filesystem::path(assets) / ".." / "tools" / "skeletons" / "make_skeletons.py").lexically_normal();
  ASSERT_TRUE(std::filesystem::exists(script)) << script;
  const std::string command = "python3 \"" + script.string() + "\" --check --out \"" +
                              (std::filesystem::path(assets) / "skeletons").string() + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/skeletons/make_skeletons.py and commit its output";
}

}  // namespace
