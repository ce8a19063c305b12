// Asset folder and image sizes for the drawing side.
#include "engine/render/RenderAssets.hpp"

#include <cstdlib>
#include <map>
#include <optional>

#include <SDL_image.h>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
struct State {
  std::optional<std::string> directory;
  std::string resolved;
  std::map<std::string, std::optional<Vector2>, std::less<>> sizes;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void RenderAssets::SetDirectory(const std::string& directory) {
  S().directory = directory;
  S().sizes.clear();
}

const std::string& RenderAssets::Directory() {
  State& s = S();
  if (s.directory) return *s.directory;
  const char* env = std::getenv("GAME_ASSETS_DIR");
  s.resolved = env != nullptr && *env != '\0' ? env : "assets";
  return s.resolved;
}

std::string RenderAssets::PathOf(const std::string& relative) { return Directory() + "/" + relative; }

bool RenderAssets::ImageSize(const std::string& relative, Vector2& out) {
  auto& sizes = S().sizes;
  auto it = sizes.find(relative);
  if (it == sizes.end()) {
    std::optional<Vector2> size;
    if (SDL_Surface* surface = IMG_Load(PathOf(relative).c_str())) {
      size = Vector2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
    } else {
      Log::Warning("image '", relative, "' cannot be read: ", IMG_GetError());
    }
    it = sizes.emplace(relative, size).first;
  }
  if (!it->second) return false;
  out = *it->second;
  return true;
}

}  // namespace engine
