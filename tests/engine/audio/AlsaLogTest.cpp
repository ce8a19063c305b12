// alsa-lib's own error lines go to the log, not to stderr: a start without a sound card prints
// the game's one warning and no "ALSA lib" lines.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#if defined(ENGINE_HAS_ALSA)
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"

namespace enginetest {
namespace {

using engine::Audio;
using engine::Log;

// What the process writes to stderr while `body` runs.
template <class Body>
std::string StderrOf(Body body) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "alsa-log-test-stderr";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(out, STDERR_FILENO);
  close(out);
  body();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(file);
  return text.str();
}

#if defined(ENGINE_HAS_ALSA)
TEST(AlsaLogTest, AlsasErrorsGoToTheLogOnceTheSoundIsOpened) {
  Log::StartCapture();
  const std::string written = StderrOf([] {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    Audio::Init(false);  // on a machine without a sound card, alsa-lib's complaints come here
    // An error alsa-lib reports on any machine: a device that does not exist.
    snd_pcm_t* pcm = nullptr;
    EXPECT_LT(snd_pcm_open(&pcm, "lane_brawl_no_such_device", SND_PCM_STREAM_PLAYBACK, 0), 0);
    Audio::Shutdown();
    unsetenv("SDL_AUDIODRIVER");
  });
  const std::string logged = Log::StopCapture();
  EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
  EXPECT_NE(logged.find("ALSA"), std::string::npos) << logged;
  EXPECT_NE(logged.find("lane_brawl_no_such_device"), std::string::npos) << logged;
}
#endif

}  // namespace
}  // namespace enginetest
