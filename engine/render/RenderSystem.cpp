// Window, offscreen target, per-frame drawing and screenshots.
#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL_image.h>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/store/PlayerPrefs.hpp"

namespace engine {

RenderSystem* RenderSystem::current_ = nullptr;

namespace {
constexpr int kOwnMappingBytes = 128 * 1024;  // blocks from this size up are mapped on their own
}

void Screen::SetFullScreen(bool value) {
  if (RenderSystem* rs = RenderSystem::Current()) {
    rs->SetFullScreen(value);
  } else {
    fullScreen_ = value;
  }
}

RenderSystem::RenderSystem() : RenderSystem(RenderOptions{}) {}

RenderSystem::RenderSystem(RenderOptions options) : options_(std::move(options)) {
#ifdef __GLIBC__
  // Pixels (decoded images, their copies, text rasters) come and go in blocks of hundreds of
  // kilobytes to megabytes. The C library would move its threshold for mapping a block on its own
  // up to the largest block freed so far, and keep the next ones in its heap, which it never hands
  // back: a fixed threshold returns each freed block to the system at once.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  world_.reserve(512);
  screen_.reserve(16);
  bool headless = options_.headless.value_or(Engine::Current() == nullptr || Engine::Current()->headless());
  if (!headless) OpenWindow();
  // Without a window the offscreen target is made when a frame is first drawn (a screenshot, a
  // test), so a headless run that draws nothing keeps neither its pixels nor a renderer.
  if (window_ != nullptr) UseRenderer();
  RefreshScreenSize();
  Screen::fullScreen_ = options_.fullScreen && window_ != nullptr;
  current_ = this;
}

RenderSystem::~RenderSystem() {
  context_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (target_ != nullptr) SDL_FreeSurface(target_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (current_ == this) current_ = nullptr;
}

void RenderSystem::OpenWindow() {
  // Touches arrive as fingers only; the mouse copies SDL would add would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning("no window (", SDL_GetError(), "); drawing offscreen instead");
    return;
  }
  sdlVideo_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (window_ == nullptr) {
    Log::Warning("the window cannot open (", SDL_GetError(), "); drawing offscreen instead");
    return;
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED;
  if (options_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    Log::Warning("no renderer for the window (", SDL_GetError(), "); drawing offscreen instead");
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

void RenderSystem::UseRenderer() {
  if (renderer_ == nullptr) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  if (target_ != nullptr) {
    format = target_->format->format;
  } else if (window_ != nullptr) {
    format = SDL_GetWindowPixelFormat(window_);
  }
  context_ = std::make_unique<SdlDrawContext>(renderer_, format);
}

void RenderSystem::OpenOffscreen() {
  int w = std::max(1, options_.width), h = std::max(1, options_.height);
  target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (target_ == nullptr) {
    Log::Error("the offscreen target cannot be made: ", SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(target_);
  if (renderer_ == nullptr) Log::Error("the offscreen renderer cannot be made: ", SDL_GetError());
}

void RenderSystem::RefreshScreenSize() {
  int w = options_.width, h = options_.height;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  Screen::width_ = std::max(1, w);
  Screen::height_ = std::max(1, h);
}

void RenderSystem::SetFullScreen(bool value) {
  Screen::fullScreen_ = value;
  if (window_ == nullptr) return;
  SDL_SetWindowFullscreen(window_, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  RefreshScreenSize();
}

void RenderSystem::OnFrameStart() {
  if (window_ == nullptr) return;
  SdlEventPump::Surface surface;
  SDL_GetWindowSize(window_, &surface.windowWidth, &surface.windowHeight);
  SDL_GetRendererOutputSize(renderer_, &surface.pixelWidth, &surface.pixelHeight);
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) {
      if (Engine* engine = Engine::Current()) engine->RequestQuit();
      continue;
    }
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) SetFullScreen(!Screen::fullScreen_);
    // A phone may end a game it sends to the background: what is saved is in the log first.
    if (e.type == SDL_APP_WILLENTERBACKGROUND ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
      PlayerPrefs::Flush();
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      SDL_GetWindowSize(window_, &surface.windowWidth, &surface.windowHeight);
      SDL_GetRendererOutputSize(renderer_, &surface.pixelWidth, &surface.pixelHeight);
      RefreshScreenSize();
    }
    pump_.Feed(e, surface);
  }
}

void RenderSystem::RequestScreenshot(const std::string& path) { pendingShot_ = path; }

void RenderSystem::OnDraw() {
  if (!options_.screenshotPath.empty() && options_.screenshotFrame == Time::frameCount) {
    pendingShot_ = options_.screenshotPath;
  }
  if (window_ == nullptr && pendingShot_.empty()) return;
  Render();
  if (!pendingShot_.empty()) {
    lastShotOk_ = SavePng(pendingShot_);
    pendingShot_.clear();
  }
  if (window_ != nullptr) SDL_RenderPresent(renderer_);
}

void RenderSystem::SortForDrawing(std::vector<Renderer*>& list) {
  std::sort(list.begin(), list.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->sequence() < b->sequence();
  });
}

void RenderSystem::DrawList(std::vector<Renderer*>& list, std::size_t from, bool interfaceOnly) {
  for (std::size_t i = from; i < list.size(); ++i) {
    if (interfaceOnly && !list[i]->interface()) continue;
    context_->ClearClip();
    list[i]->Draw(*context_);
  }
  context_->ClearClip();
}

void RenderSystem::Render() { Draw(true); }

void RenderSystem::RenderAhead() { Draw(false); }

void RenderSystem::Draw(bool shown) {
  if (window_ == nullptr && !offscreenTried_) {
    offscreenTried_ = true;
    OpenOffscreen();
    UseRenderer();
  }
  if (renderer_ == nullptr || context_ == nullptr) return;
  RefreshScreenSize();
  ++pass_;
  context_->BeginFrame();

  // Canvases lay out and claim what they draw themselves before the world is collected.
  const auto& all = Renderer::All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i]->drawable()) all[i]->PrepareDraw(pass_);
  }
  world_.clear();
  screen_.clear();
  for (Renderer* r : all) {
    if (!r->drawable() || r->claimedIn(pass_)) continue;
    (r->screenSpace() ? screen_ : world_).push_back(r);
  }
  SortForDrawing(world_);
  SortForDrawing(screen_);

