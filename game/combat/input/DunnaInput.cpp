#include "game/combat/input/DunnaInput.hpp"

#include "engine/input/Input.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/input/ChargeSkill1.hpp"

namespace game {

void DunnaInput::Awake() {
  GetInput::Awake();
  charge_ = GetComponent<ChargeSkill1>();
}

void DunnaInput::BindButtons() {
  // Her own binding in place of the common one: skill 1 also listens for its release.
  if (engine::UIEvent<>* e = DownEvent(kAttackButton)) Listen(*e, [this] { AttackDown(); });
  if (engine::UIEvent<>* e = UpEvent(1)) Listen(*e, [this] { Skill1Up(); });
  for (int skill = 1; skill <= 4; ++skill) {
    if (engine::UIEvent<>* e = DownEvent(skill)) Listen(*e, [this, skill] { SkillDown(skill); });
  }
  if (engine::UIEvent<>* e = DownEvent(kDashButton)) Listen(*e, [this] { SlipDown(); });
}

void DunnaInput::OnEditor() {
  GetInput::OnEditor();
  if (engine::Input::GetKeyUp(engine::KeyCode::Q)) Skill1Up();
}

void DunnaInput::Skill1Up() {
  if (!Drives() || charge_ == nullptr) return;
  if (!charge_->isSkill1 || !charge_->skill1Coroutine) return;
  // The handle stays set: the charge routine is the one that clears it.
  player->StopRoutine(charge_->skill1Coroutine);
  charge_->ClearMix();
  charge_->Skill1_3();
}

}  // namespace game
