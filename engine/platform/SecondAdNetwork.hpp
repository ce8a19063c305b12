// Stand-in for the second advertising network on the desktop: initialise with a game id, then
// show a placement as the same countdown overlay the rewarded video uses.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

class SecondAdNetwork final {
 public:
  using ShowCallback = std::function<void(ShowResult)>;

  SecondAdNetwork() = delete;

  [[nodiscard]] static bool IsSupported();
  // An empty game id is refused (logged) and leaves the network uninitialised.
  static void Initialize(const std::string& gameId);
  [[nodiscard]] static bool IsInitialized();
  [[nodiscard]] static const std::string& GameId();
  // Finished when the countdown runs out, Skipped when closed early, Failed at once when not
  // initialised or another ad is on screen. The result comes on the main thread.
  static void Show(const std::string& placement, ShowCallback callback);
  // Forgets the initialisation; for tests.
  static void Reset();
};

}  // namespace engine
