// The listing behind `game prefs`: opens the store to read only, prints every entry, closes it.
#include "game/core/save/PrefsCommand.hpp"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/store/PlayerPrefs.hpp"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::PrefKind;

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string FloatText(float value) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace

int RunPrefsCommand(const std::string& dataDir) { return RunPrefsCommand(dataDir, std::cout, std::cerr); }

int RunPrefsCommand(const std::string& dataDir, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = std::filesystem::path(dataDir) / PlayerPrefs::kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    err << "game prefs: no saved progress in " << dataDir << "\n";
    return 0;
  }
  // A listing never changes the save: a damaged one is reported and left as it is.
  if (std::string problem; !PlayerPrefs::OpenReadOnly(dataDir, problem)) {
    err << "game prefs: the saved progress in " << dataDir << " cannot be read: " << problem << "\n";
    return 1;
  }
  const std::vector<std::string> keys = PlayerPrefs::Keys();
  if (keys.empty()) {
    // A first run killed before it wrote anything: the next start plays a first run.
    err << "game prefs: the saved progress in " << dataDir << " holds nothing yet\n";
  }
  for (const std::string& key : keys) {
    std::string value;
    switch (PlayerPrefs::KindOf(key)) {
      case PrefKind::Int: value = std::to_string(PlayerPrefs::GetInt(key)); break;
      case PrefKind::Float: value = FloatText(PlayerPrefs::GetFloat(key)); break;
      case PrefKind::String: value = Escaped(PlayerPrefs::GetString(key)); break;
      case PrefKind::None: continue;
    }
    out << Escaped(key) << '\t' << value << '\n';
  }
  PlayerPrefs::Close();
  return 0;
}

}  // namespace game
