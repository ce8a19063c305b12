// What every close-combat hero shares: its three-blow combo (the blows' clips and sounds), the
// weapon slots on its own object, the side each takes at every spawn, the lane an attack copies
// into the slot it hits through, the lunge of the attack clips, and the three timings that turn
// an animation event into a hit (a fixed number of frames later, when the clip shows the slot's
// hit box, or at once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAnim.hpp"

namespace engine {
class AudioClip;
class Collider2D;
}  // namespace engine

namespace game {

class Weapon;

class MeleeHeroAnim : public HeroAnim<MeleePlayer> {
 public:
  // The hero's weapons in slot order (designer; children of the hero). Never resized at play.
  std::vector<Weapon*> weapons;
  // The combo's three blows: their clips and sounds (designer).
  std::string attack1, attack2, attack3;
  std::shared_ptr<engine::AudioClip> atk1, atk2, atk3;

  // Base first, then every weapon takes the hero's side: the user's weapons when the hero is
  // tagged "Player", else the computer's.
  void OnSpawn() override;
  // Base first; a new clip on the main track ends the lunge of the clip it replaces; then the
  // hero's lane copies.
  void OnStart(engine::TrackEntry& trackEntry) override;
  // Base first; "move" and "move-end" of an attack clip or another lunge clip start and stop
  // the lunge.
  void OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  // A lunge clip that completes before its "move-end" stops the lunge.
  void OnComplete(engine::TrackEntry& trackEntry) override;

  // The slot, or null when the template has no weapon there.
  [[nodiscard]] Weapon* Slot(std::size_t slot) const;
  // The hero's current lane into the slot's weapon. An area weapon then takes its targets anew
  // under that lane: its trigger is always there, so what stood in it since an older lane was
  // copied is judged by the lane of the hit about to come.
  void CopyLane(std::size_t slot);

  // --- Hit routines (started on the hero with no handle kept) ---
  // A basic hit `frames` frames later through the slot, with the hero as attacker and its
  // BloodScent written before the hit.
  engine::Routine BasicHitAfter(std::size_t slot, int frames);
  // A skill hit of `amount` `frames` frames later through the slot; the attacker stays what the
  // weapon holds.
  engine::Routine SkillHitAfter(std::size_t slot, int frames, int amount);
  // A skill hit of `amount` `delay` frames after the first frame in which the slot's hit box is
  // shown. It belongs to the clip playing on the main track when it starts: cut off before the
  // box showed, it ends without a hit, so a later use of the slot is never hit twice.
  engine::Routine SkillHitWhenShown(std::size_t slot, int delay, int amount);
  // A basic hit through the slot (as BasicHitAfter) `delay` frames after the first frame in
  // which the slot's hit box is shown, with the same hold on the clip as SkillHitWhenShown.
  engine::Routine BasicHitWhenShown(std::size_t slot, int delay);

 protected:
  [[nodiscard]] int ComboLength() const override { return 3; }
  [[nodiscard]] const std::string& AttackClip(int number) const override;
  [[nodiscard]] const std::shared_ptr<engine::AudioClip>* AttackAudio(int number) const override;
  // Waits until the slot's hit box shows, then `delay` frames; `shown` stays false when the
  // clip playing at the start was replaced first. A hero's own hit routines start with it.
  engine::Routine WaitShown(std::size_t slot, int delay, bool& shown);
  // The hero's table of lane copies: which slots take its lane when `clip` starts.
  virtual void CopyLanes(const std::string& /*clip*/) {}
  // Clips besides the attack clips whose "move" and "move-end" drive the lunge.
  [[nodiscard]] virtual bool IsLungeClip(const std::string& /*clip*/) const { return false; }

 private:
  [[nodiscard]] bool LungeClip(const std::string& clip) const;
  // Whether the slot's hit box is shown now.
  [[nodiscard]] bool Shown(std::size_t slot) const;

  // Reused by CopyLane, so a steady frame asks for no memory.
  std::vector<engine::Collider2D*> overlaps_;
};

}  // namespace game
