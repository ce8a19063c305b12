// The brawler's input: her skill-1 button and Q key also release the charged punch when let go.
#pragma once

#include "game/combat/input/GetInput.hpp"

namespace game {

class ChargeSkill1;

class DunnaInput final : public GetInput {
 public:
  void Awake() override;

  // Lets the charged punch go, if a charge is running.
  void Skill1Up();

 protected:
  void BindButtons() override;
  void OnEditor() override;

 private:
  ChargeSkill1* charge_ = nullptr;
};

}  // namespace game
