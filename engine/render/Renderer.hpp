// Base of everything drawn in the world: a sorting order and a draw call. The render system
// collects active renderers each drawn frame and calls Draw back to front by sorting order,
// then by creation order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// What a renderer may draw with, in world units (the camera maps them to pixels). Inside a
// screen canvas the same calls take canvas-world units, which are screen pixels, y up.
class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // A convex polygon, filled (triangulated as a fan from the average of its points).
  virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
  virtual void FillCircle(Vector2 centre, float radius, Color color) = 0;
  // A thick line whose width goes from startWidth to endWidth.
  virtual void DrawLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color color) = 0;
  // An image from assets/ (relative path) stretched over the quad of four corners
  // (bottom-left, bottom-right, top-right, top-left), tinted.
  virtual void DrawImage(const std::string& image, const Vector2 (&corners)[4], Color tint) = 0;
  // One line of text centred on position; height is the font size in world units.
  virtual void DrawText(const std::string& text, Vector2 position, float height, Color color) = 0;

  // The calls below have plain fallbacks so that a recording context in a test need not
  // implement them.

  // A line whose colour runs from startColor to endColor.
  virtual void DrawGradientLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color startColor,
                                Color /*endColor*/) {
    DrawLine(from, to, startWidth, endWidth, startColor);
  }
  // Triangles, three points each; textured by the image (uvs 0..1 from its bottom-left) when
  // image is not empty, else filled with the tint.
  virtual void DrawTriangles(const std::string& /*image*/, std::span<const Vector2> /*points*/,
                             std::span<const Vector2> /*uvs*/, Color /*tint*/) {}
  // Triangles of an image, as DrawTriangles, where the whole image lies on the quad `whole`
  // (so that a context may take them from a copy made at that size and tint).
  virtual void DrawImageTriangles(const std::string& image, const Vector2 (&/*whole*/)[4],
                                  std::span<const Vector2> points, std::span<const Vector2> uvs, Color tint) {
    DrawTriangles(image, points, uvs, tint);
  }
  // The part uvMin..uvMax (0..1 from the image's bottom-left) of an image, stretched over the
  // quad of four corners (as DrawImage's), tinted; an empty image fills the quad.
  virtual void DrawImageRegion(const std::string& image, const Vector2 (&corners)[4], Vector2 uvMin, Vector2 uvMax,
                               Color tint) {
    const Vector2 points[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    const Vector2 uvs[6] = {uvMin, {uvMax.x, uvMin.y}, uvMax, uvMin, uvMax, {uvMin.x, uvMax.y}};
    DrawTriangles(image, points, uvs, tint);
  }
  // Text placed so that the point `pivot` of its box (0,0 bottom-left .. 1,1 top-right) lies
  // on anchor. With a `fit` box (drawing units; 0 leaves that side free) the text shrinks until
  // it fits it, after breaking into lines at the box's width when `wrap` is set. A visible
  // `outline` is drawn around the letters, `outlineWidth` drawing units out; the text's alpha
  // fades letters and outline together.
  virtual void DrawTextAligned(const std::string& text, Vector2 anchor, float height, Color color,
                               Vector2 /*pivot*/, bool /*bold*/, Vector2 /*fit*/ = {}, bool /*wrap*/ = false,
                               Color /*outline*/ = {0, 0, 0, 0}, float /*outlineWidth*/ = 0) {
    DrawText(text, anchor, height, color);
  }
  // The part of an image inside the convex polygon `points` (drawing units), where the whole
  // image lies on the quad `whole`, tinted; an empty image fills the polygon. Parts that share an
  // edge meet without a gap or an overlap.
  virtual void DrawImageConvex(const std::string& image, const Vector2 (&whole)[4], std::span<const Vector2> points,
                               Color tint);
  // Whether the image under assets/, about to be drawn on the quad `corners` (as DrawImage's),
  // has no see-through pixel (what is drawn under it at full strength can be left out). A
  // context that cannot tell answers false.
  [[nodiscard]] virtual bool Opaque(const std::string& /*image*/, const Vector2 (&/*corners*/)[4]) { return false; }
  // Restricts drawing to an axis-aligned box until ClearClip; min > max clips everything.
  virtual void SetClip(Vector2 /*min*/, Vector2 /*max*/) {}
  virtual void ClearClip() {}
};

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;
  int sortingOrder = 0;
  bool visible = true;
  virtual void Draw(DrawContext& context) = 0;
  // Creation order breaks sorting ties.
  [[nodiscard]] uint64_t sequence() const { return sequence_; }

  // Drawn after the whole world, in screen pixels (an interface canvas laid over the screen).
  [[nodiscard]] virtual bool screenSpace() const { return false; }
  // An interface canvas (texts, bars, pictures of the interface), on the screen or in the world.
  [[nodiscard]] virtual bool interface() const { return false; }
  // Called on every drawable renderer before a frame is drawn. A renderer that draws a whole
  // object tree itself (an interface canvas) claims the renderers beneath it here, so that they
  // are drawn in tree order by it and not again by the render system.
  virtual void PrepareDraw(uint64_t /*pass*/) {}
  void Claim(uint64_t pass) { claimedPass_ = pass; }
  [[nodiscard]] bool claimedIn(uint64_t pass) const { return claimedPass_ == pass; }
  // Whether this renderer, drawn now, covers the box min..max (its drawing units) with opaque
  // pixels, so that nothing drawn before it (nor the screen's clear) would show.
  [[nodiscard]] virtual bool Covers(DrawContext& /*context*/, Vector2 /*min*/, Vector2 /*max*/) { return false; }
  // Active, enabled and visible.
  [[nodiscard]] bool drawable() const { return visible && isActiveAndEnabled(); }

  // Every renderer alive, in creation order.
  [[nodiscard]] static const std::vector<Renderer*>& All();

 private:
  uint64_t sequence_;
  uint64_t claimedPass_ = 0;
};

}  // namespace engine
