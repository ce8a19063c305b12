// The blade master on his shipped templates in a match: the user's Oskav, computer ones to strike
// or to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include <string>
#include <vector>

#include "game/core/save/GameManager.hpp"
#include "game/heroes/oskav/OskavAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class OskavFixture : public HeroFixture<game::OskavAnim, 11> {
 protected:
  static constexpr int kOskav = kHero;

  // The user's Oskav at x facing left, unlocked.
  void User(float x = 0) { ReadyUser(oskav, x); }

  // Runs until he is back in idle (or walking, either form) on the main track.
  int UntilFree(game::OskavAnim* h, int limit = 600) {
    return StepUntil([&] { return Free(h); }, limit);
  }
  static bool Free(const game::PlayerAnim* h) {
    const std::string c = Clip(h);
    return c == "idle" || c == "move" || c == "idle_ULT" || c == "move_ULT";
  }

  // The item the user's hero uses from the HUD.
  void Equip(game::ControlGame::Item item) {
    std::vector<game::ItemBuff>& items = gm->Items();
    items[static_cast<std::size_t>(item)].number = 1;
    gm->SetItems(items);
    gm->SetItemID(static_cast<int>(item));
  }

  game::OskavAnim* oskav = nullptr;
};

}  // namespace gametest
