// The autoplay's designer values, from assets/settings.json (or the --settings file):
// "autoplayTimeLimitSeconds", "autoplayStallSeconds", "autoplayMeleeReach" and "autoplayAge" for
// the matches and the age question, "autoplayMenusLevels", "autoplayMenusItems" and
// "autoplayMenusOnlineWaitSeconds" for the walk through the menus.
#pragma once

#include <string>

namespace game {

struct AutoplaySettings final {
  // Game seconds a match may last before the run gives up on it.
  float timeLimitSeconds = 0;
  // Game seconds without a change of any hero's HP after which the match counts as stuck.
  float stallSeconds = 0;
  // How close, across, a close-combat hero walks before it swings; a ranged hero uses its range.
  float meleeReach = 0;
  // The age typed into the age question of a fresh save.
  int age = 0;
  // The most levels a menus walk buys the selected hero (0 or more).
  int menusLevels = 0;
  // The items a menus walk buys: one from a card's price, the rest together from the next item's
  // picture (0 or more).
  int menusItems = 0;
  // The longest a menus walk stays on the online reward for its countdowns to end (0 or more;
  // they run on the engine's real-time clock, frame by frame).
  float menusOnlineWaitSeconds = 0;

  // The values from the loaded settings; false, naming the key, when one is missing or out of
  // its range.
  [[nodiscard]] static bool Read(AutoplaySettings& out, std::string& error);
};

}  // namespace game
