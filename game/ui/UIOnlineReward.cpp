/*
 * Draws the day's online rewards from two values held by GameManager, the number already claimed
 * and the time left, and pays the one that is due. UpdateInformation derives every icon, bar and
 * time from those values, so Claim only has to change them and refresh. ClaimDue is the one test
 * behind both the claim button and the payment. Show also starts the staggered reveal, whose
 * handle stays in anim so that a new one can replace it.
 */
#include "game/ui/UIOnlineReward.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/ControlRewardOnline.hpp"
#include "game/ui/MenuLayout.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

// The rows come from the game data and the widgets from Build, so their counts can differ. An
// index past the list gives null, which the callers in UpdateInformation test before writing to
// the widget.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

std::string Clock(TimeSpan left) {
  char buf[16];
  // Hours are folded into the minutes because the label has no hour part: 1 h 2 min 5 s prints as
  // 62:05.
  std::snprintf(buf, sizeof buf, "%02d:%02d", left.Minutes() + left.Hours() * 60, left.Seconds());
  return buf;
}

}  // namespace

bool UIOnlineReward::ClaimDue() {
  const GameManager* gm = GameManager::ins;
  // The lower bound matters to Claim, which turns the claimed count into an unsigned index.
  return gm != nullptr && gm->CountOnline().totalSeconds <= 0 && gm->OnlineReward() >= 0 &&
         gm->OnlineReward() < kRewardsADay;
}

void UIOnlineReward::Show(bool value) {
  ControlUI::Show(value);
  if (!value) return;
  // Reopening the page during a reveal would otherwise leave two routines switching the same rows
  // on and off.
  StopRoutine(anim);
  anim = StartRoutine(Anim());
}

void UIOnlineReward::UpdateInformation() {
  ControlUI::UpdateInformation();
  const GameManager* gm = GameManager::ins;
  const ControlGame* cg = ControlGame::ins;
  if (gm == nullptr || cg == nullptr) return;
  // The claimed count doubles as the index of the current row: rows below n are paid, row n is
  // counting down, and rows above it wait. At n = 4 no row of a four-row table is current, so all
  // of them show as claimed.
  const int n = gm->OnlineReward();
  // A count below zero reads as zero, in the time and in the bar.
  const TimeSpan left = TimeSpan::FromSeconds(std::max(0LL, gm->CountOnline().totalSeconds));
  const bool atZero = left.totalSeconds <= 0;
  SetShown(claimButton, ClaimDue());
  const auto& rows = cg->onlineData.onlineData;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int i = static_cast<int>(r);
    if (engine::Image* image = At(rewardImages, r)) image->sprite = rows[r].GameReward == GameReward::Coin ? coin : gem;
    SetShown(At(checkImages, r), i < n);
    if (engine::Text* amount = At(rewardValues, r)) amount->text = std::to_string(rows[r].value);
    // The first row has no bar before it, so sliders holds one entry fewer than the other lists
    // and row r uses entry r - 1.
    if (r >= 1) {
      if (engine::Slider* bar = At(sliders, r - 1)) {
        bar->maxValue = static_cast<float>(kCountSeconds);
        // The bar fills as time runs out: with 2 min 0 s left, 300 - 120 gives 180 of 300. Paid
        // rows show a full bar and waiting rows an empty one.
        const long long counted = kCountSeconds - (60LL * left.Minutes() + left.Seconds());
        bar->SetValue(i < n ? static_cast<float>(kCountSeconds) : i == n ? static_cast<float>(counted) : 0.0f);
      }
    }
    if (engine::Image* point = At(points, r)) {
      // The current row's point changes from point0 to point2 when its countdown ends, and to
      // point1 once the claim has raised n past it.
      point->sprite = i < n ? point1 : i == n ? (atZero ? point2 : point0) : point0;
      point->SetNativeSize();
    }
    if (engine::Text* label = At(time, r)) label->text = i == n ? Clock(left) : i < n ? "00:00" : "05:00";
  }
  // The rows' scales are recorded once, on the first refresh that finds both managers. The flag
  // starts false and turns true afterwards, so later refreshes leave the recorded scales as they
  // are.
  if (!isFirst) {
    for (ControlRewardOnline* row : rewards) {
      if (row != nullptr) row->scale = row->transform().localScale.x;
    }
    isFirst = true;
  }
}

void UIOnlineReward::ShowClaim() {
  if (ClaimDue()) SetShown(claimButton, true);
}

void UIOnlineReward::Claim() {
  GameManager* gm = GameManager::ins;
  ControlGame* cg = ControlGame::ins;
  // A fifth claim, or one before the countdown ended, pays nothing.
  if (gm == nullptr || cg == nullptr || !ClaimDue()) return;
  const auto n = static_cast<std::size_t>(gm->OnlineReward());
  // A data table with fewer rows than the daily limit ends the claim here, before anything is paid
  // or counted.
  if (n >= cg->onlineData.onlineData.size()) return;
  const OnlineInfo& row = cg->onlineData.onlineData[n];
  {
    // The pay, the count and the new countdown land together: a quit between them can neither
    // lose the reward nor pay it twice.
    engine::PlayerPrefs::Group oneWrite;
    if (row.GameReward == GameReward::Coin) {
      cg->UpdateCoin(row.value);
    } else {
      cg->UpdateGem(row.value);
    }
    // Raising the count moves the current row on, and the restarted countdown makes ClaimDue wait
    // again. The index comes from n, read before the payment.
    gm->SetOnlineReward(static_cast<int>(n) + 1);
    gm->SetCountOnline(GameManager::kOnlineCountdown);
  }
  cg->StartCount();
  SetShown(claimButton, false);
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(claim, 1, 0, false);
  UpdateInformation();
}

