// The SDL drawing context's text: rasters made once per string and look (colour, outline),
// numbers set from kept glyphs, and their placing in a box.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SdlColours.hpp"
#include "engine/render/SdlDrawContext.hpp"

namespace engine {

using sdlcolours::Packed;
using sdlcolours::ToSdl;

namespace {
// Caps the raster's size: at 72 pixels per unit a height of 8 units asks for 576 and gets 512. The
// letters are then drawn at that smaller size, not scaled back up.
constexpr int kMaxTextPixels = 512;
constexpr int kMaxOutlinePixels = 16;
}  // namespace

// Opened on first use. A failure is remembered in fontFailed_, so the file is not tried again and
// the warning is logged once per face; later calls just return null. The opening size of 24 is not
// noted in fontSizes_, so Rasterise still sets its own.
TTF_Font* SdlDrawContext::Font(bool bold) {
  int i = bold ? 1 : 0;
  if (fonts_[i] == nullptr && !fontFailed_[i]) {
    std::string path = RenderAssets::PathOf(bold ? RenderAssets::kBoldFont : RenderAssets::kRegularFont);
    fonts_[i] = TTF_OpenFont(path.c_str(), 24);
    if (fonts_[i] == nullptr) {
      fontFailed_[i] = true;
      Log::Warning("font ", path, " cannot be opened: ", TTF_GetError(), "; text is not drawn");
    }
  }
  return fonts_[i];
}

namespace {

// `src` laid over `dst` at (x, y), both ARGB8888 with straight alpha, `src` faded by alpha/255.
void LayOver(SDL_Surface& dst, SDL_Surface& src, int x, int y, Uint8 alpha) {
  for (int row = 0; row < src.h; ++row) {
    const int dy = y + row;
    // Rows and columns that fall outside `dst` are skipped, so any offset, negative ones included,
    // stays within its pixels.
    if (dy < 0 || dy >= dst.h) continue;
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + row * src.pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + dy * dst.pitch);
    for (int col = 0; col < src.w; ++col) {
      const int dx = x + col;
      if (dx < 0 || dx >= dst.w) continue;
      const Uint32 s = from[col];
      const float sa = static_cast<float>(s >> 24) * static_cast<float>(alpha) / (255.0f * 255.0f);
      // Also keeps `oa` above zero, which the division below relies on.
      if (sa <= 0) continue;
      const Uint32 d = to[dx];
      const float da = static_cast<float>(d >> 24) / 255.0f;
      // Straight alpha needs the mixed colour divided by the resulting alpha. Half-strength red
      // over an empty pixel gives oa = 0.5 and red 255 * 0.5 / 0.5 = 255: the colour stays full
      // and only the alpha is halved.
      const float oa = sa + da * (1 - sa);
      auto channel = [&](int shift) {
        const float sc = static_cast<float>((s >> shift) & 0xff), dc = static_cast<float>((d >> shift) & 0xff);
        return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) << shift;
      };
      to[dx] = (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

// The caller frees the result, which is ARGB8888 as LayOver needs, or null on failure. The low
// byte of `rgba` is ignored and the letters come out at full strength; an outline's own alpha is
// applied later, in LayOver.
SDL_Surface* Letters(TTF_Font* font, const char* text, Uint32 rgba, Uint32 wrapLength) {
  const SDL_Color colour{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8), 255};
  SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(font, text, colour, wrapLength);
  if (raw == nullptr || raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return converted;
}

}  // namespace

// Unpacks the flags DrawTextAligned packs: bit 0 bold, bits 1 and 2 alignment, wrap width from bit
// 3 up, kTextFaded on top. The two layouts must change together. On success the caller owns
// entry.texture and has to store it in a map that gets destroyed.
bool SdlDrawContext::Rasterise(const char* text, int size, int flags, const TextLook& look, TextEntry& entry) {
  const int face = (flags & 1) != 0 ? 1 : 0;
  TTF_Font* font = Font(face == 1);
  if (font == nullptr) return false;
  // The size is noted only when setting it worked, so a failed change is tried again next time.
  if (fontSizes_[face] != size && TTF_SetFontSize(font, size) == 0) fontSizes_[face] = size;
  int align = (flags >> 1) & 3;
  TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                           : (align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
  // The fade bit has to go before the shift, or it would read as a wrap width of 1 << 27 pixels.
  const auto wrapLength = static_cast<Uint32>((flags & ~kTextFaded) >> 3);  // pixels; 0: newlines only
  SDL_Surface* letters = Letters(font, text, look.fill, wrapLength);
  ++textRasterisations_;
  if (letters == nullptr) return false;
  SDL_Surface* surface = letters;
  const int margin = look.outlinePixels;
  if (margin > 0) {
    // The outline: the letters in its colour, moved out every way by its width, under them.
    SDL_Surface* shape = Letters(font, text, look.outline, wrapLength);
    // Room for the outline on every side: letters of 40 x 20 with a margin of 3 get a surface of
    // 46 x 26.
    surface = shape != nullptr ? SDL_CreateRGBSurfaceWithFormat(0, letters->w + 2 * margin, letters->h + 2 * margin,
                                                                32, SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
    if (surface != nullptr) {
      SDL_FillRect(surface, nullptr, 0);
      static constexpr float kAround[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
      const float reach = static_cast<float>(margin);
      const auto outlineAlpha = static_cast<Uint8>(look.outline & 0xff);
      for (const auto& step : kAround) {
        // Offsets run from 0 to twice the margin, so no copy is cut off. Diagonal steps use 0.7 to
        // reach about as far as the straight ones: a margin of 10 moves 7 across and 7 down.
        LayOver(*surface, *shape, margin + static_cast<int>(std::lround(step[0] * reach)),
                margin - static_cast<int>(std::lround(step[1] * reach)), outlineAlpha);
      }
      LayOver(*surface, *letters, margin, margin, 255);
    } else {
      // Without the shape or the larger surface, the text is still drawn, just with no outline.
      surface = letters;
    }
    if (shape != nullptr) SDL_FreeSurface(shape);
  }
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // The size is that of the letters alone, so an outline does not shift or shrink the text when it
  // is placed.
  entry.width = letters->w;
  entry.height = letters->h;
  entry.margin = surface != letters ? margin : 0;
  // `surface` may be `letters` itself, which must be freed only once.
  if (surface != letters) SDL_FreeSurface(surface);
  SDL_FreeSurface(letters);
  if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  entry.lastUsed = frame_;
  return entry.texture != nullptr;
}

const SdlDrawContext::TextEntry* SdlDrawContext::RenderedText(std::string_view text, int size, int flags,
                                                              const TextLook& look) {
  // The lookup goes through a view, so a hit builds no string. Refreshing lastUsed is what keeps
  // the entry from DropIdle; the returned pointer holds until the entry is erased.
  auto it = texts_.find(TextKeyView{text, size, flags, look});
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  std::string owned(text);
  TextEntry entry;
  // A failure is not kept, so the same text is rasterised again on the next call.
  if (!Rasterise(owned.c_str(), size, flags, look, entry)) return nullptr;
  return &texts_.emplace(TextKey{std::move(owned), size, flags, look}, entry).first->second;
}

const SdlDrawContext::TextEntry* SdlDrawContext::RenderedGlyph(char glyph, int size, int flags, const TextLook& look) {
  // One raster per glyph serves every alignment and wrap width.
  flags &= 1 | kTextFaded;
  const GlyphKey key{glyph, size, flags, look};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return &it->second;
  // A look first seen: every glyph a number may have, drawn plain and faded, so that the numbers
  // that follow (the next hit's, the same one fading) find theirs made.
  for (const int variant : {flags & ~kTextFaded, flags | kTextFaded}) {
    // Twelve glyphs in two variants: up to 24 rasters for a new look, all at one font size.
    for (const char c : kNumberGlyphs) {
      const GlyphKey each{c, size, variant, look};
      if (glyphs_.contains(each)) continue;
      const char text[2] = {c, '\0'};
      TextEntry entry;
      if (Rasterise(text, size, variant, look, entry)) glyphs_.emplace(each, entry);
    }
  }
  it = glyphs_.find(key);
  if (it != glyphs_.end()) return &it->second;
  // Reached when this glyph failed in the loop above: one more try for it alone.
  const char text[2] = {glyph, '\0'};
  TextEntry entry;
  if (!Rasterise(text, size, flags, look, entry)) return nullptr;
  return &glyphs_.emplace(key, entry).first->second;
}

bool SdlDrawContext::IsNumber(std::string_view text) {
  // The length limit guards the fixed glyph array in DrawTextAligned. "+125" passes; "1.5" and
  // "50%" go the way of ordinary text.
  if (text.empty() || text.size() > kMaxNumberGlyphs) return false;
  return text.find_first_not_of(kNumberGlyphs) == std::string_view::npos;
}

void SdlDrawContext::DrawText(const std::string& text, Vector2 position, float height, Color color) {
  DrawTextAligned(text, position, height, color, {0.5f, 0.5f}, false);
}

void SdlDrawContext::DrawTextAligned(const std::string& text, Vector2 anchor, float height, Color color,
                                     Vector2 pivot, bool bold, Vector2 fit, bool wrap, Color outline,
                                     float outlineWidth) {
  if (text.empty() || clippedAway_ || color.a <= 0) return;
  int size = std::min(kMaxTextPixels, static_cast<int>(std::lround(height * view_.pixelsPerUnit)));
  if (size < 1) return;
  int align = pivot.x < 0.25f ? 0 : (pivot.x > 0.75f ? 2 : 1);
  const float fitW = fit.x * view_.pixelsPerUnit, fitH = fit.y * view_.pixelsPerUnit;
  const int wrapLength = wrap && fitW >= 1 ? static_cast<int>(fitW) : 0;
  // The colour and the outline are in the raster; only a fade is applied as it is drawn.
  const SDL_Color tint = ToSdl(color);
  const int faded = tint.a != 255 ? kTextFaded : 0;
  // Bold, centred and wrapped at 200 pixels gives 1 | 2 | 1600 = 1603.
  const int flags = (bold ? 1 : 0) | (align << 1) | (wrapLength << 3) | faded;
  TextLook look;
  // Alpha is forced to 255 so that every step of a fade finds the same raster.
  look.fill = Packed(SDL_Color{tint.r, tint.g, tint.b, 255});
  const int outlinePixels = outline.a > 0 ? static_cast<int>(std::lround(outlineWidth * view_.pixelsPerUnit)) : 0;
  // An outline that rounds to no pixels leaves the look at its defaults, sharing the raster of
  // plain text.
  if (outlinePixels > 0) {
    look.outline = Packed(ToSdl(outline));
    look.outlinePixels = std::min(outlinePixels, kMaxOutlinePixels);
  }
  // Numbers (damage, counts) change all the time: they are set from glyphs rasterised once each
  // and kept, so a new number costs no raster, no texture and no allocation.
  const TextEntry* glyphs[kMaxNumberGlyphs] = {};
  const bool number = IsNumber(text);
  const TextEntry* entry = nullptr;
  float w = 0, h = 0;
  if (number) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      glyphs[i] = RenderedGlyph(text[i], size, flags, look);
      // One glyph lacking drops the whole number, since a digit left out would show a different
      // value.
      if (glyphs[i] == nullptr) return;
      w += static_cast<float>(glyphs[i]->width);
      h = std::max(h, static_cast<float>(glyphs[i]->height));
    }
  } else {
    entry = RenderedText(text, size, flags, look);
    if (entry == nullptr) return;
    w = static_cast<float>(entry->width);
    h = static_cast<float>(entry->height);
  }
  SDL_FPoint a = ToPixel(anchor);
  // Too big for its box: drawn smaller, whole, rather than past the box's edges.
  float shrink = 1;
  if (fitW > 0 && w > fitW) shrink = fitW / w;
  // Both limits are measured against the unshrunk size. Text of 200 x 40 in a box of 100 x 15
  // first gets 0.5, but 20 is still too high, so 15 / 40 = 0.375 replaces it, giving 75 x 15.
  if (fitH > 0 && h * shrink > fitH) shrink = fitH / h;
  w *= shrink;
  h *= shrink;
  // Pivot y counts from the bottom while pixels count downward, hence 1 - pivot.y: at 1 the text
  // hangs below the anchor, at 0 it stands on it.
  SDL_FRect dst{a.x - pivot.x * w, a.y - (1.0f - pivot.y) * h, w, h};
  // The letters' box, grown by the raster's outline margin.
  auto place = [shrink](const TextEntry& e, SDL_FRect box) {
    const float m = static_cast<float>(e.margin) * shrink;
    return SDL_FRect{box.x - m, box.y - m, box.w + 2 * m, box.h + 2 * m};
  };
  if (!number) {
    // Set on each draw because the texture is shared by texts at different fades.
    SDL_SetTextureAlphaMod(entry->texture, tint.a);
    const SDL_FRect at = place(*entry, dst);
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &at);
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const TextEntry& glyph = *glyphs[i];
    const SDL_FRect box{dst.x, dst.y + (dst.h - static_cast<float>(glyph.height) * shrink) * 0.5f,
                        static_cast<float>(glyph.width) * shrink, static_cast<float>(glyph.height) * shrink};
    SDL_SetTextureAlphaMod(glyph.texture, tint.a);
    const SDL_FRect at = place(glyph, box);
    SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &at);
    // dst.x serves as the pen and moves by the letters' width without the margin, so neighbouring
    // outlines overlap instead of spreading the digits apart.
    dst.x += box.w;
  }
}

}  // namespace engine
