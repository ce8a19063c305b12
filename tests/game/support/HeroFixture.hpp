// A hero on its shipped templates in a match: the user's one, computer ones to strike or to drive
// at a behaviour level, and the test hero to stand in front of it. A hero's own fixture adds what
// only that hero needs.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

template <class HeroAnim, int HeroId, int TestHeroId = 2>
class HeroFixture : public HeroMatchFixture {
 protected:
  using Anim = HeroAnim;
  static constexpr int kHero = HeroId;
  static constexpr int kTestHero = TestHeroId;  // a test hero, melee
  static constexpr int kArcher = 1;             // a ranged hero

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  Anim* UserHero(float x = 0, int damage = 40) { return dynamic_cast<Anim*>(SpawnUser(kHero, x, damage)); }

  Anim* ComputerHero(float x, int level = 1, const std::vector<int>& rolls = {}, int damage = 30) {
    return dynamic_cast<Anim*>(SpawnComputer(kHero, x, level, rolls, 100000, damage));
  }

  // The user's hero at x into `h`, facing left and unlocked, one frame on.
  void ReadyUser(Anim*& h, float x = 0) {
    h = UserHero(x);
    ASSERT_NE(h, nullptr);
    Face(h, true);
    Unlock(h);
    Step();
  }

  // A computer one of this hero (at 4, level 3) drives by its five levels and holds every weapon
  // on the computer side's layer.
  void ExpectComputerHeroArmed() {
    Anim* computer = ComputerHero(4, 3);
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(computer->template GetComponent<game::ControlAI>()->AI.size(), 5u);
    for (game::Weapon* w : computer->weapons) EXPECT_EQ(w->gameObject()->layer, game::Weapon::kEnemyWeaponLayer);
  }

  // A computer test hero at x (in the lane of height y) that stands still (its levels do nothing
  // of their own).
  game::PlayerAnim* Dummy(float x, int hp = 100000, float y = kGround) {
    game::PlayerAnim* target = SpawnComputer(kTestHero, x, 1, {}, hp);
    if (target != nullptr) {
      Unlock(target);
      Place(target, x, y);
    }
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

  // A campaign match as a player starts it: the user's hero against a computer one of the same
  // hero, under the match HUD, `halfGap` either side of the middle and facing each other.
  void CampaignDuel(Anim*& mine, Anim*& rival, float halfGap) {
    ASSERT_TRUE(StartCampaignDuel(kHero));
    mine = dynamic_cast<Anim*>(cg->player);
    rival = dynamic_cast<Anim*>(cg->activeEnemys[0]);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(rival, nullptr);
    rival->hp = rival->maxHP = 100000;
    Place(mine, -halfGap);
    Place(rival, halfGap);
    Face(mine, false);
    Face(rival, true);
  }

  // Runs until the hero is back in idle (or walking) on the main track.
  int UntilFree(Anim* h, int limit = 600) {
    return StepUntil([&] { return Clip(h) == "idle" || Clip(h) == "move"; }, limit);
  }
};

}  // namespace gametest
