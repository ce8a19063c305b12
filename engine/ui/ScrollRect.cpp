// Scroll dragging and clamping, in the viewport's own space.
#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

void ScrollRect::OnBeginDrag(Vector2 pointer) {
  if (content == nullptr) return;
  const Canvas* canvas = Canvas::RootOf(*gameObject());
  if (canvas == nullptr) return;
  dragStartLocal_ = canvas->CanvasToLocal(transform(), pointer);
  contentStart_ = content->transform().localPosition;
}

void ScrollRect::OnDrag(Vector2 pointer) {
  if (content == nullptr) return;
  const Canvas* canvas = Canvas::RootOf(*gameObject());
  if (canvas == nullptr) return;
  Vector2 delta = canvas->CanvasToLocal(transform(), pointer) - dragStartLocal_;
  Vector3 p = contentStart_;
  if (horizontal) p.x += delta.x;
  if (vertical) p.y += delta.y;
  content->transform().localPosition = p;
  ClampContent();
}

void ScrollRect::ClampContent() {
  if (content == nullptr) return;
  Rect view = RectTransform::LocalRectOf(*gameObject());
  Rect r = content->rect();
  Vector3& p = content->transform().localPosition;
  // Content edges in the viewport's space are the content's rectangle moved by its position.
  if (r.height <= view.height) {
    p.y = view.yMax() - r.yMax();
  } else {
    p.y = Clamp(p.y, view.yMax() - r.yMax(), view.y - r.y);
  }
  if (r.width <= view.width) {
    p.x = view.x - r.x;
  } else {
    p.x = Clamp(p.x, view.xMax() - r.xMax(), view.x - r.x);
  }
}

void ScrollRect::ScrollToStart() {
  if (content == nullptr) return;
  Rect view = RectTransform::LocalRectOf(*gameObject());
  Rect r = content->rect();
  content->transform().localPosition = {view.x - r.x, view.yMax() - r.yMax(), content->transform().localPosition.z};
}

}  // namespace engine
