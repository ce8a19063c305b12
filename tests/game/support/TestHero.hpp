// A small hero for tests: a melee controller on a fake skeleton whose animations, events and
// bounding-box windows the test chooses, built through a template as the game builds its heroes.
// It records what the hero base routes to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/combat/MeleePlayer.hpp"
#include "game/combat/input/ChargeSkill1.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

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
  // Stands in for the heroes that allow the StopWatch while locked in a skill.
  bool stopWatchWhileLocked = false;
  [[nodiscard]] bool StopWatchAllowedWhileLocked() const override { return stopWatchWhileLocked; }
};

// A hero controller on the shared hero routines: a three-hit combo and four skills. Skill 2 is
// refused while tied, marks its use for the computer heroes and hides the hurtbox; skill 4 plays
// faster. With `chargeSkill1` its skill 1 holds a charge the brawler's input releases.
class TestKitAnim final : public game::MeleeHeroAnim, public game::ChargeSkill1 {
 public:
  std::string attack1 = "attack1";
  std::string attack2 = "attack2";
  std::string attack3 = "attack3";
  std::string skill1 = "skill1";
  std::string skill2 = "skill2";
  std::string skill3 = "skill3";
  std::string skill4 = "skill4";
  bool chargeSkill1 = false;
  float chargeSeconds = 1;

  int idleCalls = 0;
  int moveCalls = 0;
  std::vector<int> hits;    // the amount of each basic hit, in order
  std::vector<int> skills;  // the skill presses that went through
  int clearMixCalls = 0;
  int punches = 0;
  std::vector<std::string> completed;  // the clips whose completion reached the controller

  [[nodiscard]] bool Completed(const std::string& clip) const;
  void OnComplete(engine::TrackEntry& e) override;

  void Idle() override;
  void Move() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  void ClearMix() override { ++clearMixCalls; }
  void Skill1_3() override;

 protected:
  [[nodiscard]] int ComboLength() const override { return 3; }
  [[nodiscard]] const std::string& AttackClip(int number) const override;
  void BasicHit(int /*number*/) override { hits.push_back(BasicHitDamage()); }
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill2; }

 private:
  engine::Routine Charge();
};

// The clips of the kit hero: the shared ones, three attacks ("attack" at 0.1 s, "call" at 0.3 s of
// 0.5 s) and four skills ("attack" at 0.2 s of 0.5 s).
[[nodiscard]] std::vector<TestAnimation> KitTestAnimations();

// A behaviour level that counts its starts.
class TestLevel final : public game::EnemyAI {
 public:
  int spawns = 0;
  void OnSpawn() override {
    EnemyAI::OnSpawn();
    ++spawns;
  }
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
  bool kit = false;   // a TestKitAnim in place of the TestHeroAnim (give it KitTestAnimations())
  std::string input;  // "", or the input component to carry: "GetInput", "DunnaInput", "OskavInput"
};

// Registers the template with the library and returns it. Its skeleton carries the item skins
// "yellow" and "black" besides its default.
const engine::Template* AddTestHero(const TestHeroOptions& options);

}  // namespace gametest
