/*
 * Starts pooled bursts under a panel and hands the active ones back to the same pool.
 */
#include "game/ui/MenuEffects.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/core/pool/UIPool.hpp"

namespace game::menu {

void SpawnEffect(const engine::Template* effect, engine::Transform& panel, engine::Vector3 at) {
  if (effect == nullptr || UIPool::pool == nullptr) return;
  PoolPrefab* burst = UIPool::pool->Spawn(*effect, &panel);
  if (burst == nullptr) return;
  burst->OnSpawn();
  // Placed after OnSpawn, so this position is the one that stands.
  burst->transform().localPosition = at;
}

void DespawnEffects(engine::Transform& panel) {
  if (UIPool::pool == nullptr) return;
  // Runs backward so the remaining indices stay valid even if a despawn takes the child out of the
  // list.
  for (std::size_t i = panel.children().size(); i-- > 0;) {
    engine::GameObject* child = panel.children()[i]->gameObject();
    if (!child->activeSelf()) continue;  // already back in the pool
    if (auto* burst = child->GetComponent<ControlEffectUI>()) UIPool::pool->Despawn(burst);
  }
}

}  // namespace game::menu
