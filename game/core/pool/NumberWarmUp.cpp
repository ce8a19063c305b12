#include "game/core/pool/NumberWarmUp.hpp"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/MoveDecreaseHP.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"

namespace game {

namespace {
// Every glyph a number may have, a few to a number, as short as a hit's: each glyph is drawn at
// the size a hit's number has (one too wide for its box would be drawn smaller, a copy of
// another kind).
constexpr std::string_view kPieces[] = {"-01", "234", "567", "89+"};
// Apart, one under another, so no two overlap.
constexpr float kRowStep = 0.6f;
}  // namespace

void WarmUpNumbers() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  const ControlGame* cg = ControlGame::ins;
  const engine::Camera* camera = engine::Camera::main();
  if (render == nullptr || !render->windowed() || cg == nullptr || cg->decreaseHP == nullptr ||
      SkillPool::pool == nullptr || camera == nullptr) {
    return;
  }
  const engine::Vector2 centre = camera->centre();
  MoveDecreaseHP* shown[std::size(kPieces)] = {};
  for (std::size_t i = 0; i < std::size(kPieces); ++i) {
    shown[i] = SkillPool::pool->SpawnAs<MoveDecreaseHP>(*cg->decreaseHP);
    if (shown[i] == nullptr) continue;
    if (shown[i]->text != nullptr) shown[i]->text->text = kPieces[i];
    const float row = (static_cast<float>(i) - 1.5f) * kRowStep;
    shown[i]->transform().SetPosition({centre.x, centre.y + row, 0});
  }
  // Drawn into the frame's target, which the frame's own drawing clears before it presents.
  render->Render();
  for (MoveDecreaseHP* number : shown) {
    if (number != nullptr) number->OnDespawn();
  }
}

}  // namespace game
