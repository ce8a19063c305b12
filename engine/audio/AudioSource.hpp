// A sound emitter: plays one clip at a time on a channel of the sound system. As a component,
// it falls silent when its object is deactivated; it also works on its own, outside any object.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  // A source that goes away takes its sound with it.
  ~AudioSource() override;

  void OnDisable() override { Stop(); }

  std::shared_ptr<AudioClip> clip;
  // 0..1; a change reaches a playing sound at the next Audio::Update.
  float volume = 1.0f;
  // Read when Play starts the clip.
  bool loop = false;

  // Starts the clip from its beginning, cutting off what this source was playing.
  void Play();
  void Stop();
  // Holds the sound where it is; isPlaying() is false until UnPause.
  void Pause();
  void UnPause();

  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] bool isPaused() const;
  // Seconds into the clip (wrapping when looping); 0 when nothing plays.
  [[nodiscard]] float time() const;

 private:
  int channel_ = -1;
};

}  // namespace engine
