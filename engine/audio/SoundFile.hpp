// Measuring how long a sound file plays, straight from the file, so that clip lengths are the
// same with an audio device, without one, and headless.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class SoundFile final {
 public:
  SoundFile() = delete;

  // Seconds of sound in a WAV (any encoding SDL decodes) or an Ogg Vorbis/Opus file, told
  // apart by their first bytes rather than the file name. Empty when the file cannot be read
  // or is of neither kind.
  [[nodiscard]] static std::optional<double> MeasureSeconds(const std::filesystem::path& file);
};

}  // namespace engine
