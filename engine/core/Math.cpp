/*
 * Turns a hex colour into channels from 0 to 1, writing the result only once every digit has been
 * accepted.
 */
#include "engine/core/Math.hpp"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
  if (text == nullptr || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 1, so six digits give an opaque colour.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(text[1 + 2 * i]);
    int lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    // For example, "80" is 8 * 16 + 0 = 128, giving about 0.502.
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = Color{parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace engine
