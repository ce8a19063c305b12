// An interface image: a sprite from assets/ or a plain colour over the control's rectangle,
// optionally only partly filled (a health bar, a cooldown sweep).
#pragma once

#include <string>

#include "engine/ui/Graphic.hpp"

namespace engine {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
 public:
  std::string sprite;  // empty: the colour alone
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, for a Filled image
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
  // the top. Radial360: the sweep starts at 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Sizes the control to the sprite's pixels (one canvas unit per pixel).
  void SetNativeSize();
  void DrawUI(DrawContext& context) override;
  [[nodiscard]] bool CoversScreen(DrawContext& context, Vector2 min, Vector2 max) const override;

 private:
  void DrawRadial(DrawContext& context, const std::string& image, Color c, float amount);
};

}  // namespace engine
