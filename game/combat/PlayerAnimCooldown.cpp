// The hero base's gates over time: the skill and dash cooldowns, the skill-used signal, the
// attack-chain window and the skill damage.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

namespace {

// The tag picks the cooldown branch: heroes tagged as enemies get flags, the others get HUD
// widgets.
bool IsComputerHero(const PlayerAnim& hero) { return hero.gameObject()->tag == Tags::enemy; }

// Null when there is no match or the index falls outside the list; the cooldowns then still run
// their time without an image. The negative check comes before the cast, which would turn -1 into
// a huge index.
engine::Image* Overlay(int index) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || index < 0 || index >= static_cast<int>(cg->cooldownImages.size())) return nullptr;
  return cg->cooldownImages[static_cast<std::size_t>(index)];
}

engine::Button* SkillButton(int index) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || index < 0 || index >= static_cast<int>(cg->skillButtons.size())) return nullptr;
  return cg->skillButtons[static_cast<std::size_t>(index)];
}

void SetActive(engine::Component* c, bool value) {
  if (c != nullptr) c->gameObject()->SetActive(value);
}

// A missing table entry counts as 0 s, so the user's sweep runs no step and the button returns at
// once.
float CooldownEntry(const std::vector<float>& cooldowns, std::size_t index) {
  return index < cooldowns.size() ? cooldowns[index] : 0.0f;
}

}  // namespace

void PlayerAnim::StartCooldownSkill1() { StartRoutine(CooldownSkill1()); }
void PlayerAnim::StartCooldownSkill2() { StartRoutine(CooldownSkill2()); }
void PlayerAnim::StartCooldownSkill3() { StartRoutine(CooldownSkill3()); }
// CooldownSkill4 is virtual, so a hero class that overrides it has its own routine started here.
void PlayerAnim::StartCooldownSkill4() { StartRoutine(CooldownSkill4()); }

// `flag` points to the member that a computer hero loses for the whole wait. For the user's hero
// the flag stays untouched and the hidden button is the gate.
engine::Routine PlayerAnim::PlainCooldown(float cooldown, int overlay, int button, bool PlayerAnim::*flag) {
  if (IsComputerHero(*this)) {
    this->*flag = false;
    co_await engine::WaitSeconds{cooldown};
    this->*flag = true;
    co_return;
  }
  engine::Image* image = Overlay(overlay);
  engine::Button* skillButton = SkillButton(button);
  SetActive(image, true);
  float t = 0;
  SetActive(skillButton, false);
  // The step count is taken in single precision: 2.25 s is 23 steps, 1.1 s is 11.
  const float steps = cooldown * 10.0f;
  // A cooldown of 0 never enters the loop, so the division by `cooldown` is not reached.
  for (int i = 0; static_cast<float>(i) < steps; ++i) {
    t += kCooldownStep;
    if (image != nullptr) image->fillAmount = 1 - t / cooldown;
    co_await engine::WaitSeconds{kCooldownStep};
  }
  SetActive(skillButton, true);
}

engine::Routine PlayerAnim::CooldownSkill1() {
  // Overlays count from 0 and buttons from 1: skill n uses overlay n - 1 and button n, the dash
  // overlay 4 and button 5.
  return PlainCooldown(CooldownEntry(skillCooldown, 0), 0, 1, &PlayerAnim::hasSkill1);
}

engine::Routine PlayerAnim::CooldownSkill2() {
  return PlainCooldown(CooldownEntry(skillCooldown, 1), 1, 2, &PlayerAnim::hasSkill2);
}

engine::Routine PlayerAnim::CooldownSkill4() {
  return PlainCooldown(CooldownEntry(skillCooldown, 3), 3, 4, &PlayerAnim::hasSkill4);
}

engine::Routine PlayerAnim::CooldownSlip() { return PlainCooldown(slipCooldown, 4, 5, &PlayerAnim::hasSlip); }

// Skill 3 keeps its progress in cooldownSkill3 so that a hero kit can shorten a running cooldown.
engine::Routine PlayerAnim::CooldownSkill3() {
  cooldownSkill3 = 0;
  const float c = CooldownEntry(skillCooldown, 2);
  const float steps = c * 10.0f;
  if (IsComputerHero(*this)) {
    hasSkill3 = false;
    // Progress is read again before each slice, so raising cooldownSkill3 from outside ends the
    // wait sooner. With c = 5 a slice is 0.5 s and ten fill it; adding 2 midway saves four slices.
    for (int i = 0; static_cast<float>(i) < steps && cooldownSkill3 < c; ++i) {
      cooldownSkill3 += c / 10;
      co_await engine::WaitSeconds{c / 10};
    }
    hasSkill3 = true;
    co_return;
  }
  engine::Image* image = Overlay(2);
  engine::Button* skillButton = SkillButton(3);
  SetActive(image, true);
  SetActive(skillButton, false);
  for (int i = 0; static_cast<float>(i) < steps; ++i) {
    cooldownSkill3 += kCooldownStep;
    // Progress pushed past the end is cut to c, which keeps the fill from going below 0.
    if (cooldownSkill3 > c) cooldownSkill3 = c;
    if (image != nullptr) image->fillAmount = 1 - cooldownSkill3 / c;
    // Leaves before the wait, so the button returns in the same step that fills the progress.
    if (cooldownSkill3 >= c) break;
    co_await engine::WaitSeconds{kCooldownStep};
  }
  SetActive(skillButton, true);
}

engine::Routine PlayerAnim::OnUseSkill() {
  playerUseSkill = true;
  co_await engine::WaitSeconds{kUseSkillSeconds};
  playerUseSkill = false;
}

engine::Routine PlayerAnim::Combo(engine::TrackEntry* track) {
  // Entries are pooled: the length is read now, before the entry can be reused.
  const float seconds = track != nullptr ? track->animation().duration : 0.0f;
  // Stopping the routine during this wait leaves attackCount as it is.
  co_await engine::WaitSeconds{seconds};
  attackCount = 0;
}

void PlayerAnim::StopCombo() {
  if (!comboCoroutine.Empty()) StopRoutine(comboCoroutine);
}

int PlayerAnim::CountDamageSkill(int skillIndex) const {
  // An index without a rate deals 0 damage.
  if (skillIndex < 0 || skillIndex >= static_cast<int>(skillDamageRate.size())) return 0;
  const float product = skillDamageRate[static_cast<std::size_t>(skillIndex)] * static_cast<float>(damage);
  // Halves round to even: rate 1.5 with damage 15 gives 22.5, hence 22.
  return engine::Round(product);
}

}  // namespace game
