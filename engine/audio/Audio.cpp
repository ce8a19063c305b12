// The channel table behind every AudioSource. With a device each channel is an SDL_mixer
// channel of the same number (a streamed clip plays on the mixer's music stream instead); without one the table alone times the sounds on the real clock
// handed to Update, so headless runs hear nothing yet see the same isPlaying() as a window.
#include "engine/audio/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>

#if defined(ENGINE_HAS_ALSA)
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct Channel {
  const AudioSource* owner = nullptr;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool paused = false;
  // Played by SDL_mixer; otherwise timed here (no device, or samples that failed to decode).
  bool onDevice = false;
  // On the mixer's one music stream rather than a channel of its own.
  bool streamed = false;
  double position = 0.0;
  int appliedVolume = -1;
};

struct AudioState {
  bool device = false;
  bool clockKnown = false;
  double clock = 0.0;
  std::array<Channel, Audio::kChannels> channels;
};

AudioState& State() {
  static AudioState state;
  return state;
}

int MixerVolume(float volume) {
  const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

bool InRange(int channel) {
  return channel >= 0 && channel < Audio::kChannels;
}

// The mixer calls for a sound on the device: its own channel, or the music stream.
bool DevicePlaying(const Channel& c, int index) { return c.streamed ? Mix_PlayingMusic() != 0 : Mix_Playing(index) != 0; }
void DeviceHalt(const Channel& c, int index) {
  if (c.streamed) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(index);
  }
}
void DeviceVolume(const Channel& c, int index, int volume) {
  if (c.streamed) {
    Mix_VolumeMusic(volume);
  } else {
    Mix_Volume(index, volume);
  }
}
void DevicePause(const Channel& c, int index, bool paused) {
  if (c.streamed && paused) {
    Mix_PauseMusic();
  } else if (c.streamed) {
    Mix_ResumeMusic();
  } else if (paused) {
    Mix_Pause(index);
  } else {
    Mix_Resume(index);
  }
}

// A sound whose time is up but that Update has not cleared yet counts as over already.
bool Ended(int index) {
  const Channel& c = State().channels[static_cast<std::size_t>(index)];
  if (c.owner == nullptr) return true;
  if (c.onDevice) return !DevicePlaying(c, index);
  // A microsecond of slack absorbs the rounding of a clock summed from frame steps.
  return !c.loop && c.position >= static_cast<double>(c.clip->length) - 1e-6;
}

void Clear(int index) {
  Channel& c = State().channels[static_cast<std::size_t>(index)];
  if (c.onDevice) DeviceHalt(c, index);
  c = Channel{};
}

// The channel whose sound has the music stream, or -1.
int StreamHolder() {
  for (int i = 0; i < Audio::kChannels; ++i) {
    const Channel& c = State().channels[static_cast<std::size_t>(i)];
    if (c.owner != nullptr && c.streamed && c.onDevice) return i;
  }
  return -1;
}

#if defined(ENGINE_HAS_ALSA)
// alsa-lib's own error lines ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'", eight
// of them when there is no sound card) go to the log at debug level instead of stderr: the one
// line the player needs is the warning below that the sound is silent.
void AlsaToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
  std::array<char, 512> text{};
  va_list args;
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  Log::Debug("Audio: ALSA ", file != nullptr ? file : "", ":", line, " (", function != nullptr ? function : "", ") ",
             text.data(), error != 0 ? ": " : "", error != 0 ? snd_strerror(error) : "");
}
#endif

}  // namespace

