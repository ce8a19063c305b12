// The rectangle of an interface control. The object's Transform localPosition places the
// control's pivot relative to its parent's pivot, in canvas units. With anchors switched on,
// the layout pass derives localPosition and size each frame from the parent's rectangle instead
// (a panel stretched over the whole screen).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class GameObject;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
  [[nodiscard]] float xMax() const { return x + width; }
  [[nodiscard]] float yMax() const { return y + height; }
  [[nodiscard]] Vector2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

class RectTransform final : public Component {
 public:
  Vector2 size{100, 100};
  Vector2 pivot{0.5f, 0.5f};  // 0,0 bottom-left .. 1,1 top-right

  // Anchoring, off until SetAnchors. Anchors are points of the parent's rectangle (0..1 on each
  // axis); on an axis where the two differ the control stretches between them, elsewhere it
  // keeps its size.
  bool useAnchors = false;
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition{};  // the pivot's offset from its place between the anchors
  Vector2 sizeDelta{};         // on a stretched axis: size minus the anchors' span (-2 x inset)

  void SetAnchors(Vector2 min, Vector2 max);
  // Anchored to cover the whole parent, less an inset on every side.
  void Stretch(float inset = 0);

  // The rectangle in the object's own space (its pivot at the origin).
  [[nodiscard]] Rect rect() const;
  // Places the control within its parent's rectangle (in the parent's own space).
  void ApplyAnchors(const Rect& parent);

  // The rectangle of any object: its RectTransform's, or 100 x 100 about the origin.
  [[nodiscard]] static Rect LocalRectOf(const GameObject& object);
  // The rectangle's corners through the object's transform chain: bottom-left, bottom-right,
  // top-right, top-left.
  static void WorldCorners(const GameObject& object, Vector2 (&out)[4]);
  // The object's RectTransform, added when it has none.
  static RectTransform& Ensure(GameObject& object);
};

}  // namespace engine
