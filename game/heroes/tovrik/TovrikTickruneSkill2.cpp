/*
 * Starts the orb at the same point as the blade, pushes its body once and leaves the flight to the
 * physics, while a timed routine waits to end it.
 */
#include "game/heroes/tovrik/TovrikTickruneSkill2.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"
#include "game/heroes/tovrik/TovrikSkill1Anim.hpp"

namespace game {

void TovrikTickruneSkill2::OnSpawn(TovrikAnim& hero, bool moveLeft) {
  tovrik = &hero;
  engine::Vector3 p = hero.transform().position();
  p.x += (moveLeft ? -1.0f : 1.0f) * TovrikSkill1Anim::kSpawnOffset.x;
  p.y += TovrikSkill1Anim::kSpawnOffset.y;
  transform().SetPosition(p);
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) {
    // A reused orb starts still: the last throw's speed is not carried into this one.
    body->velocity = {};
    // With force {2, 3}, a timeSkill3 of 0.5 and a throw to the left, the push is {-1, 1.5}.
    body->AddForce({(moveLeft ? -force.x : force.x) * hero.timeSkill3, force.y * hero.timeSkill3});
  }
  OnW1();
  StartRoutine(Despawn(hero.timeSkill3));
}

void TovrikTickruneSkill2::OnW1() { skillobject::Play(anim, EntityAnim::main, w1, true); }

engine::Routine TovrikTickruneSkill2::Despawn(float seconds) {
  // The routine holds its own copy of the seconds, so a later change to the hero does not move the
  // end.
  co_await engine::WaitSeconds{seconds};
  OnDespawn();
}

void TovrikTickruneSkill2::OnDespawn() {
  skillobject::ReturnToSkillPool(*this);
  EntityAnim::OnDespawn();
  tovrik = nullptr;
}

}  // namespace game
