// A scroll area: dragging or the mouse wheel moves its content, clamped so the content never
// leaves a gap at the viewport's edges (content smaller than the viewport stays at its top-left).
// The scroll area's own rectangle is the viewport and clips the content. An optional scroll bar
// shows where the view stands: a handle inside its track (the handle's parent, placed outside
// the viewport), as long as the track against the content's height, hidden with its track while
// everything fits.
#pragma once

#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine {

class ScrollRect final : public UIBehaviour, public IDragHandler, public IScrollHandler {
 public:
  ScrollRect() { layoutDoneEachFrame_ = true; }

  RectTransform* content = nullptr;  // a child of the scroll area
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 60;  // canvas units a notch of the wheel moves the content
  RectTransform* verticalHandle = nullptr;

  [[nodiscard]] bool IsRaycastTarget() const override { return true; }
  [[nodiscard]] bool ClipsChildren() const override { return true; }
  void OnLayoutDone() override;

  void OnBeginDrag(Vector2 pointer) override;
  void OnDrag(Vector2 pointer) override;
  void OnEndDrag(Vector2 pointer) override { OnDrag(pointer); }
  void OnScroll(float notches) override;

  // Puts the content back within its limits (the layout pass does this every frame).
  void ClampContent();
  // Back to the start: content top-left on the viewport's top-left.
  void ScrollToStart();
  // How far down the content the view stands: 0 at the top, 1 at the bottom (0 when it fits).
  [[nodiscard]] float VerticalPosition() const;

 private:
  void PlaceHandle();

  Vector2 dragStartLocal_{};
  Vector3 contentStart_{};
};

}  // namespace engine
