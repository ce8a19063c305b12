// What the thrown knife and the big knife share: they fall onto the landing line of their lane
// and, a frame after they land, give way to a ground knife of their owner's.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

class BrisovaAnim;

class BrisovaLandingKnife : public EntityAnim {
 public:
  std::string knife1;  // designer: flying, looping
  std::string knife5;  // designer: landed, looping
  const engine::Template* passiveKnife = nullptr;  // designer: the ground knife it becomes
  engine::Rigidbody2D* rigid = nullptr;            // designer
  engine::Vector2 force{};                         // designer
  BrisovaAnim* brisova = nullptr;

  // Where a knife of `lane` comes to rest: the middle of that lane, inside the battlefield, so
  // that every hero can walk onto it.
  [[nodiscard]] static float LandingY(int lane);

  void OnDespawn() override;
  void KnifeOnGround();
  engine::Routine Fall();

 protected:
  // Every life starts at rest, with no landing behind it.
  void ResetFlight();
  // Once it is at or below its landing line: put on the line, landed, and the fall stops.
  void LandWhenDown();

 private:
  bool landed_ = false;
};

}  // namespace game
