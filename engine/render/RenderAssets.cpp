// Asset folder and image sizes for the drawing side.
#include "engine/render/RenderAssets.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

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

// The worker decoding ahead and what it has decoded, by path (null: could not be).
struct Ahead {
  std::mutex mutex;
  std::vector<std::string> queued;
  std::map<std::string, SDL_Surface*, std::less<>> decoded;
  std::thread worker;
  ~Ahead() { Drop(); }
  void Drop() {
    if (worker.joinable()) worker.join();
    for (auto& [path, surface] : decoded) {
      if (surface != nullptr) SDL_FreeSurface(surface);
    }
    decoded.clear();
    queued.clear();
  }
};
Ahead& A() {
  static Ahead a;
  return a;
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
// The headers are read on a worker while the rest of the start goes on; whoever asks for a size
// first waits for it.
struct Learning {
  std::thread worker;
  ~Learning() { Wait(); }
  void Wait() {
    if (worker.joinable()) worker.join();
  }
};
Learning& L() {
  static Learning l;
  return l;
}

std::size_t LearnFolder(const std::filesystem::path& root, const std::string& folder,
                        std::map<std::string, std::optional<Vector2>, std::less<>>& sizes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::size_t learned = 0;
  for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    // A file whose header does not read is left to ImageSize, which reports it when asked.
    const std::optional<Vector2> size = PngSize(it->path());
    if (!size) continue;
    sizes.insert_or_assign(it->path().lexically_relative(root).generic_string(), size);
    ++learned;
  }
  return learned;
}
}  // namespace

void RenderAssets::SetDirectory(const std::string& directory) {
  L().Wait();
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
  L().Wait();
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

void RenderAssets::DecodeAhead(const std::vector<std::string>& images) {
  Ahead& a = A();
  if (a.worker.joinable() || images.empty()) return;
  std::vector<std::string> paths;
  for (const std::string& image : images) paths.push_back(PathOf(image));
  a.queued = images;
  // The PNG reader is set up here, once, before a second thread can decode beside this one.
  IMG_Init(IMG_INIT_PNG);
  a.worker = std::thread([&a, images, paths] {
    for (std::size_t i = 0; i < images.size(); ++i) {
      SDL_Surface* surface = IMG_Load(paths[i].c_str());
      const std::lock_guard lock(a.mutex);
      a.decoded.emplace(images[i], surface);
    }
  });
}

SDL_Surface* RenderAssets::TakeDecoded(const std::string& relative) {
  Ahead& a = A();
  if (std::find(a.queued.begin(), a.queued.end(), relative) == a.queued.end()) return nullptr;
  // Asked for ahead: wait until the worker has it (it decodes in the order given).
  for (;;) {
    {
      const std::lock_guard lock(a.mutex);
      if (auto it = a.decoded.find(relative); it != a.decoded.end()) {
        SDL_Surface* surface = it->second;
        a.decoded.erase(it);
        a.queued.erase(std::find(a.queued.begin(), a.queued.end(), relative));
        return surface;
      }
    }
    std::this_thread::yield();
  }
}

void RenderAssets::DropDecoded() { A().Drop(); }

std::size_t RenderAssets::LearnImageSizes(const std::string& folder) {
  L().Wait();
  return LearnFolder(Directory(), folder, S().sizes);
}

void RenderAssets::LearnImageSizesAhead(const std::string& folder) {
  L().Wait();
  L().worker = std::thread([root = std::filesystem::path(Directory()), folder] { LearnFolder(root, folder, S().sizes); });
}

}  // namespace engine
