// SDL implementation of the draw calls. Convex shapes become rows in one fixed batch, other
// shapes triangles in one reused vertex buffer, so a steady frame allocates nothing.
#include "engine/render/SdlDrawContext.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SdlColours.hpp"

namespace engine {

using sdlcolours::ToSdl;

namespace {
constexpr uint64_t kTextIdleFrames = 180;  // drawn text kept this long after its last use
// SDL fills an opaque row of 64 bytes or more with streaming stores, and each such row then costs
// as much as a few hundred pixels written plainly: runs from 16 pixels up to this wide are filled
// as pieces narrow enough for plain stores.
constexpr int kPieceWidth = 15;
constexpr int kStreamedWidth = kPieceWidth + 1;
constexpr int kWideRun = 512;

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer), targetFormat_(targetFormat) {
  vertices_.reserve(1024);
  scratch_.reserve(128);
  pixels_.reserve(128);
  // Made now: the first see-through shape may come mid-match.
  (void)White();
  if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Warning("text is unavailable: ", TTF_GetError());
}

SdlDrawContext::~SdlDrawContext() {
  RenderAssets::DropDecoded();
  for (auto& [path, image] : images_) {
    if (image.own != nullptr) SDL_DestroyTexture(image.own);
  }
  for (auto& [key, entry] : copies_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : glyphs_) SDL_DestroyTexture(entry.texture);
  if (white_ != nullptr) SDL_DestroyTexture(white_);
  for (TTF_Font* f : fonts_) {
    if (f != nullptr) TTF_CloseFont(f);
  }
}

void SdlDrawContext::BeginFrame() {
  ++frame_;
  ClearClip();
  if (holding_ || frame_ % 60 != 0) return;
  DropIdle(texts_, kTextIdleFrames, [](SDL_Texture* texture) { SDL_DestroyTexture(texture); });
  DropIdleImages();
}

SDL_FPoint SdlDrawContext::ToPixel(Vector2 p) const {
  return SDL_FPoint{(p.x - view_.centre.x) * view_.pixelsPerUnit + static_cast<float>(view_.width) * 0.5f,
                    static_cast<float>(view_.height) * 0.5f - (p.y - view_.centre.y) * view_.pixelsPerUnit};
}

void SdlDrawContext::PushVertex(Vector2 p, Color c, float u, float v) {
  vertices_.push_back(SDL_Vertex{ToPixel(p), ToSdl(c), SDL_FPoint{u, v}});
}

void SdlDrawContext::Emit(SDL_Texture* texture) {
  if (!vertices_.empty() && !clippedAway_) {
    // Solid shapes in opaque colours cover what is beneath; without blending, the software
    // renderer fills their triangles in place instead of through a new surface for each one.
    bool opaque = texture == nullptr;
    for (std::size_t i = 0; i < vertices_.size() && opaque; ++i) opaque = vertices_[i].color.a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // See-through solid shapes go as a white texture tinted by their colour: the software
    // renderer blends textured triangles in place, plain ones through a new surface each.
    if (!opaque && texture == nullptr) texture = White();
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  vertices_.clear();
}

SDL_Texture* SdlDrawContext::White() {
  if (white_ == nullptr) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ != nullptr) {
      const Uint32 pixel = 0xffffffffu;
      SDL_UpdateTexture(white_, nullptr, &pixel, 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return white_;
}

bool SdlDrawContext::FillUprightRectangle(std::span<const Vector2> points, Color color) {
  if (points.size() != 4) return false;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToPixel(points[static_cast<std::size_t>(i)]);
  // Sides along the axes, in either winding: 0-1 and 2-3 share a row or a column, 1-2 and 3-0
  // the other.
  constexpr float kTolerance = 1e-3f;
  const bool rowsFirst = std::fabs(p[0].y - p[1].y) < kTolerance && std::fabs(p[2].y - p[3].y) < kTolerance &&
                         std::fabs(p[1].x - p[2].x) < kTolerance && std::fabs(p[3].x - p[0].x) < kTolerance;
  const bool columnsFirst = std::fabs(p[0].x - p[1].x) < kTolerance && std::fabs(p[2].x - p[3].x) < kTolerance &&
                            std::fabs(p[1].y - p[2].y) < kTolerance && std::fabs(p[3].y - p[0].y) < kTolerance;
  if (!rowsFirst && !columnsFirst) return false;
  const float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
  const float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
  if (clippedAway_ || !(x1 > x0) || !(y1 > y0)) return true;
  const SDL_Color c = ToSdl(color);
  if (c.a != 255) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRectF(renderer_, &rect);
    return true;
  }
  // Opaque: the pixels SDL's own rectangle fill takes (corner and size cut to whole pixels), kept
  // on the target, filled in place in pieces.
  BeginRows(color);
  constexpr float kFar = 1e6f;  // pixels off the target; far enough for any cut to whole pixels
  const float left = std::clamp(x0, -kFar, kFar), top = std::clamp(y0, -kFar, kFar);
  const auto x = static_cast<int>(left), y = static_cast<int>(top);
  const int right = x + std::max(static_cast<int>(std::clamp(x1, -kFar, kFar) - left), 1);
  const int bottom = y + std::max(static_cast<int>(std::clamp(y1, -kFar, kFar) - top), 1);
  runX0_ = std::max(x, 0);
  runX1_ = std::min(right, targetWidth_);
  runY_ = std::max(y, 0);
  runHeight_ = std::min(bottom, targetHeight_) - runY_;
  if (runX1_ <= runX0_) runHeight_ = 0;
  EndRows();
  return true;
}

void SdlDrawContext::BeginRows(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  rowsOpaque_ = c.a == 255;
  if (rowsOpaque_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_) != 0) {
    targetWidth_ = view_.width;
    targetHeight_ = view_.height;
  }
  rowCount_ = 0;
  runHeight_ = 0;
}

void SdlDrawContext::PushRow(int y, int x0, int x1) {
  // A row like the one above it (an upright side, a circle's middle) lengthens that run.
  if (runHeight_ > 0 && x0 == runX0_ && x1 == runX1_ && y == runY_ + runHeight_) {
    ++runHeight_;
    return;
  }
  EndRun();
  runX0_ = x0;
  runX1_ = x1;
  runY_ = y;
  runHeight_ = 1;
}

void SdlDrawContext::EndRun() {
  if (runHeight_ <= 0) return;
  const int width = runX1_ - runX0_;
  const int piece = rowsOpaque_ && width >= kStreamedWidth && width < kWideRun ? kPieceWidth : width;
  for (int x = runX0_; x < runX1_; x += piece) AddRectangle(x, runY_, std::min(piece, runX1_ - x), runHeight_);
  runHeight_ = 0;
}

void SdlDrawContext::AddRectangle(int x, int y, int width, int height) {
  if (rowCount_ == kRowBatch) FlushRows();
  rows_[rowCount_++] = SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                 static_cast<float>(height)};
}

