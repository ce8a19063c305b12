// Sources on both backends: the silent one times sounds on the real clock it is handed; the
// device one (SDL's dummy driver, so no speaker is needed) runs the same calls through
// SDL_mixer. Neither follows the time scale, since nothing here reads it.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace enginetest {
namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::Log;

constexpr double kFrame = 1.0 / 60.0;

class SilentAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioClip::SetAssetsDir(dir.path);
    AudioClip::ClearCache();
    WriteWav(dir.path / "half.wav", 22050, 1, 11025);
    Audio::Init(true);
    Audio::Update(now);
  }
  void TearDown() override {
    Audio::Shutdown();
    AudioClip::ClearCache();
  }
  // Advances the real clock by whole frames.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      now += kFrame;
      Audio::Update(now);
    }
  }

  TempDir dir{"audio-source"};
  double now = 100.0;
};

TEST_F(SilentAudioTest, PlaysForTheClipsLengthOfRealTime) {
  AudioSource source;
  source.clip = AudioClip::Load("half.wav");
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  Frames(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 29 * kFrame, 1e-4);
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(Audio::ActiveChannels(), 0);
}

TEST_F(SilentAudioTest, LoopPauseAndStop) {
  AudioSource source;
  source.clip = AudioClip::Load("half.wav");
  source.loop = true;
  source.Play();
  Frames(75);  // 1.25 s: two and a half turns.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25, 1e-4);

  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  Frames(600);
  EXPECT_NEAR(source.time(), 0.25, 1e-4) << "a paused sound keeps its place";
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
  EXPECT_EQ(Audio::ActiveChannels(), 0);
}

TEST_F(SilentAudioTest, PlayRestartsAndAPausedSoundDoesNotRunOut) {
  AudioSource source;
  source.clip = AudioClip::Load("half.wav");
  source.Play();
  Frames(20);
  source.Play();
  Frames(20);
  EXPECT_TRUE(source.isPlaying()) << "the second Play started the clip over";
  source.Pause();
  Frames(100);
  source.UnPause();
  Frames(9);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, NothingToPlayIsHarmless) {
  Log::StartCapture();
  AudioSource noClip;
  AudioSource missing;
  missing.clip = AudioClip::Load("gone.wav");
  const std::string log = Log::StopCapture();
  for (AudioSource* source : {&noClip, &missing}) {
    source->Play();
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->Stop();
  }
  EXPECT_NE(log.find("gone.wav"), std::string::npos);
}

TEST_F(SilentAudioTest, ChannelsAreSharedAndFreedByTheirSources) {
  const auto clip = AudioClip::Load("half.wav");
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (int i = 0; i < Audio::kChannels + 1; ++i) {
    sources.push_back(std::make_unique<AudioSource>());
    sources.back()->clip = clip;
    sources.back()->Play();
  }
  EXPECT_EQ(Audio::ActiveChannels(), Audio::kChannels);
  EXPECT_FALSE(sources.back()->isPlaying()) << "with every channel busy the play is dropped";
  // A source that goes away frees its channel, and no other source loses its sound.
  sources.front().reset();
  EXPECT_EQ(Audio::ActiveChannels(), Audio::kChannels - 1);
  sources.back()->Play();
  EXPECT_TRUE(sources.back()->isPlaying());
  for (std::size_t i = 1; i < sources.size(); ++i) EXPECT_TRUE(sources[i]->isPlaying()) << i;
}

TEST_F(SilentAudioTest, ClockThatJumpsBackIsANewOrigin) {
  AudioSource source;
  source.clip = AudioClip::Load("half.wav");
  source.Play();
  Frames(10);
  now = 0.0;
  Audio::Update(now);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 10 * kFrame, 1e-4);
  Frames(20);
  EXPECT_FALSE(source.isPlaying());
}

