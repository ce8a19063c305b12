// The advertising manager: rewarded videos, the age gate, the interstitial and banner calls the
// match end and the menus make, store links and the share.
//
// The rewarded video comes from the ad network's video object when one is loaded, else from the
// second network's "rewardedVideo" placement. Every answer reaches the caller one frame after the
// network's event, at most once per request. The age stated at the gate decides whether requests
// are child-directed (under 12) and carry the under-age-of-consent flag (under 18).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/RewardedVideo.hpp"
#include "engine/platform/SecondAdNetwork.hpp"

namespace engine {
class Button;
class GameObject;
class InputField;
class Transform;
}  // namespace engine

namespace game {

class ManagerAds final : public engine::Component {
 public:
  static inline ManagerAds* Ins = nullptr;

  // Preference keys outside the saved progress.
  static constexpr const char* kAgeKey = "Age";
  static constexpr const char* kFirstTimeKey = "FirstTimeLoadADS3";
  // The request extra the ad network reads for players under the age of consent.
  static constexpr const char* kUnderAgeExtra = "tag_for_under_age_of_consent";
  // The youngest age the gate accepts; below it the gate stays up.
  static constexpr int kMinimumAge = 7;
  // Requests are child-directed below this age...
  static constexpr int kChildAge = 12;
  // ... and flagged as under the age of consent below this one.
  static constexpr int kConsentAge = 18;
  static constexpr int kMaxRetryCount = 10;

  // Settings keys (assets/settings.json).
  static constexpr const char* kRewardUnitSetting = "adUnitRewarded";
  static constexpr const char* kSecondNetworkSetting = "secondNetworkGameId";
  static constexpr const char* kPlacementSetting = "secondNetworkPlacement";
  static constexpr const char* kDeveloperSetting = "developerId";
  static constexpr const char* kApplicationSetting = "applicationId";
  static constexpr const char* kStoreSetting = "storeAddress";

  // The age panel's scene objects, made by BuildAgeGate.
  struct AgeGate {
    engine::GameObject* panel = nullptr;
    engine::InputField* input = nullptr;
    engine::Button* confirm = nullptr;
  };
  // Builds the age panel under `canvas`, hidden (the scene hands it to the match controller's
  // panel18 and age, where the gate reads it): a shade over the whole screen that takes every
  // press, the question, a number field and the confirm button, which calls ChangeAge on Ins.
  static AgeGate BuildAgeGate(engine::Transform* canvas);

  ManagerAds();

  // Designer settings, read from the settings when the component wakes.
  std::string ID_REWARD;     // the ad network's rewarded-video unit
  std::string ID_VELLO_ADS;  // the second network's game id
  std::string ID_MORE;       // the developer id of the store's developer page
  std::string applicationId;
  std::string storeAddress;
  std::string placement = "rewardedVideo";

  // The stated age; until the player answers, the designer value (0: every request is treated
  // as for a child).
  int age = 0;
  // The ad network's rewarded-video object; made when the component wakes.
  std::unique_ptr<engine::RewardedVideo> rewardedVideo;
  // The callback of the rewarded-video request waiting for its answer.
  std::function<void(bool)> OnCompleteMethod;
  // The callback of the latest interstitial request, until it has run.
  std::function<void()> OnInterstitialClosed;
  // True from a rewarded-video request until the network reports the reward.
  bool triggerCompleteMethod = false;
  int maxRetryCount;
  int currentRetryRewardedVideo = 0;

  void Awake() override;
  // Scene start: subscribes to the video's events, asks for the first video and starts the
  // second network.
  void Start() override;
  void OnDestroy() override;

  // Singleton set-up, called by the start-up component; then the age gate.
  void OnStart();
  // Hides the age panel and reads the saved age once an age was accepted; shows it otherwise.
  void FirstTimePlayer();
  // The age panel's confirm: reads the field as a whole decimal number; 7 or more is saved and
  // closes the panel, anything else leaves it up (an unreadable answer as age 0).
  void ChangeAge();

  // Reads an age as typed: optional spaces around an optional sign and decimal digits, within
  // int range. False for anything else.
  [[nodiscard]] static bool ParseAge(std::string_view text, int& out);

  // Loads the next video with the flags of the current age.
  void RequestRewardedVideo();
  // Shows a video; `callback` gets true once the reward was earned, false when the video was
  // closed early or none could be shown, one frame after the answer. The desktop build (outside
  // phone mode) answers true at once. A newer request replaces an unanswered one's callback.
  void ShowRewardedVideo(std::function<void(bool)> callback);
  // Shows nothing: runs `callback` once, one frame later; at once on the desktop build.
  void ShowInterstitial(std::function<void()> callback);
  void ShowBanner() {}
  void HideBanner() {}

  // Opens the game's store page, the developer's store page, or shares the game's page.
  void RateApp();
  void MoreGame();
  void ShareApp();
  // The store pages; empty when the store address setting is unusable.
  [[nodiscard]] std::string GameStoreUrl() const;
  [[nodiscard]] std::string DeveloperStoreUrl() const;

 private:
  void OnLoaded();
  void OnFailedToLoad();
  void OnRewarded();
  void OnClosed();
  void OnSecondNetworkResult(engine::ShowResult result);
  // Answers the current request with `value` one frame later, unless it was answered or replaced.
  void Complete(bool value);
  engine::Routine CompleteLater(int request, bool value);
  engine::Routine InterstitialLater(int serial, std::function<void()> callback);
  [[nodiscard]] engine::GameObject* AgePanel() const;
  [[nodiscard]] engine::InputField* AgeField() const;
  [[nodiscard]] std::string StoreUrl(std::string_view path, std::string_view id) const;

  int request_ = 0;
  int interstitial_ = 0;
  // Held weakly by the second network's result handler, which may arrive after this is gone.
  std::shared_ptr<ManagerAds*> self_;
};

}  // namespace game
