// The drawing surface's size in pixels and the full-screen switch, as game code sees them.
#pragma once

namespace engine {

class Screen final {
 public:
  // Pixels of the window's drawable area, or of the offscreen target when headless.
  [[nodiscard]] static int width() { return width_; }
  [[nodiscard]] static int height() { return height_; }
  [[nodiscard]] static bool fullScreen() { return fullScreen_; }
  // Takes effect on the window at once; headless it is only remembered.
  static void SetFullScreen(bool value);

 private:
  friend class RenderSystem;
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool fullScreen_ = false;
};

}  // namespace engine
