// The campaign mode screen of the main menu: the fifty levels on five stage pages of ten, each
// level drawn cleared, next to play or locked, with the path between them; pressing an unlocked
// level opens the level popup whose fight button starts the match.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Image;
class TemplateValues;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonChangeLevelControl;
class ContentCampaign;
class UIPopupCampaign;

// The designer values of the campaign screens (the "Campaign" section of the scene file).
struct CampaignSettings final {
  std::string notPlayNormal, playedNormal, notPlayBoss, playedBoss;
  std::string marker;  // drawn behind the level to play next
  std::string panel, coinIcon, gemIcon;
  float markerSpeed = 0;  // degrees a frame
  float pageWidth = 0;    // canvas units from one stage page to the next
  float popStart = 1;     // the level popup pops in from this share of its size
  int popFrames = 0;
  std::string title, backText, fightText, closeText, leftText, rightText, bossText;

  [[nodiscard]] static CampaignSettings Read(const engine::TemplateValues& values);
};

class UICampaign final : public ControlUI {
 public:
  // Filled by the scene builder before the menus are built.
  static inline CampaignSettings settings;

  static constexpr int kLevels = 50;
  static constexpr engine::Color kPathCleared{1, 1, 1, 1};
  static constexpr engine::Color kPathAhead{0.28f, 0.28f, 0.28f, 1};

  std::string notPlayNormal, playedNormal, notPlayBoss, playedBoss;
  std::vector<engine::Button*> levels;     // index level - firstLevel
  std::vector<engine::Image*> change;      // the marker of the level to play next
  std::vector<engine::Text*> levelsText;   // the number on each button
  std::vector<engine::Image*> connections; // path piece from level i to level i + 1
  int firstLevel = 1;
  ContentCampaign* content = nullptr;
  UIPopupCampaign* popupCampaign = nullptr;
  engine::Button* backBtn = nullptr;

  // Jumps to the stage of the next level to play and draws every level's state.
  void UpdateInformation() override;
  // Numbers the level buttons 1, 2, 3, ... in order.
  void AddID();

  // Draws level `index` (from 0) for `cleared` levels cleared.
  void DrawLevel(int index, int cleared);
  // Unlocked: cleared, or the next to play.
  [[nodiscard]] bool Unlocked(int index, int cleared) const { return index + firstLevel - 2 < cleared; }
  [[nodiscard]] static bool IsBoss(int index);

  static UICampaign* Build(engine::Transform* parent);

 private:
  std::vector<ButtonChangeLevelControl*> controls_;
};

}  // namespace game
