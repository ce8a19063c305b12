// The daily quest and achievement panels of the hub: a scrolling list of counter rows from the UI
// pool, refilled one by one at every show.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/ui/RewardPanelSettings.hpp"

namespace engine {
class ScrollRect;
class Template;
class Transform;
}  // namespace engine

namespace game {

class ControlCounterRow;

class UICounterList : public ControlUI {
 public:
  // The rows arrive this far apart.
  static constexpr float kRowSeconds = 0.04f;

  engine::Transform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;

  // Takes back every row and starts the fill; a fill still running is stopped first, so a
  // second show in quick succession never lists a counter twice.
  void UpdateInformation() override;

 protected:
  // The row template, the rows to fill and the name of row i's claim control.
  [[nodiscard]] virtual const engine::Template* RowTemplate() const = 0;
  [[nodiscard]] virtual std::size_t RowCount() const = 0;
  [[nodiscard]] virtual std::string ClaimName(std::size_t i) const = 0;

  // Builds the scrolling list on the panel's page.
  static void BuildList(engine::GameObject& page, UICounterList& list);

 private:
  engine::Routine Fill();
  engine::RoutineHandle fill_;
};

class UIDailyQuest final : public UICounterList {
 public:
  static inline RewardPanelSettings settings;
  const engine::Template* questPrefabs = nullptr;

  static UIDailyQuest* Build(engine::Transform* parent);

 protected:
  [[nodiscard]] const engine::Template* RowTemplate() const override { return questPrefabs; }
  [[nodiscard]] std::size_t RowCount() const override;
  [[nodiscard]] std::string ClaimName(std::size_t i) const override { return "ClaimQuest" + std::to_string(i); }
};

class UIAchievement final : public UICounterList {
 public:
  static inline RewardPanelSettings settings;
  const engine::Template* achievementPrefab = nullptr;

  static UIAchievement* Build(engine::Transform* parent);

 protected:
  [[nodiscard]] const engine::Template* RowTemplate() const override { return achievementPrefab; }
  [[nodiscard]] std::size_t RowCount() const override;
  [[nodiscard]] std::string ClaimName(std::size_t i) const override {
    return "ClaimAchievement" + std::to_string(i);
  }
};

}  // namespace game
