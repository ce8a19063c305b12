// The knife thrower's two top behaviour levels, on one attack script: a roll for the plain
// three-cut combo, else a roll among five skill routes, three of which walk her onto her oldest
// ground knife and end in her spin. The levels differ in their weights, in the fallback of the
// throw-blink-spin route and in their reactions; level 5 weighs its routes by whether the
// user's hero fights up close.
#pragma once

#include <array>

#include "engine/core/Routine.hpp"
#include "game/heroes/brisova/BrisovaLevel.hpp"

namespace game {

class BrisovaTopLevel : public BrisovaLevel {
 public:
  // The routes, in the order of their roll bounds.
  enum class Route { ThrowBlinkSpin, ThrowBlinkKnivesSpin, SkillsFirstSpin, ThrowWalkAway, ThrowByKnives };

  BrisovaTopLevel() { dodges = true; }
  engine::Routine AutoAttack() override;

  // The route a second roll picks.
  [[nodiscard]] Route PickRoute(int r2) const;

 protected:
  // A plain combo below this first roll.
  [[nodiscard]] virtual int PlainBelow() const = 0;
  // The second roll's upper bounds of the first four routes.
  [[nodiscard]] virtual std::array<int, 4> RouteBounds() const = 0;
  // The fallback of the throw-blink-spin route.
  virtual engine::Routine ShortCombo() = 0;
  // Her openers hand over standing.
  void OpenerHandOver() override;

  engine::Routine ComboHandOver();

 private:
  // Skills 1 to 3 ready, and the spin too with `withSpin`.
  [[nodiscard]] bool SkillsReady(bool withSpin) const;
  engine::Routine ThrowBlinkSpin();
  engine::Routine ThrowBlinkKnivesSpin();
  engine::Routine SkillsFirstSpin();
  engine::Routine ThrowWalkAway();
  engine::Routine ThrowByKnives();
};

class BrisovaAI4 final : public BrisovaTopLevel {
 public:
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
  [[nodiscard]] int PlainBelow() const override { return 12; }
  [[nodiscard]] std::array<int, 4> RouteBounds() const override { return {20, 40, 50, 70}; }
  engine::Routine ShortCombo() override;
};

class BrisovaAI5 final : public BrisovaTopLevel {
 public:
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
  [[nodiscard]] int PlainBelow() const override { return meleePlayer ? 18 : 12; }
  [[nodiscard]] std::array<int, 4> RouteBounds() const override {
    return meleePlayer ? std::array<int, 4>{15, 25, 45, 75} : std::array<int, 4>{15, 25, 40, 70};
  }
  engine::Routine ShortCombo() override { return ComboHandOver(); }
};

}  // namespace game
