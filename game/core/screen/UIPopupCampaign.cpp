/*
 * Shows one campaign level in a popup and starts its match. ShowPopup checks that the level is
 * unlocked and writes it into the popup; UpdateInformation looks up its table row, fills in the
 * rewards and hands the level to the match controller; Play then only tells the controller to
 * start. Levels count from 1 here and from 0 in the controller and its table.
 */
#include "game/core/screen/UIPopupCampaign.hpp"

#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ModeScreen.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIPopupCampaign::Awake() {
  // Needs content and fight, which Build sets after adding the component. The body's size is kept
  // here because a pop-in changes it, and each one needs the true size to return to.
  if (content != nullptr) setScale_ = content->transform().localScale;
  modescreen::RegisterFight(fight);
}

// The registration made in Awake must not outlive the button.
void UIPopupCampaign::OnDestroy() { modescreen::UnregisterFight(fight); }

void UIPopupCampaign::UpdateInformation() {
  ControlUI::UpdateInformation();
  ControlGame* cg = ControlGame::ins;
  const CampaignLevelInfor* row = nullptr;
  // Level 1 reads row 0. Level 0, a negative level or one past the table leaves row null.
  if (cg != nullptr && level >= 1 && static_cast<std::size_t>(level) <= cg->campaignData.campaignData.size()) {
    row = &cg->campaignData.campaignData[static_cast<std::size_t>(level - 1)];
  }
  // A level without a table row cannot be played: its fight button stays off.
  if (fight != nullptr) fight->interactable = row != nullptr;
  if (cg != nullptr && row != nullptr) cg->curLevel = level - 1;
  if (levelText != nullptr) levelText->text = kRoundPrefix + std::to_string(level);
  if (coinText != nullptr) coinText->text = std::to_string(row != nullptr ? row->coinReward : 0);
  if (gemText != nullptr) gemText->text = std::to_string(row != nullptr ? row->gemReward : 0);
  if (content != nullptr) {
    // A pop-in still running is stopped first, or two routines would scale the same body.
    StopRoutine(popIn_);
    popIn_ = StartRoutine(modescreen::PopIn(content->transform(), setScale_, popStart, popFrames));
  }
}

void UIPopupCampaign::Play() {
  // UpdateInformation has already put the level into curLevel, so none is passed.
  if (ControlGame::ins != nullptr) ControlGame::ins->StartCampaign();
}

UIPopupCampaign* UIPopupCampaign::Build(engine::Transform* parent, const CampaignSettings& settings) {
  using namespace widgets;
  engine::GameObject* root = FullScreen(parent, "PopupCampaign");
  root->AddComponent<engine::Image>()->color = colors::kShade;  // the map beneath takes no presses
  auto* popup = root->AddComponent<UIPopupCampaign>();
  popup->popStart = settings.popStart;
  popup->popFrames = settings.popFrames;
  engine::GameObject* body = Node(&root->transform(), "Body", {0, 0}, {560, 400});
  popup->content = body;
  engine::Transform* b = &body->transform();
  Picture(b, "Panel", settings.panel, {0, 0}, {560, 400});
  popup->levelText = Label(b, "Round", "", {0, 130}, {480, 64}, 48, colors::kAccent);
  popup->levelText->bold = true;
  Panel(b, "RewardBox", {0, 30}, {440, 84}, colors::kShade);
  Picture(b, "CoinIcon", settings.coinIcon, {-170, 30}, {56, 56});
  popup->coinText = Label(b, "Coin", "0", {-75, 30}, {130, 50}, 34);
  popup->coinText->alignment = engine::TextAnchor::MiddleLeft;
  Picture(b, "GemIcon", settings.gemIcon, {50, 30}, {56, 56});
  popup->gemText = Label(b, "Gem", "0", {145, 30}, {130, 50}, 34);
  popup->gemText->alignment = engine::TextAnchor::MiddleLeft;
  popup->fight = TextButton(b, "CampaignFight", settings.fightText, {0, -70}, {260, 80}, [popup] { popup->Play(); });
  BackOf(*root, TextButton(b, "CampaignPopupClose", settings.closeText, {0, -150}, {200, 56},
                           [popup] { popup->Show(false); }));
  root->SetActive(false);
  return popup;
}

void ButtonChangeLevelControl::ShowPopup() {
  if (popupCampaign == nullptr) return;
  const int cleared = GameManager::ins != nullptr ? GameManager::ins->LevelCampaign() : 0;
  // With 2 levels cleared, levels 1 to 3 open and level 4 stops here, as 2 + 1 < 4.
  if (cleared + 1 < level) return;  // locked
  popupCampaign->level = level;
  popupCampaign->Show(true);
}

}  // namespace game
