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
// Apart, one under another, so no two overlap; the two colours of a hit side by side.
constexpr float kRowStep = 0.6f;
constexpr float kColumnStep = 1.5f;
}  // namespace

void WarmUpNumbers() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  const ControlGame* cg = ControlGame::ins;
  const engine::Camera* camera = engine::Camera::main();
  if (render == nullptr || !render->drawing() || cg == nullptr || cg->decreaseHP == nullptr ||
      SkillPool::pool == nullptr || camera == nullptr) {
    return;
  }
  const engine::Vector2 centre = camera->centre();
  // Each piece in the colour of a hit taken and of a hit dealt.
  MoveDecreaseHP* shown[2 * std::size(kPieces)] = {};
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    MoveDecreaseHP* number = shown[i] = SkillPool::pool->SpawnAs<MoveDecreaseHP>(*cg->decreaseHP);
    if (number == nullptr) continue;
    const std::size_t piece = i % std::size(kPieces);
    const bool taken = i >= std::size(kPieces);
    if (number->text != nullptr) {
      number->text->text = kPieces[piece];
      number->text->color = taken ? number->takenColor : number->dealtColor;
    }
    const float row = (static_cast<float>(piece) - 1.5f) * kRowStep;
    number->transform().SetPosition({centre.x + (taken ? kColumnStep : -kColumnStep), centre.y + row, 0});
  }
  // Drawn into a frame that is never shown (under the screen the match start still shows).
  render->RenderAhead();
  for (MoveDecreaseHP* number : shown) {
    if (number != nullptr) number->OnDespawn();
  }
}

}  // namespace game
