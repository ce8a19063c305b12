// The stand-in "video" both ad networks show on the desktop: a countdown of real seconds that
// the screen layer draws over the game and the player can close early.
#pragma once

#include <functional>

namespace engine {

class AdOverlay final {
 public:
  // Told whether the countdown ran to its end (true) or was closed early (false).
  using Finish = std::function<void(bool watchedToEnd)>;

  AdOverlay() = delete;

  // Starts a countdown of `seconds`; 0 when another one is showing, else an id for Cancel.
  [[nodiscard]] static int Begin(double seconds, Finish onFinish);
  // Advances the countdown by `realDelta` seconds; at its end the overlay goes and its Finish
  // runs with true.
  static void Tick(double realDelta);
  // Ends the overlay now; its Finish runs with false.
  static void CloseEarly();
  // Ends overlay `id` without telling anyone, for a show whose owner went away.
  static void Cancel(int id);

  [[nodiscard]] static bool IsShowing();
  [[nodiscard]] static double SecondsLeft();
};

}  // namespace engine
