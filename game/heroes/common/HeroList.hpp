// The one list through which the game finds its heroes: each hero's folder registers its
// template kinds (with the checks of its tuning against its skeleton) and adds its entry, the
// user's and the computer's template of its hero id. The scene fills the match controller's
// hero templates from it, so a new hero plugs in from its own folder.
#pragma once

#include <string>
#include <vector>

namespace game {

struct HeroEntry {
  int heroID = 0;               // 1-based, as in the hero table
  std::string playerTemplate;   // the user's side
  std::string enemyTemplate;    // the computer's side, with its behaviour levels
};

class HeroList final {
 public:
  HeroList() = delete;

  // Every built hero, in the order the heroes registered.
  [[nodiscard]] static const std::vector<HeroEntry>& All();
  // Adds a hero, or replaces the entry of its id.
  static void Add(HeroEntry entry);
  // Runs the registration of every hero the build lists (each hero folder adds its own to the
  // build); safe to run again.
  static void RegisterAll();
};

}  // namespace game
