// The blade master on his shipped templates in a match: the user's Oskav, computer ones to strike
// or to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/heroes/oskav/OskavAnim.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class OskavFixture : public HeroMatchFixture {
 protected:
  static constexpr int kOskav = 11;
  static constexpr int kTestHero = 2;  // a test hero, melee
  static constexpr int kArcher = 1;    // a ranged hero

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::OskavAnim* UserOskav(float x = 0, int damage = 40) {
    return dynamic_cast<game::OskavAnim*>(SpawnUser(kOskav, x, damage));
  }

  game::OskavAnim* ComputerOskav(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::OskavAnim*>(SpawnComputer(kOskav, x, level, rolls));
  }

  // A computer test hero at x that stands still (its levels do nothing of their own).
  game::PlayerAnim* Dummy(float x, int hp = 100000) {
    game::PlayerAnim* target = SpawnComputer(kTestHero, x, 1, {}, hp);
    if (target != nullptr) Unlock(target);
    return target;
  }

  // A computer hero whose behaviour levels stop driving it.
  static void Still(game::PlayerAnim* h) {
    if (auto* selector = h->GetComponent<game::ControlAI>()) {
      for (game::EnemyAI* level : selector->AI) {
        level->StopAllRoutines();
        level->SetEnabled(false);
      }
    }
  }

  // True while the user's button of skill `skill` (1 to 4, 5 the dash) waits out its cooldown.
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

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
};

}  // namespace gametest
