// What every hero that hits through area weapons on its own object does with them, close-combat
// or not: each weapon takes the hero's side at every spawn, takes the hero's lane when a clip
// that hits through it starts, and tells whether the clip shows its hit box.
#pragma once

#include <vector>

namespace engine {
class Collider2D;
}

namespace game {

class Weapon;

namespace weaponslots {

// Every weapon of the list onto the side layer (a pooled hero may have fought for the other
// side in its last life).
template <class W>
void TakeSide(const std::vector<W*>& weapons, int layer);
void TakeSide(Weapon* weapon, int layer);
// `lane` into the weapon. An area weapon then takes its targets anew under that lane: its
// trigger may already be on, so what stood in it since an older lane was copied is judged by
// the lane of the hit about to come. `overlaps` is the caller's reused buffer.
void CopyLane(Weapon* weapon, int lane, std::vector<engine::Collider2D*>& overlaps);
// Whether the weapon's hit box is on now.
[[nodiscard]] bool Shown(const Weapon* weapon);

template <class W>
void TakeSide(const std::vector<W*>& weapons, int layer) {
  for (W* weapon : weapons) TakeSide(weapon, layer);
}

}  // namespace weaponslots

}  // namespace game
