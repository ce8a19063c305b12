/*
 * Percent-encodes single address components and checks the base address they are appended to, one
 * pass over the bytes for the first and a trim, then two tests, for the second.
 */
#include "game/core/ads/UrlEscape.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/WebUrl.hpp"

namespace game {

namespace {

bool Unreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
         byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string EscapeUrlComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would index outside kHex;
    // unsigned, it gives 'C' and '3'.
    const auto byte = static_cast<unsigned char>(ch);
    if (Unreserved(byte)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0F]);
    }
  }
  return out;
}

std::optional<std::string> WebBase(std::string_view address, std::string_view what) {
  std::string base(address);
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string problem = engine::WebUrl::Problem(base);
  // Looked at only when Problem found nothing, so the first reason is the one logged.
  if (problem.empty() && base.find_first_of("?#") != std::string::npos) {
    problem = "it carries a query or a fragment";
  }
  if (!problem.empty()) {
    engine::Log::Warning("The ", what, " setting is not a usable address: ", problem);
    return std::nullopt;
  }
  return base;
}

}  // namespace game
