// One overlay at a time: a second show while one runs is refused rather than stacked, as a
// phone shows only one full-screen ad.
#include "engine/platform/AdOverlay.hpp"

#include <cmath>
#include <utility>

namespace engine {

namespace {

struct OverlayState {
  int showing = 0;  // Id of the overlay on screen; 0 when none.
  int lastId = 0;
  double secondsLeft = 0.0;
  AdOverlay::Finish onFinish;
};

OverlayState& State() {
  static OverlayState state;
  return state;
}

void End(bool watchedToEnd) {
  OverlayState& state = State();
  AdOverlay::Finish finish = std::exchange(state.onFinish, nullptr);
  state.showing = 0;
  state.secondsLeft = 0.0;
  // Finish may start the next overlay, so the state is cleared before it runs.
  if (finish) finish(watchedToEnd);
}

}  // namespace

int AdOverlay::Begin(double seconds, Finish onFinish) {
  OverlayState& state = State();
  if (state.showing != 0) return 0;
  state.showing = ++state.lastId;
  state.secondsLeft = (std::isfinite(seconds) && seconds > 0.0) ? seconds : 0.0;
  state.onFinish = std::move(onFinish);
  return state.showing;
}

void AdOverlay::Tick(double realDelta) {
  OverlayState& state = State();
  if (state.showing == 0) return;
  if (std::isfinite(realDelta) && realDelta > 0.0) state.secondsLeft -= realDelta;
  if (state.secondsLeft <= 1e-9) End(true);
}

void AdOverlay::CloseEarly() {
  if (State().showing != 0) End(false);
}

void AdOverlay::Cancel(int id) {
  OverlayState& state = State();
  if (id == 0 || state.showing != id) return;
  state.showing = 0;
  state.secondsLeft = 0.0;
  state.onFinish = nullptr;
}

bool AdOverlay::IsShowing() {
  return State().showing != 0;
}

double AdOverlay::SecondsLeft() {
  return State().secondsLeft;
}

}  // namespace engine
