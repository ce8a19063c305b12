// Puts a computer hero's behaviour levels on its object: one component a level, each reading its
// entry of the tuning's "levels" list, all disabled until the selector picks one at a spawn.
// Heroes with fewer levels than the tables may ask for drive the missing top ones with their
// highest level.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

class HeroLevels final {
 public:
  // How many behaviour levels the match tables can ask of a hero.
  static constexpr std::size_t kLevels = 5;

  HeroLevels(engine::GameObject& root, PlayerAnim& hero, const engine::Template& tuning)
      : root_(root), hero_(hero), tuning_(tuning), ai_(*root.AddComponent<ControlAI>()) {
    const nlohmann::json& values = tuning.json();
    if (values.contains("levels") && values["levels"].is_array()) levels_ = &values["levels"];
  }
  HeroLevels(const HeroLevels&) = delete;
  HeroLevels& operator=(const HeroLevels&) = delete;
  ~HeroLevels() {
    while (!ai_.AI.empty() && ai_.AI.size() < kLevels) ai_.AI.push_back(ai_.AI.back());
  }

  // Adds the next level, read from its entry by Level::ReadValues.
  template <class Level>
  Level* Add() {
    auto* level = root_.AddComponent<Level>();
    level->enemy = &hero_;
    level->SetEnabled(false);
    const std::size_t index = ai_.AI.size();
    if (levels_ != nullptr && index < levels_->size() && (*levels_)[index].is_object()) {
      Level::ReadValues(*level, engine::TemplateValues(&tuning_.name(), &(*levels_)[index]));
    } else {
      engine::Log::Error("template '", tuning_.name(), "': no values for behaviour level ", index + 1);
    }
    ai_.AI.push_back(level);
    return level;
  }

 private:
  engine::GameObject& root_;
  PlayerAnim& hero_;
  const engine::Template& tuning_;
  ControlAI& ai_;
  const nlohmann::json* levels_ = nullptr;
};

}  // namespace game
