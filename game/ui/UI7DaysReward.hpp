// The first-week panel behind the home panel's FIRST WEEK control: seven welcome rewards, one a
// calendar day, the claimed ones marked, the next one blinking, and one claim control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/ui/RewardPanelSettings.hpp"

namespace engine {
class AudioClip;
class Button;
class Image;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UI7DaysReward final : public ControlUI {
 public:
  static inline RewardPanelSettings settings;

  std::string coin, gem;
  std::vector<engine::Image*> checkImage;
  std::vector<engine::Image*> rewardImage;
  std::vector<engine::Text*> valueText;
  std::vector<engine::Image*> changeImage;
  engine::Button* claimBtn = nullptr;
  std::shared_ptr<engine::AudioClip> claim;
  const engine::Template* effect = nullptr;

  void Show(bool value) override;
  void UpdateInformation() override;
  // Pays the next welcome reward when none was claimed today and fewer than seven were; the
  // reward, the date and the count are saved in one write.
  void Claim();
  // BACK: closes the panel; the home panel drops its control once all seven are claimed.
  void Close();

  void OnDisable() override;

  static UI7DaysReward* Build(engine::Transform* parent);

 private:
  engine::Routine Nhay();
  engine::RoutineHandle nhay_;
};

}  // namespace game
