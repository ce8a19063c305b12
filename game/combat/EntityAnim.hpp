// An animated pooled entity: the skeleton player on its own object, the facing, and the three
// animation notifications routed to virtual handlers that hero controllers override.
#pragma once

#include "engine/animation/AnimationState.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

class EntityAnim : public PoolPrefab {
 public:
  // Animation tracks; the hit reaction plays on track 0.
  static constexpr int low = 1;
  static constexpr int main = 2;
  static constexpr int high = 3;

  // Depth between lanes, in world units.
  static constexpr float kLaneHeight = 0.3f;

  engine::SkeletonAnimation* anim = nullptr;
  // Faces left: recomputed every frame from the local x scale (positive faces left).
  bool isLeft = false;
  // While set, input may not turn the entity around.
  bool lockedFlip = false;

  // The lane of a world height on the battlefield: lanes are 0.3 apart from its lower edge.
  [[nodiscard]] static int LaneOf(float y);

  void OnSpawn() override;
  void OnDespawn() override { PoolPrefab::OnDespawn(); }
  virtual void Idle() {}
  virtual void OnComplete(engine::TrackEntry& /*trackEntry*/) {}
  virtual void OnEvent(engine::TrackEntry& /*trackEntry*/, const engine::EventData& /*e*/) {}
  virtual void OnStart(engine::TrackEntry& /*trackEntry*/) {}
  void Update() override;

  void Awake() override;

 private:
  bool subscribed_ = false;
};

}  // namespace game
