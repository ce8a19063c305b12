// The floating damage number: rises for 40 frames, slowing each frame, then ends. Its colour tells
// damage the user's hero takes from damage the user's side deals, and numbers that come faster
// than they rise away stack: each one that would cover a newer one moves up to stand a line above
// it, so two hits in quick succession read as two numbers, never as one long one.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/PooledEffect.hpp"

namespace game {

class MoveDecreaseHP final : public PooledEffect {
 public:
  MoveDecreaseHP() = default;
  ~MoveDecreaseHP() override;
  MoveDecreaseHP(const MoveDecreaseHP&) = delete;
  MoveDecreaseHP& operator=(const MoveDecreaseHP&) = delete;

  float startSpeed = 0.05f;
  // World units from the foot of one number to the foot of the one stacked over it: at least the
  // height of a line of its text.
  float lineHeight = 0.36f;
  // World units a character of the text takes across, a little more than the widest digit.
  float glyphWidth = 0.25f;
  engine::Color takenColor{1, 0.27f, 0.2f, 1};  // off the user's hero (or its decoy)
  engine::Color dealtColor{1, 0.9f, 0.45f, 1};  // off a computer hero
  engine::Text* text = nullptr;
  // Set by the spawner before OnSpawn: the number is the user's hero's loss.
  bool takenByUser = false;

  static constexpr int kFrames = 40;
  static constexpr float kSlowdown = 0.9f;

  void OnSpawn() override;
  void OnDisable() override;

  // How far across the number's text reaches, in world units, from its middle to either side.
  [[nodiscard]] float HalfWidth() const;
  // The newest of the numbers in the air, and the next older one after a number: the order in
  // which they stack.
  [[nodiscard]] static const MoveDecreaseHP* Newest() { return newest_; }
  [[nodiscard]] const MoveDecreaseHP* Older() const { return older_; }

 private:
  engine::Routine Rise();
  void Join();
  void Leave();
  // Moves every older number that would cover a newer one up to a line above it.
  static void Stack();
  [[nodiscard]] bool Covers(const MoveDecreaseHP& other) const;

  // Where the number's foot stood at its spawn, plus what stacking lifted it by since.
  float foot_ = 0;
  bool inAir_ = false;
  MoveDecreaseHP* older_ = nullptr;
  MoveDecreaseHP* newer_ = nullptr;
  static inline MoveDecreaseHP* newest_ = nullptr;
};

}  // namespace game
