/*
 * Runs the menus walk between two readings of the wallet and writes its record as one JSON line. A
 * failed walk still quits the engine, but puts its reason on `err` and leaves `out` untouched.
 */
#include "game/core/autoplay/AutoplayMenus.hpp"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "game/core/autoplay/AutoplayWallet.hpp"
#include "game/core/autoplay/MenusWalk.hpp"
#include "game/core/save/GameManager.hpp"

namespace game {

int RunMenusWalk(engine::Engine& engine, const AutoplaySettings& settings, const AutoplayRequest& request,
                 std::ostream& out, std::ostream& err) {
  // Taken before the walk is run, so that its claims and purchases fall between the two wallets.
  const AutoplayWallet before = AutoplayWallet::Now();
  const long firstFrame = engine::Time::frameCount;
  MenusWalk walk(engine, settings);
  if (std::string error; !walk.Run(error)) {
    err << "game: autoplay menus: " << error << "\n";
    engine.Quit();
    return 1;
  }
  // The difference from the first frame leaves out those run earlier to reach the menus. It is
  // taken before the quit.
  const long frames = engine::Time::frameCount - firstFrame;
  engine.Quit();
  const AutoplayWallet after = AutoplayWallet::Now();
  const MenusWalkRecord& r = walk.record();

  // The ordered kind keeps the keys in the order they are set here, so moving a line moves its
  // member in the output.
  nlohmann::ordered_json line;
  line["mode"] = AutoplayModeName(request.mode);
  line["seed"] = request.seed;
  line["today"] = engine::Clock::Today().ToString();
  // Read after the walk, so it names the hero selected at its end, or 0 without a game manager.
  line["hero"] = GameManager::ins != nullptr ? GameManager::ins->HeroID() : 0;
  line["claims"] = {{"calendar", r.calendar}, {"firstWeek", r.firstWeek}, {"online", r.online},
                    {"pack", r.pack},         {"quest", r.quest},         {"achievement", r.achievement}};
  line["claimed"] = {{"coins", r.claimedCoins}, {"gems", r.claimedGems}, {"items", r.claimedItems}};
  line["levels"] = r.levels;
  line["items"] = r.items;
  line["heroes"] = r.heroes;
  line["equipped"] = r.equipped;
  line["spent"] = {{"coins", r.spentCoins}, {"gems", r.spentGems}};
  line["coinsBefore"] = before.coins;
  line["coinsAfter"] = after.coins;
  line["gemsBefore"] = before.gems;
  line["gemsAfter"] = after.gems;
  line["refused"] = r.refused;
  line["frames"] = frames;
  out << line.dump() << std::endl;
  return 0;
}

}  // namespace game
