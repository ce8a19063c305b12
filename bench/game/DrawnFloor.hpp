// The least a drawn match frame can cost on SDL's software renderer, drawn in the same window as
// the match: a screen of the backdrop copied once (opaque, in the window's format, from a copy
// the size of the view), each pixel the HUD shows blended once, and the present. Nothing else of
// a frame (the figures, the game's own step) is in it.
#pragma once

#include <vector>

#include <SDL.h>

namespace engine {
class RenderSystem;
}

namespace bench {

class DrawnFloor final {
 public:
  // Takes the HUD as the match shows it now: its canvases drawn alone into a see-through layer,
  // of which the parts that hold any pixel are blended each floor frame.
  explicit DrawnFloor(engine::RenderSystem& render);
  ~DrawnFloor();
  DrawnFloor(const DrawnFloor&) = delete;
  DrawnFloor& operator=(const DrawnFloor&) = delete;

  [[nodiscard]] bool ok() const { return backdrop_ != nullptr && hud_ != nullptr; }
  // The pixels of the HUD layer that are blended each frame (whole tiles that hold any).
  [[nodiscard]] long blendedPixels() const;
  void Frame();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* backdrop_ = nullptr;
  SDL_Texture* hud_ = nullptr;
  std::vector<SDL_Rect> runs_;
};

}  // namespace bench
