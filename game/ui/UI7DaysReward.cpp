/*
 * Pays a row of day rewards from two saved values: how many were claimed and the date of the last
 * claim. Build makes the widgets and fills parallel lists indexed by day, UpdateInformation paints
 * them from the reward table and the saved values, and Claim pays the row whose index equals the
 * count, moves the count on and repaints. A routine started by the repaint blinks the marker of
 * the next card. It reads the count anew each frame, so a claim moves the blink without restarting
 * it.
 */
#include "game/ui/UI7DaysReward.hpp"

#include <cstddef>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/data/TableLimits.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/MenuEffects.hpp"
#include "game/ui/MenuMotion.hpp"
#include "game/ui/RewardPay.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIHome.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

// An index past the end gives null, so a table with more rows than there are cards paints the
// cards that exist and skips the rest.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// Null while there is no ControlGame; otherwise it points at the live table, not at a copy.
const std::vector<FirstTimeRewardInfo>* Rows() {
  return ControlGame::ins != nullptr ? &ControlGame::ins->firstTimeRewardData.firstTimeRewardData : nullptr;
}
}  // namespace

// Claim spawns its bursts under this panel's transform, so they are taken down before the panel
// hides.
void UI7DaysReward::Show(bool value) {
  if (!value) menu::DespawnEffects(transform());
  ControlUI::Show(value);
}

// Repeats the cleanup for a panel that is disabled without going through Show(false).
void UI7DaysReward::OnDisable() { menu::DespawnEffects(transform()); }

void UI7DaysReward::UpdateInformation() {
  ControlUI::UpdateInformation();
  const GameManager* gm = GameManager::ins;
  const auto* rows = Rows();
  if (gm == nullptr || rows == nullptr) return;
  const int n = gm->FirstTimeReward();
  // Due needs a day other than that of the last claim and a row still left: with seven rows,
  // counts 0 to 6 pass and 7 does not. The sign is tested before the cast, because a negative int
  // would turn into a huge index.
  const bool due = gm->TimeLast7DaysReward() != engine::Clock::Today() && n >= 0 &&
                   static_cast<std::size_t>(n) < rows->size();
  SetShown(claimBtn, due);
  for (std::size_t r = 0; r < rows->size(); ++r) {
    const int i = static_cast<int>(r);
    // With n = 2, cards 0 and 1 carry the check, card 2 carries the marker, and the later cards
    // have neither.
    SetShown(At(checkImage, r), i < n);
    // Every kind but Coin shows the gem, in step with PayCurrency, which pays gems for it.
    if (engine::Image* image = At(rewardImage, r)) image->sprite = (*rows)[r].GameReward == GameReward::Coin ? coin : gem;
    if (engine::Text* amount = At(valueText, r)) amount->text = std::to_string((*rows)[r].value);
    SetShown(At(changeImage, r), i == n);
  }
  // One blink at a time: a refresh while the panel is up keeps the one already running.
  if (!nhay_.Running()) nhay_ = StartRoutine(Nhay());
}

void UI7DaysReward::Claim() {
  GameManager* gm = GameManager::ins;
  const auto* rows = Rows();
  if (gm == nullptr || rows == nullptr) return;
  // Read once, so the day tested and the day saved are the same even if midnight passes during the
  // claim.
  const engine::Date today = engine::Clock::Today();
  const int n = gm->FirstTimeReward();
  if (gm->TimeLast7DaysReward() == today) return;                   // one a day
  if (n < 0 || static_cast<std::size_t>(n) >= rows->size()) return;  // all seven taken
  // The count before the claim is also the index of the row to pay. The local n keeps that value
  // for the burst below, after the saved count has become n + 1.
  const FirstTimeRewardInfo& row = (*rows)[static_cast<std::size_t>(n)];
  {
    // The reward, the date and the count together: a quit between them can neither pay the
    // day twice nor lose it.
    engine::PlayerPrefs::Group oneWrite;
    reward::PayCurrency(row.GameReward, row.value);
    gm->SetTimeLast7DaysReward(today);
    gm->SetFirstTimeReward(n + 1);
  }
  // Repaints after the new date and count are set, which hides the claim control and moves the
  // marker on.
  UpdateInformation();
  // The burst rises from the card just claimed.
  if (const engine::Image* card = At(rewardImage, static_cast<std::size_t>(n))) {
    // The picture's position is relative to its card, so the card's own is added to get a point in
    // the panel's space: for day 1, {-486, 20} plus {0, 8} gives {-486, 28}.
    const engine::Vector3 at = card->transform().parent()->localPosition + card->transform().localPosition;
    menu::SpawnEffect(effect, transform(), at);
  }
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(claim, 1, 0, false);
}

