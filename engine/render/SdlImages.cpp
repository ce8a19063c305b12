// The SDL drawing context's images: how they are held (decoded at the sizes they are shown at,
// copies with steady tints baked in, what nothing draws let go), and how they are copied onto
// the target: whole, in parts, as convex pieces and as triangles.
#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL_image.h>

#include "engine/core/Log.hpp"
#include "engine/render/PixelRows.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SdlColours.hpp"
#include "engine/render/SdlDrawContext.hpp"

namespace engine {

using sdlcolours::kNoTint;
using sdlcolours::Packed;
using sdlcolours::ToSdl;

namespace {
// A sized or tinted copy is kept a long while: a button pressed now and then, an icon shown
// again, find theirs.
constexpr uint64_t kCopyIdleFrames = 1800;
// An image at its own size is let go soon after the last draw or copy from it: most images are
// drawn from their copies, and a screen no longer shown draws nothing.
constexpr uint64_t kOwnIdleFrames = 120;
// Copies kept of one image (its sizes and steady tints), and the largest copy kept (a full
// screen of a large phone).
constexpr int kCopiesPerImage = 12;
constexpr int kMaxCopyPixels = 2560 * 1440;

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

// The decoded pixels in `format`: rearranged in place when both are four 8-bit channels (a
// decoded image is as large as it will be held: a second copy of it would double what the
// decode costs in memory), converted into a new surface otherwise. Null when it cannot be.
SDL_Surface* InFormat(SDL_Surface* pixels, Uint32 format) {
  if (pixels->format->format == format) return pixels;
  SDL_PixelFormat* to = SDL_AllocFormat(format);
  const SDL_PixelFormat* from = pixels->format;
  const bool eightBits = to != nullptr && from->BytesPerPixel == 4 && to->BytesPerPixel == 4 && from->Rloss == 0 &&
                         from->Gloss == 0 && from->Bloss == 0 && to->Rloss == 0 && to->Gloss == 0 && to->Bloss == 0 &&
                         (from->Amask == 0 || from->Aloss == 0) && (to->Amask == 0 || to->Aloss == 0);
  if (!eightBits) {
    if (to != nullptr) SDL_FreeFormat(to);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, format, 0);
    SDL_FreeSurface(pixels);
    return converted;
  }
  const auto channel = [](Uint32 pixel, Uint32 mask, Uint8 shift, Uint32 absent) {
    return mask != 0 ? (pixel & mask) >> shift : absent;
  };
  // A decoded PNG's bytes in RGBA order into the renderer's ARGB or XRGB: red and blue change
  // places, in a loop the compiler runs several pixels at a time.
  const bool swapRedBlue = from->format == SDL_PIXELFORMAT_ABGR8888 &&
                           (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
  const Uint32 keepAlpha = to->Amask != 0 ? 0xff000000u : 0;
  if (swapRedBlue && SDL_LockSurface(pixels) == 0) {
    for (int y = 0; y < pixels->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
      for (int x = 0; x < pixels->w; ++x) {
        const Uint32 p = row[x];
        row[x] = (p & keepAlpha) | (p & 0x0000ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
      }
    }
    SDL_UnlockSurface(pixels);
  } else if (SDL_LockSurface(pixels) == 0) {
    for (int y = 0; y < pixels->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
      for (int x = 0; x < pixels->w; ++x) {
        const Uint32 p = row[x];
        const Uint32 a = channel(p, from->Amask, from->Ashift, 255);
        row[x] = (channel(p, from->Rmask, from->Rshift, 0) << to->Rshift) |
                 (channel(p, from->Gmask, from->Gshift, 0) << to->Gshift) |
                 (channel(p, from->Bmask, from->Bshift, 0) << to->Bshift) | (to->Amask != 0 ? a << to->Ashift : 0);
      }
    }
    SDL_UnlockSurface(pixels);
  }
  SDL_Surface* same = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch, format);
  SDL_FreeFormat(to);
  if (same == nullptr) {
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  // The new header lends the old one's pixels: the old one goes with it.
  same->userdata = pixels;
  return same;
}

void FreeDecoded(SDL_Surface* pixels) {
  if (pixels == nullptr) return;
  auto* owner = static_cast<SDL_Surface*>(pixels->userdata);
  SDL_FreeSurface(pixels);
  if (owner != nullptr) SDL_FreeSurface(owner);
}
}  // namespace

SdlDrawContext::HeldImage* SdlDrawContext::Held(const std::string& image) {
  auto it = images_.find(image);
  if (it == images_.end()) {
    HeldImage held;
    held.path = image;
    Vector2 size;
    if (RenderAssets::ImageSize(image, size)) {
      held.width = static_cast<int>(size.x);
      held.height = static_cast<int>(size.y);
    } else {
      held.missing = true;  // the asset folder said so, once; it draws as a magenta box
    }
    it = images_.emplace(image, std::move(held)).first;
  }
  return it->second.missing ? nullptr : &it->second;
}

SDL_Texture* SdlDrawContext::Texture(const std::string& image) {
  HeldImage* held = Held(image);
  return held != nullptr ? Own(*held) : nullptr;
}

bool SdlDrawContext::Opaque(const std::string& image, const Vector2 (&corners)[4]) {
  HeldImage* held = Held(image);
  if (held == nullptr) return false;
  if (!held->decoded) {
    // Asked of an image about to be drawn: one never decoded is decoded now, to know, at the
    // size it is about to be drawn at.
    const SDL_FPoint p0 = ToPixel(corners[0]), p1 = ToPixel(corners[1]), p3 = ToPixel(corners[3]);
    const int w = static_cast<int>(std::lround(std::fabs(p1.x - p0.x)));
    const int h = static_cast<int>(std::lround(std::fabs(p0.y - p3.y)));
    bool baked = false;
    if (ShownCopy(*held, w, h, kNoTint, baked) == nullptr) return false;
  }
  return held->opaque;
}

SDL_Texture* SdlDrawContext::Own(HeldImage& image) {
  if (image.own == nullptr && !image.missing) image.own = Decode(image, image.width, image.height);
  image.lastUsed = frame_;
  return image.own;
}

SDL_Texture* SdlDrawContext::NewTexture(Uint32 format, int access, int width, int height) {
  // SDL copies the rows of an opaque image whose rows are a multiple of 8 bytes long with its own
  // MMX loop, at half speed or worse when the first pixel copied is not on a 16-byte boundary (a
  // backdrop scrolled by the camera, three frames in four). A row of an odd number of pixels
  // makes SDL copy with the C library's memcpy instead, fast at any start.
  const bool pad = targetFormat_ != SDL_PIXELFORMAT_UNKNOWN && format == targetFormat_ && width % 2 == 0;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, access, width + (pad ? 1 : 0), height);
  if (texture != nullptr && pad) padded_.emplace(texture, SDL_Rect{0, 0, width, height});
  return texture;
}

SDL_Rect SdlDrawContext::Extent(SDL_Texture* texture) const {
  if (auto it = padded_.find(texture); it != padded_.end()) return it->second;
  SDL_Rect r{0, 0, 0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &r.w, &r.h);
  return r;
}

SDL_FPoint SdlDrawContext::UvScale(SDL_Texture* texture) const {
  auto it = padded_.find(texture);
  if (it == padded_.end()) return {1, 1};
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return {static_cast<float>(it->second.w) / static_cast<float>(w), static_cast<float>(it->second.h) / static_cast<float>(h)};
}

void SdlDrawContext::Destroy(SDL_Texture* texture) {
  if (texture == nullptr) return;
  padded_.erase(texture);
  SDL_DestroyTexture(texture);
}

Uint32 SdlDrawContext::CopyFormat(const HeldImage& image, bool opaqueTint) const {
  // An opaque image shown as it is keeps the target's format, so that its copy needs no
  // conversion either.
  return image.opaque && opaqueTint && targetFormat_ != SDL_PIXELFORMAT_UNKNOWN
             ? targetFormat_
             : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

SDL_Texture* SdlDrawContext::Decode(HeldImage& image, int width, int height) {
  if (Large(width, height)) DropUndrawnImages(image);
  SDL_Surface* pixels = RenderAssets::TakeDecoded(image.path);
  if (pixels == nullptr) pixels = IMG_Load(RenderAssets::PathOf(image.path).c_str());
  if (pixels == nullptr) {
    image.missing = true;
    Log::Warning("image '", image.path, "' is missing (", IMG_GetError(), "); drawn as a magenta box");
    return nullptr;
  }
  image.opaque = engine::Opaque(*pixels);
  image.decoded = true;
  const bool own = width == pixels->w && height == pixels->h;
  // At its own size an image keeps the format it was decoded in (an opaque one takes the
  // target's); a copy at another size takes the copies' format.
  Uint32 format = CopyFormat(image, true);
  if (own && !image.opaque && pixels->format->BytesPerPixel == 4 && pixels->format->Amask != 0) {
    format = pixels->format->format;
  }
  // An opaque image is in the target's format before it is scaled, as a copy of it would be
  // made from its own size; a see-through one is scaled from the format it was decoded in.
  if (own || image.opaque || pixels->format->BytesPerPixel != 4) pixels = InFormat(pixels, format);
  SDL_Texture* texture = pixels != nullptr ? NewTexture(format, SDL_TEXTUREACCESS_STREAMING, width, height) : nullptr;
  void* into = nullptr;
  int pitch = 0;
  if (texture != nullptr && SDL_LockTexture(texture, nullptr, &into, &pitch) == 0) {
    if (own) {
      for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<Uint8*>(into) + y * pitch, static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch,
                    static_cast<std::size_t>(width) * 4);
      }
    } else if (SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormatFrom(into, width, height, 32, pitch, format)) {
      // Scaled as the renderer scales a copy: the nearest pixel, no blending.
      SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(pixels, nullptr, shown, nullptr);
      SDL_FreeSurface(shown);
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  FreeDecoded(pixels);
  return texture;
}

bool SdlDrawContext::TintSteady(const CopyKey& key) {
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

SDL_Texture* SdlDrawContext::Copy(HeldImage& image, int width, int height, SDL_Color tint) {
  const bool tinted = Packed(tint) != Packed(kNoTint);
  const CopyKey key{&image, width, height, Packed(tint)};
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  if (tinted && !TintSteady(key)) return nullptr;
  int kept = 0;
  for (auto it = copies_.lower_bound(CopyKey{&image, 0, 0, 0}); it != copies_.end() && it->first.image == &image; ++it)
    ++kept;
  if (kept >= kCopiesPerImage) return nullptr;
  SDL_Texture* copy = nullptr;
  if (!tinted) {
    // Shown at this size and not at its own: decoded straight to it, held once. A second size
    // is made from the image at its own size, decoded once for the sizes that follow.
    copy = image.own == nullptr && kept == 0 ? Decode(image, width, height)
                                             : Scale(Own(image), width, height, CopyFormat(image, true));
  } else {
    // The tint goes on the image at this size (a tint and the nearest pixel's pick can be taken
    // in either order), so the image at its own size need not be held for it.
    SDL_Texture* from = width == image.width && height == image.height ? Own(image) : Copy(image, width, height, kNoTint);
    if (from == nullptr) return nullptr;
    copy = Tint(from, tint, CopyFormat(image, tint.a == 255));
  }
  if (copy == nullptr) return nullptr;
  copies_.emplace(key, CopyEntry{copy, frame_});
  return copy;
}

namespace {
// A held texture's pixels as a surface, while it is locked (the software renderer's streaming
// textures are surfaces of their own, read and written in place).
struct Locked {
  SDL_Texture* texture;
  SDL_Surface* surface = nullptr;
  Locked(SDL_Texture* t, int width, int height) : texture(t) {
    Uint32 format = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) == 0 && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
      if (surface == nullptr) SDL_UnlockTexture(t);
    }
  }
  ~Locked() {
    if (surface == nullptr) return;
    SDL_FreeSurface(surface);
    SDL_UnlockTexture(texture);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};
}  // namespace

SDL_Texture* SdlDrawContext::Scale(SDL_Texture* from, int width, int height, Uint32 format) {
  if (from == nullptr) return nullptr;
  const SDL_Rect extent = Extent(from);
  SDL_Texture* copy = NewTexture(format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (copy == nullptr) return nullptr;
  {
    const Locked source(from, extent.w, extent.h), into(copy, width, height);
    if (source.surface != nullptr && into.surface != nullptr) {
      // The nearest pixel, no blending: what the renderer does when it draws an image scaled.
      SDL_SetSurfaceBlendMode(source.surface, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(source.surface, nullptr, into.surface, nullptr);
    }
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

SDL_Texture* SdlDrawContext::Tint(SDL_Texture* from, SDL_Color tint, Uint32 format) {
  const SDL_Rect extent = Extent(from);
  SDL_Texture* copy = NewTexture(format, SDL_TEXTUREACCESS_STREAMING, extent.w, extent.h);
  if (copy == nullptr) return nullptr;
  {
    const Locked source(from, extent.w, extent.h), into(copy, extent.w, extent.h);
    if (source.surface != nullptr && into.surface != nullptr) {
      // Each channel times the tint's, over 255, cut toward zero: as SDL tints a copy.
      const SDL_PixelFormat& f = *source.surface->format;
      const SDL_PixelFormat& t = *into.surface->format;
      for (int y = 0; y < extent.h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.surface->pixels) +
                                                         y * source.surface->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into.surface->pixels) + y * into.surface->pitch);
        for (int x = 0; x < extent.w; ++x) {
          Uint8 r = 0, g = 0, b = 0, a = 0;
          SDL_GetRGBA(in[x], &f, &r, &g, &b, &a);
          out[x] = SDL_MapRGBA(&t, static_cast<Uint8>(r * tint.r / 255), static_cast<Uint8>(g * tint.g / 255),
                               static_cast<Uint8>(b * tint.b / 255), static_cast<Uint8>(a * tint.a / 255));
        }
      }
    }
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

void SdlDrawContext::DropIdleImages() {
  DropIdle(copies_, kCopyIdleFrames, [this](SDL_Texture* texture) { Destroy(texture); });
  for (auto& [path, image] : images_) {
    if (image.own != nullptr && frame_ - image.lastUsed > kOwnIdleFrames) {
      Destroy(image.own);
      image.own = nullptr;
    }
  }
}

void SdlDrawContext::DropUndrawnImages(const HeldImage& coming) {
  holding_ = false;  // a screen is coming: what the last one held ahead goes with it
  std::size_t dropped = 0;
  // The texts of the screen going away too (the numbers' glyphs are kept for the context's life).
  DropIdle(texts_, 0, [&dropped](SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
    ++dropped;
  });
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.lastUsed != frame_ && it->first.image != &coming) {
      Destroy(it->second.texture);
      it = copies_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  for (auto& [path, image] : images_) {
    if (image.own != nullptr && image.lastUsed != frame_ && &image != &coming) {
      Destroy(image.own);
      image.own = nullptr;
      ++dropped;
    }
  }
  // What went lay in the heap too (texts, small images): its pages go back to the system before
  // the coming screen's backdrop takes its own.
#ifdef __GLIBC__
  if (dropped > 0) malloc_trim(0);
#endif
}

SdlDrawContext::Holding SdlDrawContext::ImagesHeld() const {
  Holding held;
  const auto add = [&held](SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    ++held.textures;
    held.bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  };
  for (const auto& [path, image] : images_) add(image.own);
  for (const auto& [key, copy] : copies_) add(copy.texture);
  return held;
}

bool SdlDrawContext::HoldsOwnSize(const std::string& image) const {
  auto it = images_.find(image);
  return it != images_.end() && it->second.own != nullptr;
}

SDL_Texture* SdlDrawContext::ShownCopy(HeldImage& image, int width, int height, SDL_Color tint, bool& baked) {
  baked = false;
  if (width <= 0 || height <= 0 || width * height > kMaxCopyPixels) return Own(image);
  if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
    if (SDL_Texture* copy = Copy(image, width, height, tint)) {
      baked = true;
      return copy;
    }
  }
  if (width == image.width && height == image.height) return Own(image);
  SDL_Texture* copy = Copy(image, width, height, kNoTint);
  return copy != nullptr ? copy : Own(image);
}

SDL_Rect SdlDrawContext::OnPixels(SDL_FRect whole) {
  const int w = static_cast<int>(std::lround(whole.w)), h = static_cast<int>(std::lround(whole.h));
  return SDL_Rect{static_cast<int>(std::round(whole.x + (whole.w - static_cast<float>(w)) * 0.5f)),
                  static_cast<int>(std::round(whole.y + (whole.h - static_cast<float>(h)) * 0.5f)), w, h};
}

bool SdlDrawContext::Upright(const Vector2 (&quad)[4], SDL_FRect& onScreen) const {
  const SDL_FPoint p0 = ToPixel(quad[0]), p1 = ToPixel(quad[1]), p3 = ToPixel(quad[3]);
  const float w = p1.x - p0.x, h = p0.y - p3.y;
  onScreen = SDL_FRect{p0.x, p3.y, w, h};
  return std::fabs(p1.y - p0.y) < 1e-3f && std::fabs(p3.x - p0.x) < 1e-3f && w > 1e-3f && h > 1e-3f;
}

void SdlDrawContext::DrawImage(const std::string& image, const Vector2 (&corners)[4], Color tint) {
  HeldImage* held = Held(image);
  if (held == nullptr) {
    FillPolygon(corners, kMissingImage);
    return;
  }
  if (DrawRectangularImage(*held, corners, tint)) return;
  SDL_Texture* texture = Own(*held);
  if (texture == nullptr) return;
  // SDL's texture coordinates run from the image's top-left.
  static constexpr float u[4] = {0, 1, 1, 0};
  static constexpr float v[4] = {1, 1, 0, 0};
  static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
  const SDL_FPoint scale = UvScale(texture);
  for (int i : order) PushVertex(corners[i], tint, u[i] * scale.x, v[i] * scale.y);
  Emit(texture);
}

void SdlDrawContext::DrawTriangles(const std::string& image, std::span<const Vector2> points,
                                   std::span<const Vector2> uvs, Color tint) {
  SDL_Texture* texture = nullptr;
  Color color = tint;
  if (!image.empty()) {
    HeldImage* held = Held(image);
    texture = held != nullptr ? Own(*held) : nullptr;
    if (texture == nullptr) color = kMissingImage;
  }
  PushTriangles(points, uvs, color, texture != nullptr ? UvScale(texture) : SDL_FPoint{1, 1});
  Emit(texture);
}

void SdlDrawContext::PushTriangles(std::span<const Vector2> points, std::span<const Vector2> uvs, Color color,
                                   SDL_FPoint scale) {
  const std::size_t n = points.size() - points.size() % 3;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
    PushVertex(points[i], color, uv.x * scale.x, (1.0f - uv.y) * scale.y);
  }
}

void SdlDrawContext::DrawImageTriangles(const std::string& image, const Vector2 (&whole)[4],
                                        std::span<const Vector2> points, std::span<const Vector2> uvs, Color tint) {
  HeldImage* held = image.empty() ? nullptr : Held(image);
  const SDL_FPoint p0 = ToPixel(whole[0]), p1 = ToPixel(whole[1]), p3 = ToPixel(whole[3]);
  const bool upright = std::fabs(p1.y - p0.y) < 1e-3f && std::fabs(p3.x - p0.x) < 1e-3f;
  if (held == nullptr || !upright) {
    DrawTriangles(image, points, uvs, tint);
    return;
  }
  // From the copy at the shown size, its tint baked in where it is steady: the triangles are
  // then neither scaled nor tinted as they are drawn (SDL sets a tinted texture's triangles up
  // anew each time, which allocates).
  bool baked = false;
  SDL_Texture* shown = ShownCopy(*held, static_cast<int>(std::lround(p1.x - p0.x)),
                                 static_cast<int>(std::lround(p0.y - p3.y)), ToSdl(tint), baked);
  if (shown == nullptr) return;
  PushTriangles(points, uvs, baked ? Color::White() : tint, UvScale(shown));
  Emit(shown);
}

bool SdlDrawContext::DrawRectangularImage(HeldImage& image, const Vector2 (&corners)[4], Color tint) {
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
  if (clippedAway_) return true;
  // Upright and unmirrored, the plain copy: the software renderer's turned copy goes through a
  // rotated surface even for no turn at all.
  if (flip == SDL_FLIP_NONE && std::fabs(ey) < 1e-3f && ex > 0) {
    CopyUpright(image, dst, {0, 0}, {1, 1}, c);
    return true;
  }
  SDL_Texture* texture = Own(image);
  if (texture == nullptr) return true;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_Rect extent = Extent(texture);
  SDL_RenderCopyExF(renderer_, texture, &extent, &dst, angle / kDeg2Rad, nullptr, flip);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void SdlDrawContext::CopyUpright(HeldImage& image, SDL_FRect whole, Vector2 uvMin, Vector2 uvMax, SDL_Color c) {
  const int pw = static_cast<int>(std::lround(whole.w)), ph = static_cast<int>(std::lround(whole.h));
  bool baked = false;
  SDL_Texture* shown = ShownCopy(image, pw, ph, c, baked);
  if (shown == nullptr) return;
  const SDL_Rect extent = Extent(shown);
  const int sw = extent.w, sh = extent.h;  // the size of what is shown
  if (shown != image.own) {
    // A copy at the shown size lands on whole pixels.
    const SDL_Rect at = OnPixels(whole);
    whole = SDL_FRect{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                      static_cast<float>(at.h)};
  }
  // A baked copy carries its tint; anything else is tinted as it is drawn.
  const SDL_Color mod = baked ? kNoTint : c;
  SDL_SetTextureColorMod(shown, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(shown, mod.a);
  // An opaque image at full strength covers what is beneath: a plain copy, no blending.
  const bool cover = c.a == 255 && image.opaque;
  if (cover) SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
  if (uvMin.x <= 0 && uvMin.y <= 0 && uvMax.x >= 1 && uvMax.y >= 1) {
    SDL_RenderCopyF(renderer_, shown, &extent, &whole);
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
  HeldImage* held = Held(image);
  if (held == nullptr) {
    FillPolygon(corners, kMissingImage);
    return;
  }
  SDL_FRect part{};
  const float du = uvMax.x - uvMin.x, dv = uvMax.y - uvMin.y;
  if (!Upright(corners, part) || du <= 1e-6f || dv <= 1e-6f) {
    DrawContext::DrawImageRegion(image, corners, uvMin, uvMax, tint);
    return;
  }
  if (clippedAway_) return;
  // The whole image's place, from the part's.
  const float wholeW = part.w / du, wholeH = part.h / dv;
  const SDL_FRect whole{part.x - uvMin.x * wholeW, part.y - (1 - uvMax.y) * wholeH, wholeW, wholeH};
  CopyUpright(*held, whole, uvMin, uvMax, ToSdl(tint));
}

void SdlDrawContext::DrawImageConvex(const std::string& image, const Vector2 (&whole)[4],
                                     std::span<const Vector2> points, Color tint) {
  if (points.size() < 3) return;
  if (image.empty()) {
    if (!FillConvex(points, tint)) FillPolygon(points, tint);
    return;
  }
  HeldImage* held = Held(image);
  if (held == nullptr) {
    FillPolygon(points, kMissingImage);
    return;
  }
  SDL_FRect wholeOnScreen{};
  pixels_.clear();
  for (Vector2 p : points) pixels_.push_back(ToPixel(p));
  if (!Upright(whole, wholeOnScreen) || !PixelRows::Convex(pixels_)) {
    DrawContext::DrawImageConvex(image, whole, points, tint);
    return;
  }
  if (clippedAway_) return;
  const SDL_Color c = ToSdl(tint);
  const SDL_Rect at = OnPixels(wholeOnScreen);
  bool baked = false;
  SDL_Texture* shown = ShownCopy(*held, at.w, at.h, c, baked);
  if (shown == nullptr) return;
  const SDL_Rect extent = Extent(shown);
  if (extent.w != at.w || extent.h != at.h) {
    // No copy at this size: the image is scaled as it is drawn, which rows would not match.
    DrawContext::DrawImageConvex(image, whole, points, tint);
    return;
  }
  // The copy lands where a whole draw of it would (on whole pixels): the polygon moves with it.
  const float dx = static_cast<float>(at.x) - wholeOnScreen.x, dy = static_cast<float>(at.y) - wholeOnScreen.y;
  for (SDL_FPoint& p : pixels_) p = SDL_FPoint{p.x + dx, p.y + dy};
  const SDL_Color mod = baked ? kNoTint : c;
  SDL_SetTextureColorMod(shown, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(shown, mod.a);
  const bool cover = c.a == 255 && held->opaque;
  if (cover) SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
  // The pixels whose centres lie inside, row by row, each run of equal rows one copy of that
  // part of the image: the software renderer copies a part at the cost of its pixels, where a
  // textured triangle costs ten times as much.
  int targetWidth = view_.width, targetHeight = view_.height;
  SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
  SDL_Rect run{0, 0, 0, 0};
  const auto flush = [&] {
    if (run.h <= 0) return;
    const SDL_Rect part{run.x - at.x, run.y - at.y, run.w, run.h};
    SDL_RenderCopy(renderer_, shown, &part, &run);
    run.h = 0;
  };
  PixelRows::Polygon(pixels_, targetWidth, targetHeight, [&](int y, int x0, int x1) {
    if (y < at.y || y >= at.y + at.h) return;
    x0 = std::max(x0, at.x);
    x1 = std::min(x1, at.x + at.w);
    if (x1 <= x0) return;
    if (run.h > 0 && run.x == x0 && run.w == x1 - x0 && run.y + run.h == y) {
      ++run.h;
      return;
    }
    flush();
    run = SDL_Rect{x0, y, x1 - x0, 1};
  });
  flush();
  if (cover) SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(shown, 255, 255, 255);
  SDL_SetTextureAlphaMod(shown, 255);
}

}  // namespace engine