  const Camera* camera = Camera::main();
  DrawView view;
  view.width = Screen::width();
  view.height = Screen::height();
  if (camera != nullptr) {
    view.centre = camera->centre();
    view.pixelsPerUnit = camera->pixelsPerUnit();
  } else {
    view.pixelsPerUnit = static_cast<float>(view.height) / 10.0f;
  }
  DrawView screenView = view;
  screenView.centre = {static_cast<float>(view.width) * 0.5f, static_cast<float>(view.height) * 0.5f};
  screenView.pixelsPerUnit = 1;

  // What an opaque picture covers whole (a menu's backdrop, the battlefield) is not drawn, nor
  // the clear under it: the topmost cover, on the screen and then in the world, is where drawing
  // starts: the index of the topmost picture of a list that covers min..max whole, if one does.
  const auto topCover = [this](const std::vector<Renderer*>& list, Vector2 min,
                               Vector2 max) -> std::optional<std::size_t> {
    for (std::size_t i = list.size(); i-- > 0;) {
      if (list[i]->Covers(*context_, min, max)) return i;
    }
    return std::nullopt;
  };
  std::size_t worldFrom = 0, screenFrom = 0;
  context_->SetView(screenView);
  const std::optional<std::size_t> screenCover =
      topCover(screen_, {0, 0}, {static_cast<float>(view.width), static_cast<float>(view.height)});
  const bool screenCovered = screenCover.has_value();
  if (screenCovered) screenFrom = *screenCover;
  // Ahead, under a screen's cover, only the world's interface canvases are drawn (a hit's number,
  // a bar): the world's pictures wait for a frame that shows them, as decoding a backdrop now
  // would let go of what the screen shows.
  const bool worldInterfaceOnly = screenCovered && !shown;
  bool worldCovered = screenCovered;
  context_->SetView(view);
  if (screenCovered) {
    worldFrom = shown ? world_.size() : 0;
  } else {
    const Vector2 half{static_cast<float>(view.width) * 0.5f / view.pixelsPerUnit,
                       static_cast<float>(view.height) * 0.5f / view.pixelsPerUnit};
    const std::optional<std::size_t> worldCover = topCover(world_, view.centre - half, view.centre + half);
    worldCovered = worldCover.has_value();
    if (worldCovered) worldFrom = *worldCover;
  }
  if (!screenCovered && !worldCovered) {
    Color bg = camera != nullptr ? camera->backgroundColor : Color::Black();
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(Clamp01(bg.r) * 255.0f + 0.5f),
                           static_cast<Uint8>(Clamp01(bg.g) * 255.0f + 0.5f),
                           static_cast<Uint8>(Clamp01(bg.b) * 255.0f + 0.5f), 255);
    SDL_RenderClear(renderer_);
  }

  context_->SetView(view);
  DrawList(world_, worldFrom, worldInterfaceOnly);
  // Screen canvases draw in pixels, y up from the bottom-left corner.
  context_->SetView(screenView);
  DrawList(screen_, screenFrom);
}

SurfacePtr RenderSystem::CaptureToSurface() {
  Render();
  int w = Screen::width(), h = Screen::height();
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out || renderer_ == nullptr) return out;
  if (target_ != nullptr) {
    SDL_BlitSurface(target_, nullptr, out.get(), nullptr);
  } else {
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
  }
  return out;
}

Rgba8 RenderSystem::PixelAt(int x, int yFromTop) const {
  Rgba8 c;
  if (renderer_ == nullptr) return c;
  if (target_ != nullptr) {
    if (x < 0 || yFromTop < 0 || x >= target_->w || yFromTop >= target_->h) return c;
    const auto* row = static_cast<const uint8_t*>(target_->pixels) + static_cast<std::ptrdiff_t>(yFromTop) * target_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    SDL_GetRGBA(pixel, target_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  SDL_Rect r{x, yFromTop, 1, 1};
  uint8_t px[4] = {};
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) == 0) c = {px[0], px[1], px[2], px[3]};
  return c;
}

bool RenderSystem::SavePng(const std::string& path) {
  if (renderer_ == nullptr) return false;
  int rc;
  if (target_ != nullptr) {
    rc = IMG_SavePNG(target_, path.c_str());
  } else {
    int w = Screen::width(), h = Screen::height();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    rc = shot ? SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) : -1;
    if (rc == 0) rc = IMG_SavePNG(shot.get(), path.c_str());
  }
  if (rc != 0) {
    Log::Warning("the screenshot ", path, " cannot be written: ", IMG_GetError());
    return false;
  }
  Log::Info("screenshot written to ", path);
  return true;
}

}  // namespace engine
