// Object tags the game compares; exact, case-sensitive strings shared with the scene templates.
#pragma once

#include <string_view>

namespace game {

class Tags final {
 public:
  // Set on scene objects by the templates; no code compares it.
  static constexpr std::string_view ground = "Ground";
  static constexpr std::string_view player = "Player";
  static constexpr std::string_view enemy = "Enemy";
  static constexpr std::string_view player_knife = "PlayerKnife";
  static constexpr std::string_view enemy_knife = "EnemyKnife";
  static constexpr std::string_view selvane_skill4_enemy = "SelvaneSkill4Enemy";
  static constexpr std::string_view selvane_skill4_player = "SelvaneSkill4Player";

  Tags() = delete;
};

}  // namespace game