void Audio::Init(bool headless) {
  Shutdown();
  // A new session keeps no clock reading from an earlier one.
  State().clockKnown = false;
  if (headless) {
    Log::Info("Audio: headless run, sound is silent");
    return;
  }
#if defined(ENGINE_HAS_ALSA)
  snd_lib_error_set_handler(AlsaToLog);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: no audio system (", SDL_GetError(), "); sound is silent");
    return;
  }
  // The device plays at the rate and in the one channel the game's sounds and music are made in
  // (tools/sounds), so a clip decodes to samples as large as its file, with no resampling; the
  // buffer holds about 23 ms.
  constexpr int kDeviceRate = 22050, kDeviceChannels = 1, kDeviceBuffer = 512;
  if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceBuffer) != 0) {
    Log::Warning("Audio: no audio device (", Mix_GetError(), "); sound is silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Ogg support is optional: without it OGG clips keep their length and play silently.
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  State().device = true;
  AudioClip::PrepareAll();
  Log::Info("Audio: playing on ", SDL_GetCurrentAudioDriver());
}

void Audio::Shutdown() {
  AudioState& state = State();
  for (int i = 0; i < kChannels; ++i) Clear(i);
  if (!state.device) return;
  AudioClip::ReleaseAllDeviceChunks();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.device = false;
}

void Audio::Update(double realSeconds) {
  AudioState& state = State();
  const double delta = (state.clockKnown && realSeconds >= state.clock) ? realSeconds - state.clock : 0.0;
  state.clock = realSeconds;
  state.clockKnown = true;
  for (int i = 0; i < kChannels; ++i) {
    Channel& c = state.channels[static_cast<std::size_t>(i)];
    if (c.owner == nullptr) continue;
    if (!c.paused) c.position += delta;
    if (Ended(i)) {
      Clear(i);
      continue;
    }
    const int volume = MixerVolume(c.owner->volume);
    if (c.onDevice && volume != c.appliedVolume) DeviceVolume(c, i, volume);
    c.appliedVolume = volume;
  }
}

bool Audio::HasDevice() {
  return State().device;
}

int Audio::ActiveChannels() {
  int count = 0;
  for (int i = 0; i < kChannels; ++i) count += Ended(i) ? 0 : 1;
  return count;
}

int Audio::Start(AudioSource& owner) {
  if (!owner.clip || !(owner.clip->length > 0.0f)) return -1;
  AudioState& state = State();
  int index = 0;
  while (index < kChannels && !Ended(index)) ++index;
  if (index == kChannels) {
    Log::Debug("Audio: all ", kChannels, " channels busy; ", owner.clip->name, " is dropped");
    return -1;
  }
  Clear(index);
  Channel& c = state.channels[static_cast<std::size_t>(index)];
  c.owner = &owner;
  c.clip = owner.clip;
  c.loop = owner.loop;
  c.appliedVolume = MixerVolume(owner.volume);
  c.streamed = owner.clip->streamed();
  if (state.device && c.streamed) {
    if (Mix_Music* music = owner.clip->DeviceMusic()) {
      // The stream is the mixer's only one: the music playing on it goes on silently, timed here.
      if (const int holder = StreamHolder(); holder >= 0) {
        Mix_HaltMusic();
        state.channels[static_cast<std::size_t>(holder)].onDevice = false;
      }
      Mix_VolumeMusic(c.appliedVolume);
      c.onDevice = Mix_PlayMusic(music, owner.loop ? -1 : 1) == 0;
      if (!c.onDevice) Log::Warning("Audio: cannot play ", owner.clip->name, " (", Mix_GetError(), ")");
    }
  } else if (state.device) {
    if (Mix_Chunk* chunk = owner.clip->DeviceChunk()) {
      Mix_Volume(index, c.appliedVolume);
      c.onDevice = Mix_PlayChannel(index, chunk, owner.loop ? -1 : 0) == index;
      if (!c.onDevice) Log::Warning("Audio: cannot play ", owner.clip->name, " (", Mix_GetError(), ")");
    }
  }
  return index;
}

bool Audio::Owns(int channel, const AudioSource& owner) {
  return InRange(channel) && State().channels[static_cast<std::size_t>(channel)].owner == &owner &&
         !Ended(channel);
}

void Audio::Stop(int channel, const AudioSource& owner) {
  if (InRange(channel) && State().channels[static_cast<std::size_t>(channel)].owner == &owner) Clear(channel);
}

void Audio::SetPaused(int channel, const AudioSource& owner, bool paused) {
  if (!Owns(channel, owner)) return;
  Channel& c = State().channels[static_cast<std::size_t>(channel)];
  if (c.paused == paused) return;
  c.paused = paused;
  if (c.onDevice) DevicePause(c, channel, paused);
}

bool Audio::IsPlaying(int channel, const AudioSource& owner) {
  return Owns(channel, owner) && !State().channels[static_cast<std::size_t>(channel)].paused;
}

bool Audio::IsPaused(int channel, const AudioSource& owner) {
  return Owns(channel, owner) && State().channels[static_cast<std::size_t>(channel)].paused;
}

double Audio::Position(int channel, const AudioSource& owner) {
  if (!Owns(channel, owner)) return 0.0;
  const Channel& c = State().channels[static_cast<std::size_t>(channel)];
  const double length = c.clip->length;
  return c.loop ? std::fmod(c.position, length) : std::min(c.position, length);
}

}  // namespace engine
