/*
 * Plays the hero by itself, one decision per frame. Update finds the match's hero, lets Spacing
 * settle whether a ranged hero must back off, and has Decide turn the positions and button states
 * into an intent. That intent goes to the key player in the editor and to the touch player
 * elsewhere. Decide and Spacing are const and keep nothing; the memory between frames is the
 * current hero, its controls and the spacing flag, all held by Update.
 */
#include "game/core/autoplay/AutoPlayer.hpp"

#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/core/KnownCast.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/RangePlayer.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

namespace {

constexpr int kFirstSkill = 1;
constexpr int kLastSkill = 4;

bool Standing(const PlayerAnim* hero) {
  return hero != nullptr && !hero->isDie && hero->gameObject()->activeInHierarchy();
}

}  // namespace

const PlayerAnim* AutoPlayer::NearestEnemy(const ControlGame& match, const PlayerAnim& hero) {
  const engine::Vector3 at = hero.transform().position();
  const PlayerAnim* nearest = nullptr;
  float best = 0;
  for (const PlayerAnim* enemy : match.activeEnemys) {
    // A falling enemy stays listed until it is gone.
    if (!Standing(enemy)) continue;
    // Squared distances order the same as real ones, so no root is taken: offsets 3 and 4 compare
    // as 25. On a tie the enemy listed first stays.
    const engine::Vector3 d = enemy->transform().position() - at;
    const float distance = d.x * d.x + d.y * d.y;
    if (nearest == nullptr || distance < best) {
      nearest = enemy;
      best = distance;
    }
  }
  return nearest;
}

bool AutoPlayer::Ready(const ControlGame& match, int index) {
  if (index < 0 || index >= static_cast<int>(match.skillButtons.size())) return false;
  const engine::Button* button = match.skillButtons[static_cast<std::size_t>(index)];
  if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->interactable) return false;
  if (index == GetInput::kAttackButton) return true;
  // The skills and the dash each have a sweep over their button, in the same order.
  const auto overlay = static_cast<std::size_t>(index - 1);
  // Skill 1 reads image 0, skill 2 image 1. A button with no sweep has no cooldown to wait for and
  // counts as ready.
  if (overlay >= match.cooldownImages.size()) return true;
  const engine::Image* sweep = match.cooldownImages[overlay];
  return sweep == nullptr || !sweep->gameObject()->activeInHierarchy() || sweep->fillAmount <= kSweepDone;
}

float AutoPlayer::Reach(const PlayerAnim& hero) const {
  if (const auto* ranged = engine::KnownCast<const RangePlayer>(&hero)) return ranged->range;
  return meleeReach;
}

bool AutoPlayer::Spacing(const ControlGame& match, const PlayerAnim& hero, bool wasSpacing) const {
  const PlayerAnim* target = NearestEnemy(match, hero);
  if (target == nullptr || engine::KnownCast<const RangePlayer>(&hero) == nullptr) return false;
  const float x = hero.transform().position().x;
  const float across = std::abs(target->transform().position().x - x);
  // Two thresholds keep the hero from jittering at one edge. With a meleeReach of 1, backing off
  // starts below 1, goes on at 1.5 and stops at 2; a hero not already backing off at 1.5 stays as
  // it is.
  if (across < meleeReach) return true;
  if (!wasSpacing || across >= 2 * meleeReach) return false;
  // Far enough once the field's end stops the walk.
  const FieldBounds field = FieldBounds::OfMatch();
  return x > field.left && x < field.right;
}

AutoplayIntent AutoPlayer::Decide(const ControlGame& match, const PlayerAnim& hero, bool spacing) const {
  AutoplayIntent intent;
  const PlayerAnim* target = NearestEnemy(match, hero);
  if (target == nullptr) return intent;
  const engine::Vector3 from = hero.transform().position();
  const engine::Vector3 to = target->transform().position();
  const float dx = to.x - from.x;
  const float across = std::abs(dx);
  const int lanes = EntityAnim::LaneOf(to.y) - EntityAnim::LaneOf(from.y);
  const float reach = Reach(hero);
  // A positive x scale faces left.
  const bool facesLeft = hero.transform().localScale.x > 0;
  // Within a few frames' walk of the target, either side counts as facing; otherwise each small
  // overshoot would flip dx and the hero would keep turning instead of striking.
  const bool facing = across <= kTurnSteps * hero.speed * engine::Time::deltaTime || facesLeft == (dx < 0);

  // Into the computer hero's lane first: the hero's hits and skills only reach along its lane.
  if (lanes != 0) {
    intent.y = lanes > 0 ? 1 : -1;
    return intent;
  }
  if (spacing) {
    // Off to the side of the target with more of the field, past it if need be.
    const FieldBounds field = FieldBounds::OfMatch();
    // In a field from -10 to 10 with the target at 4, the left side has 14 and the right 6, so the
    // hero walks left.
    intent.x = to.x - field.left > field.right - to.x ? -1 : 1;
    return intent;
  }
  // A hero in reach but turned away still gets a direction, since walking towards the target is
  // what turns it; no button is chosen until it faces.
  if (across > reach || !facing) intent.x = dx < 0 ? -1 : 1;
  if (!facing) return intent;
  // In its lane and facing it: a ready skill goes off at once, near or far.
  for (int skill = kFirstSkill; skill <= kLastSkill; ++skill) {
    // The lowest-numbered skill wins when several are ready, and returning here keeps it from
    // being replaced by the attack or the dash below. Any walk direction set above goes out with
    // it.
    if (Ready(match, skill) && hero.SkillFindsTarget(skill)) {
      intent.button = skill;
      return intent;
    }
  }
  // In reach with the attack not ready, no button is chosen: the dash belongs only to a target out
  // of reach.
  if (across <= reach) {
    if (Ready(match, GetInput::kAttackButton)) intent.button = GetInput::kAttackButton;
  } else if (Ready(match, GetInput::kDashButton)) {
    intent.button = GetInput::kDashButton;
  }
  return intent;
}

void AutoPlayer::Update() {
  const ControlGame* match = ControlGame::ins;
  PlayerAnim* hero = match != nullptr ? match->player : nullptr;
  if (match == nullptr || !Standing(hero) || match->MatchEnded()) {
    LetGo();
    return;
  }
  // A new hero has its own controls, and the old one's backing off must not carry over into the
  // upper threshold.
  if (hero != hero_) {
    hero_ = hero;
    controls_ = hero->GetComponent<GetInput>();
    spacing_ = false;
  }
  spacing_ = Spacing(*match, *hero, spacing_);
  const AutoplayIntent intent = Decide(*match, *hero, spacing_);
  if (engine::Platform::IsEditor()) {
    keys_.Play(intent, *hero, controls_);
  } else {
    touch_.Play(intent, *match);
  }
}

void AutoPlayer::OnDisable() {
  LetGo();
}

// Both players are released, whichever one was in use, so callers need not know the platform.
void AutoPlayer::LetGo() {
  keys_.LetGo();
  touch_.LetGo();
}

}  // namespace game
