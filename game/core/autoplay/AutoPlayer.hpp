// The autoplay bot: plays the user's hero of the running match through the controls a player
// has. Each frame it picks the nearest living computer hero and walks into its lane first; in the
// lane, facing it, it presses the first ready skill at any distance, else within reach the
// attack, else it walks toward it and dashes whenever the dash is ready. A button is ready when it is shown
// and takes presses and its cooldown sweep has run out. A ranged hero keeps out of close combat,
// where its shots fly past the target: nearer than the melee reach across, it walks off toward
// the roomier side of the target until it stands twice that far or at the field's end. The
// desktop build plays with the keys, the phone build with the joystick and the buttons.
#pragma once

#include "engine/core/Component.hpp"
#include "game/core/autoplay/AutoplayIntent.hpp"
#include "game/core/autoplay/AutoplayKeys.hpp"
#include "game/core/autoplay/AutoplayTouch.hpp"

namespace game {

class ControlGame;
class GetInput;
class PlayerAnim;

class AutoPlayer final : public engine::Component {
 public:
  // A cooldown sweep this close to its end counts as run out (its steps add up in single
  // precision and may stop a hair short).
  static constexpr float kSweepDone = 1e-3f;
  // A target closer across than this many walk steps counts as straight ahead: the hero does
  // not turn to it, so it never turns back and forth over it.
  static constexpr float kTurnSteps = 2;

  // Designer (the autoplay settings): how close a close-combat hero walks before it swings, and
  // how near a ranged hero lets a target come.
  float meleeReach = 0;

  // This frame's wish for `hero` in the match of `match`; `spacing`: the ranged hero is walking
  // out of close combat.
  [[nodiscard]] AutoplayIntent Decide(const ControlGame& match, const PlayerAnim& hero,
                                      bool spacing = false) const;
  // Whether a ranged `hero` walks out of close combat this frame, given whether it did the last.
  [[nodiscard]] bool Spacing(const ControlGame& match, const PlayerAnim& hero, bool wasSpacing) const;
  // The living computer hero nearest to `hero`, or null.
  [[nodiscard]] static const PlayerAnim* NearestEnemy(const ControlGame& match, const PlayerAnim& hero);
  // Whether match button `index` (0 attack, 1 to 4 skills, 5 dash) can be pressed now.
  [[nodiscard]] static bool Ready(const ControlGame& match, int index);

  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] float Reach(const PlayerAnim& hero) const;
  void LetGo();

  const PlayerAnim* hero_ = nullptr;
  const GetInput* controls_ = nullptr;
  bool spacing_ = false;
  AutoplayKeys keys_;
  AutoplayTouch touch_;
};

}  // namespace game
