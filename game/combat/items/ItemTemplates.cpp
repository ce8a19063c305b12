/*
 * Turns designer templates into the item effect objects and registers a builder and a field check
 * for each kind. A builder gives the root its look and its pooled component, then hangs the
 * collider on a child object. The check covers the fields that have no useful fallback, while the
 * builders read the remaining ones with defaults.
 */
#include "game/combat/items/ItemTemplates.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/items/AuraWeapon.hpp"
#include "game/combat/items/Cinderplate.hpp"
#include "game/combat/items/Wardsoul.hpp"
#include "game/core/data/Tags.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;

// The look of both objects: a plain coloured ellipse.
void Look(GameObject& root, const TemplateValues& v) {
  auto* sprite = root.AddComponent<engine::SpriteRenderer>();
  sprite->shape = engine::SpriteShape::Ellipse;
  sprite->size = v.Vec2("size", {});
  sprite->color = v.Colour("color", engine::Color::White());
  sprite->sortingOrder = v.Int("sortingOrder", 0);
}

void BuildWardsoul(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Look(root, v);
  root.AddComponent<Wardsoul>();
  // The hurtbox the computer side's weapons take, on a direct child of the guard.
  GameObject* hurtbox = GameObject::Create("Hurtbox", &root.transform());
  // Weapon::Accepts compares the tag, while the layer decides which triggers meet the hurtbox at
  // all. RangeWeapon looks for the receiver on the collider's direct parent, so no object may come
  // between hurtbox and root.
  hurtbox->tag = std::string(Tags::player);
  hurtbox->layer = Weapon::kPlayerLayer;
  auto* box = hurtbox->AddComponent<engine::BoxCollider2D>();
  box->size = v.Vec2("hurtboxSize", {});
  box->offset = v.Vec2("hurtboxOffset", {});
}

void BuildCinderplate(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Look(root, v);
  auto* aura = root.AddComponent<Cinderplate>();
  GameObject* weaponObject = GameObject::Create("Weapon", &root.transform());
  weaponObject->layer = Weapon::kPlayerWeaponLayer;
  auto* area = weaponObject->AddComponent<engine::CircleCollider2D>();
  area->radius = v.Float("radius", 0);
  area->offset = v.Vec2("offset", {});
  auto* weapon = weaponObject->AddComponent<AuraWeapon>();
  // AuraWeapon deals nothing while its area is null.
  weapon->area = area;
  weapon->numberLane = v.Int("numberLane", 0);
  weapon->isCinderplate = true;
  // The owner supplies the origin of each hit, here the aura's position.
  weapon->owner = aura;
  weapon->player = nullptr;
  aura->col = area;
  aura->weapon = weapon;
}

// The designer values a kind cannot do without; a template missing one does not load.
engine::TemplateLibrary::Check Requires(std::initializer_list<const char*> fields) {
  // The names are copied into strings the returned check owns, because the initializer list's
  // array is gone once the registering statement ends.
  std::vector<std::string> names(fields.begin(), fields.end());
  return [names](const Template& t, std::string& error) {
    for (const std::string& field : names) {
      if (t.values().Has(field)) continue;
      error = "template '" + t.name() + "': field '" + field + "' is missing";
      return false;
    }
    return true;
  };
}

}  // namespace

void RegisterItemTemplates() {
  engine::TemplateLibrary::RegisterBuilder("Wardsoul", BuildWardsoul);
  // Left out of the list are sortingOrder and hurtboxOffset, which fall back to zero; likewise
  // sortingOrder and offset for the aura below.
  engine::TemplateLibrary::RegisterCheck("Wardsoul", Requires({"size", "color", "hurtboxSize"}));
  engine::TemplateLibrary::RegisterBuilder("Cinderplate", BuildCinderplate);
  engine::TemplateLibrary::RegisterCheck("Cinderplate", Requires({"size", "color", "radius", "numberLane"}));
}

}  // namespace game
