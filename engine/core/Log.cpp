/*
 * Sends log lines to stderr through one shared level, and copies them into a string while a
 * capture is on. The copy is made before the level is checked, so a capture also holds lines that
 * stderr drops.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

namespace {
LogLevel currentLevel = LogLevel::Info;
std::string captured;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}
}  // namespace

bool Log::capturing_ = false;

void Log::SetLevel(LogLevel level) { currentLevel = level; }
LogLevel Log::Level() { return currentLevel; }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  // The match is exact and in lower case; out stays untouched when nothing fits.
  for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (text == LevelName(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

void Log::Write(LogLevel level, std::string_view message) {
  if (capturing_) {
    captured.append(message);
    captured.push_back('\n');
  }
  // Off needs its own test, since a message written at level Off would not be below it.
  if (level < currentLevel || currentLevel == LogLevel::Off) return;
  // The explicit length is needed because a string_view may lack a terminating zero.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::StartCapture() {
  captured.clear();
  capturing_ = true;
}

std::string Log::StopCapture() {
  capturing_ = false;
  return std::move(captured);
}

const std::string& Log::Captured() { return captured; }

}  // namespace engine
