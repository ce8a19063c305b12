// Named events of the skeletal animations, as the animation assets spell them.
#pragma once

#include <string_view>

namespace game {

class EventName final {
 public:
  static constexpr std::string_view move_end = "move-end";
  static constexpr std::string_view call = "call";
  static constexpr std::string_view move = "move";
  static constexpr std::string_view attack = "attack";
  static constexpr std::string_view atk = "atk";

  EventName() = delete;
};

}  // namespace game
