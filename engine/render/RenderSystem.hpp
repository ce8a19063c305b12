// The window and the drawing of each frame.
//
// Add the systems in this order, so that events reach the input state of the same frame and the
// interface routes presses after that state is applied:
//   engine.AddSystem(std::make_unique<InputSystem>());
//   engine.AddSystem(std::make_unique<UISystem>());
//   engine.AddSystem(std::make_unique<RenderSystem>(options));
// The render system reads window events at the frame's start (before any system's input phase)
// and queues them into Input; InputSystem applies them in phase 1, UISystem routes them next.
//
// Windowed, every frame is drawn and presented. Headless there is no window: an offscreen
// software target of a fixed size is made and drawn only when a screenshot is due, or when a
// test asks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/input/SdlEventPump.hpp"
#include "engine/render/SdlDrawContext.hpp"

namespace engine {

class Renderer;

struct RenderOptions {
  // Unset: headless exactly when the engine is.
  std::optional<bool> headless;
  int width = 1280;   // the window's first size, or the offscreen target's size
  int height = 720;
  std::string title = "Game";
  bool fullScreen = false;
  bool vsync = true;
  // A PNG of the frame whose Time::frameCount equals screenshotFrame (--frames N --screenshot F).
  std::string screenshotPath;
  long screenshotFrame = 0;
};

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class RenderSystem final : public EngineSystem {
 public:
  RenderSystem();
  explicit RenderSystem(RenderOptions options);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The newest render system alive.
  [[nodiscard]] static RenderSystem* Current() { return current_; }

  void OnFrameStart() override;
  void OnDraw() override;

  [[nodiscard]] bool windowed() const { return window_ != nullptr; }
  // Whether frames are drawn: in a window, or headless once a frame was drawn offscreen.
  [[nodiscard]] bool drawing() const { return context_ != nullptr; }
  // This frame's drawing is written to path as a PNG when the frame draws.
  void RequestScreenshot(const std::string& path);
  [[nodiscard]] bool lastScreenshotWritten() const { return lastShotOk_; }

  // Draws the scene as it stands now into the target (what OnDraw does when it draws).
  void Render();
  // Draws a frame that is never shown, so that what the coming frames show first (a text's
  // glyphs, an image's copy at a new size or tint, SDL's set-up of a copy) is made now: as
  // Render, but a screen's opaque cover does not hide the world's interface canvases (a hit's
  // number) here; the world's pictures under it wait for a frame that shows them. The next shown
  // frame draws over all of it.
  void RenderAhead();
  // Renders now and hands back a copy of the pixels (RGBA).
  [[nodiscard]] SurfacePtr CaptureToSurface();
  // A pixel of the last rendered frame, x from the left and y from the TOP row, as in the PNG.
  [[nodiscard]] Rgba8 PixelAt(int x, int yFromTop) const;
  // Writes the last rendered frame; false (logged) on failure.
  bool SavePng(const std::string& path);

  void SetFullScreen(bool value);
  // The drawing context; headless, there is none until the first drawn frame.
  [[nodiscard]] SdlDrawContext& context() { return *context_; }
  [[nodiscard]] SDL_Renderer* sdlRenderer() const { return renderer_; }
  [[nodiscard]] uint64_t pass() const { return pass_; }

 private:
  void OpenWindow();
  void OpenOffscreen();
  void UseRenderer();
  void RefreshScreenSize();
  static void SortForDrawing(std::vector<Renderer*>& list);
  // Draws the sorted list from `from` on (`interfaceOnly`: only its interface canvases).
  void DrawList(std::vector<Renderer*>& list, std::size_t from, bool interfaceOnly = false);
  // `shown`: a screen's cover hides the world (what is never shown hides nothing of it).
  void Draw(bool shown);

  RenderOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless only
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawContext> context_;
  SdlEventPump pump_;
  std::vector<Renderer*> world_;
  std::vector<Renderer*> screen_;
  std::string pendingShot_;
  uint64_t pass_ = 0;
  bool sdlVideo_ = false;
  bool lastShotOk_ = false;
  bool offscreenTried_ = false;
  static RenderSystem* current_;
};

}  // namespace engine
