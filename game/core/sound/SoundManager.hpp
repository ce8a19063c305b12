// The sound manager: one music source and pooled sound players for the effects, under the
// player's two switches (music on, effects on), kept in the preference store.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "game/core/match/GameMode.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class SoundManager final : public engine::Component {
 public:
  static inline SoundManager* ins = nullptr;

  static constexpr std::string_view kMusicKey = "Music Key";
  static constexpr std::string_view kEffectKey = "Effect Key";
  static constexpr std::string_view kFirstRunKey = "tarnvik";

  const engine::Template* effectPrefab = nullptr;
  engine::GameObject* effect = nullptr;
  engine::AudioSource* music = nullptr;

  [[nodiscard]] bool MusicOn() const { return musicOn_; }
  void SetMusicOn(bool value);
  [[nodiscard]] bool EffectOn() const { return effectOn_; }
  void SetEffectOn(bool value);

  // Singleton set-up and the settings step, called by the start-up component.
  void OnStart();
  void ChangeEffect();
  void ChangeMusic(Mode mode);
  void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  void StopMusic();
  void PauseMusic();
  void ContinueMusic();
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volumn = 1, float time = 0, bool isLoop = false);

  void OnDestroy() override;

 private:
  bool musicOn_ = true;
  bool effectOn_ = true;
};

}  // namespace game
