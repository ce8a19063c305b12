// The autoplay's designer values, from assets/settings.json (or the --settings file):
// "autoplayTimeLimitSeconds", "autoplayStallSeconds", "autoplayMeleeReach" and "autoplayAge".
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

  // The values from the loaded settings; false, naming the key, when one is missing or not
  // above zero.
  [[nodiscard]] static bool Read(AutoplaySettings& out, std::string& error);
};

}  // namespace game
