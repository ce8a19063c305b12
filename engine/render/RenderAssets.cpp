// Asset folder and image sizes for the drawing side.
#include "engine/render/RenderAssets.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The width and height a PNG file's header gives (its first chunk, IHDR, holds them big-endian).
std::optional<Vector2> PngSize(const std::filesystem::path& file) {
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  const auto word = [&head](std::size_t at) {
    return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
           (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]);
  };
  const uint32_t width = word(16), height = word(20);
  if (width == 0 || height == 0) return std::nullopt;
  return Vector2{static_cast<float>(width), static_cast<float>(height)};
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

std::size_t RenderAssets::LearnImageSizes(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path root = Directory();
  std::error_code ec;
  std::size_t learned = 0;
  for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    // A file whose header does not read is left to ImageSize, which reports it when asked.
    const std::optional<Vector2> size = PngSize(it->path());
    if (!size) continue;
    S().sizes.insert_or_assign(it->path().lexically_relative(root).generic_string(), size);
    ++learned;
  }
  return learned;
}

}  // namespace engine