// SDL's dummy driver plays into nothing in real time: the device path without a speaker.
class DeviceAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("GAME_ASSETS_DIR");
    ASSERT_NE(assets, nullptr) << "the tests are run by ctest, which sets GAME_ASSETS_DIR";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioClip::SetAssetsDir(assets);
    AudioClip::ClearCache();
    Audio::Init(false);
    if (!Audio::HasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  void TearDown() override {
    Audio::Shutdown();
    AudioClip::ClearCache();
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(DeviceAudioTest, SameCallsOnTheMixer) {
  AudioSource music;
  music.clip = AudioClip::Load("sounds/menu.wav");
  music.loop = true;
  music.volume = 0.5f;
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  Audio::Update(1.0);
  Audio::Update(1.5);
  EXPECT_NEAR(music.time(), 0.5, 1e-4);
  music.Pause();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(music.isPaused());
  music.UnPause();
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());

  // Sounds still playing when the device closes are cut, and the samples freed, safely.
  auto effect = std::make_unique<AudioSource>();
  effect->clip = AudioClip::Load("sounds/explosion.wav");
  effect->Play();
  music.Play();
  EXPECT_EQ(Audio::ActiveChannels(), 2);
  Audio::Shutdown();
  EXPECT_FALSE(effect->isPlaying());
  effect.reset();
  // The same clips then play on the silent backend.
  music.Play();
  EXPECT_TRUE(music.isPlaying());
}

// A sound loaded while the device is open is decoded then, as a screen or a match is built: its
// first play, in the middle of a frame, reads no file (here the file is gone by then). Music is
// left to stream.
TEST_F(DeviceAudioTest, ASoundIsDecodedWhenLoadedNotAtItsFirstPlay) {
  TempDir dir("audio-preload");
  WriteWav(dir.Path() / "sounds" / "blip.wav", 22050, 1, 2205);
  WriteWav(dir.Path() / "sounds" / "tune.wav", 22050, 1, 22050);
  AudioClip::SetAssetsDir(dir.Path());
  AudioSource effect, music;
  effect.clip = AudioClip::Load("sounds/blip.wav");
  music.clip = AudioClip::LoadMusic("sounds/tune.wav");
  std::filesystem::remove(dir.Path() / "sounds" / "blip.wav");
  ASSERT_NE(effect.clip->DeviceChunk(), nullptr) << "decoded at load";
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(Audio::ActiveChannels(), 1);
  music.Play();
  EXPECT_NE(Mix_PlayingMusic(), 0) << "streamed from its file, still there";
  music.Stop();
  effect.Stop();
}

// Music streams from its file on the mixer's one music stream: a second track takes the stream
// over while the first plays on, timed, and stopping the first leaves the second playing.
TEST_F(DeviceAudioTest, StreamedMusicSharesTheOneStream) {
  AudioSource menu, fight;
  menu.clip = AudioClip::LoadMusic("sounds/menu.wav");
  fight.clip = AudioClip::LoadMusic("sounds/campaign.wav");
  ASSERT_TRUE(menu.clip->streamed());
  EXPECT_FALSE(AudioClip::Load("sounds/explosion.wav")->streamed());
  menu.loop = fight.loop = true;
  menu.Play();
  EXPECT_TRUE(menu.isPlaying());
  EXPECT_NE(Mix_PlayingMusic(), 0);
  menu.Pause();
  EXPECT_NE(Mix_PausedMusic(), 0);
  menu.UnPause();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  fight.Play();
  EXPECT_TRUE(menu.isPlaying());
  EXPECT_TRUE(fight.isPlaying());
  menu.Stop();
  EXPECT_FALSE(menu.isPlaying());
  EXPECT_TRUE(fight.isPlaying());
  EXPECT_NE(Mix_PlayingMusic(), 0) << "stopping the first track cut the second";
  Audio::Update(1.0);
  Audio::Update(3.0);
  EXPECT_TRUE(fight.isPlaying());
  fight.Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(AudioFallback, NoDeviceMeansTheSilentBackend) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::StartCapture();
  Audio::Init(false);
  const std::string log = Log::StopCapture();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(Audio::HasDevice());
  EXPECT_NE(log.find("sound is silent"), std::string::npos) << log;

  TempDir dir("audio-fallback");
  WriteWav(dir.path / "half.wav", 22050, 1, 11025);
  AudioClip::SetAssetsDir(dir.path);
  AudioSource source;
  source.clip = AudioClip::Load("half.wav");
  Audio::Update(0.0);
  source.Play();
  Audio::Update(0.4);
  EXPECT_TRUE(source.isPlaying());
  Audio::Update(0.5);
  EXPECT_FALSE(source.isPlaying());
  Audio::Shutdown();
  AudioClip::ClearCache();
}

}  // namespace
}  // namespace enginetest
