// Keeps one collider per bounding box of a skeleton and turns each on exactly while an
// animation on any track shows its box. The switching happens at frame phase 6 (through the
// AnimationSystem), so code may poll a collider's enabled() at any point of the frame and the
// physics step that follows sees the same state.
//
// The follower knows colliders only as Components (SetEnabled / enabled()). Colliders are
// either handed over with Bind, or made on a child object named after the box: by a factory
// when one is set, else as a disabled PolygonCollider2D of the box's points. Such children are
// moved with their box's bone every frame. A bound collider must outlive the follower or be
// let go first with Bind(name, nullptr).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class SkeletonAnimation;
class SkeletonData;

class BoundingBoxFollower final : public Component {
 public:
  // Makes the collider for one box on `child` (already named after the box and parented to
  // the follower's object), with the box's points in the child's space. It should return it
  // disabled; nullptr leaves the box without a collider.
  using ColliderFactory = std::function<Component*(GameObject& child, const std::vector<Vector2>& points)>;

  // This follower's factory; when unset the shared one below is used.
  ColliderFactory colliderFactory;
  // Every follower's fallback, set once by the game at start-up; when unset too, a polygon
  // collider is made.
  static inline ColliderFactory defaultColliderFactory;
  // Move the children made by the factory along with their bones.
  bool followBones = true;

  // Uses `collider` for the box (nullptr: no collider at all). Bound before the colliders are
  // made, the factory is not asked for that box; bound later, it replaces the made one, whose
  // child object is destroyed.
  void Bind(const std::string& boxName, Component* collider);
  [[nodiscard]] Component* GetCollider(const std::string& boxName) const;
  // Whether the animations showed the box at the last switch.
  [[nodiscard]] bool IsShown(const std::string& boxName) const;

  // Makes the missing colliders now (otherwise done in Start or at the first switch), for a
  // spawner that wants to reach them straight after Instantiate.
  void EnsureColliders();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Frame phase 6: switches every collider to what the animations show now.
  void Refresh();

 private:
  struct Box {
    Component* collider = nullptr;
    GameObject* child = nullptr;  // made here by the factory
  };
  void Rebuild(const SkeletonData* data);
  void PlaceChild(std::size_t box);
  int BoxIndex(const std::string& name) const;

  SkeletonAnimation* source_ = nullptr;
  const SkeletonData* data_ = nullptr;
  std::vector<Box> boxes_;
  std::vector<std::pair<std::string, Component*>> binds_;  // every Bind, by box name
  std::vector<uint8_t> shown_;
  bool askedToInitialise_ = false;
};

}  // namespace engine
