// Only plain web addresses leave the game: a settings file or a download must not be able to
// open local files, run script or smuggle a second argument or line into what receives it.
#include "engine/platform/WebUrl.hpp"

#include <cctype>

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string WebUrl::Problem(std::string_view url) {
  for (const char ch : url) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte <= 0x20 || byte == 0x7f) return "it contains a space or a control character";
  }
  std::size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return "only http and https addresses are allowed";
  }
  if (hostStart == url.size() || url[hostStart] == '/') return "it names no host";
  return {};
}

}  // namespace engine
