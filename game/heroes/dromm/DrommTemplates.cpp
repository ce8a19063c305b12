/*
 * Builds the ninja's four kinds of object from their templates and registers them with the
 * template library. Each builder gets a root object and a template, reads the values with
 * fallbacks, and hangs colliders, weapons and spawn points on the root or on children of it.
 * RegisterDrommHero ties a builder and its load checks to one kind name, so a name there must
 * match the kind a template carries. The weapon slots are read twice: DrommSlotsCheck vets their
 * kinds, and DrommSlot picks the component while the hero is built.
 */
#include "game/heroes/dromm/DrommTemplates.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/dromm/DrommAI.hpp"
#include "game/heroes/dromm/DrommAI5.hpp"
#include "game/heroes/dromm/DrommAnim.hpp"
#include "game/heroes/dromm/DrommAtkWeapon.hpp"
#include "game/heroes/dromm/DrommImprint.hpp"
#include "game/heroes/dromm/DrommSkill1.hpp"
#include "game/heroes/dromm/DrommSkill1Weapon.hpp"
#include "game/heroes/dromm/DrommSkill2.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// Shared by DrommSlotsCheck and DrommSlot, so a kind the check accepts is spelled as the builder
// expects it.
constexpr const char* kAtkSlot = "atk";
constexpr const char* kAreaSlot = "area";

// A missing clip name reads as an empty string, while a missing timeSkill2 keeps the value the
// hero was constructed with. The shared melee fields are read first, then his own.
void ReadHero(DrommAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3 = v.String("skill3", "");
  hero.skill4_1 = v.String("skill4_1", "");
  hero.skill4_2 = v.String("skill4_2", "");
  // Stage skill4_3 is not read here: it is a clip of the shadow, which BuildShadow reads, because
  // a flanker plays that stage.
  hero.skill4_4 = v.String("skill4_4", "");
  hero.skill1Audio = Clip(v, "skill1Audio");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.skill3Audio = Clip(v, "skill3Audio");
  hero.skill4Audio = Clip(v, "skill4Audio");
  hero.timeSkill2 = v.Float("timeSkill2", hero.timeSkill2);
  hero.drommShuriken = TemplateOf(v, "drommShuriken");
  hero.drommShadow = TemplateOf(v, "drommShadow");
  hero.imprint = TemplateOf(v, "imprint");
}

// A spawn point: a child of the object at its designer offset, so it turns with the figure.
engine::Transform* Point(GameObject& root, const TemplateValues& v, const std::string& field, engine::Vector3 fallback) {
  GameObject* point = GameObject::Create(field, &root.transform());
  // The offset is local to the root. With the fallback x of -0.6 and the root at x 5, the point
  // lies at 4.4 when the root's x scale is 1 and at 5.6 when it is -1.
  point->transform().localPosition = Vec3(v, field, fallback);
  return &point->transform();
}

// Adds a component only for "atk". For "area", or a slot without a kind, it returns null and
// leaves the slot to AddWeaponSlots.
Weapon* DrommSlot(const WeaponSlot& slot) {
  if (slot.values.String("kind", kAreaSlot) != kAtkSlot) return nullptr;
  return slot.object.AddComponent<DrommAtkWeapon>();
}

void BuildDromm(GameObject& root, const Template& t) {
  // Holds only what is his own; BuildHero is given it together with the hero and level types. The
  // weapon slots come from `tuning`, not from `t`.
  const auto build = [&root](DrommAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning, DrommSlot);
    hero.posShuriken = Point(root, v, "posShuriken", {-0.6f, 0.9f, 0});
    hero.posShadow = Point(root, v, "posShadow", {0.6f, 0, 0});
    // The fallbacks for the two flankers mirror each other: 1.2 to either side of him and 1.2 up.
    hero.posShadowSkill4_1 = Point(root, v, "posShadowSkill4_1", {-1.2f, 1.2f, 0});
    hero.posShadowSkill4_2 = Point(root, v, "posShadowSkill4_2", {1.2f, 1.2f, 0});
    GameObject* col = GameObject::Create("Skill4Col", &root.transform());
    auto* box = col->AddComponent<engine::BoxCollider2D>();
    box->size = v.Vec2("skill4ColSize", box->size);
    box->offset = v.Vec2("skill4ColOffset", box->offset);
    // The box is built switched off, and the hero receives only a pointer to it; nothing in this
    // builder turns it on. Without the two values it keeps the collider's own default size and
    // offset.
    box->SetEnabled(false);
    hero.skill4Col = box;
  };
  BuildHero<DrommAnim, DrommAI, DrommAI2, DrommAI3, DrommAI4, DrommAI5>(root, t, "dromm", build);
}

void BuildShuriken(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* shuriken = root.AddComponent<DrommSkill1>();
  // The shuriken sits on the root and its weapon on a child with the trigger, so each is given a
  // pointer to the other: the weapon's owner and the shuriken's weapon.
  GameObject* hit = GameObject::Create("Weapon", &root.transform());
  Trigger(*hit, v);
  auto* weapon = hit->AddComponent<DrommSkill1Weapon>();
  weapon->numberLane = v.Int("numberLane", 3);
  weapon->isBullet = v.Bool("isBullet", true);
  weapon->owner = shuriken;
  // The template holds the effect as the number of its enumerator; a missing value gives 0.
  weapon->efx = static_cast<Effect>(v.Int("efx", 0));
  weapon->timeEfx = v.Float("timeEfx", 0);
  shuriken->weapon = weapon;
  shuriken->idle = v.String("idle", "");
  shuriken->speed = v.Float("speed", shuriken->speed);
  shuriken->range = v.Float("range", shuriken->range);
}

