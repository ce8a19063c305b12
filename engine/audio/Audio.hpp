// The sound system: opens the audio device (or stays silent) and keeps the channels that
// sources play on. Sound runs on real time only: no time scale slows or pauses it.
#pragma once

namespace engine {

class AudioSource;

class Audio final {
 public:
  // Music and effects share these; a play with every channel busy is dropped.
  static constexpr int kChannels = 32;

  Audio() = delete;

  // Opens the audio device, or with `headless` (or when no device can be opened) the silent
  // backend, in which every call works and sounds "play" for their length of real time.
  // Before Init the silent backend is in use. Calling Init again reopens. The next Update
  // after Init sets the clock's origin.
  static void Init(bool headless);
  // Stops every sound and closes the device; the silent backend stays usable.
  static void Shutdown();
  // Once a frame, with the real clock in seconds (any origin; a clock that jumps back is
  // taken as a new origin). Ends the sounds whose time is up and applies volume changes.
  static void Update(double realSeconds);

  [[nodiscard]] static bool HasDevice();
  // Channels holding a playing or paused sound.
  [[nodiscard]] static int ActiveChannels();

 private:
  friend class AudioSource;
  // Starts the owner's clip on a free channel; -1 when the clip is silent or none is free.
  static int Start(AudioSource& owner);
  static void Stop(int channel, const AudioSource& owner);
  static void SetPaused(int channel, const AudioSource& owner, bool paused);
  [[nodiscard]] static bool Owns(int channel, const AudioSource& owner);
  [[nodiscard]] static bool IsPlaying(int channel, const AudioSource& owner);
  [[nodiscard]] static bool IsPaused(int channel, const AudioSource& owner);
  [[nodiscard]] static double Position(int channel, const AudioSource& owner);
};

}  // namespace engine
