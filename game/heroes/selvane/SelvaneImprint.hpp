// The duelist's four-mark imprint on a hero she strikes: two left marks, lit by hits from the
// front, and two right marks, lit by hits from behind. With all four lit it bursts into her
// skill-4 heal zone and ends.
#pragma once

#include <array>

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

  // Puts the imprint on `hero` as a child and records itself in the hero's selvaneImprint.
  void Place(PlayerAnim& hero);
  // Lights the first unlit left mark; nothing when both are lit.
  void SpawnLeft();
  // The same on the right marks.
  void SpawnRight();

  void OnSpawn() override;
  void OnDespawn() override;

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