// One template serves both of the shadow's roles, so the clips of the skill-2 shadow and of the
// skill-4 flanker are all read here; the role is chosen at spawn.
void BuildShadow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 5);
  auto* follower = root.AddComponent<engine::BoundingBoxFollower>();
  auto* shadow = root.AddComponent<DrommSkill2>();
  GameObject* hit = GameObject::Create("Weapon", &root.transform());
  engine::BoxCollider2D* box = Trigger(*hit, v);
  auto* weapon = hit->AddComponent<MeleeWeapon>();
  weapon->numberLane = v.Int("numberLane", 3);
  weapon->owner = shadow;
  weapon->efx = static_cast<Effect>(v.Int("efx", 0));
  weapon->timeEfx = v.Float("timeEfx", 0);
  const std::string hitBox = v.String("hitBox", "");
  // With a hitBox named, the box starts switched off and is bound to the follower under that name.
  // Without one it is left as Trigger made it, and the follower stays unbound.
  if (!hitBox.empty()) {
    box->SetEnabled(false);
    follower->Bind(hitBox, box);
  }
  shadow->weapon = weapon;
  shadow->posShuriken = Point(root, v, "posShuriken", {-0.6f, 0.9f, 0});
  shadow->appear = v.String("appear", "");
  shadow->idle = v.String("idle", "");
  shadow->quit = v.String("quit", "");
  shadow->skill1 = v.String("skill1", "");
  shadow->skill3 = v.String("skill3", "");
  shadow->skill4_3 = v.String("skill4_3", "");
}

// Unlike the shuriken and the shadow, the mark gets no trigger and no weapon here.
void BuildImprint(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 14);
  auto* mark = root.AddComponent<DrommImprint>();
  mark->i1 = v.String("i1", "");
  mark->i2 = v.String("i2", "");
  mark->i3 = v.String("i3", "");
  mark->i4 = v.String("i4", "");
  mark->explosion = Clip(v, "explosion");
}

}  // namespace

bool DrommSlotsCheck(const Template& t, std::string& error) {
  const TemplateValues v = t.values();
  // Has is asked before the field is indexed, so a template without "weapons" gives null and ends
  // in the error below.
  const nlohmann::json* slots = v.Has("weapons") ? &v.Raw()["weapons"] : nullptr;
  // The order matters: null is ruled out before the pointer is used, and is_array comes before
  // size because a JSON object with four members would also have size 4.
  if (slots == nullptr || !slots->is_array() || slots->size() != DrommAnim::kSlots) {
    error = "template '" + t.name() + "': \"weapons\" must hold his four slots (first hit, second and third hits, " +
            "slash, strike)";
    return false;
  }
  for (std::size_t index = 0; index < DrommAnim::kSlots; ++index) {
    const nlohmann::json& slot = (*slots)[index];
    // Each test guards the next, since get<std::string> throws on a value that is not a string. A
    // slot that is no object, or whose kind is missing or a number, becomes an empty string and is
    // refused below.
    const std::string kind =
        slot.is_object() && slot.contains("kind") && slot["kind"].is_string() ? slot["kind"].get<std::string>() : "";
    if (kind != kAtkSlot && kind != kAreaSlot) {
      // Only the first bad slot is reported, counted from 0: a wrong kind in the second slot is
      // named as slot 1.
      error = "template '" + t.name() + "': weapon slot " + std::to_string(index) + " must be of kind \"atk\" or \"area\"";
      return false;
    }
  }
  return true;
}

void RegisterDrommHero() {
  HeroList::Add({12, "dromm_player", "dromm_enemy"});
  // These names are looked for in the hero's own skeleton. A clip field added to ReadHero needs
  // its name here too, or a misspelt clip is not caught by this check.
  RegisterTuning("DrommTuning", "skeletons/dromm.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill3", "skill4_1", "skill4_2", "skill4_4"});
  engine::TemplateLibrary::RegisterCheck("DrommTuning", DrommSlotsCheck);
  engine::TemplateLibrary::RegisterBuilder("DrommAnim", BuildDromm);
  engine::TemplateLibrary::RegisterBuilder("DrommSkill1", BuildShuriken);
  engine::TemplateLibrary::RegisterBuilder("DrommSkill2", BuildShadow);
  engine::TemplateLibrary::RegisterBuilder("DrommImprint", BuildImprint);
  // The shuriken, the shadow and the mark each have a skeleton of their own, so their clip names
  // are checked apart from the hero's.
  engine::TemplateLibrary::RegisterCheck("DrommSkill1",
                                         engine::AnimationNameCheck("skeletons/dromm_shuriken.json", {"idle"}));
  engine::TemplateLibrary::RegisterCheck(
      "DrommSkill2", engine::AnimationNameCheck("skeletons/dromm_shadow.json",
                                                {"appear", "idle", "quit", "skill1", "skill3", "skill4_3"}));
  engine::TemplateLibrary::RegisterCheck("DrommImprint",
                                         engine::AnimationNameCheck("skeletons/dromm_imprint.json", {"i1", "i2", "i3", "i4"}));
}

}  // namespace game
