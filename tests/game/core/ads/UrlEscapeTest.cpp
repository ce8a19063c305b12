// Percent-encoding of address components and the check of the settings' base addresses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/ads/UrlEscape.hpp"

namespace {

// Encoding works on bytes, not characters: the two bytes C3 A9 give two escapes, and a lone FF,
// which is not valid UTF-8, still becomes %FF. Hex digits are upper case.
TEST(UrlEscapeTest, EverythingButTheUnreservedCharactersIsEncoded) {
  struct Case {
    // A std::string keeps its length, so the case with a NUL inside reaches the encoder as three
    // bytes.
    std::string in;
    std::string out;
  } cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"&=?#/%+", "%26%3D%3F%23%2F%25%2B"},
      {"\"'<>", "%22%27%3C%3E"},
      {"\r\n\t", "%0D%0A%09"},
      {std::string("a\0b", 3), "a%00b"},
      {"\xC3\xA9", "%C3%A9"},
      {"\xFF", "%FF"},
      {"", ""},
  };
  // Labelled by the output, which is printable even where the input holds control bytes.
  for (const Case& c : cases) EXPECT_EQ(game::EscapeUrlComponent(c.in), c.out) << c.out;
}

TEST(UrlEscapeTest, BaseAddressLosesTrailingSlashesAndMustBeAPlainWebAddress) {
  struct Case {
    const char* in;
    // nullopt means refused: a query or fragment is not cut off to save the rest.
    std::optional<std::string> out;
  } cases[] = {
      {"https://play.example.com", "https://play.example.com"},
      {"https://play.example.com//", "https://play.example.com"},
      {"http://127.0.0.1:8080/mirror/", "http://127.0.0.1:8080/mirror"},
      {"https://play.example.com/?x=1", std::nullopt},
      {"https://play.example.com#top", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"https://", std::nullopt},
      {"https://a b", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(game::WebBase(c.in, "test"), c.out) << c.in;
}

}  // namespace
