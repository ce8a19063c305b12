// The online-time reward screen: the day's four rewards in a row, joined by the bars that fill
// while the next one counts down, each with its amount, its claimed mark and its time, and the
// claim control shown when a reward is due.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class AudioClip;
class Button;
class Image;
class Slider;
class TemplateValues;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ControlRewardOnline;

// The designer values of the screen (the "OnlineReward" section of the scene file).
struct OnlineRewardSettings final {
  std::string coin, gem, point0, point1, point2, check, card, claimText, hint, claimAudio;

  [[nodiscard]] static OnlineRewardSettings Read(const engine::TemplateValues& values);
};

class UIOnlineReward final : public ControlUI {
 public:
  static inline OnlineRewardSettings settings;

  // Rewards a day, and the seconds each one counts down.
  static constexpr int kRewardsADay = 4;
  static constexpr int kCountSeconds = 300;
  // The reveal: one row after the other.
  static constexpr float kRevealSeconds = 0.11f;

  std::string coin, gem, point0, point1, point2;
  std::vector<engine::Text*> rewardValues;
  std::vector<engine::Image*> rewardImages;
  std::vector<engine::Image*> checkImages;
  std::vector<engine::Text*> time;
  std::vector<engine::Image*> points;
  std::vector<engine::Slider*> sliders;
  engine::Button* claimButton = nullptr;
  std::vector<ControlRewardOnline*> rewards;
  std::shared_ptr<engine::AudioClip> claim;
  engine::RoutineHandle anim;
  bool isFirst = false;

  void Show(bool value) override;
  void UpdateInformation() override;
  // True while the countdown is at zero and fewer than four rewards were claimed today.
  [[nodiscard]] static bool ClaimDue();
  // The countdown reached zero: the claim control shows if a reward is still due today.
  void ShowClaim();
  // Pays the due reward and starts the next countdown, all saved in one write; nothing when no
  // reward is due.
  void Claim();

  static UIOnlineReward* Build(engine::Transform* parent);

 private:
  engine::Routine Anim();
};

}  // namespace game
