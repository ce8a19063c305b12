// What every hero's template builders share: reading clips, templates and vectors from designer
// values, the figure on the shared rig, a trigger, the bar over a computer hero, the hero base's
// designer fields, and the parts every hero object carries (figure, bounding boxes, rigid body,
// after-image, ground shadow, hurtbox, and the user's input or the computer's bar and levels).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"
#include "game/heroes/common/HeroLevels.hpp"

namespace engine {
class AudioClip;
class AfterImageTrail;
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
class SkeletonAnimation;
class Slider;
}  // namespace engine

namespace game {

class MeleeHeroAnim;
class PlayerAnim;
class PoolPrefab;
class RangeWeapon;
class Weapon;

namespace herotemplates {

[[nodiscard]] std::shared_ptr<engine::AudioClip> Clip(const engine::TemplateValues& v, const std::string& field);
[[nodiscard]] const engine::Template* TemplateOf(const engine::TemplateValues& v, const std::string& field);
[[nodiscard]] engine::Vector3 Vec3(const engine::TemplateValues& v, const std::string& field, engine::Vector3 fallback);
// A skeleton figure from "skeleton", drawn at "sortingOrder" (else `sortingOrder`).
engine::SkeletonAnimation* Figure(engine::GameObject& root, const engine::TemplateValues& v, int sortingOrder);
// A particle effect from its designer values (duration, emission, lifetimes, speeds, sizes,
// direction and spread, gravity, colours, shape, drawing order).
engine::ParticleSystem* Particles(engine::GameObject& root, const engine::TemplateValues& v);
// A box trigger from "colliderSize" and "colliderOffset".
engine::BoxCollider2D* Trigger(engine::GameObject& object, const engine::TemplateValues& v);
// A projectile's trigger and its weapon, which hits what it touches: "numberLane" (3) and
// "isBullet" (else `bulletByDefault`: a bullet ends its projectile at the first hit).
RangeWeapon* ProjectileWeapon(engine::GameObject& root, const engine::TemplateValues& v, PoolPrefab& owner,
                              bool bulletByDefault);
// An outline from a list of [x, y] pairs; `fallback` when the field is missing, short or bad.
[[nodiscard]] std::vector<engine::Vector2> Points(const engine::TemplateValues& v, const std::string& field,
                                                  std::vector<engine::Vector2> fallback);

// One weapon slot as it is built: its child object in front of the hero, its trigger, its
// designer values and its index in the slot order.
struct WeaponSlot {
  engine::GameObject& object;
  engine::Collider2D& box;
  const engine::TemplateValues& values;
  std::size_t index;
};
// A hero's weapon slots on its own object from its tuning's "weapons" array, in slot order onto
// `weapons`: each a child "Weapon<index>" with its trigger (the outline of "points", else a box)
// and an always-on area weapon, unless `make` returns another weapon for the slot (null keeps the
// area weapon). Every slot's weapon belongs to `owner` and reads "numberLane" (3), "efx",
// "timeEfx" and "rateSlow"; a slot that names a "hitBox" starts off and is switched by the
// hero's clips.
void AddWeaponSlots(engine::GameObject& root, PoolPrefab& owner, std::vector<Weapon*>& weapons,
                    const engine::Template& tuning, const std::function<Weapon*(const WeaponSlot&)>& make = {});
// A close-combat hero's slots, onto its own list.
void AddWeaponSlots(engine::GameObject& root, MeleeHeroAnim& hero, const engine::Template& tuning,
                    const std::function<Weapon*(const WeaponSlot&)>& make = {});
// The bar over a computer hero.
engine::Slider* HPBar(engine::GameObject& root, const engine::TemplateValues& v);

// The tuning asset a side template names under "tuning" (else `fallback`); null, with a log
// line naming the side template, when it is missing.
[[nodiscard]] const engine::Template* Tuning(const engine::Template& side, const std::string& fallback);

// The figure's parts that come before the hero component: the skeleton, its bounding-box
// colliders, the rigid body and the after-image trail. The side template's "skin" is the side's
// look: "black" for the user's hero, "white" for a computer's.
engine::AfterImageTrail* AddFigureParts(engine::GameObject& root, const engine::TemplateValues& v,
                                        const engine::TemplateValues& side);
// Registers a hero's tuning kind: an asset that only carries values, whose clip fields (the
// shared ones, then `ownClips`) are checked against `skeleton` when it loads.
void RegisterTuning(const std::string& kind, const std::string& skeleton, std::initializer_list<const char*> ownClips);
// The hero base's designer values: stats, the dash, the animation speed and the shared clip
// names.
void ReadHeroBase(PlayerAnim& hero, const engine::TemplateValues& v);
// A close-combat hero's: the hero base's, then the clips and sounds of its combo's three blows.
void ReadMeleeHeroBase(MeleeHeroAnim& hero, const engine::TemplateValues& v);
// The parts that come after the hero component: its trail, ground shadow and hurtbox; then the
// computer side's bar and behaviour levels (through `addLevels`) or the user's input.
void FinishHero(engine::GameObject& root, PlayerAnim& hero, engine::AfterImageTrail* ghost, const engine::Template& tuning,
                const engine::TemplateValues& side, const std::function<void(HeroLevels&)>& addLevels);

// A hero's whole build from its side template: the tuning (the side's "tuning", else
// `fallback`), the figure's parts, the hero component `Anim`, then `build(hero, tuning, values)`
// for the hero's own values and parts, then the shared parts after it with the behaviour levels
// `Levels`, lowest first. Nothing is built when the tuning is missing.
template <class Anim, class... Levels, class Build>
void BuildHero(engine::GameObject& root, const engine::Template& side, const std::string& fallback, Build&& build) {
  const engine::Template* tuning = Tuning(side, fallback);
  if (tuning == nullptr) return;
  const engine::TemplateValues v = tuning->values();
  engine::AfterImageTrail* ghost = AddFigureParts(root, v, side.values());
  auto* hero = root.AddComponent<Anim>();
  build(*hero, *tuning, v);
  FinishHero(root, *hero, ghost, *tuning, side.values(), [](HeroLevels& levels) { (levels.Add<Levels>(), ...); });
}

}  // namespace herotemplates

}  // namespace game
