/*
 * Lays out the campaign map and redraws it from the number of cleared levels. Build creates path
 * pieces, markers and buttons on sliding pages and appends them to lists in level order, so one
 * index from 0 finds the button, number, marker and control of a level. It leaves the page hidden
 * and the levels undrawn; UpdateInformation then picks sprites, numbers, marker and path colours.
 * A press on a level goes through its control to the one popup they share.
 */
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/UICampaign.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ContentCampaign.hpp"
#include "game/core/screen/ModeScreen.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIPopupCampaign.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

// The map's layout in the 1280 x 720 reference: the pages show through a window between the two
// arrows; on each page the ten levels zigzag from left to right, so the path runs on from the
// last level of a page to the first of the next.
constexpr engine::Vector2 kViewCentre{0, -75};
constexpr float kViewHeight = 450;
// The step across a page border depends on pageWidth too: the ten levels span 9 * 93 = 837, so the
// gap to the next page's first level is pageWidth - 837, which equals 93 only at a width of 930.
constexpr float kPathStep = 93;  // across, from one level to the next
constexpr float kPathRise = 100;  // up or down from the middle line
constexpr engine::Vector2 kLevelSize{96, 96};
constexpr engine::Vector2 kBossSize{124, 96};
constexpr float kMarkerSize = 190;
// The window cuts off whatever passes its half height of 225. A top caption is centred at 100 +
// 102 = 202 and, being 32 high, reaches 218, so there are 7 units to spare.
constexpr float kBossCaptionGap = 102;  // from the boss button's centre, away from the middle line
constexpr float kBossCaptionFont = 24;
constexpr float kPathThickness = 12;
constexpr float kLevelFont = 38;

// Gives a position relative to the pager, with page p centred at p * pageWidth. Index 13 is page
// 1, k = 3: x = pageWidth + (3 - 4.5) * 93 = pageWidth - 139.5, and y = -100 because k is odd.
[[nodiscard]] engine::Vector2 LevelCentre(int index, float pageWidth) {
  const int page = index / ContentCampaign::kLevelsPerStage;
  const int k = index % ContentCampaign::kLevelsPerStage;
  const float x = static_cast<float>(page) * pageWidth +
                  (static_cast<float>(k) - (ContentCampaign::kLevelsPerStage - 1) * 0.5f) * kPathStep;
  return {x, k % 2 == 0 ? kPathRise : -kPathRise};
}

}  // namespace

CampaignSettings CampaignSettings::Read(const engine::TemplateValues& v) {
  CampaignSettings s;
  s.notPlayNormal = v.String("notPlayNormal", "");
  s.playedNormal = v.String("playedNormal", "");
  s.notPlayBoss = v.String("notPlayBoss", "");
  s.playedBoss = v.String("playedBoss", "");
  s.marker = v.String("marker", "");
  s.panel = v.String("panel", "");
  s.coinIcon = v.String("coinIcon", "");
  s.gemIcon = v.String("gemIcon", "");
  // Each number passes its current member value as the fallback, so the defaults stay in the
  // struct alone; a missing popStart remains 1.
  s.markerSpeed = v.Float("markerSpeed", s.markerSpeed);
  s.pageWidth = v.Float("pageWidth", s.pageWidth);
  s.popStart = v.Float("popStart", s.popStart);
  s.popFrames = v.Int("popFrames", s.popFrames);
  s.title = v.String("title", "");
  s.backText = v.String("backText", "");
  s.fightText = v.String("fightText", "");
  s.closeText = v.String("closeText", "");
  s.leftText = v.String("leftText", "");
  s.rightText = v.String("rightText", "");
  s.bossText = v.String("bossText", "");
  return s;
}

// Takes an index from 0, so the match is the last level of each group of kBossEvery; with groups
// of 5, index 4 (level 5) would be the first.
bool UICampaign::IsBoss(int index) { return index % ControlGame::kBossEvery == ControlGame::kBossEvery - 1; }

