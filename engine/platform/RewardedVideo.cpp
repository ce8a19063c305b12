// The rewarded video's state sits in a shared block that queued events hold only weakly, so an
// event that arrives after its video object is gone finds nothing and does nothing.
#include "engine/platform/RewardedVideo.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/AdOverlay.hpp"
#include "engine/platform/MainThread.hpp"
#include "engine/platform/Settings.hpp"

namespace engine {

namespace {

// Combined with the setting by "or": true forces failure, but false cannot override an
// "adFailToLoad" setting that is on.
bool forceFailure = false;

constexpr const char* kRewardType = "Reward";
constexpr double kRewardAmount = 1.0;

}  // namespace

// The video holds the lasting strong reference; queued events lock a weak one only while they run.
// The owner pointer is therefore checked as well: a handler may destroy its video while the
// running event still keeps this block alive.
struct RewardedVideo::Shared {
  RewardedVideo* owner = nullptr;
  std::string unitId;
  Request request;
  bool loaded = false;
  int loadSerial = 0;
  int overlayId = 0;
};

RewardedVideo::RewardedVideo() : shared_(std::make_shared<Shared>()) {
  shared_->owner = this;
}

// Cancel ends a running overlay without calling its Finish, and does nothing for id 0, the value
// when no overlay is up.
RewardedVideo::~RewardedVideo() {
  shared_->owner = nullptr;
  AdOverlay::Cancel(shared_->overlayId);
}

// A video that was already loaded is given up at once, even if the new request then fails.
void RewardedVideo::LoadAd(const std::string& unitId, const Request& request) {
  Shared& shared = *shared_;
  shared.unitId = unitId;
  shared.request = request;
  shared.loaded = false;
  // Ties the queued event to this request. With two calls before a drain, the events carry 1 and 2
  // while loadSerial is 2, so the first is dropped and only the second reports.
  const int serial = ++shared.loadSerial;

  std::string failure;
  if (unitId.empty()) {
    failure = "no ad unit id";
  } else if (forceFailure || Settings::GetBool("adFailToLoad", false)) {
    failure = "no ad to show (adFailToLoad is set)";
  }
  Log::Info("RewardedVideo: loading ", unitId.empty() ? "(no unit)" : unitId,
            request.childDirected ? " for a child-directed audience" : "", " with ", request.extras.size(),
            " extra value(s)");

  MainThread::Post([weak = std::weak_ptr<Shared>(shared_), serial, failure] {
    const std::shared_ptr<Shared> alive = weak.lock();
    if (!alive || alive->owner == nullptr || alive->loadSerial != serial) return;
    RewardedVideo& video = *alive->owner;
    if (failure.empty()) {
      // Set before the handler runs, so onLoaded may call Show straight away.
      alive->loaded = true;
      if (video.onLoaded) video.onLoaded();
    } else {
      Log::Info("RewardedVideo: failed to load: ", failure);
      if (video.onFailedToLoad) video.onFailedToLoad(failure);
    }
  });
}

bool RewardedVideo::IsLoaded() const {
  return shared_->loaded;
}

bool RewardedVideo::Show() {
  Shared& shared = *shared_;
  if (!shared.loaded) {
    Log::Warning("RewardedVideo: Show called with no video loaded");
    return false;
  }
  const double seconds = Settings::GetDouble("videoSeconds", kDefaultVideoSeconds);
  // Finish runs inside the overlay's Tick or CloseEarly, so it only clears the id and queues the
  // events; game handlers run later, from Drain.
  const int id = AdOverlay::Begin(seconds, [weak = std::weak_ptr<Shared>(shared_)](bool watchedToEnd) {
    if (const std::shared_ptr<Shared> alive = weak.lock()) alive->overlayId = 0;
    // Queued one after the other, so the reward always arrives before the close.
    if (watchedToEnd) {
      MainThread::Post([weak] {
        const std::shared_ptr<Shared> alive = weak.lock();
        if (alive && alive->owner != nullptr && alive->owner->onRewarded) {
          alive->owner->onRewarded(kRewardType, kRewardAmount);
        }
      });
    }
    // Looks the video up again instead of sharing the reward's check, because onRewarded may have
    // destroyed it in between.
    MainThread::Post([weak] {
      const std::shared_ptr<Shared> alive = weak.lock();
      if (alive && alive->owner != nullptr && alive->owner->onClosed) alive->owner->onClosed();
    });
  });
  if (id == 0) {
    Log::Warning("RewardedVideo: another ad is on screen; Show ignored");
    return false;
  }
  // Reached only once the overlay has accepted the show, so a refused Show keeps the video loaded
  // for another try. Begin never calls Finish itself, so the id stored here cannot overwrite the
  // reset made there.
  shared.loaded = false;
  shared.overlayId = id;
  return true;
}

const std::string& RewardedVideo::UnitId() const {
  return shared_->unitId;
}

const RewardedVideo::Request& RewardedVideo::LastRequest() const {
  return shared_->request;
}

void RewardedVideo::Tick(double realDelta) {
  AdOverlay::Tick(realDelta);
}

bool RewardedVideo::IsShowing() {
  return AdOverlay::IsShowing();
}

double RewardedVideo::SecondsLeft() {
  return AdOverlay::SecondsLeft();
}

// Acts on whichever overlay is up, including one started by SecondAdNetwork.
void RewardedVideo::CloseEarly() {
  AdOverlay::CloseEarly();
}

void RewardedVideo::SetFailToLoad(bool fail) {
  forceFailure = fail;
}

}  // namespace engine
