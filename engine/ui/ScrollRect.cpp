// Scroll dragging, the wheel, clamping and the scroll bar, in the viewport's own space.
#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

// Records the pointer in the viewport's space and the content's position. OnDrag measures the
// whole drag from this pair, so clamping on one move adds no error to the next.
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
  // Measured in the scroll area's space, which stays put while the content moves; in the content's
  // own space its movement would feed back into the delta.
  Vector2 delta = canvas->CanvasToLocal(transform(), pointer) - dragStartLocal_;
  Vector3 p = contentStart_;
  if (horizontal) p.x += delta.x;
  if (vertical) p.y += delta.y;
  content->transform().localPosition = p;
  ClampContent();
}

void ScrollRect::OnLayoutDone() {
  ClampContent();
  // After the clamp, because the handle is placed from the content's position.
  PlaceHandle();
}

void ScrollRect::OnScroll(float notches) {
  if (content == nullptr || !vertical) return;
  // A turn away from the user goes up the list: the content moves down.
  content->transform().localPosition.y -= notches * wheelStep;
  ClampContent();
  PlaceHandle();
}

// `top` is the content's y with the upper edges level, `bottom` with the lower edges level. A view
// spanning -50..50 and content spanning -150..150 give -100 and 100, so y = 0 returns 0.5.
float ScrollRect::VerticalPosition() const {
  if (content == nullptr) return 0;
  const Rect view = RectTransform::LocalRectOf(*gameObject());
  const Rect r = content->rect();
  const float top = view.yMax() - r.yMax();
  const float bottom = view.y - r.y;
  // Content that fits has no travel; returning here also keeps the division below from a zero
  // span.
  if (bottom <= top) return 0;
  return Clamp01((content->transform().localPosition.y - top) / (bottom - top));
}

void ScrollRect::PlaceHandle() {
  if (verticalHandle == nullptr || content == nullptr) return;
  Transform* trackObject = verticalHandle->transform().parent();
  if (trackObject == nullptr) return;
  const Rect view = RectTransform::LocalRectOf(*gameObject());
  const float contentHeight = content->rect().height;
  const bool fits = contentHeight <= view.height;
  GameObject* track = trackObject->gameObject();
  if (track->activeSelf() == fits) track->SetActive(!fits);
  if (fits) return;
  const Rect bar = RectTransform::LocalRectOf(*track);
  Vector2 size{bar.width, bar.height * view.height / contentHeight};
  // The pivot's y when the handle touches the track's upper end. With a track of -50..50, a view
  // of 200, content of 400 and a centred pivot, the handle is 50 high, `top` is 25 and `travel`
  // 50, so it runs from 25 down to -25.
  const float top = bar.yMax() - size.y * (1 - verticalHandle->pivot.y);
  const float travel = bar.height - size.y;
  const Vector3 at{bar.x + bar.width * verticalHandle->pivot.x, top - VerticalPosition() * travel,
                   verticalHandle->transform().localPosition.z};
  // Written only when they change, so a still list does not lay its canvas out again.
  if (verticalHandle->size != size) verticalHandle->size = size;
  if (verticalHandle->transform().localPosition != at) verticalHandle->transform().localPosition = at;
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
    // Taller content makes the first limit the lower one: there the top edges meet, and raising y
    // reveals what is further down.
    p.y = Clamp(p.y, view.yMax() - r.yMax(), view.y - r.y);
  }
  if (r.width <= view.width) {
    p.x = view.x - r.x;
  } else {
    // Here the start of the content is the upper limit, where the left edges meet, the reverse of
    // the vertical axis.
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