void UICampaign::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (content != nullptr) {
    content->UpdateInformation();
    SetShown(backBtn, true);
    content->SetButton();
  }
  if (popupCampaign != nullptr) popupCampaign->Show(false);
  if (content != nullptr) content->UpdateStage();
  // With no game manager the count is 0, which leaves level 1 unlocked and marked as next.
  const int cleared = GameManager::ins != nullptr ? GameManager::ins->LevelCampaign() : 0;
  for (std::size_t i = 0; i < levels.size(); ++i) DrawLevel(static_cast<int>(i), cleared);
}

// The three states come from one count. With 12 cleared and firstLevel 1, indices 0 to 12 are
// unlocked, the marker shows on index 12 (level 13), and path pieces 0 to 11 are bright, the last
// of them leading to level 13. The lists are checked separately, so a short list or null entry
// skips just that part.
void UICampaign::DrawLevel(int index, int cleared) {
  const auto i = static_cast<std::size_t>(index);
  const int n = index + firstLevel;
  const bool unlocked = Unlocked(index, cleared);
  if (i < levelsText.size() && levelsText[i] != nullptr) {
    levelsText[i]->text = std::to_string(index + 1);
    levelsText[i]->gameObject()->SetActive(unlocked);
  }
  if (i < levels.size() && levels[i] != nullptr) {
    if (auto* image = levels[i]->GetComponent<engine::Image>()) {
      // The played sprites stand for every unlocked level, including the next one, which has not
      // been cleared yet.
      image->sprite = unlocked ? (IsBoss(index) ? playedBoss : playedNormal)
                               : (IsBoss(index) ? notPlayBoss : notPlayNormal);
    }
  }
  // Once all fifty levels are cleared no number equals cleared + 1, so no marker shows.
  if (i < change.size() && change[i] != nullptr) change[i]->gameObject()->SetActive(n == cleared + 1);
  // Piece i joins level i to its successor, so the last level has none.
  if (i + 1 < levels.size() && i < connections.size() && connections[i] != nullptr) {
    connections[i]->color = n - 1 < cleared ? kPathCleared : kPathAhead;
  }
}

// The number comes from the position in controls_, so the list must be complete and in level order
// before this runs.
void UICampaign::AddID() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] != nullptr) controls_[i]->level = static_cast<int>(i) + 1;
  }
}

