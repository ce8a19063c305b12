/*
 * Starts a background scene load and polls it once per frame, writing the percentage into a text
 * until the load is done.
 */
#include "game/core/startup/Loading.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"

namespace game {

namespace {
// The engine reports 0 to 0.9 while a scene loads.
constexpr float kLoadedProgress = 0.9f;
}

int Loading::Percent(float progress) {
  // A progress of 0.45 gives a share of 0.5 and shows 50; 1.0 would give about 1.11 and is
  // clamped, showing 100.
  float share = std::clamp(progress / kLoadedProgress, 0.0f, 1.0f);
  return engine::Truncate(static_cast<double>(share) * 100.0);
}

bool Loading::ShowProgress(const engine::AsyncOperation& op, engine::Text* text) {
  if (op.isDone) return true;
  if (text != nullptr) text->text = std::to_string(Percent(op.progress));
  return false;
}

void Loading::Start() { StartRoutine(Load()); }

engine::Routine Loading::Load() {
  auto op = engine::Engine::Current()->scenes().LoadSceneAsync(gameSceneIndex);
  while (!ShowProgress(*op, valueTxt)) co_await engine::NextFrame{};
}

}  // namespace game
