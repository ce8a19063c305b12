#include "game/combat/FieldBounds.hpp"

#include <algorithm>

#include "game/core/match/ControlGame.hpp"

namespace game {

FieldBounds FieldBounds::Of(engine::Vector2 leftDown, engine::Vector2 upRight, GameMode mode) {
  const float divisor = mode == GameMode::Tournament ? kRingDivisor : 1.0f;
  FieldBounds f;
  f.left = leftDown.x / divisor + kSideMargin;
  // A field narrower than its two margins leaves one line to stand on.
  f.right = std::max(f.left, upRight.x / divisor - kSideMargin);
  f.bottom = leftDown.y;
  f.top = std::max(leftDown.y, upRight.y);
  return f;
}

FieldBounds FieldBounds::OfMatch() {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return {};
  return Of(cg->leftDown, cg->upRight, cg->gameMode);
}

}  // namespace game
