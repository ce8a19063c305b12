/*
 * Turns the hero's clips into a lunge flag and weapon hits. A clip's start, its move events and
 * its completion set or clear isMoveAttack, and the start also lets the hero's lane table run. The
 * hit routines wait by frame count or, through WaitShown, for the slot's hit box; they look the
 * slot up after the wait and deal nothing when it is null.
 */
#include "game/heroes/common/MeleeHeroAnim.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/heroes/common/WeaponSlots.hpp"

namespace game {

void MeleeHeroAnim::OnSpawn() {
  HeroAnim<MeleePlayer>::OnSpawn();
  // Every spawn: a pooled hero may have fought for the other side in its last life.
  weaponslots::TakeSide(weapons, SideLayer());
  isMoveAttack = false;
}

// Any number but 1 and 2 falls to the third blow, 0 included.
const std::string& MeleeHeroAnim::AttackClip(int number) const {
  return number == 1 ? attack1 : number == 2 ? attack2 : attack3;
}

const std::shared_ptr<engine::AudioClip>* MeleeHeroAnim::AttackAudio(int number) const {
  return number == 1 ? &atk1 : number == 2 ? &atk2 : &atk3;
}

Weapon* MeleeHeroAnim::Slot(std::size_t slot) const { return slot < weapons.size() ? weapons[slot] : nullptr; }

void MeleeHeroAnim::CopyLane(std::size_t slot) { weaponslots::CopyLane(Slot(slot), lane, overlaps_); }

// PlainClip is applied for the attack test alone; IsLungeClip gets the name as played.
bool MeleeHeroAnim::LungeClip(const std::string& clip) const {
  return AttackNumber(PlainClip(clip)) != 0 || IsLungeClip(clip);
}

void MeleeHeroAnim::OnStart(engine::TrackEntry& trackEntry) {
  HeroAnim<MeleePlayer>::OnStart(trackEntry);
  // A chained hit, a throw or any other clip that takes the main track over ends the lunge of
  // the clip before it, which may not have reached its "move-end".
  if (trackEntry.trackIndex() == EntityAnim::main) isMoveAttack = false;
  // Not limited to the main track: a clip starting on another track reaches the hero's table too.
  CopyLanes(trackEntry.animationName());
}

void MeleeHeroAnim::OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  HeroAnim<MeleePlayer>::OnEvent(trackEntry, e);
  if (!LungeClip(trackEntry.animationName())) return;
  if (e.name == EventName::move) {
    isMoveAttack = true;
  } else if (e.name == EventName::move_end) {
    isMoveAttack = false;
  }
}

void MeleeHeroAnim::OnComplete(engine::TrackEntry& trackEntry) {
  if (LungeClip(trackEntry.animationName())) isMoveAttack = false;
  HeroAnim<MeleePlayer>::OnComplete(trackEntry);
}

bool MeleeHeroAnim::Shown(std::size_t slot) const { return weaponslots::Shown(Slot(slot)); }

engine::Routine MeleeHeroAnim::BasicHitAfter(std::size_t slot, int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  Weapon* weapon = Slot(slot);
  if (weapon == nullptr) co_return;
  // The Furyfang boost counts the hit whether or not anyone stands in the weapon.
  weapon->DealDamage(ArmBasicHit(*weapon, true, damage));
}

engine::Routine MeleeHeroAnim::SkillHitAfter(std::size_t slot, int frames, int amount) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  if (Weapon* weapon = Slot(slot)) weapon->DealDamage(amount);
}

engine::Routine MeleeHeroAnim::WaitShown(std::size_t slot, int delay, bool& shown) {
  shown = false;
  const engine::TrackEntry* entry = anim != nullptr ? anim->state().GetCurrent(EntityAnim::main) : nullptr;
  if (entry == nullptr) co_return;
  // The generation tells this play of the clip from a later use of the same entry.
  const uint64_t generation = entry->generation();
  while (!Shown(slot)) {
    co_await engine::NextFrame{};
    // Tested before the box is looked at again, so a box shown by the next clip does not count for
    // this one.
    if (!anim->state().IsCurrent(entry, generation)) co_return;
  }
  // The clip is no longer watched here: with a box first shown in frame 10 and a delay of 2, the
  // hit comes in frame 12 even if the clip was replaced in frame 11.
  for (int i = 0; i < delay; ++i) co_await engine::NextFrame{};
  shown = true;
}

engine::Routine MeleeHeroAnim::SkillHitWhenShown(std::size_t slot, int delay, int amount) {
  bool shown = false;
  co_await WaitShown(slot, delay, shown);
  if (!shown) co_return;
  if (Weapon* weapon = Slot(slot)) weapon->DealDamage(amount);
}

engine::Routine MeleeHeroAnim::BasicHitWhenShown(std::size_t slot, int delay) {
  bool shown = false;
  co_await WaitShown(slot, delay, shown);
  if (!shown) co_return;
  if (Weapon* weapon = Slot(slot)) weapon->DealDamage(ArmBasicHit(*weapon, true, damage));
}

}  // namespace game
