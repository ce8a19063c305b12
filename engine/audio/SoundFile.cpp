// WAV files are decoded by SDL (it needs no audio device for that); Ogg files are measured from
// their pages: the stream's sample rate is in the first packet and the last page's granule
// position counts the samples, so nothing has to be decoded.
#include "engine/audio/SoundFile.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

namespace {

std::uint32_t ReadLe32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t ReadLe64(const unsigned char* p) {
  return static_cast<std::uint64_t>(ReadLe32(p)) | (static_cast<std::uint64_t>(ReadLe32(p + 4)) << 32);
}

std::optional<double> MeasureWav(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.string().c_str(), &format, &buffer, &bytes) == nullptr) return std::nullopt;
  SDL_FreeWAV(buffer);
  const double bytesPerSecond =
      static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
  if (bytesPerSecond <= 0) return std::nullopt;
  return bytes / bytesPerSecond;
}

constexpr std::size_t kPageHeader = 27;

// The page starting at `at`, if one does: its header and segment table must fit in the data.
bool IsPageAt(const std::vector<unsigned char>& data, std::size_t at) {
  if (at + kPageHeader > data.size()) return false;
  if (std::memcmp(data.data() + at, "OggS", 4) != 0 || data[at + 4] != 0) return false;
  return at + kPageHeader + data[at + 26] <= data.size();
}

std::optional<double> MeasureOgg(const std::vector<unsigned char>& data) {
  if (!IsPageAt(data, 0)) return std::nullopt;
  const std::size_t packet = kPageHeader + data[26];
  double rate = 0;
  std::uint64_t preSkip = 0;
  if (packet + 16 <= data.size() && data[packet] == 1 &&
      std::memcmp(data.data() + packet + 1, "vorbis", 6) == 0) {
    rate = ReadLe32(data.data() + packet + 12);
  } else if (packet + 19 <= data.size() && std::memcmp(data.data() + packet, "OpusHead", 8) == 0) {
    rate = 48000;  // Opus granules always count 48 kHz samples, whatever the input rate was.
    preSkip =
        static_cast<std::uint64_t>(data[packet + 10]) | (static_cast<std::uint64_t>(data[packet + 11]) << 8);
  }
  if (rate <= 0) return std::nullopt;

  // The last complete page that carries a granule position holds the total sample count.
  for (std::size_t at = data.size() >= kPageHeader ? data.size() - kPageHeader : 0;; --at) {
    if (IsPageAt(data, at)) {
      const std::uint64_t granule = ReadLe64(data.data() + at + 6);
      if (granule != ~std::uint64_t{0}) {
        return granule > preSkip ? static_cast<double>(granule - preSkip) / rate : 0.0;
      }
    }
    if (at == 0) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> SoundFile::MeasureSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<char, 4> magic{};
  if (!in.read(magic.data(), magic.size())) return std::nullopt;
  if (std::memcmp(magic.data(), "RIFF", 4) == 0) return MeasureWav(file);
  if (std::memcmp(magic.data(), "OggS", 4) != 0) return std::nullopt;
  in.seekg(0);
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return MeasureOgg(data);
}

}  // namespace engine
