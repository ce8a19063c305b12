#include "game/core/ads/ManagerAds.hpp"

#include <charconv>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/WebUrl.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/ads/UrlEscape.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/look/Widgets.hpp"
#include "game/core/screen/BackControl.hpp"

namespace game {

using engine::PlayerPrefs;
using engine::Settings;

ManagerAds::ManagerAds() : maxRetryCount(kMaxRetryCount), self_(std::make_shared<ManagerAds*>(this)) {}

void ManagerAds::Awake() {
  // The interstitial's one-frame wait must end while the match is paused (the lose step sets
  // the time scale to 0 before it asks).
  gameObject()->SetDomain(engine::TimeDomain::Interface);
  ID_REWARD = Settings::GetString(kRewardUnitSetting);
  ID_VELLO_ADS = Settings::GetString(kSecondNetworkSetting);
  ID_MORE = Settings::GetString(kDeveloperSetting);
  applicationId = Settings::GetString(kApplicationSetting);
  storeAddress = Settings::GetString(kStoreSetting);
  placement = Settings::GetString(kPlacementSetting, placement);
  rewardedVideo = std::make_unique<engine::RewardedVideo>();
}

void ManagerAds::Start() {
  // A second copy that OnStart destroyed still gets this call before it goes; only the kept
  // manager talks to the networks.
  if (gameObject()->destroying()) return;
  rewardedVideo->onLoaded = [this] { OnLoaded(); };
  rewardedVideo->onFailedToLoad = [this](const std::string&) { OnFailedToLoad(); };
  rewardedVideo->onRewarded = [this](const std::string&, double) { OnRewarded(); };
  rewardedVideo->onClosed = [this] { OnClosed(); };
  RequestRewardedVideo();
  if (engine::SecondAdNetwork::IsSupported()) engine::SecondAdNetwork::Initialize(ID_VELLO_ADS);
}

void ManagerAds::OnDestroy() {
  if (Ins == this) Ins = nullptr;
  *self_ = nullptr;
  // Events still queued for this video are dropped with it.
  rewardedVideo.reset();
}

void ManagerAds::OnStart() {
  if (Ins == nullptr) {
    Ins = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
  } else if (Ins != this) {
    engine::GameObject::Destroy(gameObject());
  }
  FirstTimePlayer();
}

// ---- The age gate ----

// The panel and its field are scene objects of the match controller's.
engine::GameObject* ManagerAds::AgePanel() const { return ControlGame::ins != nullptr ? ControlGame::ins->panel18 : nullptr; }

engine::InputField* ManagerAds::AgeField() const { return ControlGame::ins != nullptr ? ControlGame::ins->age : nullptr; }

void ManagerAds::FirstTimePlayer() {
  const bool answered = PlayerPrefs::HasKey(kFirstTimeKey);
  if (engine::GameObject* panel = AgePanel(); panel != nullptr) panel->SetActive(!answered);
  if (answered) {
    age = PlayerPrefs::GetInt(kAgeKey);
    return;
  }
  // The question takes the keyboard at once: typing goes to the field, Return answers.
  if (engine::InputField* field = AgeField(); field != nullptr) field->ActivateInputField();
}

bool ManagerAds::ParseAge(std::string_view text, int& out) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

void ManagerAds::ChangeAge() {
  const engine::InputField* field = AgeField();
  int parsed = 0;
  if (field == nullptr || !ParseAge(field->text, parsed)) {
    age = 0;
    return;
  }
  age = parsed;
  if (age < kMinimumAge) return;
  PlayerPrefs::SetInt(kAgeKey, age);
  PlayerPrefs::SetInt(kFirstTimeKey, 0);
  if (engine::GameObject* panel = AgePanel(); panel != nullptr) panel->SetActive(false);
}

ManagerAds::AgeGate ManagerAds::BuildAgeGate(engine::Transform* canvas) {
  namespace w = widgets;
  AgeGate gate;
  gate.panel = w::FullScreen(canvas, "Panel18");
  gate.panel->SetDomain(engine::TimeDomain::Interface);
  // The shade is a press target, so nothing behind the question can be touched until it is
  // answered.
  gate.panel->AddComponent<engine::Image>()->color = w::colors::kShade;
  // It must be answered: the back key does nothing while it shows, to it or to the page beneath.
  BackOf(*gate.panel, nullptr);
  engine::Transform* root = &gate.panel->transform();
  // Opaque, so the menu behind does not show through the question.
  engine::Color boxColor = w::colors::kPanel;
  boxColor.a = 1;
  engine::Transform* box = &w::Panel(root, "Box", {0, 0}, {640, 360}, boxColor)->transform();
  w::Label(box, "Question", "How old are you?", {0, 110}, {580, 60}, 40, w::colors::kAccent)->bold = true;
  w::Label(box, "Hint", "Enter your age to continue", {0, 55}, {580, 40}, 24, w::colors::kMuted);

  engine::Image* fieldBack = w::Panel(box, "Age", {0, -20}, {240, 70}, w::colors::kText);
  engine::InputField* input = fieldBack->gameObject()->AddComponent<engine::InputField>();
  input->characterLimit = 3;
  input->textComponent = w::Label(&fieldBack->transform(), "Text", "", {0, 0}, {220, 60}, 36, w::colors::kPanel);
  input->placeholder = w::Label(&fieldBack->transform(), "Placeholder", "Age", {0, 0}, {220, 60}, 32, w::colors::kMuted);
  gate.input = input;
  input->onSubmit.AddListener([](const std::string&) {
    if (Ins != nullptr) Ins->ChangeAge();
  });

  gate.confirm = w::TextButton(box, "ConfirmAge", "OK", {0, -120}, {200, 70}, [] {
    if (Ins != nullptr) Ins->ChangeAge();
  });
  gate.panel->SetActive(false);
  return gate;
}

// ---- Rewarded video ----

void ManagerAds::RequestRewardedVideo() {
  if (!rewardedVideo) return;
  engine::RewardedVideo::Request request;
  request.childDirected = age < kChildAge;
  request.extras.emplace_back(kUnderAgeExtra, age < kConsentAge ? "true" : "false");
  rewardedVideo->LoadAd(ID_REWARD, request);
}

void ManagerAds::ShowRewardedVideo(std::function<void(bool)> callback) {
  ++request_;
  OnCompleteMethod = std::move(callback);
  triggerCompleteMethod = true;
  if (engine::Platform::IsEditor()) {
    // Taken out before the call, so nothing can answer this request a second time.
    if (std::function<void(bool)> done = std::exchange(OnCompleteMethod, nullptr)) done(true);
    return;
  }
  // A loaded video can still be refused (another ad on screen); the second network then
  // answers, with a failure if the screen is still taken.
  if (rewardedVideo && rewardedVideo->IsLoaded() && rewardedVideo->Show()) return;
  engine::SecondAdNetwork::Show(placement, [weak = std::weak_ptr<ManagerAds*>(self_)](engine::ShowResult result) {
    const std::shared_ptr<ManagerAds*> alive = weak.lock();
    if (alive && *alive != nullptr) (*alive)->OnSecondNetworkResult(result);
  });
}

void ManagerAds::OnLoaded() { currentRetryRewardedVideo = 0; }

void ManagerAds::OnFailedToLoad() {
  if (currentRetryRewardedVideo >= maxRetryCount) return;
  ++currentRetryRewardedVideo;
  RequestRewardedVideo();
}

void ManagerAds::OnRewarded() {
  triggerCompleteMethod = false;
  RequestRewardedVideo();
  Complete(true);
}

void ManagerAds::OnClosed() {
  RequestRewardedVideo();
  if (triggerCompleteMethod) Complete(false);
}

void ManagerAds::OnSecondNetworkResult(engine::ShowResult result) {
  RequestRewardedVideo();
  Complete(result == engine::ShowResult::Finished);
}

void ManagerAds::Complete(bool value) {
  if (!StartRoutine(CompleteLater(request_, value))) {
    engine::Log::Warning("ManagerAds: cannot wait a frame (inactive object); the video's answer is dropped");
  }
}

engine::Routine ManagerAds::CompleteLater(int request, bool value) {
  co_await engine::NextFrame{};
  // A newer request owns OnCompleteMethod now; this answer was not for it.
  if (request != request_ || !OnCompleteMethod) co_return;
  std::function<void(bool)> done = std::exchange(OnCompleteMethod, nullptr);
  done(value);
}

// ---- Interstitial ----

void ManagerAds::ShowInterstitial(std::function<void()> callback) {
  const int serial = ++interstitial_;
  OnInterstitialClosed = callback;
  if (engine::Platform::IsEditor()) {
    OnInterstitialClosed = nullptr;
    if (callback) callback();
    return;
  }
  // Each request keeps its own callback: two asked for in the same frame (a pause and a loss)
  // both run, so no match end is ever lost.
  if (!StartRoutine(InterstitialLater(serial, std::move(callback)))) {
    OnInterstitialClosed = nullptr;
    engine::Log::Warning("ManagerAds: cannot wait a frame (inactive object); the interstitial completes at once");
    if (std::function<void()> now = std::move(callback)) now();
  }
}

engine::Routine ManagerAds::InterstitialLater(int serial, std::function<void()> callback) {
  co_await engine::NextFrame{};
  if (serial == interstitial_) OnInterstitialClosed = nullptr;
  if (callback) callback();
}

// ---- Store links and share ----

std::string ManagerAds::StoreUrl(std::string_view path, std::string_view id) const {
  const std::optional<std::string> base = WebBase(storeAddress, kStoreSetting);
  if (!base) return {};
  std::string url = *base;
  url.append(path);
  url.append(EscapeUrlComponent(id));
  return url;
}

std::string ManagerAds::GameStoreUrl() const { return StoreUrl("/store/apps/details?id=", applicationId); }

std::string ManagerAds::DeveloperStoreUrl() const { return StoreUrl("/store/apps/developer?id=", ID_MORE); }

void ManagerAds::RateApp() {
  if (const std::string url = GameStoreUrl(); !url.empty()) engine::Platform::OpenURL(url);
}

void ManagerAds::MoreGame() {
  if (const std::string url = DeveloperStoreUrl(); !url.empty()) engine::Platform::OpenURL(url);
}

void ManagerAds::ShareApp() {
  const std::string url = GameStoreUrl();
  if (url.empty()) return;
  engine::Platform::ShareText(url);
}

}  // namespace game
