// What the game asks of the machine it runs on: the browser, the clipboard, and whether this
// is the desktop build or the phone build's behaviour.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Platform final {
 public:
  // Starts a program from its argument list (argv[0] is the program); true when it started.
  using Opener = std::function<bool(const std::vector<std::string>& argv)>;

  Platform() = delete;

  // Opens an http or https address in the browser: on the desktop "xdg-open URL", started
  // directly, never through a shell. Anything else (another scheme, a space, a control
  // character) is refused with a log line. False when refused or nothing could be started.
  static bool OpenURL(const std::string& url);
  // Replaces how programs are started (tests record the argument list); an empty opener
  // restores the real one.
  static void SetOpener(Opener opener);

  // Puts `text` on the clipboard when a window is up and leaves the notice "Copied to
  // clipboard" for the screen to show; without a window it only logs. True when copied.
  static bool ShareText(const std::string& text);
  // The notice waiting to be shown, once; empty when there is none.
  [[nodiscard]] static std::string TakeNotice();

  // True for the desktop build, whose keyboard shortcuts are allowed; false once phone mode
  // (--phone) is on.
  [[nodiscard]] static bool IsEditor();
  static void SetPhoneMode(bool phone);
};

}  // namespace engine