// Hides the whole row first, then switches the rewards on one at a time. Four rewards appear at
// roughly 0, 0.11, 0.22 and 0.33 seconds. A routine stopped midway leaves the remaining rows
// hidden until the next run reaches them.
engine::Routine UIOnlineReward::Anim() {
  for (ControlRewardOnline* row : rewards) {
    if (row != nullptr) row->gameObject()->SetActive(false);
  }
  for (ControlRewardOnline* row : rewards) {
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    row->OnSpawn();
    co_await engine::WaitSeconds{kRevealSeconds};
  }
  // The reveal is over, so the handle no longer refers to a finished routine.
  anim = {};
}

// ReadTexts writes through the pointers into s, so each key is tied to its field here. The key
// "claim" fills claimAudio, while "claimText" is the button's label.
OnlineRewardSettings OnlineRewardSettings::Read(const engine::TemplateValues& v) {
  OnlineRewardSettings s;
  menu::ReadTexts(v, {{"coin", &s.coin}, {"gem", &s.gem}, {"point0", &s.point0},
                               {"point1", &s.point1}, {"point2", &s.point2}, {"check", &s.check}, {"card", &s.card},
                               {"claimText", &s.claimText}, {"hint", &s.hint}, {"claim", &s.claimAudio}});
  return s;
}

namespace {
constexpr float kRowPitch = 260;
constexpr float kRowY = 40;
constexpr engine::Vector2 kRowSize{200, 230};
constexpr float kLineY = -125;
constexpr float kTimeY = -170;
constexpr engine::Vector2 kBar{200, 14};
}  // namespace

UIOnlineReward* UIOnlineReward::Build(engine::Transform* parent) {
  using namespace widgets;
  const OnlineRewardSettings& s = settings;
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "OnlineReward", "ONLINE REWARD", false);
  auto* panel = page->AddComponent<UIOnlineReward>();
  panel->coin = s.coin;
  panel->gem = s.gem;
  panel->point0 = s.point0;
  panel->point1 = s.point1;
  panel->point2 = s.point2;
  panel->claim = s.claimAudio.empty() ? nullptr : engine::AudioClip::Load(s.claimAudio);
  engine::Transform* t = &page->transform();
  Label(t, "Hint", s.hint, {0, 195}, {1000, 32}, 24, colors::kMuted);
  for (int i = 0; i < kRewardsADay; ++i) {
    // Subtracting 1.5 centres four columns on zero: x runs -390, -130, 130, 390. The bars sit half
    // a pitch to the left, at -260, 0 and 260. A different kRewardsADay needs a different offset.
    const float x = (static_cast<float>(i) - 1.5f) * kRowPitch;
    if (i >= 1) {
      // The bar between this row's point and the one before it.
      engine::GameObject* node = Node(t, "Bar" + std::to_string(i), {x - kRowPitch * 0.5f, kLineY}, kBar);
      Panel(&node->transform(), "Back", {0, 0}, kBar, colors::kShade)->raycastTarget = false;
      auto* slider = node->AddComponent<engine::Slider>();
      slider->interactable = false;
      slider->transition = engine::Transition::None;
      engine::Image* fill = Panel(&node->transform(), "Fill", {0, 0}, kBar, colors::kAccent);
      fill->type = engine::ImageType::Filled;
      fill->fillMethod = engine::FillMethod::Horizontal;
      fill->raycastTarget = false;
      slider->fill = fill;
      slider->targetGraphic = fill;
      slider->maxValue = static_cast<float>(kCountSeconds);
      slider->SetValue(0);
      panel->sliders.push_back(slider);
    }
    engine::GameObject* row = Node(t, "Reward" + std::to_string(i + 1), {x, kRowY}, kRowSize);
    Picture(&row->transform(), "Card", s.card, {0, 0}, kRowSize);
    // These lists are filled in step, so one index reaches the picture, amount, mark, point and
    // time of the same reward.
    panel->rewardImages.push_back(Picture(&row->transform(), "Currency", s.coin, {0, 30}, {110, 110}));
    panel->rewardValues.push_back(Label(&row->transform(), "Amount", "", {0, -65}, {180, 46}, 38));
    panel->rewardValues.back()->bold = true;
    panel->checkImages.push_back(Picture(&row->transform(), "Claimed", s.check, {62, 80}, {60, 60}));
    panel->rewards.push_back(row->AddComponent<ControlRewardOnline>());
    panel->points.push_back(Picture(t, "Point" + std::to_string(i + 1), s.point0, {x, kLineY}, {48, 48}));
    panel->time.push_back(Label(t, "Time" + std::to_string(i + 1), "05:00", {x, kTimeY}, {160, 36}, 28));
  }
  panel->claimButton = TextButton(t, "ClaimOnline", s.claimText, {0, -245}, {240, 70}, [panel] { panel->Claim(); });
  // The button starts hidden; UpdateInformation or ShowClaim brings it up when a reward is due.
  panel->claimButton->gameObject()->SetActive(false);
  return panel;
}

}  // namespace game
