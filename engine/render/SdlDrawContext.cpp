// SDL implementation of the draw calls. Convex shapes become rows in one fixed batch, other
// shapes triangles in one reused vertex buffer, so a steady frame allocates nothing.
#include "engine/render/SdlDrawContext.hpp"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/core/Log.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SdlColours.hpp"

namespace engine {

using sdlcolours::kNoTint;
using sdlcolours::Packed;
using sdlcolours::ToSdl;

namespace {
constexpr uint64_t kTextIdleFrames = 180;  // drawn text kept this long after its last use
// A sized or tinted copy of an image is kept longer: a button pressed now and then, an icon shown
// again, find theirs.
constexpr uint64_t kCopyIdleFrames = 1800;
// Copies kept of one image (its sizes and steady tints), and the largest copy kept (a full
// screen of a large phone).
constexpr int kScaledSizesPerImage = 12;
constexpr int kMaxScaledPixels = 2560 * 1440;
// SDL fills an opaque row of 64 bytes or more with streaming stores, and each such row then costs
// as much as a few hundred pixels written plainly: runs from 16 pixels up to this wide are filled
// as pieces narrow enough for plain stores.
constexpr int kPieceWidth = 15;
constexpr int kStreamedWidth = kPieceWidth + 1;
constexpr int kWideRun = 512;


// Drops the kept textures (drawn text, sized copies) not drawn for a while.
template <class Map>
void DropIdle(Map& kept, uint64_t frame, uint64_t idleFrames) {
  for (auto it = kept.begin(); it != kept.end();) {
    if (frame - it->second.lastUsed > idleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

// Whether every pixel of the image is fully opaque (a background, say).
bool Opaque(SDL_Surface& pixels) {
  if (pixels.format->Amask == 0 && pixels.format->palette == nullptr) return true;
  if (pixels.format->BytesPerPixel != 4) return false;
  if (SDL_LockSurface(&pixels) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < pixels.h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
    for (int x = 0; x < pixels.w; ++x) {
      if ((row[x] & pixels.format->Amask) != pixels.format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(&pixels);
  return opaque;
}
}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer), targetFormat_(targetFormat) {
  vertices_.reserve(1024);
  scratch_.reserve(128);
  pixels_.reserve(128);
  if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Warning("text is unavailable: ", TTF_GetError());
}

SdlDrawContext::~SdlDrawContext() {
  for (auto& [path, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : glyphs_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : scaled_) SDL_DestroyTexture(entry.texture);
  if (white_ != nullptr) SDL_DestroyTexture(white_);
  for (TTF_Font* f : fonts_) {
    if (f != nullptr) TTF_CloseFont(f);
  }
}

void SdlDrawContext::BeginFrame() {
  ++frame_;
  ClearClip();
  if (frame_ % 60 != 0) return;
  DropIdle(texts_, frame_, kTextIdleFrames);
  DropIdle(scaled_, frame_, kCopyIdleFrames);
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

SDL_Texture* SdlDrawContext::Texture(const std::string& image) {
  auto it = textures_.find(image);
  if (it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* pixels = IMG_Load(RenderAssets::PathOf(image).c_str())) {
    const bool opaque = Opaque(*pixels);
    texture = MakeTexture(*pixels, opaque);
    if (texture != nullptr && opaque) opaque_.insert(texture);
    SDL_FreeSurface(pixels);
  }
  if (texture == nullptr) {
    Log::Warning("image '", image, "' is missing (", IMG_GetError(), "); drawn as a magenta box");
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  textures_.emplace(image, texture);
  return texture;
}

SDL_Texture* SdlDrawContext::MakeTexture(SDL_Surface& pixels, bool opaque) {
  // An opaque image in the target's own format is copied row by row, with no conversion.
  if (opaque && targetFormat_ != SDL_PIXELFORMAT_UNKNOWN && pixels.format->format != targetFormat_) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(&pixels, targetFormat_, 0)) {
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted);
      SDL_FreeSurface(converted);
      if (texture != nullptr) return texture;
    }
  }
  return SDL_CreateTextureFromSurface(renderer_, &pixels);
}

void SdlDrawContext::DrawImage(const std::string& image, const Vector2 (&corners)[4], Color tint) {
  SDL_Texture* texture = Texture(image);
  if (texture == nullptr) {
    FillPolygon(corners, kMissingImage);
    return;
  }
  if (DrawRectangularImage(texture, corners, tint)) return;
  // SDL's texture coordinates run from the image's top-left.
  static constexpr float u[4] = {0, 1, 1, 0};
  static constexpr float v[4] = {1, 1, 0, 0};
  static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i : order) PushVertex(corners[i], tint, u[i], v[i]);
  Emit(texture);
}

void SdlDrawContext::DrawTriangles(const std::string& image, std::span<const Vector2> points,
                                   std::span<const Vector2> uvs, Color tint) {
  SDL_Texture* texture = nullptr;
  Color color = tint;
  if (!image.empty()) {
    texture = Texture(image);
    if (texture == nullptr) color = kMissingImage;
  }
  PushTriangles(points, uvs, color);
  Emit(texture);
}

void SdlDrawContext::PushTriangles(std::span<const Vector2> points, std::span<const Vector2> uvs, Color color) {
  const std::size_t n = points.size() - points.size() % 3;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
    PushVertex(points[i], color, uv.x, 1.0f - uv.y);
  }
}

void SdlDrawContext::DrawImageTriangles(const std::string& image, const Vector2 (&whole)[4],
                                        std::span<const Vector2> points, std::span<const Vector2> uvs, Color tint) {
  SDL_Texture* texture = image.empty() ? nullptr : Texture(image);
  const SDL_FPoint p0 = ToPixel(whole[0]), p1 = ToPixel(whole[1]), p3 = ToPixel(whole[3]);
  const bool upright = std::fabs(p1.y - p0.y) < 1e-3f && std::fabs(p3.x - p0.x) < 1e-3f;
  if (texture == nullptr || !upright) {
    DrawTriangles(image, points, uvs, tint);
    return;
  }
  // From the copy at the shown size, its tint baked in where it is steady: the triangles are
  // then neither scaled nor tinted as they are drawn (SDL sets a tinted texture's triangles up
  // anew each time, which allocates).
  bool baked = false;
  SDL_Texture* shown = ShownCopy(texture, static_cast<int>(std::lround(p1.x - p0.x)),
                                 static_cast<int>(std::lround(p0.y - p3.y)), ToSdl(tint), baked);
  PushTriangles(points, uvs, baked ? Color::White() : tint);
  Emit(shown);
}

bool SdlDrawContext::DrawRectangularImage(SDL_Texture* texture, const Vector2 (&corners)[4], Color tint) {
  // SDL's software triangle path samples textures with a bias (a two-pixel image comes out one
  // colour), so quads that are true rectangles, which is nearly every sprite, go through the
  // exact copy path, turned and mirrored as needed.
  SDL_FPoint p0 = ToPixel(corners[0]), p1 = ToPixel(corners[1]), p3 = ToPixel(corners[3]);
  float ex = p1.x - p0.x, ey = p1.y - p0.y;  // along the image's rows
  float dx = p0.x - p3.x, dy = p0.y - p3.y;  // from its top row down
  float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(dx * dx + dy * dy);
  if (w < 1e-3f || h < 1e-3f) return true;
  if (std::fabs(ex * dx + ey * dy) > 1e-3f * w * h) return false;
  float angle = std::atan2(ey, ex);
  float downX = -std::sin(angle), downY = std::cos(angle);
  SDL_RendererFlip flip = downX * dx + downY * dy >= 0 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
  SDL_FPoint p2 = ToPixel(corners[2]);
  float cx = (p0.x + p2.x) * 0.5f, cy = (p0.y + p2.y) * 0.5f;
  SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (!clippedAway_) {
    // Upright and unmirrored, the plain copy: the software renderer's turned copy goes through a
    // rotated surface even for no turn at all.
    if (flip == SDL_FLIP_NONE && std::fabs(ey) < 1e-3f && ex > 0) {
      CopyUpright(texture, dst, {0, 0}, {1, 1}, c);
    } else {
      SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle / kDeg2Rad, nullptr, flip);
    }
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

SDL_Texture* SdlDrawContext::ShownCopy(SDL_Texture* texture, int width, int height, SDL_Color tint, bool& baked) {
  baked = false;
  if (width <= 0 || height <= 0 || width * height > kMaxScaledPixels) return texture;
  if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
    if (SDL_Texture* copy = Scaled(texture, width, height, tint)) {
      baked = true;
      return copy;
    }
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (width == tw && height == th) return texture;
  SDL_Texture* copy = Scaled(texture, width, height, kNoTint);
  return copy != nullptr ? copy : texture;
}

void SdlDrawContext::CopyUpright(SDL_Texture* texture, SDL_FRect whole, Vector2 uvMin, Vector2 uvMax, SDL_Color c) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const int pw = static_cast<int>(std::lround(whole.w)), ph = static_cast<int>(std::lround(whole.h));
  bool baked = false;
  SDL_Texture* shown = ShownCopy(texture, pw, ph, c, baked);
  int sw = tw, sh = th;  // the size of what is shown
  if (shown != texture) {
    // A copy at the shown size lands on whole pixels.
    whole = SDL_FRect{std::round(whole.x + (whole.w - static_cast<float>(pw)) * 0.5f),
                      std::round(whole.y + (whole.h - static_cast<float>(ph)) * 0.5f), static_cast<float>(pw),
                      static_cast<float>(ph)};
    sw = pw;
    sh = ph;
  }
  // A baked copy carries its tint; anything else is tinted as it is drawn.
  const SDL_Color mod = baked ? kNoTint : c;
  SDL_SetTextureColorMod(shown, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(shown, mod.a);
  // An opaque image at full strength covers what is beneath: a plain copy, no blending.
  const bool cover = c.a == 255 && opaque_.contains(texture);
  if (cover) SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
  if (uvMin.x <= 0 && uvMin.y <= 0 && uvMax.x >= 1 && uvMax.y >= 1) {
    SDL_RenderCopyF(renderer_, shown, nullptr, &whole);
  } else {
    // The part, in the image's pixels (its rows run from the top) and on the screen.
    const auto edge = [](float uv, int size) { return static_cast<int>(std::lround(uv * static_cast<float>(size))); };
    const int x0 = edge(uvMin.x, sw), x1 = edge(uvMax.x, sw), y0 = edge(1 - uvMax.y, sh), y1 = edge(1 - uvMin.y, sh);
    const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
    const float scaleX = whole.w / static_cast<float>(sw), scaleY = whole.h / static_cast<float>(sh);
    const SDL_FRect at{whole.x + static_cast<float>(x0) * scaleX, whole.y + static_cast<float>(y0) * scaleY,
                       static_cast<float>(part.w) * scaleX, static_cast<float>(part.h) * scaleY};
    if (part.w > 0 && part.h > 0) SDL_RenderCopyF(renderer_, shown, &part, &at);
  }
  if (cover) SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(shown, 255, 255, 255);
  SDL_SetTextureAlphaMod(shown, 255);
}

void SdlDrawContext::DrawImageRegion(const std::string& image, const Vector2 (&corners)[4], Vector2 uvMin,
                                     Vector2 uvMax, Color tint) {
  if (image.empty()) {
    FillPolygon(corners, tint);
    return;
  }
  SDL_Texture* texture = Texture(image);
  if (texture == nullptr) {
    FillPolygon(corners, kMissingImage);
    return;
  }
  const SDL_FPoint p0 = ToPixel(corners[0]), p1 = ToPixel(corners[1]), p3 = ToPixel(corners[3]);
  const float w = p1.x - p0.x, h = p0.y - p3.y;
  const float du = uvMax.x - uvMin.x, dv = uvMax.y - uvMin.y;
  const bool upright = std::fabs(p1.y - p0.y) < 1e-3f && std::fabs(p3.x - p0.x) < 1e-3f && w > 1e-3f && h > 1e-3f;
  if (!upright || du <= 1e-6f || dv <= 1e-6f) {
    DrawContext::DrawImageRegion(image, corners, uvMin, uvMax, tint);
    return;
  }
  if (clippedAway_) return;
  // The whole image's place, from the part's.
  const float wholeW = w / du, wholeH = h / dv;
  const SDL_FRect whole{p0.x - uvMin.x * wholeW, p3.y - (1 - uvMax.y) * wholeH, wholeW, wholeH};
  CopyUpright(texture, whole, uvMin, uvMax, ToSdl(tint));
}

bool SdlDrawContext::TintSteady(const ScaledKey& key) {
  for (auto& [asked, frame] : tintAsks_) {
    if (asked == key) {
      const bool steady = frame + 1 == frame_;
      frame = frame_;
      return steady;
    }
  }
  tintAsks_[nextTintAsk_] = {key, frame_};
  nextTintAsk_ = (nextTintAsk_ + 1) % kTintAsks;
  return false;
}

SDL_Texture* SdlDrawContext::Scaled(SDL_Texture* source, int width, int height, SDL_Color tint) {
  const ScaledKey key{source, width, height, Packed(tint)};
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  if (key.tint != Packed(kNoTint) && !TintSteady(key)) return nullptr;
  int kept = 0;
  for (auto it = scaled_.lower_bound(ScaledKey{source, 0, 0, 0}); it != scaled_.end() && it->first.source == source; ++it)
    ++kept;
  if (kept >= kScaledSizesPerImage) return nullptr;
  // An opaque image shown as it is keeps the target's format, so that its copy needs no
  // conversion either.
  const bool opaque = opaque_.contains(source) && tint.a == 255;
  const Uint32 format =
      opaque && targetFormat_ != SDL_PIXELFORMAT_UNKNOWN ? targetFormat_ : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
  // Drawn into the copy as it is, alpha and all, tinted; the frame's target and clip come back
  // after.
  SDL_Texture* frameTarget = SDL_GetRenderTarget(renderer_);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_SetRenderTarget(renderer_, copy);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, tint.a);
  SDL_RenderCopy(renderer_, source, nullptr, nullptr);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, frameTarget);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  scaled_.emplace(key, ScaledEntry{copy, frame_});
  return copy;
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
