// Frame time: fixed 1/60 s frames, a global time scale, and scaled and unscaled clocks.
#pragma once

namespace engine {

class Time final {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Set by the game; read at the start of each frame for deltaTime.
  static inline float timeScale = 1.0f;
  // 1/60 x timeScale for the current frame.
  static inline float deltaTime = kFrameSeconds;
  static inline float unscaledDeltaTime = kFrameSeconds;
  // Scaled game time and unscaled frame time since start, in seconds.
  static inline double time = 0;
  static inline double unscaledTime = 0;
  // Real time: the wall clock in a window, 1/60 s a frame when headless.
  static inline double realtimeSinceStartup = 0;
  static inline long frameCount = 0;

  static void Reset() {
    timeScale = 1.0f;
    deltaTime = unscaledDeltaTime = kFrameSeconds;
    time = unscaledTime = realtimeSinceStartup = 0;
    frameCount = 0;
  }
};

}  // namespace engine
