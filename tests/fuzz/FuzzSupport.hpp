// What the fuzz targets share: the game's assets folder, a scratch folder of this process, and a
// quiet log (every rejected input would otherwise print its reason).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "tests/support/TempDir.hpp"

namespace fuzzsupport {

inline std::string AssetsDirectory() {
  if (const char* env = std::getenv("GAME_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
  return GAME_FUZZ_ASSETS_DIR;
}

// A folder of this process, made on first use and removed at exit (tools/fuzz/run points the
// temporary folder at memory, since the save's target writes a database a run).
inline const std::filesystem::path& ScratchDirectory() {
  static const testsupport::TempDir scratch("game-fuzz");
  return scratch.Path();
}

// GAME_FUZZ_LOG=1 keeps the log, to see why an input failed.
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
