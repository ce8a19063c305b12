// Sound files made by the tests themselves: a scratch folder and a WAV writer.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.hpp"

namespace enginetest {

using testsupport::TempDir;

// Makes missing parent folders first, so a test can name a file in a subfolder of its scratch
// folder; a file already there is replaced.
inline void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the low bytes first: 22050 (0x5622) in 4 bytes gives 22 56 00 00. Past the eighth byte
// it writes zeros, since shifting a 64-bit value by 64 or more is undefined; the 12-byte run in
// VorbisHead needs this.
inline void PutLe(std::vector<unsigned char>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(i < 8 ? static_cast<unsigned char>((value >> (8 * i)) & 0xff) : 0);
}

// A 16-bit PCM WAV of `frames` frames of a quiet square wave.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  std::vector<unsigned char> b{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: the file is 44 + dataBytes long.
  PutLe(b, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
  PutLe(b, 16, 4);
  PutLe(b, 1, 2);
  PutLe(b, static_cast<std::uint64_t>(channels), 2);
  PutLe(b, static_cast<std::uint64_t>(rate), 4);
  PutLe(b, static_cast<std::uint64_t>(rate * channels * 2), 4);
  PutLe(b, static_cast<std::uint64_t>(channels * 2), 2);
  PutLe(b, 16, 2);
  for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
  PutLe(b, dataBytes, 4);
  // Counts samples, not frames, so the sign flips every 50 samples, which is 25 frames in stereo.
  for (int i = 0; i < frames * channels; ++i)
    PutLe(b, (i / 50) % 2 == 0 ? 2000 : static_cast<std::uint16_t>(-2000), 2);
  WriteBytes(file, b);
}

}  // namespace enginetest
