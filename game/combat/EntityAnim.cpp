#include "game/combat/EntityAnim.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

int EntityAnim::LaneOf(float y) {
  const float bottom = ControlGame::ins != nullptr ? ControlGame::ins->leftDown.y : 0.0f;
  return engine::Round((y - bottom) / kLaneHeight - 0.5f);
}

void EntityAnim::Awake() {
  anim = GetComponent<engine::SkeletonAnimation>();
  // Subscribed once for the object's whole life: pooling keeps the object, so the handlers stay
  // valid for every later life.
  if (anim == nullptr || subscribed_) return;
  subscribed_ = true;
  engine::AnimationState& state = anim->state();
  state.onComplete = [this](engine::TrackEntry& entry) { OnComplete(entry); };
  state.onStart = [this](engine::TrackEntry& entry) { OnStart(entry); };
  state.onEvent = [this](engine::TrackEntry& entry, const engine::EventData& e) { OnEvent(entry, e); };
}

void EntityAnim::OnSpawn() {
  PoolPrefab::OnSpawn();
  lane = LaneOf(transform().position().y);
  lockedFlip = false;
}

void EntityAnim::Update() { isLeft = transform().localScale.x > 0; }

}  // namespace game
