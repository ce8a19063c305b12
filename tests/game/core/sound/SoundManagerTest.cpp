// The sound manager's switches and music choice, and the pooled sound players.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectSoundPool.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "tests/game/support/GameFixture.hpp"

using namespace game;
using engine::PlayerPrefs;

// Drives the sound manager through its switches and music choice and looks at the results on the
// music source, in the stored preferences and in the effect pool. Each test calls StartGame()
// first, because the managers are reached through static pointers that it fills. Preferences that
// should count as stored from an earlier run are written before that call. Effects are judged by
// how many pooled players are in use before and after.
class SoundManagerTest : public gametest::GameFixture {
 protected:
  engine::AudioSource& Music() { return *SoundManager::ins->music; }
};

TEST_F(SoundManagerTest, FirstRunTurnsBothOnAndStartsTheMenuMusic) {
  StartGame();
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::kMusicKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::kEffectKey), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey(SoundManager::kFirstRunKey));
  EXPECT_EQ(Music().clip, ControlGame::ins->mainMusic);
  EXPECT_FLOAT_EQ(Music().volume, 0.7f);
  EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SoundManagerTest, StoredSwitchesAreReadWithoutWritingBack) {
  // Having the key is what marks an earlier run, not its value: it is stored as 0 here, and the
  // switches are still read instead of being set to 1.
  PlayerPrefs::SetInt(SoundManager::kFirstRunKey, 0);
  PlayerPrefs::SetInt(SoundManager::kMusicKey, 2);  // anything but 1 is off
  PlayerPrefs::SetInt(SoundManager::kEffectKey, 1);
  StartGame();
  EXPECT_FALSE(SoundManager::ins->MusicOn());
  EXPECT_TRUE(SoundManager::ins->EffectOn());
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::kMusicKey), 2);
  EXPECT_FALSE(Music().gameObject()->activeSelf());
}

TEST_F(SoundManagerTest, MusicOffLeavesTheSourceAloneAndEffectsOffSpawnNothing) {
  StartGame();
  SoundManager::ins->SetMusicOn(false);
  SoundManager::ins->ChangeMusic(Mode::MainMenu);
  // Taken after ChangeMusic, so the comparison below covers PlayMusic alone, whose clip and 0.2
  // volume must both be ignored while music is off.
  auto before = Music().clip;
  SoundManager::ins->PlayMusic(ControlGame::ins->tournament, 0.2f);
  EXPECT_EQ(Music().clip, before);
  EXPECT_FLOAT_EQ(Music().volume, 0.7f);
  EXPECT_FALSE(Music().gameObject()->activeSelf());

  SoundManager::ins->SetEffectOn(false);
  int inUse = EffectSoundPool::pool->Count();
  SoundManager::ins->PlayEffect(ControlGame::ins->win);
  EXPECT_EQ(EffectSoundPool::pool->Count(), inUse);
}

TEST_F(SoundManagerTest, MusicSwitchRestartsTheMusicOfTheMode) {
  StartGame();
  struct Case {
    GameMode mode;
    Mode screen;
    // A pointer to member, since the clips can be read only from the running ControlGame; it is
    // applied to ins at the check.
    std::shared_ptr<engine::AudioClip> ControlGame::*clip;
  } cases[] = {
      {GameMode::Survival, Mode::Ingame, &ControlGame::survival},
      {GameMode::Tournament, Mode::Ingame, &ControlGame::tournament},
      {GameMode::Campaign, Mode::Ingame, &ControlGame::campaign},
      {GameMode::Survival, Mode::MainMenu, &ControlGame::mainMusic},
  };
  for (const Case& c : cases) {
    ControlGame::ins->gameMode = c.mode;
    SoundManager::ins->SetMusicOn(false);
    // The screen is announced once with music off and again with it on. The last case keeps
    // Survival as the game mode but is on the main menu, so the screen has to win over the mode.
    SoundManager::ins->ChangeMusic(c.screen);
    SoundManager::ins->SetMusicOn(true);
    SoundManager::ins->ChangeMusic(c.screen);
    EXPECT_EQ(Music().clip, ControlGame::ins->*c.clip);
    EXPECT_FLOAT_EQ(Music().volume, 0.7f);
    EXPECT_TRUE(Music().isPlaying());
  }
}

TEST_F(SoundManagerTest, QuickEffectsUseOnePlayerEachAndFinishedOnesAreReused) {
  StartGame();
  Step();
  // Other players may be in use already, so the checks compare against this count rather than
  // zero.
  int before = EffectSoundPool::pool->Count();
  auto clip = engine::AudioClip::Load("sounds/hit.wav");
  // With a length of 0 the wait below would prove nothing about players that finish.
  ASSERT_GT(clip->length, 0);
  for (int i = 0; i < 10; ++i) SoundManager::ins->PlayEffect(clip);
  EXPECT_EQ(EffectSoundPool::pool->Count(), before + 10);
  std::size_t made = EffectSoundPool::pool->InstanceCount(*SoundManager::ins->effectPrefab);
  // Waits out the clip at 60 steps a second. The cast drops a part frame and the 2 makes up for
  // it: 0.33 s is 19.8, cut to 19, so 21 steps run.
  Step(static_cast<int>(clip->length * 60) + 2);
  EXPECT_EQ(EffectSoundPool::pool->Count(), before);
  SoundManager::ins->PlayEffect(clip);
  // An unchanged number of instances shows that the eleventh effect took a finished player instead
  // of creating one.
  EXPECT_EQ(EffectSoundPool::pool->InstanceCount(*SoundManager::ins->effectPrefab), made);
}
