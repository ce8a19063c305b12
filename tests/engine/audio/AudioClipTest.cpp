// Clips: the game's generated sounds load with their lengths, the cache shares one clip per
// file, and a missing file gives a silent clip reported once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::Log;

// The assets directory and the clip cache are static, so they outlive a test. SetUp points the
// directory back at the game's assets, and the cache is emptied before and after each test so that
// no clip from another test's directory is found under the same path.
class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("GAME_ASSETS_DIR");
    // A fatal failure in SetUp makes GoogleTest skip the test body, and it keeps the null pointer
    // from reaching SetAssetsDir.
    ASSERT_NE(assets, nullptr) << "the tests are run by ctest, which sets GAME_ASSETS_DIR";
    AudioClip::SetAssetsDir(assets);
    AudioClip::ClearCache();
    engine::Audio::Init(true);
  }
  void TearDown() override {
    engine::Audio::Shutdown();
    AudioClip::ClearCache();
  }
};

// Counts occurrences, overlapping ones included, because the search resumes one character after
// each hit: "aa" is found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(AudioClipTest, EveryGeneratedSoundLoadsWithItsLength) {
  struct Case {
    const char* name;
    float minSeconds, maxSeconds;
  };
  // The ranges are inclusive and wide enough for a sound to be regenerated with a slightly
  // different length, while an empty clip of length 0 fails both minimums.
  constexpr float kMusicMin = 14.0f, kMusicMax = 30.0f, kEffectMin = 0.03f, kEffectMax = 2.0f;
  const Case cases[] = {
      {"menu", kMusicMin, kMusicMax},        {"campaign", kMusicMin, kMusicMax},
      {"survival", kMusicMin, kMusicMax},    {"tournament", kMusicMin, kMusicMax},
      {"button", kEffectMin, kEffectMax},    {"hit", kEffectMin, kEffectMax},
      {"hit_heavy", kEffectMin, kEffectMax}, {"arrow_shoot", kEffectMin, kEffectMax},
      {"arrow_hit", kEffectMin, kEffectMax}, {"bow_draw", kEffectMin, kEffectMax},
      {"skill", kEffectMin, kEffectMax},     {"dash", kEffectMin, kEffectMax},
      {"stun", kEffectMin, kEffectMax},      {"die", kEffectMin, kEffectMax},
      {"win", kEffectMin, kEffectMax},       {"lose", kEffectMin, kEffectMax},
      {"coin", kEffectMin, kEffectMax},      {"explosion", kEffectMin, kEffectMax},
      {"heal", kEffectMin, kEffectMax},      {"whoosh", kEffectMin, kEffectMax},
      {"shot", kEffectMin, kEffectMax},      {"blade", kEffectMin, kEffectMax},
      {"punch", kEffectMin, kEffectMax},     {"shield", kEffectMin, kEffectMax},
      {"throw", kEffectMin, kEffectMax},     {"magic", kEffectMin, kEffectMax},
      {"buy", kEffectMin, kEffectMax},       {"levelup", kEffectMin, kEffectMax},
  };
  // The capture spans the whole loop, so a message logged by any one of the loads ends up in the
  // final check's output.
  Log::StartCapture();
  for (const Case& c : cases) {
    const auto clip = AudioClip::Load(std::string("sounds/") + c.name + ".wav");
    EXPECT_EQ(clip->name, c.name);
    EXPECT_GE(clip->length, c.minSeconds) << c.name;
    EXPECT_LE(clip->length, c.maxSeconds) << c.name;
  }
  EXPECT_EQ(Log::StopCapture(), "") << "no generated sound may be missing or unreadable";
}

TEST_F(AudioClipTest, LengthComesFromTheFileAndTheCacheSharesIt) {
  TempDir dir("audio-clip");
  // 11025 samples at 22050 per second in one channel make 11025 / 22050 = 0.5 s.
  WriteWav(dir.path / "sounds" / "half.wav", 22050, 1, 11025);
  AudioClip::SetAssetsDir(dir.path);
  const auto clip = AudioClip::Load("sounds/half.wav");
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_EQ(clip->name, "half");
  EXPECT_EQ(AudioClip::Load("sounds/half.wav"), clip);
  // A clip kept by its user outlives the cache it came from.
  AudioClip::ClearCache();
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  // The old clip is still held here, so its address cannot be reused; a different pointer
  // therefore proves that the file was loaded again.
  EXPECT_NE(AudioClip::Load("sounds/half.wav"), clip);
}

// A failed load still gives a usable clip object, and that object is cached like a good one. This
// is what keeps the second Load from reporting the file again.
TEST_F(AudioClipTest, MissingOrBrokenFileIsSilentAndReportedOnce) {
  TempDir dir("audio-clip-missing");
  // The RIFF tag and three of the four bytes of the size that follows: the file exists and starts
  // like a WAV, but its header is cut short.
  WriteBytes(dir.path / "sounds" / "broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  AudioClip::SetAssetsDir(dir.path);
  for (const char* path : {"sounds/nowhere.wav", "sounds/broken.wav"}) {
    // A capture of its own for each path keeps the first file's report out of the second file's
    // count.
    Log::StartCapture();
    const auto first = AudioClip::Load(path);
    const auto again = AudioClip::Load(path);
    const std::string log = Log::StopCapture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->length, 0.0f) << path;
    EXPECT_EQ(again, first) << path;
    // Both loads fall inside the capture, so a count of 1 means that the first one reported the
    // path and the second stayed quiet.
    EXPECT_EQ(Count(log, path), 1u) << path << "\n" << log;
  }
}

}  // namespace
}  // namespace enginetest
