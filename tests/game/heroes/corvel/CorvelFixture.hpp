// The dual-gun hero on his shipped templates in a match: the user's Corvel, computer ones to
// shoot at or to drive at a behaviour level, test heroes to stand in his way, and what his
// pooled shots are doing.
#pragma once

#include <vector>

#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/heroes/corvel/CorvelAnim.hpp"
#include "game/heroes/corvel/CorvelBullets.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class CorvelFixture : public HeroMatchFixture {
 protected:
  static constexpr int kCorvel = 3;
  static constexpr int kTarget = 12;  // a test hero
  static constexpr int kStanding = 2;  // a hero of full height, where shots fly

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTarget});
  }

  game::CorvelAnim* UserCorvel(float x = 0, int damage = 40) {
    return dynamic_cast<game::CorvelAnim*>(SpawnUser(kCorvel, x, damage));
  }

  game::CorvelAnim* ComputerCorvel(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::CorvelAnim*>(SpawnComputer(kCorvel, x, level, rolls));
  }

  // A computer hero whose levels are stopped, free of its opening lock: only the test drives it.
  static void Puppet(game::PlayerAnim* h) {
    if (h == nullptr) return;
    if (auto* selector = h->GetComponent<game::ControlAI>()) {
      for (game::EnemyAI* level : selector->AI) {
        level->StopAllRoutines();
        level->SetEnabled(false);
      }
    }
    Unlock(h);
  }

  // A computer Corvel that only the test drives.
  game::CorvelAnim* PuppetCorvel(float x) {
    game::CorvelAnim* h = ComputerCorvel(x);
    Puppet(h);
    return h;
  }

  // A computer hero to shoot at, standing still at x in the lane of height y.
  game::PlayerAnim* Target(float x, float y = kGround) {
    game::PlayerAnim* t = SpawnComputer(kStanding, x);
    if (t != nullptr) Place(t, x, y);
    Puppet(t);
    return t;
  }

  // Presses the attack as the user's buttons do: only while the attack is free.
  static bool Press(game::PlayerAnim* h) {
    if (h->lockedAttack) return false;
    h->isAttack = true;
    h->Attack();
    return true;
  }

  // Runs until he is back in idle (or walking), the frames it took.
  int UntilFree(game::PlayerAnim* h, int limit = 600) {
    return StepUntil([&] { return Clip(h) == "idle" || Clip(h) == "move"; }, limit);
  }

  template <class T>
  std::vector<T*> ShotsOf(const game::CorvelAnim* owner) {
    std::vector<T*> out;
    for (T* s : Active<T>()) {
      if (s->corvel == owner) out.push_back(s);
    }
    return out;
  }
};

}  // namespace gametest
