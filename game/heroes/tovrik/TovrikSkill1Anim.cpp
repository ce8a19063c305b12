/*
 * Runs the thrown blade through a chain of routines: the outward flight hands over to Q2, Q2
 * starts the drift, the drift's end calls Q4, and Q4 starts the homing that lasts until the blade
 * ends. The clip callbacks only pick the next clip and confirm the narrow area, so the path
 * follows step counts and waits, not clip lengths. Contact with the hero's body, or his leaving
 * the field, ends the blade.
 */
#include "game/heroes/tovrik/TovrikSkill1Anim.hpp"

#include <cmath>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"

namespace game {

using skillobject::MoveBy;

void TovrikSkill1Anim::OnSpawn(TovrikAnim& hero, bool moveLeft) {
  EntityAnim::OnSpawn();
  tovrik = &hero;
  lane = hero.lane;
  isMoveLeft = moveLeft;
  const int layer = hero.SideLayer();
  // Read once here, so both areas carry the throw's damage for the whole flight.
  const int amount = hero.CountDamageSkill(0);
  for (RangeWeapon* weapon : {col_1, col_2}) {
    if (weapon == nullptr) continue;
    weapon->lane = hero.lane;
    weapon->damage = amount;
  }
  if (col1 != nullptr) col1->layer = layer;
  if (col2 != nullptr) col2->layer = layer;
  // The blade itself only waits to meet its thrower again.
  gameObject()->layer = Weapon::OwnSideLayer(hero.IsUserHero());
  // For a hero at x 3 facing left the blade starts at 3 - 0.44 = 2.56, and 0.66 above his
  // position.
  engine::Vector3 p = hero.transform().position();
  p.x += Direction() * kSpawnOffset.x;
  p.y += kSpawnOffset.y;
  transform().SetPosition(p);
  Narrow(true);
  StartRoutine(OnQ1Depart());
}

void TovrikSkill1Anim::Narrow(bool narrow) {
  if (col1 != nullptr) col1->SetActive(narrow);
  if (col2 != nullptr) col2->SetActive(!narrow);
}

engine::Routine TovrikSkill1Anim::OnQ1Depart() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
  if (engine::TrackEntry* e = skillobject::Play(anim, EntityAnim::main, q1, true)) e->timeScale = kOutClipSpeed;
  for (int step = 0; step < kOutSteps; ++step) {
    // Each frame covers one of 28 equal parts, so the flight is rangeQ1 long whatever the frame
    // rate; a rangeQ1 of 5.6 gives steps of 0.2.
    MoveBy(transform(), Direction() * rangeQ1 / static_cast<float>(kOutSteps), 0);
    co_await engine::NextFrame{};
  }
  Q2();
}

void TovrikSkill1Anim::Q2() {
  TovrikAnim::PlaySound(skill12);
  if (engine::TrackEntry* e = skillobject::Play(anim, EntityAnim::main, q2, false)) e->timeScale = kOpenClipSpeed;
  StartRoutine(OnQ2Q3());
  Narrow(false);
}

engine::Routine TovrikSkill1Anim::OnQ2Q3() {
  for (int step = 0; step < kOpenSteps; ++step) {
    MoveBy(transform(), Direction() * rangeQ2Q3 / static_cast<float>(kOpenSteps), 0);
    // The 40 waits share out timeQ3: with 2 seconds each is 0.05.
    co_await engine::WaitSeconds{timeQ3 / static_cast<float>(kOpenSteps)};
  }
  Q4();
}

void TovrikSkill1Anim::Q3() { skillobject::Play(anim, EntityAnim::main, q3, true); }

void TovrikSkill1Anim::Q4() {
  skillobject::Play(anim, EntityAnim::main, q4, false);
  // Homing begins together with the closing clip, not after it.
  StartRoutine(OnReturn());
  Narrow(true);
}

engine::Routine TovrikSkill1Anim::OnReturn() {
  for (;;) {
    // OnDespawn clears the hero, which ends this otherwise endless loop.
    if (tovrik == nullptr) co_return;
    // Read anew at each step, so the blade follows him while he moves.
    engine::Vector3 target = tovrik->transform().position();
    target.y += kSpawnOffset.y;
    const engine::Vector3 here = transform().position();
    const float dx = target.x - here.x;
    const float dy = target.y - here.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Dividing by the length makes each step speedReturn long: dx 3 and dy 4 give 0.6 and 0.8 of
    // it. A length of zero would divide by zero, so no move is made then.
    if (length > 0) MoveBy(transform(), dx / length * speedReturn, dy / length * speedReturn);
    co_await engine::WaitSeconds{kHomingStepSeconds};
  }
}

void TovrikSkill1Anim::Q1_Return() {
  TovrikAnim::PlaySound(skill11);
  Narrow(true);
  if (engine::TrackEntry* e = skillobject::Play(anim, EntityAnim::main, q1, true)) e->timeScale = kBackClipSpeed;
}

void TovrikSkill1Anim::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  const std::string& clip = trackEntry.animationName();
  if (clip == q2) {
    Q3();
  } else if (clip == q4) {
    Q1_Return();
  }
}

void TovrikSkill1Anim::Update() {
  EntityAnim::Update();
  if (tovrik == nullptr || !tovrik->gameObject()->activeInHierarchy()) OnDespawn();
}

void TovrikSkill1Anim::OnTriggerEnter2D(engine::Collider2D& other) {
  if (tovrik != nullptr && tovrik->body != nullptr && other.gameObject() == tovrik->body) OnDespawn();
}

void TovrikSkill1Anim::OnDespawn() {
  EntityAnim::OnDespawn();
  tovrik = nullptr;
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
