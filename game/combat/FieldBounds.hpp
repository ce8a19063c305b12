// Where a hero may stand on the battlefield: between its corners, less a margin at each side;
// in the tournament's ring, a third of their width less the same margin. The user's hero and the
// computer heroes keep to the same bounds, and the camera travels far enough that a hero at
// either end still stands clear of the HUD.
#pragma once

#include "engine/core/Math.hpp"
#include "game/core/match/GameMode.hpp"

namespace game {

struct FieldBounds final {
  // How far inside the corners a hero may walk.
  static constexpr float kSideMargin = 1.1f;
  // The tournament's ring is this fraction of the field's width.
  static constexpr float kRingDivisor = 3;

  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;

  // The bounds of a match of `mode` on the field between these corners.
  [[nodiscard]] static FieldBounds Of(engine::Vector2 leftDown, engine::Vector2 upRight, GameMode mode);
  // The bounds of the running match, or none (an empty field at 0) without a match controller.
  [[nodiscard]] static FieldBounds OfMatch();

  [[nodiscard]] bool HoldsX(float x) const { return x >= left && x <= right; }
  [[nodiscard]] float ClampX(float x) const { return engine::Clamp(x, left, right); }
};

}  // namespace game
