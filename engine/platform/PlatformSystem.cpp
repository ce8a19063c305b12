/*
 * Drains posted tasks before advancing the ad countdown, so ad results queued by a countdown
 * ending here wait for the next frame's drain.
 */
#include "engine/platform/PlatformSystem.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/MainThread.hpp"
#include "engine/platform/RewardedVideo.hpp"

namespace engine {

void PlatformSystem::OnFrameStart() {
  const double now = Time::realtimeSinceStartup;
  MainThread::Drain();
  Audio::Update(now);
  RewardedVideo::Tick(lastReal_ < 0 ? 0.0 : now - lastReal_);
  lastReal_ = now;
}

}  // namespace engine
