// Where drawing finds its images and fonts, and the pixel size of an image without a renderer
// (an interface image's native size is asked for while a tree is being built).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <SDL.h>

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
  // The same on a worker thread, while the caller goes on: the first ask for a size (or a new
  // folder) waits for it.
  static void LearnImageSizesAhead(const std::string& folder);

  // Decodes these images (under the asset folder) on a worker thread, so that the first frame of
  // a screen finds them decoded: the drawing takes each when it first needs it (waiting for it if
  // the worker has not got there yet). What is never taken is freed by DropDecoded.
  static void DecodeAhead(const std::vector<std::string>& images);
  // The image decoded ahead, handed over (the caller frees it); null when it was not asked for or
  // could not be decoded.
  [[nodiscard]] static SDL_Surface* TakeDecoded(const std::string& relative);
  // Waits for the worker and frees what it decoded that nobody took.
  static void DropDecoded();

  static constexpr const char* kRegularFont = "fonts/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";
};

}  // namespace engine
