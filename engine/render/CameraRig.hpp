// Keeps the camera centred on a group of targets (the heroes in play), easing toward their
// middle and never showing anything outside the given world bounds.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class Transform;

class CameraRig final : public Component {
 public:
  // Null entries are skipped. The rig does not own them: whoever destroys a target takes it out.
  std::vector<Transform*> targets;
  // Seconds to cover most of the way to the targets' centre; 0 snaps.
  float smoothTime = 0.3f;
  Vector2 offset{};
  bool useBounds = false;
  Vector2 boundsMin{};
  Vector2 boundsMax{};

  void SetTargets(const std::vector<GameObject*>& objects);
  void SetBounds(Vector2 min, Vector2 max);
  // Jumps to where the rig would settle, with no easing (a scene start).
  void Snap();

  void LateUpdate() override;

  // Where the camera would settle now: the middle of the targets' box, clamped to the bounds.
  [[nodiscard]] Vector2 DesiredCentre() const;

 private:
  [[nodiscard]] Vector2 Clamped(Vector2 centre) const;
  Vector2 velocity_{};
};

}  // namespace engine
