// Clip lengths measured from files: WAV of several layouts, Ogg Vorbis and Opus from their
// pages, and files that are no sound at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundFile.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace enginetest {
namespace {

using engine::SoundFile;

// Builds a page holding one packet whose length sits in a single byte, so the payload must stay
// below 255 bytes: 255 would mean the packet goes on, and a larger size would be cut by the cast.
// The header takes 28 bytes, with the granule at offset 6.
std::vector<unsigned char> OggPage(std::uint8_t type, std::uint64_t granule,
                                   const std::vector<unsigned char>& payload) {
  std::vector<unsigned char> page{'O', 'g', 'g', 'S', 0, type};
  PutLe(page, granule, 8);
  PutLe(page, 0x1234, 4);  // stream serial
  PutLe(page, 0, 4);       // page number
  PutLe(page, 0, 4);       // checksum: not checked when measuring
  page.push_back(1);
  page.push_back(static_cast<unsigned char>(payload.size()));
  page.insert(page.end(), payload.begin(), payload.end());
  return page;
}

std::vector<unsigned char> VorbisHead(std::uint32_t rate) {
  std::vector<unsigned char> p{1, 'v', 'o', 'r', 'b', 'i', 's'};
  PutLe(p, 0, 4);  // version
  p.push_back(2);  // channels
  PutLe(p, rate, 4);
  PutLe(p, 0, 12);  // bitrates
  p.push_back(0xb8);
  p.push_back(1);
  return p;
}

// Opus granules count 48 kHz samples and include preSkip, so a test adds it to the last granule to
// get a round length.
std::vector<unsigned char> OpusHead(std::uint16_t preSkip) {
  std::vector<unsigned char> p{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1};
  PutLe(p, preSkip, 2);
  PutLe(p, 44100, 4);  // input rate, which Opus granules ignore
  PutLe(p, 0, 3);
  return p;
}

void Append(std::vector<unsigned char>& to, const std::vector<unsigned char>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(SoundFile, MeasuresWavFromItsFormat) {
  TempDir dir("sound-file-wav");
  struct Case {
    int rate, channels, frames;
    double seconds;
  };
  // Seconds are frames / rate whatever the channel count: 66150 / 44100 = 1.5 in stereo. The case
  // of no frames must give a length of 0, not an empty result.
  for (const Case c : {Case{22050, 1, 11025, 0.5}, Case{44100, 2, 66150, 1.5}, Case{8000, 1, 0, 0.0}}) {
    const auto file = dir.path / ("t" + std::to_string(c.rate) + "-" + std::to_string(c.channels) + ".wav");
    WriteWav(file, c.rate, c.channels, c.frames);
    const auto seconds = SoundFile::MeasureSeconds(file);
    ASSERT_TRUE(seconds.has_value()) << file;
    EXPECT_NEAR(*seconds, c.seconds, 1e-9) << file;
  }
}

TEST(SoundFile, MeasuresOggFromTheLastGranule) {
  TempDir dir("sound-file-ogg");
  // Middle pages with no granule (-1) must not be taken for the end.
  std::vector<unsigned char> vorbis = OggPage(2, 0, VorbisHead(22050));
  Append(vorbis, OggPage(0, 22050, std::vector<unsigned char>(40, 7)));
  // The last real granule: 55125 samples / 22050 = 2.5 s.
  Append(vorbis, OggPage(0, 44100 + 11025, std::vector<unsigned char>(40, 7)));
  // All bits set is -1, a page on which no packet ends. It closes the file, so the length has to
  // come from the page before it.
  Append(vorbis, OggPage(0, ~std::uint64_t{0}, std::vector<unsigned char>(40, 7)));
  WriteBytes(dir.path / "music.ogg", vorbis);
  const auto vorbisSeconds = SoundFile::MeasureSeconds(dir.path / "music.ogg");
  ASSERT_TRUE(vorbisSeconds.has_value());
  EXPECT_NEAR(*vorbisSeconds, 2.5, 1e-9);

  std::vector<unsigned char> opus = OggPage(2, 0, OpusHead(312));
  // (48312 - 312) / 48000 = 1 s; dividing by the header's 44100 or keeping the pre-skip would miss
  // the tolerance.
  Append(opus, OggPage(4, 48000 + 312, std::vector<unsigned char>(20, 3)));
  WriteBytes(dir.path / "voice.ogg", opus);
  const auto opusSeconds = SoundFile::MeasureSeconds(dir.path / "voice.ogg");
  ASSERT_TRUE(opusSeconds.has_value());
  EXPECT_NEAR(*opusSeconds, 1.0, 1e-9);
}

TEST(SoundFile, RefusesWhatIsNoSound) {
  TempDir dir("sound-file-bad");
  WriteBytes(dir.path / "text.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'l', 'a', 'n', 'e', 's'});
  // The right magic, but the file ends inside the size field that follows it.
  WriteBytes(dir.path / "short.wav", {'R', 'I', 'F', 'F', 0, 0});
  // An Ogg stream cut off inside its first page.
  std::vector<unsigned char> cut = OggPage(2, 0, VorbisHead(22050));
  // 20 bytes keep the magic and the granule but stop within the page number, ahead of the packet
  // that holds the rate.
  cut.resize(20);
  WriteBytes(dir.path / "cut.ogg", cut);
  // absent.wav is never written: a file that can't be opened must also give an empty result.
  for (const char* name : {"text.wav", "short.wav", "cut.ogg", "absent.wav"}) {
    EXPECT_FALSE(SoundFile::MeasureSeconds(dir.path / name).has_value()) << name;
  }
}

}  // namespace
}  // namespace enginetest
