// Keeps the camera on a group of targets (the heroes in play), easing toward their middle and
// never showing anything outside the given world bounds. A second subject, the pull, is framed
// together with the targets whenever both fit in the safe part of the view.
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
  // The fraction of the camera's x the bounds move by: a backdrop that scrolls slower than the
  // camera covers less of the world the further the camera goes, and the view stays on it.
  float boundsFollow = 0;

  // Kept in frame with the targets where both fit, else the view leans toward it as far as the
  // targets allow. Not owned; null frames the targets alone.
  Transform* pull = nullptr;
  // The safe part of the view, in fractions of it from its lower left corner (0, 0) to its upper
  // right (1, 1): subjects are framed inside it, clear of what the screen draws over the edges.
  Vector2 frameMin{0, 0};
  Vector2 frameMax{1, 1};
  // The box a subject fills around its position (its body and what it carries above its head).
  Vector2 subjectMin{};
  Vector2 subjectMax{};

  void SetTargets(const std::vector<GameObject*>& objects);
  void SetBounds(Vector2 min, Vector2 max);
  // Back to the whole view as the safe part, point subjects and no pull.
  void ClearFraming();
  // Jumps to where the rig would settle, with no easing (a scene start).
  void Snap();

  void LateUpdate() override;

  // Where the camera would settle now: the subjects framed in the safe part of the view, clamped
  // to the bounds.
  [[nodiscard]] Vector2 DesiredCentre() const;

 private:
  [[nodiscard]] Vector2 Clamped(Vector2 centre) const;
  Vector2 velocity_{};
};

}  // namespace engine
