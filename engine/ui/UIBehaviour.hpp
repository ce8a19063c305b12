// Base of the interface components: the hooks the canvas calls while it lays out, lists and
// draws its tree, so that one pass over an object's components serves them all.
#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class DrawContext;

class UIBehaviour : public Component {
 public:
  // Before the object's children are laid out (layout groups place them here).
  virtual void OnLayout() {}
  // After the children are laid out (a scroll area clamps its content here).
  virtual void OnLayoutDone() {}
  // Presses under the pointer stop at this object.
  [[nodiscard]] virtual bool IsRaycastTarget() const { return false; }
  // Children are drawn and hit only inside this object's rectangle.
  [[nodiscard]] virtual bool ClipsChildren() const { return false; }
  virtual void DrawUI(DrawContext& /*context*/) {}
  // Whether its drawing covers the box min..max (drawing units) with opaque pixels.
  [[nodiscard]] virtual bool CoversScreen(DrawContext& /*context*/, Vector2 /*min*/, Vector2 /*max*/) const {
    return false;
  }
  // What of the component's own state the layout depends on beyond its rectangle (a mask
  // switched on, say); a change lays the canvas out again.
  [[nodiscard]] virtual uint32_t LayoutState() const { return 0; }

  // Its OnLayoutDone also applies the component's state (a control's look, a slider's fill, a
  // field's text), so it runs every frame, and not only when the canvas is laid out again.
  [[nodiscard]] bool layoutDoneEachFrame() const { return layoutDoneEachFrame_; }

 protected:
  bool layoutDoneEachFrame_ = false;
};

// A shown panel that takes the presses meant for controls beneath it, without drawing.
class Blocker final : public UIBehaviour {
 public:
  [[nodiscard]] bool IsRaycastTarget() const override { return true; }
};

// Clips its children to its rectangle (a scroll area's viewport).
class RectMask final : public UIBehaviour {
 public:
  [[nodiscard]] bool ClipsChildren() const override { return true; }
};

}  // namespace engine
