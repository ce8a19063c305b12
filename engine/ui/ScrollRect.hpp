// A scroll area: dragging moves its content, clamped so the content never leaves a gap at the
// viewport's edges (content smaller than the viewport stays at its top-left). The scroll
// area's own rectangle is the viewport and clips the content.
#pragma once

#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine {

class ScrollRect final : public UIBehaviour, public IDragHandler {
 public:
  ScrollRect() { layoutDoneEachFrame_ = true; }

  RectTransform* content = nullptr;  // a child of the scroll area
  bool horizontal = false;
  bool vertical = true;

  [[nodiscard]] bool IsRaycastTarget() const override { return true; }
  [[nodiscard]] bool ClipsChildren() const override { return true; }
  void OnLayoutDone() override { ClampContent(); }

  void OnBeginDrag(Vector2 pointer) override;
  void OnDrag(Vector2 pointer) override;
  void OnEndDrag(Vector2 pointer) override { OnDrag(pointer); }

  // Puts the content back within its limits (the layout pass does this every frame).
  void ClampContent();
  // Back to the start: content top-left on the viewport's top-left.
  void ScrollToStart();

 private:
  Vector2 dragStartLocal_{};
  Vector3 contentStart_{};
};

}  // namespace engine
