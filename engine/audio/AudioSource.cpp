// AudioSource: a thin handle on the channel its current sound plays on.
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/Audio.hpp"

namespace engine {

AudioSource::~AudioSource() {
  Stop();
}

void AudioSource::Play() {
  // Without this, overwriting channel_ would lose the number of the channel still sounding, and
  // this source could no longer stop it.
  Stop();
  channel_ = Audio::Start(*this);
}

void AudioSource::Stop() {
  // channel_ may be -1 here, since Play and the destructor stop unconditionally, even when nothing
  // was started.
  Audio::Stop(channel_, *this);
  channel_ = -1;
}

void AudioSource::Pause() {
  Audio::SetPaused(channel_, *this, true);
}

void AudioSource::UnPause() {
  Audio::SetPaused(channel_, *this, false);
}

bool AudioSource::isPlaying() const {
  return Audio::IsPlaying(channel_, *this);
}

bool AudioSource::isPaused() const {
  return Audio::IsPaused(channel_, *this);
}

float AudioSource::time() const {
  return static_cast<float>(Audio::Position(channel_, *this));
}

}  // namespace engine
