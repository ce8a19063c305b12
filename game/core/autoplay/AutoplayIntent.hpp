// What the autoplay bot wants of the user's hero in one frame: which way to walk and which match
// button to press. The key and touch hands turn it into the input a player would give.
#pragma once

namespace game {

struct AutoplayIntent final {
  static constexpr int kNoButton = -1;

  int x = 0;  // -1 walk left, 1 walk right, 0 stand
  int y = 0;  // -1 walk down (to the lower lanes), 1 walk up
  // The match button to press, numbered as the hero's controls number them: 0 attack, 1 to 4
  // the skills, 5 the dash.
  int button = kNoButton;

  [[nodiscard]] bool Walks() const { return x != 0 || y != 0; }
};

}  // namespace game
