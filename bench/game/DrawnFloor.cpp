#include "bench/game/DrawnFloor.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace bench {

namespace {
// The HUD layer is blended in tiles of this many pixels a side that hold any of its pixels, a
// row of such tiles one copy: few copies, and the see-through pixels they take along cost SDL
// little (it passes over a clear pixel).
constexpr int kTile = 16;
}  // namespace

DrawnFloor::DrawnFloor(engine::RenderSystem& render) : renderer_(render.sdlRenderer()) {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  const Uint32 format =
      window != nullptr ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  backdrop_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
  hud_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!ok()) return;
  SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(hud_, SDL_BLENDMODE_BLEND);

  // The screen canvases, as the frame draws them, onto a clear layer.
  std::vector<engine::Canvas*> canvases;
  for (engine::Canvas* c : engine::Canvas::All()) {
    if (c->screenSpace() && c->drawable() && c->isRootCanvas()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  engine::SdlDrawContext& context = render.context();
  engine::DrawView view;
  view.width = width;
  view.height = height;
  view.centre = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
  view.pixelsPerUnit = 1;
  SDL_SetRenderTarget(renderer_, hud_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  context.SetView(view);
  for (engine::Canvas* c : canvases) c->Draw(context);
  context.ClearClip();
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  // Drawn once more into the window (the next frame draws over it): SDL set up each copy of the
  // layer's drawing for the layer, and a match frame that set it up again for the window would
  // ask the heap, which is the floor's doing, not the match's.
  for (engine::Canvas* c : canvases) c->Draw(context);
  context.ClearClip();

  for (int ty = 0; ty < height; ty += kTile) {
    const int th = std::min(kTile, height - ty);
    int runStart = -1;
    for (int tx = 0; tx <= width; tx += kTile) {
      bool held = false;
      for (int y = ty; y < ty + th && !held && tx < width; ++y) {
        for (int x = tx; x < std::min(tx + kTile, width) && !held; ++x) {
          held = (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] >> 24) != 0;
        }
      }
      if (held && runStart < 0) runStart = tx;
      if (!held && runStart >= 0) {
        runs_.push_back(SDL_Rect{runStart, ty, std::min(tx, width) - runStart, th});
        runStart = -1;
      }
    }
  }
}

DrawnFloor::~DrawnFloor() {
  if (backdrop_ != nullptr) SDL_DestroyTexture(backdrop_);
  if (hud_ != nullptr) SDL_DestroyTexture(hud_);
}

long DrawnFloor::blendedPixels() const {
  long n = 0;
  for (const SDL_Rect& r : runs_) n += static_cast<long>(r.w) * r.h;
  return n;
}

void DrawnFloor::Frame() {
  SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
  for (const SDL_Rect& r : runs_) SDL_RenderCopy(renderer_, hud_, &r, &r);
  SDL_RenderPresent(renderer_);
}

}  // namespace bench
