/*
 * Plays music through one source and effects through pooled players, each under its own switch.
 * OnStart settles which instance is the shared one, loads the switches from the preference store
 * and asks for the menu music. The setters store a switch without touching the scene objects;
 * ChangeEffect and ChangeMusic apply it to them.
 */
#include "game/core/sound/SoundManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/combat/effects/ControlEffectAudio.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectSoundPool.hpp"

namespace game {

namespace {
constexpr float kMusicVolume = 0.7f;
}

void SoundManager::SetMusicOn(bool value) {
  musicOn_ = value;
  engine::PlayerPrefs::SetInt(kMusicKey, value ? 1 : 0);
}

void SoundManager::SetEffectOn(bool value) {
  effectOn_ = value;
  engine::PlayerPrefs::SetInt(kEffectKey, value ? 1 : 0);
}

void SoundManager::OnStart() {
  if (ins != nullptr && ins != this) {
    engine::GameObject::Destroy(gameObject());
  } else {
    ins = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
  }
  // Only the presence of this key counts, not its value of 0. Without it both switches are turned
  // on and written out, so the next start finds them stored as 1.
  if (engine::PlayerPrefs::HasKey(kFirstRunKey)) {
    musicOn_ = engine::PlayerPrefs::GetInt(kMusicKey) == 1;
    effectOn_ = engine::PlayerPrefs::GetInt(kEffectKey) == 1;
  } else {
    SetMusicOn(true);
    SetEffectOn(true);
    engine::PlayerPrefs::SetInt(kFirstRunKey, 0);
  }
  ChangeEffect();
  ChangeMusic(Mode::MainMenu);
}

void SoundManager::OnDestroy() {
  // A duplicate that is destroyed leaves the pointer to the shared instance alone.
  if (ins == this) ins = nullptr;
}

void SoundManager::ChangeEffect() {
  if (effect != nullptr) effect->SetActive(effectOn_);
}

void SoundManager::ChangeMusic(Mode mode) {
  // This comes before the early return so that switching the music off also deactivates the
  // source's object.
  if (music != nullptr) music->gameObject()->SetActive(musicOn_);
  if (!musicOn_) return;
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  std::shared_ptr<engine::AudioClip> clip;
  if (mode == Mode::MainMenu) {
    clip = cg->mainMusic;
  } else {
    switch (cg->gameMode) {
      case GameMode::Campaign: clip = cg->campaign; break;
      case GameMode::Survival: clip = cg->survival; break;
      case GameMode::Tournament: clip = cg->tournament; break;
    }
  }
  PlayMusic(clip, kMusicVolume);
}

void SoundManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  if (!musicOn_ || music == nullptr) return;
  music->Stop();
  music->clip = clip;
  music->volume = volume;
  music->loop = true;
  music->Play();
}

void SoundManager::StopMusic() {
  if (music != nullptr) music->Stop();
}

void SoundManager::PauseMusic() {
  if (music != nullptr) music->Pause();
}

void SoundManager::ContinueMusic() {
  if (music == nullptr) return;
  // A source that is neither paused nor playing, as after StopMusic, is started with the clip it
  // still holds; one already playing is left alone.
  if (music->isPaused()) {
    music->UnPause();
  } else if (!music->isPlaying()) {
    music->Play();
  }
}

void SoundManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volumn, float time, bool isLoop) {
  if (!effectOn_ || effectPrefab == nullptr || EffectSoundPool::pool == nullptr) return;
  auto* player = EffectSoundPool::pool->SpawnAs<ControlEffectAudio>(*effectPrefab);
  // When the pool yields no player the effect is dropped silently.
  if (player != nullptr) player->OnSpawn(clip, volumn, time, isLoop);
}

}  // namespace game
