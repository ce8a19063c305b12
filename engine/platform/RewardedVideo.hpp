// Stand-in for the advertising network's rewarded video on the desktop: loads "a frame or so"
// after the request and shows a countdown overlay instead of a video.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class RewardedVideo final {
 public:
  struct Request {
    bool childDirected = false;
    std::vector<std::pair<std::string, std::string>> extras;
  };

  // Seconds the overlay counts down when the "videoSeconds" setting is missing.
  static constexpr double kDefaultVideoSeconds = 5.0;

  RewardedVideo();
  // Events still queued for a video that is gone are dropped, and its overlay closes.
  ~RewardedVideo();
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  // Every event runs on the main thread, from MainThread::Drain.
  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void(const std::string& type, double amount)> onRewarded;
  std::function<void()> onClosed;

  // Loading finishes at the next MainThread::Drain: loaded, or failed when the unit id is
  // empty, the "adFailToLoad" setting is true or SetFailToLoad(true) was called. A newer
  // request replaces one still loading.
  void LoadAd(const std::string& unitId, const Request& request);
  [[nodiscard]] bool IsLoaded() const;
  // Shows the loaded video ("videoSeconds" of real time, default 5). Watched to the end:
  // rewarded, then closed; closed early: closed only. The video is used up either way.
  // False (and nothing happens) when nothing is loaded or another ad is on screen.
  bool Show();

  [[nodiscard]] const std::string& UnitId() const;
  [[nodiscard]] const Request& LastRequest() const;

  // The overlay, shared with the second network's shows. Tick is called once a frame with
  // the real seconds since the last frame.
  static void Tick(double realDelta);
  [[nodiscard]] static bool IsShowing();
  [[nodiscard]] static double SecondsLeft();
  static void CloseEarly();

  // Makes every load fail whatever the settings say; for tests.
  static void SetFailToLoad(bool fail);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
