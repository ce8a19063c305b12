// What the fuzz targets share: the game's assets folder, a scratch folder of this process, and a
// quiet log (every rejected input would otherwise print its reason).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"

namespace fuzzsupport {

inline std::string AssetsDirectory() {
  if (const char* env = std::getenv("GAME_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
  return GAME_FUZZ_ASSETS_DIR;
}

// A folder of this process, made on first use and removed at exit: in memory (/dev/shm) where
// there is one, since the save's target writes a database a run, else under the system's
// temporary folder.
class Scratch final {
 public:
  Scratch() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    path_ = base / ("game-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchDirectory() {
  static const Scratch scratch;
  return scratch.Path();
}

inline void Quiet() {
  if (std::getenv("GAME_FUZZ_LOG") == nullptr) engine::Log::SetLevel(engine::LogLevel::Off);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzsupport
