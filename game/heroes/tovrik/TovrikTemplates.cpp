/*
 * Turns template values into the hero and the objects his skills use, and registers a builder for
 * each kind under the name by which the template library finds it. The skill builders work alike:
 * they make the figure, add a trigger where contact matters, add the components, then copy the
 * values in. The components are also linked here, weapons to their owners and the blade to its
 * areas, so the skill code can use those pointers from its first spawn.
 */
#include "game/heroes/tovrik/TovrikTemplates.hpp"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/tovrik/TovrikAI3.hpp"
#include "game/heroes/tovrik/TovrikAI4.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"
#include "game/heroes/tovrik/TovrikLevel.hpp"
#include "game/heroes/tovrik/TovrikShadow.hpp"
#include "game/heroes/tovrik/TovrikSkill1Anim.hpp"
#include "game/heroes/tovrik/TovrikSkill2Anim.hpp"
#include "game/heroes/tovrik/TovrikSkill4.hpp"
#include "game/heroes/tovrik/TovrikTickruneSkill2.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// The shared melee values are read first, then Tovrik's own. The numbers pass the field's present
// value as the default, so a template that leaves one out keeps it, while a clip name left out
// becomes empty.
void ReadHero(TovrikAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill2_shield1 = v.String("skill2_shield1", "");
  hero.skill2_mix_shield = v.String("skill2_mix_shield", "");
  hero.skill2_shield2 = v.String("skill2_shield2", "");
  hero.skill3_1 = v.String("skill3_1", "");
  hero.skill3_2 = v.String("skill3_2", "");
  hero.skill3_3 = v.String("skill3_3", "");
  hero.skill4_1 = v.String("skill4_1", "");
  hero.skill4_2 = v.String("skill4_2", "");
  hero.skill41 = Clip(v, "skill41");
  hero.skill42 = Clip(v, "skill42");
  hero.tickrune = TemplateOf(v, "tickrune");
  hero.drevmoor = TemplateOf(v, "drevmoor");
  hero.tickrune2 = TemplateOf(v, "tickrune2");
  hero.shadow = TemplateOf(v, "shadow");
  hero.skill4 = TemplateOf(v, "skill4");
  hero.timeShield = v.Float("timeShield", hero.timeShield);
  hero.speedSkill3 = v.Float("speedSkill3", hero.speedSkill3);
  hero.timeEndSkill3 = v.Float("timeEndSkill3", hero.timeEndSkill3);
  hero.timeDelayShadow = v.Float("timeDelayShadow", hero.timeDelayShadow);
  // The orb uses this both as the factor of its push and as its lifetime, so a change alters its
  // speed as well as how long it flies.
  hero.timeSkill3 = v.Float("timeSkill3", hero.timeSkill3);
}

void BuildTovrik(GameObject& root, const Template& t) {
  // Handed to BuildHero together with the four level classes. The values are read before the
  // weapon slots are added, so AddWeaponSlots gets a hero that is already filled in.
  const auto build = [&root](TovrikAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning);
  };
  BuildHero<TovrikAnim, TovrikAI1, TovrikAI2, TovrikAI3, TovrikAI4>(root, t, "tovrik", build);
}

// Neither a trigger nor a weapon is added, so the shadow is a figure only.
void BuildShadow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 4);
  auto* shadow = root.AddComponent<TovrikShadow>();
  shadow->idle = v.String("idle", "");
  shadow->move = v.String("move", "");
  shadow->timeScale = v.Float("timeScale", shadow->timeScale);
}

void BuildBurst(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The weapon sits on the burst's own object, whose layer picks the side it hits.
  Trigger(root, v);
  auto* weapon = root.AddComponent<MeleeWeapon>();
  weapon->numberLane = v.Int("numberLane", 3);
  auto* burst = root.AddComponent<TovrikSkill4>();
  // The link goes both ways: the burst's clip event strikes through burst->weapon, and the weapon
  // knows whose it is through owner.
  weapon->owner = burst;
  burst->weapon = weapon;
  burst->skill4 = v.String("skill4", "");
}

// One of the blade's two contact areas: a child with its trigger and a contact weapon that never
// ends the blade at a hit.
RangeWeapon* BladeArea(GameObject& root, TovrikSkill1Anim& blade, const Template& t, const TemplateValues& v,
                       const char* field, GameObject*& object) {
  // This writes the caller's col1 or col2, the objects that Narrow later switches on and off.
  object = GameObject::Create(field, &root.transform());
  static const nlohmann::json kEmpty = nlohmann::json::object();
  // Has is tested first so that a missing field is never indexed. A field that is missing or not
  // an object falls back to kEmpty, which gives an area made of defaults alone. kEmpty is static
  // because the values below are handed its address.
  const nlohmann::json& raw = v.Has(field) && v.Raw()[field].is_object() ? v.Raw()[field] : kEmpty;
  const TemplateValues area(&t.name(), &raw);
  Trigger(*object, area);
  auto* weapon = object->AddComponent<RangeWeapon>();
  weapon->numberLane = area.Int("numberLane", 3);
  weapon->isBullet = false;
  weapon->owner = &blade;
  return weapon;
}

// The blade ends up with three contact areas: one on its own object, which ends it at his hurtbox,
// and two on children, which carry the weapons. They are separate objects because each needs a
// layer of its own and the children are switched in turn.
void BuildBlade(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The contact area that meets his hurtbox on the way back.
  Trigger(root, v);
  auto* blade = root.AddComponent<TovrikSkill1Anim>();
  blade->q1 = v.String("q1", "");
  blade->q2 = v.String("q2", "");
  blade->q3 = v.String("q3", "");
  blade->q4 = v.String("q4", "");
  blade->skill11 = Clip(v, "skill11");
  blade->skill12 = Clip(v, "skill12");
  // These four stay at 0 when the template omits them. Without rangeQ1 the blade stands still for
  // its 28 outward steps, and without speedReturn it makes no way home.
  blade->rangeQ1 = v.Float("rangeQ1", blade->rangeQ1);
  blade->rangeQ2Q3 = v.Float("rangeQ2Q3", blade->rangeQ2Q3);
  blade->timeQ3 = v.Float("timeQ3", blade->timeQ3);
  blade->speedReturn = v.Float("speedReturn", blade->speedReturn);
  // The areas come after the blade component because each weapon takes the blade as its owner.
  blade->col_1 = BladeArea(root, *blade, t, v, "col1", blade->col1);
  blade->col_2 = BladeArea(root, *blade, t, v, "col2", blade->col2);
}

// No trigger is added: the zone finds heroes by measuring the distance in Inside, not by contact.
void BuildZone(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 1);
  auto* zone = root.AddComponent<TovrikSkill2Anim>();
  zone->w1 = v.String("w1", "");
  zone->w2 = v.String("w2", "");
  zone->w3 = v.String("w3", "");
  zone->w4 = v.String("w4", "");
  zone->skill21 = Clip(v, "skill21");
  zone->skill22 = Clip(v, "skill22");
  zone->range = v.Float("range", zone->range);
  zone->timeW1 = v.Float("timeW1", zone->timeW1);
  zone->timeW3 = v.Float("timeW3", zone->timeW3);
  zone->slowRate = v.Float("slowRate", zone->slowRate);
  zone->effect = TemplateOf(v, "effect");
}

void BuildOrb(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The orb looks this body up at each throw to clear its speed and push it; without one it would
  // stay where it was placed.
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->gravityScale = v.Float("gravityScale", body->gravityScale);
  body->mass = v.Float("mass", body->mass);
  auto* orb = root.AddComponent<TovrikTickruneSkill2>();
  orb->w1 = v.String("w1", "");
  orb->force = v.Vec2("force", orb->force);
}

// The blade leaves from a point before his chest; inside his own hurtbox it would end at once.
bool BladeStartsOutsideBody(const Template& t, std::string& error) {
  const TemplateValues v = t.values();
  // The hurtbox as the hero's build makes it, its defaults included.
  const engine::Vector2 size = v.Vec2("bodySize", {0.5f, 1.5f});
  const engine::Vector2 offset = v.Vec2("bodyOffset", {0, 0.75f});
  const engine::Vector2 at = TovrikSkill1Anim::kSpawnOffset;
  // Being outside on one axis is enough, and the edge counts as outside. With the defaults, 0.44
  // across is at least 0.25, so the template passes. A body 1 wide fails: 0.44 is under 0.5, and
  // the height differs by only 0.09 against 0.75.
  if (std::abs(at.x - offset.x) >= size.x / 2 || std::abs(at.y - offset.y) >= size.y / 2) return true;
  error = "template '" + t.name() + "': the blade leaves from inside the hurtbox (bodySize, bodyOffset) and would end at once";
  return false;
}

}  // namespace

void RegisterTovrikHero() {
  HeroList::Add({5, "tovrik_player", "tovrik_enemy"});
  // The list names the ten skill clips that ReadHero reads, with the three attacks before them, so
  // a renamed clip key has to change in both places.
  RegisterTuning("TovrikTuning", "skeletons/tovrik.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill2_shield1", "skill2_mix_shield",
                  "skill2_shield2", "skill3_1", "skill3_2", "skill3_3", "skill4_1", "skill4_2"});
  // The check is tied to the tuning kind because bodySize and bodyOffset are read from there.
  engine::TemplateLibrary::RegisterCheck("TovrikTuning", BladeStartsOutsideBody);
  engine::TemplateLibrary::RegisterBuilder("TovrikAnim", BuildTovrik);
  engine::TemplateLibrary::RegisterBuilder("TovrikShadow", BuildShadow);
  engine::TemplateLibrary::RegisterBuilder("TovrikSkill4", BuildBurst);
  engine::TemplateLibrary::RegisterBuilder("TovrikSkill1Anim", BuildBlade);
  engine::TemplateLibrary::RegisterBuilder("TovrikSkill2Anim", BuildZone);
  engine::TemplateLibrary::RegisterBuilder("TovrikTickruneSkill2", BuildOrb);
}

}  // namespace game
