// Engine log: plain text lines on stderr, filtered by a level set from the command line.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log final {
 public:
  static void SetLevel(LogLevel level);
  [[nodiscard]] static LogLevel Level();
  // Parses "debug", "info", "warning", "error" or "off"; false for anything else.
  [[nodiscard]] static bool ParseLevel(std::string_view text, LogLevel& out);

  static void Write(LogLevel level, std::string_view message);

  // Tests capture what was logged; the capture holds every line written while it is on.
  static void StartCapture();
  [[nodiscard]] static std::string StopCapture();
  [[nodiscard]] static const std::string& Captured();

  template <class... Args>
  static void Debug(const Args&... args) { Emit(LogLevel::Debug, args...); }
  template <class... Args>
  static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
  template <class... Args>
  static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
  template <class... Args>
  static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

 private:
  template <class... Args>
  static void Emit(LogLevel level, const Args&... args) {
    if (level < Level() && !capturing_) return;
    std::ostringstream out;
    (out << ... << args);
    Write(level, out.str());
  }
  static bool capturing_;
};

}  // namespace engine
