// The second network's show results, delivered through the main-thread queue like every
// other ad event.
#include "engine/platform/SecondAdNetwork.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/platform/AdOverlay.hpp"
#include "engine/platform/MainThread.hpp"
#include "engine/platform/RewardedVideo.hpp"
#include "engine/platform/Settings.hpp"

namespace engine {

namespace {

// The id doubles as the initialised flag: empty means Initialize has not succeeded, or Reset was
// called.
std::string& InitializedId() {
  static std::string id;
  return id;
}

// Posts even immediate failures, so a caller's callback never runs inside its own Show call. The
// task keeps copies of callback and result; without a callback nothing is queued.
void Deliver(const SecondAdNetwork::ShowCallback& callback, ShowResult result) {
  if (callback) MainThread::Post([callback, result] { callback(result); });
}

}  // namespace

bool SecondAdNetwork::IsSupported() {
  return true;
}

// An empty id returns before the assignment, so an id stored earlier stays in force; another
// non-empty id replaces it.
void SecondAdNetwork::Initialize(const std::string& gameId) {
  if (gameId.empty()) {
    Log::Warning("SecondAdNetwork: no game id; the network stays off");
    return;
  }
  InitializedId() = gameId;
  Log::Info("SecondAdNetwork: initialised for game ", gameId);
}

bool SecondAdNetwork::IsInitialized() {
  return !InitializedId().empty();
}

const std::string& SecondAdNetwork::GameId() {
  return InitializedId();
}

void SecondAdNetwork::Show(const std::string& placement, ShowCallback callback) {
  if (!IsInitialized()) {
    Log::Warning("SecondAdNetwork: Show(", placement, ") before Initialize");
    Deliver(callback, ShowResult::Failed);
    return;
  }
  const double seconds = Settings::GetDouble("videoSeconds", RewardedVideo::kDefaultVideoSeconds);
  const int id = AdOverlay::Begin(seconds, [callback](bool watchedToEnd) {
    Deliver(callback, watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
  });
  // Begin drops the Finish it refuses without running it, so this Failed is the only result the
  // caller gets.
  if (id == 0) {
    Log::Warning("SecondAdNetwork: another ad is on screen; Show(", placement, ") failed");
    Deliver(callback, ShowResult::Failed);
  }
}

// Clears only the id; an overlay already running still delivers its result.
void SecondAdNetwork::Reset() {
  InitializedId().clear();
}

}  // namespace engine
