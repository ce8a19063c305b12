// Control rectangles and anchoring.
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  useAnchors = true;
  anchorMin = min;
  anchorMax = max;
}

void RectTransform::Stretch(float inset) {
  SetAnchors({0, 0}, {1, 1});
  anchoredPosition = {};
  sizeDelta = {-2 * inset, -2 * inset};
}

Rect RectTransform::rect() const { return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

void RectTransform::ApplyAnchors(const Rect& parent) {
  if (!useAnchors) return;
  float loX = parent.x + anchorMin.x * parent.width, hiX = parent.x + anchorMax.x * parent.width;
  float loY = parent.y + anchorMin.y * parent.height, hiY = parent.y + anchorMax.y * parent.height;
  // Only a stretched axis takes its size from the anchors; elsewhere the size is the control's own.
  if (anchorMin.x != anchorMax.x) size.x = hiX - loX + sizeDelta.x;
  if (anchorMin.y != anchorMax.y) size.y = hiY - loY + sizeDelta.y;
  // The reference point sits between the anchors as the pivot sits within the control, so a
  // stretched control keeps its inset on both sides whatever its pivot.
  Transform& t = transform();
  t.localPosition.x = loX + pivot.x * (hiX - loX) + anchoredPosition.x;
  t.localPosition.y = loY + pivot.y * (hiY - loY) + anchoredPosition.y;
}

Rect RectTransform::LocalRectOf(const GameObject& object) {
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->rect();
  return Rect{-50, -50, 100, 100};
}

void RectTransform::WorldCorners(const GameObject& object, Vector2 (&out)[4]) {
  Rect r = LocalRectOf(object);
  const Transform& t = object.transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.xMax(), r.y, 0});
  out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = t.TransformPoint({r.x, r.yMax(), 0});
}

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

}  // namespace engine
