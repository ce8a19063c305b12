// Platform services: links reach xdg-open as one argument with no shell in between, unsafe
// links never leave the game, the clipboard share and its notice, and the phone switch.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace enginetest {
namespace {

using engine::Log;
using engine::Platform;

// Checks what the platform layer hands to the desktop: links, clipboard text and the notice that
// goes with it. Link tests either swap the opener for a recorder, which shows the exact argument
// list, or clear it and put a script on PATH to watch a real start. The opener, PATH, SDL's video
// subsystem and phone mode belong to the whole process, so whoever changes them puts them back.
class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::SetOpener([this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return openerWorks;
    });
  }
  // The recorder holds a pointer to this fixture, so it must be removed before the fixture is
  // destroyed.
  void TearDown() override { Platform::SetOpener({}); }

  std::vector<std::vector<std::string>> calls;
  bool openerWorks = true;
};

TEST_F(OpenUrlTest, WebAddressesGoToXdgOpenAsOneArgument) {
  // An upper-case scheme is accepted, and shell characters are no reason to refuse: the last
  // address must arrive byte for byte.
  for (const std::string url :
       {"https://play.example.com/app?id=com.example.lanebrawl", "http://example.com",
        "HTTPS://EXAMPLE.COM/Path", "https://example.com/?q=$(reboot);`id`&x='1'|more"}) {
    calls.clear();
    EXPECT_TRUE(Platform::OpenURL(url)) << url;
    ASSERT_EQ(calls.size(), 1u) << url;
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", url}));
  }
  openerWorks = false;
  EXPECT_FALSE(Platform::OpenURL("https://example.com")) << "a failed start is not reported as opened";
}

TEST_F(OpenUrlTest, OtherSchemesAndControlCharactersAreRefused) {
  // Refusals cover other schemes, addresses without a host, and spaces or control bytes. The
  // address with a null byte is given its length, 20 + 2 = 22, because a plain literal would end
  // at the null.
  const std::vector<std::string> refused{"file:///etc/passwd",
                                         "javascript:alert(1)",
                                         "ftp://example.com/file",
                                         "mailto:a@b.c",
                                         "https//example.com",
                                         "-https://example.com",
                                         "",
                                         "https://",
                                         "http:///etc/passwd",
                                         "https://example.com/a b",
                                         "https://example.com/\n--help",
                                         "https://example.com/\t",
                                         std::string("https://example.com/\0x", 22),
                                         "https://example.com/\x7f",
                                         "https://example.com/\x1b[2J"};
  for (const std::string& url : refused) {
    calls.clear();
    Log::StartCapture();
    EXPECT_FALSE(Platform::OpenURL(url)) << url;
    const std::string log = Log::StopCapture();
    EXPECT_TRUE(calls.empty()) << url;
    EXPECT_NE(log.find("refused"), std::string::npos) << url;
  }
}

// A stand-in xdg-open on PATH records what it was given, so the real start is checked too.
class RealOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    // getenv returns null for an unset variable, which a string cannot be built from. The value is
    // copied because setenv may invalidate the pointer.
    savedPath = path != nullptr ? path : "";
    // An empty opener selects the real start.
    Platform::SetOpener({});
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

  TempDir dir{"platform-opener"};
  std::string savedPath;
};

TEST_F(RealOpenerTest, StartsXdgOpenWithoutAShell) {
  const auto record = dir.path / "argv.txt";
  const auto script = dir.path / "xdg-open";
  {
    // The braces close the stream, so the script is complete on disk before it is started.
    std::ofstream out(script);
    // The script writes the argument count and first argument to a temporary name and then renames
    // it, so the record exists only once it is complete.
    out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '"
        << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  // A file made by ofstream is not executable, and without that permission the script could not be
  // started.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // The test's directory comes first, so its script is found before an installed xdg-open; the
  // other two supply mv.
  setenv("PATH", (dir.path.string() + ":/usr/bin:/bin").c_str(), 1);

  const std::string url = "https://example.com/?q=$(touch${IFS}oops);echo`id`";
  ASSERT_TRUE(Platform::OpenURL(url));
  // OpenURL may return before the script has finished, so this waits up to 500 x 10 ms = 5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(record);
  std::string count, first;
  std::getline(in, count);
  std::getline(in, first);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(first, url);
  // A shell expanding the address would have run touch and left this file in the working
  // directory.
  EXPECT_FALSE(std::filesystem::exists("oops"));
}

TEST_F(RealOpenerTest, MissingXdgOpenIsLogged) {
  setenv("PATH", dir.path.string().c_str(), 1);
  Log::StartCapture();
  EXPECT_FALSE(Platform::OpenURL("https://example.com"));
  const std::string log = Log::StopCapture();
  EXPECT_NE(log.find("xdg-open is not available"), std::string::npos) << log;
}

TEST(ShareText, ClipboardAndNoticeOnlyWithAWindow) {
  // The first half needs video to be off; a test that left it on would make the share succeed.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  Log::StartCapture();
  EXPECT_FALSE(Platform::ShareText("Join me in the lanes"));
  const std::string log = Log::StopCapture();
  EXPECT_NE(log.find("Join me in the lanes"), std::string::npos) << log;
  EXPECT_EQ(Platform::TakeNotice(), "") << "nothing was copied, so nothing may say so";

  // SDL reads this variable when video starts, so it is set first. The dummy driver needs no
  // display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(Platform::ShareText("Join me in the lanes"));
  char* copied = SDL_GetClipboardText();
  EXPECT_STREQ(copied, "Join me in the lanes");
  // SDL hands over a copy of the text, which the caller must free.
  SDL_free(copied);
  EXPECT_EQ(Platform::TakeNotice(), "Copied to clipboard");
  EXPECT_EQ(Platform::TakeNotice(), "") << "a notice is shown once";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(PhoneMode, DesktopIsTheEditorUntilPhoneModeIsOn) {
  EXPECT_TRUE(Platform::IsEditor());
  Platform::SetPhoneMode(true);
  EXPECT_FALSE(Platform::IsEditor());
  Platform::SetPhoneMode(false);
  EXPECT_TRUE(Platform::IsEditor());
}

}  // namespace
}  // namespace enginetest
