// A row of the daily quest or achievement list: the counter's text, its progress as value/target
// with a bar, its reward, and the claim control shown once the target is reached and not yet
// claimed. The two lists' rows differ only in the table and the saved list they read.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.hpp"
#include "game/core/data/GameReward.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class AudioClip;
class Button;
class Image;
class Slider;
class Template;
class Text;
}  // namespace engine

namespace game {

// A counter as its row shows it: the table row's text, target and reward, the saved progress.
struct CounterState final {
  const std::string* description = nullptr;
  int number = 0;
  GameReward kind = GameReward::Coin;
  int rewardValue = 0;
  int value = 0;
  bool isClaimed = false;
};

class ControlCounterRow : public PoolPrefab {
 public:
  int questID = 0;  // the quest or achievement shown, set by the list's fill
  engine::Text* description = nullptr;
  engine::Text* processing = nullptr;
  engine::Slider* processSlider = nullptr;
  engine::Button* claimBtn = nullptr;
  engine::Text* claimed = nullptr;
  engine::Image* checkImg = nullptr;
  engine::Image* reward = nullptr;
  engine::Text* rewardValue = nullptr;
  std::string coin, gem;
  std::shared_ptr<engine::AudioClip> claim;

  // Pops the row in (the list's fill calls it once the row is placed).
  void OnSpawn() override;
  void OnDespawn() override;
  // Refreshes the row from the table and the saved progress.
  void UpdateInformation();
  // Pays the reward once the counter reached its target and was not claimed yet; the claimed
  // mark and the reward are saved in one write. Anything else does nothing.
  void Claim();

 protected:
  using Counter = CounterState;
  // The table row and saved entry of `questID`; false when either is missing.
  [[nodiscard]] virtual bool Read(Counter& out) const = 0;
  // Marks the saved entry claimed and saves its list.
  virtual void MarkClaimed() = 0;
  // What else a claim counts.
  virtual void AfterClaim() {}

  // Builds a row template's controls on `root` (the builders of both kinds).
  static void BuildRow(ControlCounterRow& row, engine::GameObject& root, const engine::Template& t);

 private:
  engine::RoutineHandle anim_;
};

// A daily quest's row; a claim also counts toward the quest of claimed quests.
class ControlQuest final : public ControlCounterRow {
 public:
  static constexpr const char* kBuilder = "ControlQuest";
  static constexpr int kClaimedQuests = 9;

  static void RegisterBuilder();

 protected:
  [[nodiscard]] bool Read(Counter& out) const override;
  void MarkClaimed() override;
  void AfterClaim() override;
};

// An achievement's row.
class ControlAchievement final : public ControlCounterRow {
 public:
  static constexpr const char* kBuilder = "ControlAchievement";

  static void RegisterBuilder();

 protected:
  [[nodiscard]] bool Read(Counter& out) const override;
  void MarkClaimed() override;
};

}  // namespace game
