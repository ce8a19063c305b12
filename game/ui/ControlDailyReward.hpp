// One day of the 30-day calendar: its day label, reward picture and amount, the claimed mark, the
// blinking glow of the current day and, while that day can be claimed today, its CLAIM tag. The
// card itself is the claim control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class AudioClip;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ControlDailyReward final : public PoolPrefab {
 public:
  static constexpr const char* kBuilder = "ControlDailyReward";
  static constexpr const char* kDayLabel = "DAY ";

  int id = 0;  // the day's row, 0 to 29, set by the calendar's fill
  engine::Text* dayText = nullptr;
  engine::Text* rewardValueTxt = nullptr;
  engine::Image* rewardImage = nullptr;
  engine::Image* checkImage = nullptr;
  engine::Image* changeImage = nullptr;
  engine::Image* claimTag = nullptr;  // on the current day while it can be claimed today
  engine::Button* claimBtn = nullptr;  // the card; the fill names it "Day" and the day number
  std::string coin, gem;
  std::vector<std::string> items;  // the picture of each item, by stock slot
  std::shared_ptr<engine::AudioClip> claim;

  // Pops the card in.
  void OnSpawn() override;
  void OnDespawn() override;
  // Refreshes the card from the calendar table and the saved progress.
  void UpdateInformation();
  // Claims the day when it is the current one and nothing was claimed today: the reward, the
  // days claimed and the claim's date are saved in one write.
  void Claim();

  static void RegisterBuilder();

 private:
  engine::Routine Anim();
  engine::Routine Nhay();
  engine::RoutineHandle anim_;
  engine::RoutineHandle nhay_;
};

}  // namespace game
