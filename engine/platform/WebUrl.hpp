// The one check every outgoing web address passes, for web requests and for the browser alike.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class WebUrl final {
 public:
  WebUrl() = delete;

  // Empty when `url` is an http or https address with a host and no spaces or control
  // characters; otherwise why it is refused, for the log.
  [[nodiscard]] static std::string Problem(std::string_view url);
};

}  // namespace engine
