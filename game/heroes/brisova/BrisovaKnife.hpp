// The knife of skill 1: it flies straight ahead; at its first strike on an opponent it is pushed
// up and falls onto the landing line of the last lane it struck, where it becomes a ground knife;
// striking nothing it vanishes after its owner's reach.
#pragma once

#include "engine/core/Math.hpp"
#include "game/heroes/brisova/BrisovaLandingKnife.hpp"

namespace engine {
class GameObject;
}

namespace game {

class RangeWeapon;

class BrisovaKnife final : public BrisovaLandingKnife {
 public:
  RangeWeapon* weapon = nullptr;     // designer: on `col`; never a bullet
  float speed = 0;                   // designer: world units a second
  engine::GameObject* col = nullptr;  // designer: carries the weapon and its trigger

  bool isImpacted = false;
  bool isMoveLeft = false;
  engine::Vector3 firstPos{};

  void OnSpawn(BrisovaAnim& owner, engine::Vector3 position, bool moveLeft);
  void OnSpawn() override;
  void KnifeSkill1();
  void MoveHorizontal();
  void MoveUp();
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
