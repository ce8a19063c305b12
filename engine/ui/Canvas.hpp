// The root of an interface tree.
//
// A screen canvas is laid out in reference units (1280 x 720 by default) and scaled to the
// screen: the scale is width/1280 and height/720 blended geometrically by matchWidthOrHeight
// (0 follows the width, 1 the height, the default: on a wider phone the canvas grows wider and
// anchored controls move out to the edges). Its origin is the centre of the screen. It is drawn
// above the whole world, canvases with a higher sortingOrder on top. It must be a root object:
// the canvas drives its own transform, so that beneath it "world" coordinates are screen pixels.
//
// A world canvas is placed in the scene like any object and drawn among the world's renderers at
// its sortingOrder. Its object is scaled by 0.01 when the canvas wakes, so 100 canvas units make
// one world unit.
//
// Within a canvas, objects draw in tree order (a parent, then its children by sibling index), so
// later siblings are on top; renderers under a control draw in that order too.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class UIBehaviour;

enum class CanvasMode : uint8_t { Screen, World };

class Canvas final : public Renderer {
 public:
  explicit Canvas(CanvasMode mode = CanvasMode::Screen);
  ~Canvas() override;

  static constexpr float kWorldUnitsPerCanvasUnit = 0.01f;

  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 1;

  [[nodiscard]] CanvasMode mode() const { return mode_; }
  [[nodiscard]] bool screenSpace() const override { return mode_ == CanvasMode::Screen; }
  // Canvas units to screen pixels (screen canvases).
  [[nodiscard]] float scaleFactor() const;
  // The root rectangle in canvas units, centred on the canvas's origin.
  [[nodiscard]] Rect rootRect() const;
  // A canvas inside another is drawn and hit as part of the outer one.
  [[nodiscard]] bool isRootCanvas() const;

  void Awake() override;
  void PrepareDraw(uint64_t pass) override;
  void Draw(DrawContext& context) override;

  // Lays the tree out and lists it in drawing order; renderers in it are claimed for the pass.
  void Rebuild(uint64_t claimPass = 0);

  // Screen pixels (y up) to the canvas's drawing space and back: pixels again for a screen
  // canvas, world units through the main camera for a world canvas. False without a camera.
  [[nodiscard]] bool ScreenToDrawSpace(Vector2 screen, Vector2& out) const;
  [[nodiscard]] Vector2 DrawSpaceToScreen(Vector2 point) const;
  // Canvas units relative to the canvas centre.
  [[nodiscard]] Vector2 DrawSpaceToCanvas(Vector2 point) const;
  // A canvas point in the local space of a transform under this canvas.
  [[nodiscard]] Vector2 CanvasToLocal(const Transform& t, Vector2 canvasPoint) const;

  // The top-most object under the screen point that stops presses, or null. Uses the lists of
  // the last Rebuild.
  [[nodiscard]] GameObject* Raycast(Vector2 screen) const;

  // The outermost canvas above an object, or null.
  [[nodiscard]] static Canvas* RootOf(const GameObject& object);
  [[nodiscard]] static const std::vector<Canvas*>& All();

 private:
  struct Entry {
    GameObject* object;
    int clip;  // index into clips_, or -1
    bool raycast;
  };
  struct Clip {
    Vector2 min, max;
  };
  struct DrawItem {
    UIBehaviour* ui;
    Renderer* renderer;
    int clip;
  };
  void Layout(Transform& t, bool isRoot);
  void List(Transform& t, int clip, uint64_t claimPass);
  [[nodiscard]] bool InClip(int clip, Vector2 p) const;

  CanvasMode mode_;
  std::vector<Entry> entries_;
  std::vector<Clip> clips_;
  std::vector<DrawItem> draws_;
};

}  // namespace engine