UICampaign* UICampaign::Build(engine::Transform* parent) {
  using namespace widgets;
  const CampaignSettings& s = settings;
  engine::GameObject* page = FullScreen(parent, "Campaign");
  auto* screen = page->AddComponent<UICampaign>();
  screen->notPlayNormal = s.notPlayNormal;
  screen->playedNormal = s.playedNormal;
  screen->notPlayBoss = s.notPlayBoss;
  screen->playedBoss = s.playedBoss;
  engine::Transform* t = &page->transform();
  Panel(t, "Backdrop", {0, -20}, {1240, 600});
  Label(t, "Title", s.title, {0, 250}, {600, 70}, 48, colors::kAccent)->bold = true;
  screen->backBtn = BackOf(*page, TextButton(t, "CampaignBack", s.backText, {-520, 250}, {170, 64}, [] {
                             if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Change));
                           }));
  engine::Text* stage = Label(t, "Stage", "", {0, 180}, {500, 52}, 40);
  stage->bold = true;

  // The window the pages slide through: pages beside the one shown are cut off, on a wide phone
  // screen too.
  engine::GameObject* view = Node(t, "Pages", kViewCentre, {s.pageWidth, kViewHeight});
  view->AddComponent<engine::RectMask>();
  // The pager starts centred in the window, which puts page 0 in view; the other pages lie to its
  // right by whole page widths.
  engine::GameObject* pager = Node(&view->transform(), "Content", {0, 0}, {s.pageWidth, kViewHeight});
  auto* content = pager->AddComponent<ContentCampaign>();
  content->pageWidth = s.pageWidth;
  content->stageText = stage;
  screen->content = content;
  engine::Transform* c = &pager->transform();

  // The path first, then the markers, then the buttons, so each draws over the one before.
  for (int i = 0; i + 1 < kLevels; ++i) {
    const engine::Vector2 a = LevelCentre(i, s.pageWidth);
    const engine::Vector2 b = LevelCentre(i + 1, s.pageWidth);
    const engine::Vector2 d = b - a;
    // A piece is a flat bar centred between two levels, as long as their distance and turned to
    // their direction. For the first pair d = (93, -200), giving a length of about 220.6 and an
    // angle of about -65 degrees.
    engine::Image* piece = Panel(c, "Path" + std::to_string(i + 1), (a + b) * 0.5f,
                                 {std::sqrt(d.x * d.x + d.y * d.y), kPathThickness}, kPathAhead);
    piece->raycastTarget = false;
    // atan2 returns radians, while localRotation is set in degrees.
    piece->transform().localRotation = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    screen->connections.push_back(piece);
  }
  for (int i = 0; i < kLevels; ++i) {
    engine::Image* marker = Picture(c, "Marker" + std::to_string(i + 1), s.marker, LevelCentre(i, s.pageWidth),
                                    {kMarkerSize, kMarkerSize});
    marker->gameObject()->AddComponent<CampaignChangeRotate>()->speed = s.markerSpeed;
    // Markers stay hidden until DrawLevel turns on the one for the next level.
    marker->gameObject()->SetActive(false);
    screen->change.push_back(marker);
  }
  for (int i = 0; i < kLevels; ++i) {
    engine::Button* button = IconButton(c, "Level" + std::to_string(i + 1), "", LevelCentre(i, s.pageWidth),
                                        IsBoss(i) ? kBossSize : kLevelSize, {});
    auto* control = button->gameObject()->AddComponent<ButtonChangeLevelControl>();
    control->button = button;
    // The listener is added after the button is made because it captures the control, a component
    // on that same button.
    button->onClick.AddListener([control] {
      if (UI::ins != nullptr) UI::ins->PlayClick();
      control->ShowPopup();
    });
    engine::Text* number = Label(&button->transform(), "Number", "", {0, 0}, IsBoss(i) ? kBossSize : kLevelSize,
                                 kLevelFont);
    number->bold = true;
    if (IsBoss(i)) {
      // Boss levels say so, above a top-row button and below a bottom-row one.
      const engine::Vector2 at = LevelCentre(i, s.pageWidth);
      // The caption moves away from the middle line: a boss at y = -100 gets its caption at -202,
      // clear of the path.
      const float side = at.y > 0 ? 1.0f : -1.0f;
      engine::Text* caption = Label(c, "Boss" + std::to_string(i + 1), s.bossText, {at.x, at.y + side * kBossCaptionGap},
                                    {kBossSize.x + 40, 32}, kBossCaptionFont, colors::kAccent);
      caption->bold = true;
    }
    screen->levels.push_back(button);
    screen->levelsText.push_back(number);
    screen->controls_.push_back(control);
  }
  screen->AddID();

  content->left = TextButton(t, "CampaignLeft", s.leftText, {-575, kViewCentre.y}, {70, 110},
                             [content] { content->StartMoveLeft(); });
  content->right = TextButton(t, "CampaignRight", s.rightText, {575, kViewCentre.y}, {70, 110},
                              [content] { content->StartMoveRight(); });
  // Built last, so it covers the map and its arrows.
  screen->popupCampaign = UIPopupCampaign::Build(t, s);
  // The popup has to be built after the buttons to draw over them, so the controls receive it in
  // this second pass.
  for (ButtonChangeLevelControl* control : screen->controls_) control->popupCampaign = screen->popupCampaign;
  page->SetActive(false);
  return screen;
}

}  // namespace game
