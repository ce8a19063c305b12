// A small hero for tests: a melee controller on a fake skeleton whose animations, events and
// bounding-box windows the test chooses, built through a template as the game builds its heroes.
// It records what the hero base routes to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/combat/MeleePlayer.hpp"

namespace gametest {

struct TestAnimation {
  std::string name;
  float duration = 1;
  std::vector<std::pair<std::string, float>> events;  // name, time
  struct Box {
    std::string box;
    float start = 0, end = 0;
  };
  std::vector<Box> boxes;
};

// The clips every hero names, one second each, with "attack" hitting through a "hitbox" window.
[[nodiscard]] std::vector<TestAnimation> DefaultTestAnimations();

class TestHeroAnim final : public game::MeleePlayer {
 public:
  int idleCalls = 0;
  bool illusion = false;
  std::vector<std::string> events;     // "start:<anim>", "event:<name>", "complete:<anim>"

  void Idle() override;
  void OnStart(engine::TrackEntry& e) override;
  void OnEvent(engine::TrackEntry& e, const engine::EventData& data) override;
  void OnComplete(engine::TrackEntry& e) override;
  [[nodiscard]] bool IsIllusion() const override { return illusion; }
};

// A behaviour level that counts its starts.
class TestLevel final : public game::EnemyAI {
 public:
  int spawns = 0;
  void OnSpawn() override { ++spawns; }
};

struct TestHeroOptions {
  std::string name = "test_hero";
  int heroID = 1;
  bool computer = false;  // carries a ControlAI with `levels` levels and an HP bar
  int levels = 2;
  bool hasSlip = true;
  float timeScaleAnim = 1;
  float slipCooldown = 1;
  std::vector<TestAnimation> animations = DefaultTestAnimations();
};

// Registers the template with the library and returns it.
const engine::Template* AddTestHero(const TestHeroOptions& options);

}  // namespace gametest
