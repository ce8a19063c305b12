// DrawContext on an SDL renderer: convex shapes and circles as rows of rectangle fills, other
// polygons and thick lines through SDL_RenderGeometry, images as held textures, text
// rasterised once per string, size, weight, colour and outline and then reused (numbers once
// per glyph).
//
// On the software renderer a copy costs what its blit path costs per pixel: an opaque image in
// the target's own pixel format is a plain row copy, a blended one several times that, and one
// tinted as it is drawn (colour or alpha modulation) several times again. So opaque images are
// kept in the target's format, an image shown at another size or steadily tinted is drawn once
// into a copy that already has that size and tint, and text carries its colour and outline in
// its raster: only a fade is applied as it is drawn.
//
// An image is held at the sizes it is shown at: decoded straight to that size when nothing shows
// it at its own, and its own size let go a couple of seconds after nothing draws it or copies
// from it; whatever no shown screen draws for a while is let go (engine.md, Drawing).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/PixelRows.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// How draw coordinates map to pixels: the point `centre` lands in the middle of the target,
// one unit spans pixelsPerUnit pixels, and y grows upward.
struct DrawView {
  Vector2 centre{};
  float pixelsPerUnit = 72;
  int width = 1280;
  int height = 720;
};

class SdlDrawContext final : public DrawContext {
 public:
  // `targetFormat`: the pixel format of what the renderer draws into (unknown: left to SDL).
  explicit SdlDrawContext(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
  ~SdlDrawContext() override;
  SdlDrawContext(const SdlDrawContext&) = delete;
  SdlDrawContext& operator=(const SdlDrawContext&) = delete;

  void SetView(const DrawView& view) { view_ = view; }
  [[nodiscard]] const DrawView& view() const { return view_; }
  // Marks a new drawn frame; text nobody drew for a while is let go here.
  void BeginFrame();

  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void FillCircle(Vector2 centre, float radius, Color color) override;
  void DrawLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color color) override;
  void DrawGradientLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color startColor,
                        Color endColor) override;
  void DrawImage(const std::string& image, const Vector2 (&corners)[4], Color tint) override;
  void DrawTriangles(const std::string& image, std::span<const Vector2> points, std::span<const Vector2> uvs,
                     Color tint) override;
  void DrawImageRegion(const std::string& image, const Vector2 (&corners)[4], Vector2 uvMin, Vector2 uvMax,
                       Color tint) override;
  void DrawImageTriangles(const std::string& image, const Vector2 (&whole)[4], std::span<const Vector2> points,
                          std::span<const Vector2> uvs, Color tint) override;
  void DrawText(const std::string& text, Vector2 position, float height, Color color) override;
  void DrawTextAligned(const std::string& text, Vector2 anchor, float height, Color color, Vector2 pivot,
                       bool bold, Vector2 fit = {}, bool wrap = false, Color outline = {0, 0, 0, 0},
                       float outlineWidth = 0) override;
  void SetClip(Vector2 min, Vector2 max) override;
  void ClearClip() override;

  void DrawImageConvex(const std::string& image, const Vector2 (&whole)[4], std::span<const Vector2> points,
                       Color tint) override;
  [[nodiscard]] bool Opaque(const std::string& image, const Vector2 (&corners)[4]) override;

  [[nodiscard]] SDL_FPoint ToPixel(Vector2 p) const;
  // The texture of an image under assets/ at its own size, decoded now if it is not held; null
  // (logged once) when missing.
  [[nodiscard]] SDL_Texture* Texture(const std::string& image);
  // What the held images take: the textures alive (images at their own size and their copies)
  // and their pixel bytes.
  struct Holding {
    std::size_t textures = 0;
    std::size_t bytes = 0;
  };
  [[nodiscard]] Holding ImagesHeld() const;
  // Whether the image is held at its own size now.
  [[nodiscard]] bool HoldsOwnSize(const std::string& image) const;
  // From now until the next screen's backdrop comes, nothing drawn is let go for lying idle:
  // what a screen made ahead of its steady frames (every look its controls can take) stays made
  // however long one waits to be shown again, so a steady frame never decodes or allocates it.
  void HoldUntilNextScreen() { holding_ = true; }
  [[nodiscard]] static bool Large(int width, int height) { return width * height >= kLargeImagePixels; }
  // How often text was rasterised since the context was made; a steady screen keeps it still.
  [[nodiscard]] long textRasterisations() const { return textRasterisations_; }
  [[nodiscard]] std::size_t cachedTexts() const { return texts_.size(); }

  static constexpr Color kMissingImage{1, 0, 1, 1};

 private:
  // The bit of a text raster's key above its font, alignment and wrap width: drawn faded. One
  // texture drawn faded and then not makes SDL redo its blit set-up, which allocates.
  static constexpr int kTextFaded = 1 << 30;
  // What a raster carries besides its letters: their colour (opaque), the outline's colour and
  // how many pixels out it reaches (0: none).
  struct TextLook {
    Uint32 fill = 0xffffffffu;
    Uint32 outline = 0;
    int outlinePixels = 0;
    auto operator<=>(const TextLook&) const = default;
  };
  struct TextKey {
    std::string text;
    int size;
    int flags;
    TextLook look;
  };
  struct TextKeyView {
    std::string_view text;
    int size;
    int flags;
    TextLook look;
  };
  struct TextLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.size != b.size) return a.size < b.size;
      if (a.flags != b.flags) return a.flags < b.flags;
      if (a.look != b.look) return a.look < b.look;
      return std::string_view(a.text) < std::string_view(b.text);
    }
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0;   // of the letters; the texture has `margin` more on every side
    int height = 0;
    int margin = 0;  // the outline's reach
    uint64_t lastUsed = 0;
  };

  // An image under assets/ as it is held: its own size (from its file), whether it is opaque
  // (known once decoded), and its texture at its own size while something draws it there or
  // makes copies from it.
  struct HeldImage {
    std::string path;
    int width = 0, height = 0;
    SDL_Texture* own = nullptr;
    uint64_t lastUsed = 0;  // of `own`
    bool decoded = false;   // once, so that `opaque` is known
    bool opaque = false;
    bool missing = false;
  };
  // A copy of an image drawn once at a size it is shown at, and a steady tint, so that showing it
  // there again is a plain copy (a scaled copy with blending is the software renderer's slowest
  // path).
  struct CopyKey {
    const HeldImage* image;
    int width, height;
    Uint32 tint;  // RGBA, 0xffffffff: none
    auto operator<=>(const CopyKey&) const = default;
  };
  struct CopyEntry {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  // The image's entry, made on first ask (a missing image is logged then); null for none.
  [[nodiscard]] HeldImage* Held(const std::string& image);
  // Its texture at its own size, decoded now if it was let go.
  [[nodiscard]] SDL_Texture* Own(HeldImage& image);
  // The image decoded from its file straight into a texture of that size; null when it cannot be.
  [[nodiscard]] SDL_Texture* Decode(HeldImage& image, int width, int height);
  // The image at that size and tint, made now if it was not; null when the image is shown at too
  // many sizes and tints to keep (it is then scaled and tinted as it is drawn). A tint is baked
  // only once it is asked for on two frames running, so a fade keeps no copies.
  [[nodiscard]] SDL_Texture* Copy(HeldImage& image, int width, int height, SDL_Color tint);
  // The held texture `from` at another size, and tinted, into `format`.
  [[nodiscard]] SDL_Texture* Scale(SDL_Texture* from, int width, int height, Uint32 format);
  // The format of the image's copies (`opaqueTint`: shown at full strength).
  [[nodiscard]] Uint32 CopyFormat(const HeldImage& image, bool opaqueTint) const;
  [[nodiscard]] SDL_Texture* Tint(SDL_Texture* from, SDL_Color tint, Uint32 format);
  // A texture of that size and format, opaque ones in the target's format a column wider (see
  // the source); its pixels are those of `width` x `height` from its top-left.
  [[nodiscard]] SDL_Texture* NewTexture(Uint32 format, int access, int width, int height);
  // The part of a texture that holds its image: all of it but a padding column.
  [[nodiscard]] SDL_Rect Extent(SDL_Texture* texture) const;
  // Whether a copy with that tint was asked for in the last frame; notes it for this one.
  [[nodiscard]] bool TintSteady(const CopyKey& key);
  void Destroy(SDL_Texture* texture);
  // Lets go of the copies and own sizes nothing drew for a while.
  void DropIdleImages();
  // Lets go of the kept textures (drawn text, copies) not drawn for `idleFrames`.
  template <class Map, class Destroyer>
  void DropIdle(Map& kept, uint64_t idleFrames, Destroyer&& destroy) {
    for (auto it = kept.begin(); it != kept.end();) {
      if (frame_ - it->second.lastUsed > idleFrames) {
        destroy(it->second.texture);
        it = kept.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Whether the quad lies upright on the screen with some size; its place there (pixels) if so.
  [[nodiscard]] bool Upright(const Vector2 (&quad)[4], SDL_FRect& onScreen) const;
  // Before a large image is decoded (a screen's backdrop: a screen is coming), lets go of every
  // image and text this frame has not drawn so far (what the screen going away showed).
  void DropUndrawnImages(const HeldImage& coming);
  // A large image: a backdrop, at least a quarter of a small screen.
  static constexpr int kLargeImagePixels = 640 * 360;

  // A 1 x 1 white texture, made on first use.
  [[nodiscard]] SDL_Texture* White();

  // A glyph of a number, kept for the context's life: a number is at most this many of them.
  static constexpr std::size_t kMaxNumberGlyphs = 15;
  static constexpr std::string_view kNumberGlyphs = "0123456789+-";
  struct GlyphKey {
    char glyph;
    int size;
    int flags;
    TextLook look;
    auto operator<=>(const GlyphKey&) const = default;
  };

  [[nodiscard]] TTF_Font* Font(bool bold);
  // Draws `text` with its look into `entry` (its texture, sizes and frame); false when it cannot
  // be drawn.
  bool Rasterise(const char* text, int size, int flags, const TextLook& look, TextEntry& entry);
  const TextEntry* RenderedText(std::string_view text, int size, int flags, const TextLook& look);
  const TextEntry* RenderedGlyph(char glyph, int size, int flags, const TextLook& look);
  // Digits and signs only: a text drawn glyph by glyph.
  [[nodiscard]] static bool IsNumber(std::string_view text);
  void Emit(SDL_Texture* texture);
  // True when the quad was a rectangle and has been drawn.
  bool DrawRectangularImage(HeldImage& image, const Vector2 (&corners)[4], Color tint);
  // What to draw the image from at that size and tint: a kept copy at that size (with the tint
  // in it, `baked`, once the tint is steady), or the image itself at its own size or when no
  // copy can be kept.
  [[nodiscard]] SDL_Texture* ShownCopy(HeldImage& image, int width, int height, SDL_Color tint, bool& baked);
  // The triangles' vertices (three points each; uvs from the image's bottom-left) in one colour,
  // the uvs scaled onto the part of the texture that holds the image.
  void PushTriangles(std::span<const Vector2> points, std::span<const Vector2> uvs, Color color,
                     SDL_FPoint scale = {1, 1});
  // The uvs' scale onto a texture with a padding column.
  [[nodiscard]] SDL_FPoint UvScale(SDL_Texture* texture) const;
  // Where the copy at the shown size of an image upright on `whole` (pixels) lands: on whole
  // pixels.
  [[nodiscard]] static SDL_Rect OnPixels(SDL_FRect whole);
  // The part uvMin..uvMax (0..1 from the bottom-left) of an image whose whole lies upright on
  // `whole` (pixels), tinted: through a copy at that size and tint where one is kept.
  void CopyUpright(HeldImage& image, SDL_FRect whole, Vector2 uvMin, Vector2 uvMax, SDL_Color tint);
  // An upright rectangle as rectangle fills; false for any other shape.
  bool FillUprightRectangle(std::span<const Vector2> points, Color color);
  void PushVertex(Vector2 p, Color c, float u = 0, float v = 0);
  // A convex polygon as rows of rectangle fills; false (nothing drawn) for any other shape.
  bool FillConvex(std::span<const Vector2> points, Color color);
  // Rows of one colour go out in batches: SDL copies up to seven rectangles of a call on the
  // stack, more on the heap.
  static constexpr int kRowBatch = 7;
  void BeginRows(Color color);
  // Row y from x0 to x1 (not included); equal rows one under another make one taller run.
  void PushRow(int y, int x0, int x1);
  // The pending run as rectangles, an opaque one cut into pieces (see kPieceWidth).
  void EndRun();
  void AddRectangle(int x, int y, int width, int height);
  void FlushRows();
  void EndRows();

  SDL_Renderer* renderer_;
  Uint32 targetFormat_;
  DrawView view_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Vector2> scratch_;
  std::vector<SDL_FPoint> pixels_;  // a convex shape's corners in pixels
  SDL_FRect rows_[kRowBatch] = {};
  int rowCount_ = 0;
  int runX0_ = 0, runX1_ = 0, runY_ = 0, runHeight_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  bool rowsOpaque_ = false;
  std::map<std::string, HeldImage, std::less<>> images_;
  std::map<TextKey, TextEntry, TextLess> texts_;
  std::map<GlyphKey, TextEntry> glyphs_;
  std::map<CopyKey, CopyEntry> copies_;
  std::map<SDL_Texture*, SDL_Rect> padded_;  // textures a column wider than their image
  SDL_Texture* white_ = nullptr;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  bool fontFailed_[2] = {false, false};
  // The size each font is set to: setting a font's size again resets its hinting and its cache of
  // glyphs, so a run of rasters at one size (a number's glyph set) sets it once.
  int fontSizes_[2] = {0, 0};
  // The tinted copies asked for lately, and the frame of each ask (a ring, so asking allocates
  // nothing).
  static constexpr std::size_t kTintAsks = 32;
  std::pair<CopyKey, uint64_t> tintAsks_[kTintAsks] = {};
  std::size_t nextTintAsk_ = 0;
  uint64_t frame_ = 0;
  bool holding_ = false;  // see HoldUntilNextScreen
  long textRasterisations_ = 0;
  bool clippedAway_ = false;
  bool clipActive_ = false;
};

}  // namespace engine
