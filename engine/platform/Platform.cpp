// Desktop versions of the platform services. The browser is started with posix_spawnp so the
// address reaches xdg-open as one argument and no shell ever parses it.
#include "engine/platform/Platform.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/platform/WebUrl.hpp"

extern char** environ;

namespace engine {

namespace {

struct PlatformState {
  Platform::Opener opener;
  std::string notice;
  bool phone = false;
  std::vector<pid_t> children;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

// Started programs are collected once they end, so opening many links leaves no zombies.
void ReapChildren() {
  auto& children = State().children;
  std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SpawnProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  ReapChildren();
  // posix_spawnp wants writable strings; copies keep the caller's untouched.
  std::vector<std::vector<char>> storage;
  std::vector<char*> args;
  storage.reserve(argv.size());
  for (const std::string& arg : argv) {
    storage.emplace_back(arg.begin(), arg.end());
    storage.back().push_back('\0');
    args.push_back(storage.back().data());
  }
  args.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error == ENOENT) {
    Log::Warning("Platform: ", argv[0], " is not available, so the link cannot be opened");
    return false;
  }
  if (error != 0) {
    Log::Warning("Platform: cannot start ", argv[0], ": ", std::strerror(error));
    return false;
  }
  State().children.push_back(pid);
  return true;
}

}  // namespace

bool Platform::OpenURL(const std::string& url) {
  if (std::string problem = WebUrl::Problem(url); !problem.empty()) {
    Log::Warning("Platform: refused to open a link: ", problem);
    return false;
  }
  const std::vector<std::string> argv{"xdg-open", url};
  const Opener& opener = State().opener;
  return opener ? opener(argv) : SpawnProgram(argv);
}

void Platform::SetOpener(Opener opener) {
  State().opener = std::move(opener);
}

bool Platform::ShareText(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    Log::Info("Platform: no window, so nothing was put on the clipboard; the text was: ", text);
    return false;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("Platform: cannot put the text on the clipboard: ", SDL_GetError());
    return false;
  }
  State().notice = "Copied to clipboard";
  return true;
}

std::string Platform::TakeNotice() {
  return std::exchange(State().notice, std::string());
}

bool Platform::IsEditor() {
  return !State().phone;
}

void Platform::SetPhoneMode(bool phone) {
  State().phone = phone;
}

}  // namespace engine
