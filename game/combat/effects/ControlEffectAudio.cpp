/*
 * Plays one clip on a pooled source and books its end: a 2 s clip lasts 2 s once, or `time` when
 * looped; a null clip ends after a wait of 0.
 */
#include "game/combat/effects/ControlEffectAudio.hpp"

namespace game {

void ControlEffectAudio::OnSpawn(const std::shared_ptr<engine::AudioClip>& clip, float volumn, float time,
                                 bool isLoop) {
  OnSpawn();
  float length = clip != nullptr ? clip->length : 0.0f;
  if (source != nullptr) {
    source->clip = clip;
    source->volume = volumn;
    source->loop = isLoop;
    source->Play();
  }
  StopRoutine(endRoutine_);
  endRoutine_ = StartRoutine(EndAfter(isLoop ? time : length));
}

}  // namespace game
