// The duelist's four-mark imprint on a hero she marks: two left marks, lit by her hits from the
// front, and two right marks, lit by her hits from behind. With all four lit it opens her heal
// zone where the marked hero stands and ends; unlit, it ends after its lifetime or with the
// marked hero.
#pragma once

#include <array>

#include "engine/core/Routine.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class PlayerAnim;

class SelvaneImprint final : public PoolPrefab {
 public:
  // The marks' visuals, shown as they light (designer, may be absent).
  std::array<engine::GameObject*, 2> leftMarks{};
  std::array<engine::GameObject*, 2> rightMarks{};
  // The heal zone of the duelist's skill 4 (designer).
  const engine::Template* healZone = nullptr;
  // How long an imprint waits for its fourth mark, in scaled seconds (designer).
  float lifeTime = 0;
  // The drawn size, and the size on a hero that faces right (designer).
  float scale = 1;
  float facingRightScale = 1;

  // A fresh imprint on `parent`: every mark dark, its lifetime started, its own size (larger on
  // a hero facing right), and the hero's selvaneImprint pointing at it.
  void OnSpawn(PlayerAnim& parent);
  // Puts the imprint on `hero` as a child and records itself in the hero's selvaneImprint.
  void Place(PlayerAnim& hero);
  // Lights the first unlit left mark; nothing when both are lit.
  void SpawnLeft();
  // The same on the right marks.
  void SpawnRight();
  // All four marks are lit.
  [[nodiscard]] bool Check() const;

  void OnSpawn() override;
  void OnDespawn() override;
  engine::Routine DespawnByTime();

  [[nodiscard]] PlayerAnim* hero() const { return hero_; }
  [[nodiscard]] int leftLit() const { return leftLit_; }
  [[nodiscard]] int rightLit() const { return rightLit_; }

 private:
  void Light(std::array<engine::GameObject*, 2>& marks, int& lit);
  void Burst();

  PlayerAnim* hero_ = nullptr;
  int leftLit_ = 0;
  int rightLit_ = 0;
};

}  // namespace game
