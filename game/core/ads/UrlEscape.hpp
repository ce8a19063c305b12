// Building web addresses from outside text (settings, designer input): every piece that goes
// into a path segment or a query value is percent-encoded, so a '?', '&', '#', '/' or space in
// an id can never change which page or which parameter is asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// RFC 3986 percent-encoding of one address component: letters, digits and "-._~" stay, every
// other byte becomes %XX (upper-case hex). UTF-8 text is encoded byte by byte.
[[nodiscard]] std::string EscapeUrlComponent(std::string_view text);

// A settings address the game appends paths to ("https://host" or "https://host/prefix"):
// trailing slashes go so that "/path" can follow. Nullopt (logged with `what`) when it is not a
// plain http or https address or carries a query or fragment, which would swallow the path.
[[nodiscard]] std::optional<std::string> WebBase(std::string_view address, std::string_view what);

}  // namespace game