void UI7DaysReward::Close() {
  Show(false);
  const UIMainMenu* menu = UIMainMenu::ins;
  // The home panel is refreshed only while it is on screen, and any link of the chain to it may be
  // null.
  if (menu != nullptr && menu->change != nullptr && menu->change->home != nullptr &&
      menu->change->home->gameObject()->activeInHierarchy()) {
    menu->change->home->UpdateInformation();
  }
}

engine::Routine UI7DaysReward::Nhay() {
  motion::Blink blink;
  while (true) {
    // The current row is read anew every frame; with all seven claimed none blinks.
    const GameManager* gm = GameManager::ins;
    const int n = gm != nullptr ? gm->FirstTimeReward() : -1;
    if (n >= 0) {
      if (engine::Image* marker = At(changeImage, static_cast<std::size_t>(n))) {
        marker->color = engine::Color{1, 1, 1, blink.Opacity()};
      }
    }
    // Hands control back once a frame; without it this endless loop would never return.
    co_await engine::NextFrame{};
    blink.Step();
  }
}

namespace {
// Seven cards at this pitch span 6 * 162 + 146 = 1118 units. A glow reaches 73 + 14 = 87 from its
// card's centre and the next card begins at 162 - 73 = 89, so the marker stays clear of its
// neighbours.
constexpr float kCardPitch = 162;
constexpr engine::Vector2 kCardSize{146, 210};
constexpr float kCardY = 20;
constexpr float kGlowMargin = 14;  // the glow picture's light reaches this far past the card
}  // namespace

// Pictures, clip and effect are taken from the static settings here, so those must be filled
// before the call.
UI7DaysReward* UI7DaysReward::Build(engine::Transform* parent) {
  using namespace widgets;
  const RewardPanelSettings& s = settings;
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "DaysReward", "FIRST WEEK", false);
  auto* panel = page->AddComponent<UI7DaysReward>();
  panel->coin = s.coin;
  panel->gem = s.gem;
  panel->claim = s.ClaimClip();
  panel->effect = s.Effect();
  engine::Transform* t = &page->transform();
  // The panel stands over the home panel: nothing of it shows through.
  Panel(t, "Cover", {0, 0}, {1280, 720}, engine::Color{0.05f, 0.06f, 0.09f, 1})->transform().SetSiblingIndex(0);
  BackOf(*page, TextButton(t, "DaysRewardBack", "BACK", {-520, 250}, {170, 64}, [panel] { panel->Close(); }));
  Label(t, "Hint", s.hint, {0, 190}, {1000, 32}, 24, colors::kMuted);
  const std::size_t days = kFirstTimeDays;
  for (std::size_t i = 0; i < days; ++i) {
    // Centres the row on x = 0: index 0 lands at -486, index 3 at 0 and index 6 at 486.
    const float x = (static_cast<float>(i) - 3.0f) * kCardPitch;
    engine::GameObject* card = Node(t, "FirstWeekDay" + std::to_string(i + 1), {x, kCardY}, kCardSize);
    engine::Transform* c = &card->transform();
    // Made before the card picture so that it lies behind it and shows only as a rim of light.
    panel->changeImage.push_back(
        Picture(c, "Current", s.glow, {0, 0}, kCardSize + engine::Vector2{2 * kGlowMargin, 2 * kGlowMargin}));
    Picture(c, "Card", s.card, {0, 0}, kCardSize);
    Label(c, "Day", "DAY " + std::to_string(i + 1), {0, 78}, {140, 34}, 24, colors::kAccent)->bold = true;
    panel->rewardImage.push_back(Picture(c, "Currency", s.coin, {0, 8}, {84, 84}));
    panel->valueText.push_back(Label(c, "Amount", "", {0, -68}, {140, 40}, 32));
    panel->valueText.back()->bold = true;
    panel->checkImage.push_back(Picture(c, "Claimed", s.check, {46, -22}, {58, 58}));
  }
  panel->claimBtn = TextButton(t, "ClaimFirstWeek", s.claimText, {0, -200}, {240, 70}, [panel] { panel->Claim(); });
  // Stays hidden until UpdateInformation finds a reward due.
  panel->claimBtn->gameObject()->SetActive(false);
  return panel;
}

}  // namespace game
