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
//
// A canvas is laid out again only when something the layout depends on changed since the last
// time: an object of the tree shown, hidden, added, moved, scaled, turned or resized (its
// RectTransform), a component added, an interface component switched on or off or its layout
// state changed (a layout group's spacing), the screen resized. Hit tests use the last layout.
// Controls whose look follows their state (buttons, sliders, fields, scroll areas) apply it at
// every refresh all the same. The interface refreshes a screen canvas every frame and a world
// canvas each time it is drawn or hit-tested.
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
  [[nodiscard]] bool interface() const override { return true; }
  // Canvas units to screen pixels (screen canvases).
  [[nodiscard]] float scaleFactor() const;
  // The root rectangle in canvas units, centred on the canvas's origin.
  [[nodiscard]] Rect rootRect() const;
  // A canvas inside another is drawn and hit as part of the outer one.
  [[nodiscard]] bool isRootCanvas() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void PrepareDraw(uint64_t pass) override;
  void Draw(DrawContext& context) override;
  // A screen canvas covers the screen when one of its shown images does (an opaque backdrop);
  // it then draws from that image on.
  [[nodiscard]] bool Covers(DrawContext& context, Vector2 min, Vector2 max) override;

  // Lays the tree out and lists it in drawing order, now; renderers in it are claimed for the
  // pass.
  void Rebuild(uint64_t claimPass = 0);
  // Lays the tree out again when something it depends on changed; otherwise applies only the
  // state of the controls that follow it each frame. True when it laid out.
  bool RefreshLayout();
  // Times the tree was laid out (a measure for tests and benchmarks).
  [[nodiscard]] uint64_t layoutCount() const { return layouts_; }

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
    uint32_t firstDraw, drawCount;  // the object's items in draws_
  };
  // In the canvas's own space, so a world canvas that moves keeps its clips.
  struct Clip {
    Vector2 min, max;
  };
  // What the layout of one object of the tree depended on, as it stood after the layout.
  struct Snapshot {
    GameObject* object;
    const RectTransform* rect;
    Vector3 position, scale;
    float rotation;
    Vector2 size, pivot, anchorMin, anchorMax, anchoredPosition, sizeDelta;
    uint32_t children, components, state;
    uint32_t firstDraw, drawCount;  // the object's items in draws_
    bool active, anchors;
  };
  struct DrawItem {
    UIBehaviour* ui;
    Renderer* renderer;
    int clip;
  };
  void Layout(Transform& t, bool isRoot);
  void List(Transform& t, int clip, bool isRoot);
  void Claim(uint64_t pass);
  [[nodiscard]] bool InClip(int clip, Vector2 canvasPoint) const;
  [[nodiscard]] bool RaycastTarget(const Entry& e) const;
  [[nodiscard]] Snapshot Take(GameObject& o, bool isRoot, uint32_t firstDraw, uint32_t drawCount) const;
  // A digest of the switches and layout states of the interface items draws_[first, first + count).
  [[nodiscard]] uint32_t StateOf(uint32_t firstDraw, uint32_t drawCount) const;
  [[nodiscard]] bool Changed();
  [[nodiscard]] bool ChangedBelow(Transform& t, std::size_t& next, bool isRoot);
  // Notes a switch of this canvas for isRootCanvas's answers, when it has canvases below.
  void NoteSwitch() const;

  CanvasMode mode_;
  std::vector<Entry> entries_;
  std::vector<Clip> clips_;
  std::vector<DrawItem> draws_;
  std::vector<Snapshot> snapshot_;
  // Items whose OnLayoutDone runs every frame.
  std::vector<UIBehaviour*> eachFrame_;
  // What the screen canvas's scale came from at the last layout.
  int screenWidth_ = -1, screenHeight_ = -1;
  Vector2 laidReference_{};
  float laidMatch_ = -1;
  bool laidOut_ = false;
  uint64_t layouts_ = 0;
  std::size_t drawFrom_ = 0;  // the first item drawn this pass (a cover hides those before it)
  // isRootCanvas's last answer and the tree and canvas switches it was found in.
  static inline uint64_t switches_ = 0;
  mutable uint64_t rootKnownAt_ = 0;
  mutable uint64_t rootSwitches_ = 0;
  mutable bool rootKnown_ = false;
  mutable bool root_ = true;
};

}  // namespace engine
