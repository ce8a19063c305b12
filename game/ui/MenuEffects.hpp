// The particle bursts of the menu panels (a claim, a reward on offer): spawned from the UI pool
// under their panel, and taken back when the panel hides, so a burst cut short never stands
// frozen on the panel at its next visit.
#pragma once

#include "engine/core/Math.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game::menu {

// Spawns the burst under `panel`, starts it and puts it at `at` (panel units).
void SpawnEffect(const engine::Template* effect, engine::Transform& panel, engine::Vector3 at);

// Returns every burst still playing under `panel` to the UI pool.
void DespawnEffects(engine::Transform& panel);

}  // namespace game::menu