void SdlDrawContext::FlushRows() {
  if (rowCount_ > 0) SDL_RenderFillRectsF(renderer_, rows_, rowCount_);
  rowCount_ = 0;
}

void SdlDrawContext::EndRows() {
  EndRun();
  FlushRows();
  if (rowsOpaque_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlDrawContext::FillConvex(std::span<const Vector2> points, Color color) {
  pixels_.clear();
  for (Vector2 p : points) pixels_.push_back(ToPixel(p));
  if (!PixelRows::Convex(pixels_)) return false;
  if (clippedAway_) return true;
  BeginRows(color);
  PixelRows::Polygon(pixels_, targetWidth_, targetHeight_, [this](int y, int x0, int x1) { PushRow(y, x0, x1); });
  EndRows();
  return true;
}

void SdlDrawContext::FillPolygon(std::span<const Vector2> points, Color color) {
  if (points.size() < 3) return;
  // Most panels and bars are upright rectangles: a rectangle fill costs a fraction of triangles
  // on the software renderer.
  if (FillUprightRectangle(points, color)) return;
  // Boxes turned with a bone, and most other shapes, are convex: rows of rectangle fills.
  if (FillConvex(points, color)) return;
  // Anything else as a fan from its middle (it holds for the star-like shapes drawn).
  Vector2 mid{};
  for (Vector2 p : points) mid += p;
  mid = mid / static_cast<float>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    PushVertex(mid, color);
    PushVertex(points[i], color);
    PushVertex(points[(i + 1) % points.size()], color);
  }
  Emit(nullptr);
}

void SdlDrawContext::FillCircle(Vector2 centre, float radius, Color color) {
  if (!(radius > 0) || clippedAway_) return;
  // Rows of rectangle fills: an exact circle at any size, for far less than a fan of triangles.
  BeginRows(color);
  PixelRows::Circle(ToPixel(centre), radius * view_.pixelsPerUnit, targetWidth_, targetHeight_,
                    [this](int y, int x0, int x1) { PushRow(y, x0, x1); });
  EndRows();
}

void SdlDrawContext::DrawLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color color) {
  DrawGradientLine(from, to, startWidth, endWidth, color, color);
}

void SdlDrawContext::DrawGradientLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color startColor,
                                      Color endColor) {
  // A negative width would cross the quad over itself into a bow tie.
  startWidth = std::max(0.0f, startWidth);
  endWidth = std::max(0.0f, endWidth);
  Vector2 d = to - from;
  float length = d.Magnitude();
  if (length < 1e-6f || (startWidth <= 0 && endWidth <= 0)) return;
  Vector2 n{-d.y / length, d.x / length};
  Vector2 a0 = from + n * (startWidth * 0.5f), a1 = from - n * (startWidth * 0.5f);
  Vector2 b0 = to + n * (endWidth * 0.5f), b1 = to - n * (endWidth * 0.5f);
  if (startColor == endColor) {
    const Vector2 quad[4] = {a0, a1, b1, b0};
    if (FillConvex(quad, startColor)) return;
  }
  PushVertex(a0, startColor);
  PushVertex(a1, startColor);
  PushVertex(b1, endColor);
  PushVertex(a0, startColor);
  PushVertex(b1, endColor);
  PushVertex(b0, endColor);
  Emit(nullptr);
}

void SdlDrawContext::SetClip(Vector2 min, Vector2 max) {
  SDL_FPoint a = ToPixel(min), b = ToPixel(max);
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  if (max.x <= min.x || max.y <= min.y || x1 <= x0 || y1 <= y0) {
    clippedAway_ = true;
    return;
  }
  clippedAway_ = false;
  clipActive_ = true;
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDrawContext::ClearClip() {
  clippedAway_ = false;
  if (!clipActive_) return;
  clipActive_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
