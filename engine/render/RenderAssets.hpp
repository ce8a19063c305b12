// Where drawing finds its images and fonts, and the pixel size of an image without a renderer
// (an interface image's native size is asked for while a tree is being built).
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

class RenderAssets final {
 public:
  // Until set: $GAME_ASSETS_DIR, else "assets" in the working folder.
  static void SetDirectory(const std::string& directory);
  [[nodiscard]] static const std::string& Directory();
  [[nodiscard]] static std::string PathOf(const std::string& relative);

  // Pixel size of an image under assets/; false (logged once per path) when it cannot be read.
  // An image not learned before is read from the disk.
  [[nodiscard]] static bool ImageSize(const std::string& relative, Vector2& out);
  // Learns the size of every PNG image under the asset folder's `folder` (from its header, no
  // image decoded), so that an interface that takes an image's native size during play never
  // waits on the disk. Gives back how many it learned.
  static std::size_t LearnImageSizes(const std::string& folder);

  static constexpr const char* kRegularFont = "fonts/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";
};

}  // namespace engine
