// A hero's figure on the hero screen: its own skeleton playing its idle clip, taken from the
// menu pool and put back when another hero is shown.
#pragma once

#include <string>

#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class UIPlayerAnim final : public PoolPrefab {
 public:
  engine::SkeletonAnimation* animation = nullptr;
  std::string idle;
  // Canvas units per skeleton unit; the screen sets it as the local scale under its spot.
  float scale = 100;

  // Every time the pool hands the figure out it stands in its idle clip from the start.
  void OnEnable() override;

  // The "UIPlayerAnim" template kind: a skeleton (its file, idle clip, skin and size on the menu).
  static void RegisterTemplate();
};

}  // namespace game
