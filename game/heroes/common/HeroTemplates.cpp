/*
 * Turns template values into the components and child objects of a hero, its weapons and its
 * effects. Two sets of values meet here: the tuning holds the hero's numbers, clips and boxes,
 * while the side template names the tuning and the skin and decides between computer and user
 * control. AddFigureParts has to run before AddWeaponSlots, which looks up the follower it adds,
 * and the trail it returns is handed to FinishHero. FinishHero adds the shadow and hurtbox, then
 * either the health bar with behaviour levels or the input.
 */
#include "game/heroes/common/HeroTemplates.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/Effect.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"
#include "game/core/look/Widgets.hpp"

namespace game::herotemplates {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;

// An absent or empty field gives null without trying to load anything, so a sound is optional.
std::shared_ptr<engine::AudioClip> Clip(const TemplateValues& v, const std::string& field) {
  const std::string path = v.String(field, "");
  return path.empty() ? nullptr : engine::AudioClip::Load(path);
}

// Null when the field is absent or empty; the library is asked only for a real name.
const Template* TemplateOf(const TemplateValues& v, const std::string& field) {
  const std::string name = v.String(field, "");
  return name.empty() ? nullptr : engine::TemplateLibrary::Get(name);
}

engine::Vector3 Vec3(const TemplateValues& v, const std::string& field, engine::Vector3 fallback) {
  // The fallback is taken whole, never mixed with the list: [1, 2] gives the fallback, while [1,
  // 2, 3, 4] gives 1, 2, 3.
  if (!v.Has(field) || !v.Raw()[field].is_array() || v.Raw()[field].size() < 3) return fallback;
  const nlohmann::json& a = v.Raw()[field];
  return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}

engine::SkeletonAnimation* Figure(GameObject& root, const TemplateValues& v, int sortingOrder) {
  auto* animation = root.AddComponent<engine::SkeletonAnimation>();
  animation->skeletonDataAsset = v.String("skeleton", "");
  auto* renderer = root.AddComponent<engine::SkeletonRenderer>();
  // The caller's order is only the default; a "sortingOrder" in the template wins.
  renderer->sortingOrder = v.Int("sortingOrder", sortingOrder);
  return animation;
}

// Nearly every default is the component's own current value, so a template lists only what differs
// from it.
engine::ParticleSystem* Particles(GameObject& root, const TemplateValues& v) {
  auto* p = root.AddComponent<engine::ParticleSystem>();
  p->duration = v.Float("duration", p->duration);
  p->burstCount = v.Int("burstCount", p->burstCount);
  p->emissionRate = v.Float("emissionRate", p->emissionRate);
  p->lifetimeMin = v.Float("lifetimeMin", p->lifetimeMin);
  p->lifetimeMax = v.Float("lifetimeMax", p->lifetimeMax);
  p->speedMin = v.Float("speedMin", p->speedMin);
  p->speedMax = v.Float("speedMax", p->speedMax);
  p->sizeMin = v.Float("sizeMin", p->sizeMin);
  p->sizeMax = v.Float("sizeMax", p->sizeMax);
  p->direction = v.Float("direction", p->direction);
  p->spread = v.Float("spread", p->spread);
  p->gravity = v.Vec2("gravity", p->gravity);
  p->startColor = v.Colour("startColor", p->startColor);
  p->endColor = v.Colour("endColor", p->endColor);
  // Any word but "circle" gives a quad, a misspelt one included.
  p->shape = v.String("shape", "quad") == "circle" ? engine::ParticleShape::Circle : engine::ParticleShape::Quad;
  // Unlike the fields above, this has a default of its own: 20 lies over a hero's figure (6) and
  // under its health bar (25).
  p->sortingOrder = v.Int("sortingOrder", 20);
  return p;
}

engine::BoxCollider2D* Trigger(GameObject& object, const TemplateValues& v) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->size = v.Vec2("colliderSize", box->size);
  box->offset = v.Vec2("colliderOffset", box->offset);
  return box;
}

// Reads an outline of three or more points. One malformed point rejects the whole list, so a
// collider never gets half a shape: four points whose third is [1] give the fallback, not the two
// already read.
std::vector<engine::Vector2> Points(const TemplateValues& v, const std::string& field,
                                    std::vector<engine::Vector2> fallback) {
  if (!v.Has(field) || !v.Raw()[field].is_array() || v.Raw()[field].size() < 3) return fallback;
  std::vector<engine::Vector2> points;
  for (const nlohmann::json& p : v.Raw()[field]) {
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return fallback;
    points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return points;
}

// The hero is both the owner the weapons report to and the holder of their list; the other
// overload takes the two apart.
void AddWeaponSlots(GameObject& root, MeleeHeroAnim& hero, const Template& tuning,
                    const std::function<Weapon*(const WeaponSlot&)>& make) {
  AddWeaponSlots(root, hero, hero.weapons, tuning, make);
}

// Builds one child object per entry of "weapons" and appends its weapon to the list in the
// entries' order, so with a list that starts empty, weapons[1] comes from the second entry. A
// tuning without that array adds nothing.
void AddWeaponSlots(GameObject& root, PoolPrefab& owner, std::vector<Weapon*>& weapons, const Template& tuning,
                    const std::function<Weapon*(const WeaponSlot&)>& make) {
  const TemplateValues v = tuning.values();
  if (!v.Has("weapons") || !v.Raw()["weapons"].is_array()) return;
  auto* follower = root.GetComponent<engine::BoundingBoxFollower>();
  const std::size_t slots = v.Raw()["weapons"].size();
  for (std::size_t index = 0; index < slots; ++index) {
    const TemplateValues w(&tuning.name(), &v.Raw()["weapons"][index]);
    GameObject* object = GameObject::Create("Weapon" + std::to_string(index), &root.transform());
    engine::Collider2D* box = nullptr;
    // "points" outranks the box fields: a slot that has it gets a polygon, and a bad list keeps
    // the polygon's own points instead of turning to a box.
    if (w.Has("points")) {
      auto* outline = object->AddComponent<engine::PolygonCollider2D>();
      outline->SetPoints(Points(w, "points", outline->points));
      box = outline;
    } else {
      box = Trigger(*object, w);
    }
    // `make` lets a hero supply its own weapon class for a slot. It may be empty, or return null
    // for the slots it does not care about, and those get a plain MeleeWeapon.
    Weapon* weapon = make ? make(WeaponSlot{*object, *box, w, index}) : nullptr;
    if (weapon == nullptr) weapon = object->AddComponent<MeleeWeapon>();
    // These fields are written after `make` has run, so whatever it set in them is overwritten by
    // the template or by the defaults here.
    weapon->numberLane = w.Int("numberLane", 3);
    weapon->owner = &owner;
    weapon->efx = static_cast<Effect>(w.Int("efx", 0));
    weapon->timeEfx = w.Float("timeEfx", 0);
    weapon->rateSlow = w.Float("rateSlow", 0);
    const std::string hitBox = w.String("hitBox", "");
    // A slot that names a hit box is bound to the follower and starts switched off. Without a
    // name, or on a root that has no follower, the collider stays as it was created.
    if (!hitBox.empty() && follower != nullptr) {
      box->SetEnabled(false);
      follower->Bind(hitBox, box);
    }
    weapons.push_back(weapon);
  }
}

// Unlike the slots above, the weapon sits on the root itself and joins no list; the caller keeps
// the returned pointer. `bulletByDefault` counts only when the template has no "isBullet".
RangeWeapon* ProjectileWeapon(GameObject& root, const TemplateValues& v, PoolPrefab& owner, bool bulletByDefault) {
  Trigger(root, v);
  auto* weapon = root.AddComponent<RangeWeapon>();
  weapon->numberLane = v.Int("numberLane", 3);
  weapon->isBullet = v.Bool("isBullet", bulletByDefault);
  weapon->owner = &owner;
  return weapon;
}

// A world canvas above the hero's head, with the slider on a child so the hero's mirroring
// (which the bar copies) never touches the canvas scale.
engine::Slider* HPBar(GameObject& root, const TemplateValues& v) {
  GameObject* canvasObject = GameObject::Create("HPCanvas", &root.transform());
  // The position is local to the hero, so the bar moves with it; by default it floats 1.75 above
  // the root.
  const engine::Vector2 at = v.Vec2("hpBarPosition", {0, 1.75f});
  canvasObject->transform().localPosition = {at.x, at.y, 0};
  auto* canvas = canvasObject->AddComponent<engine::Canvas>(engine::CanvasMode::World);
  canvas->sortingOrder = v.Int("hpBarSortingOrder", 25);
  const engine::Vector2 size = v.Vec2("hpBarSize", {110, 14});
  engine::RectTransform::Ensure(*canvasObject).size = size;
  widgets::Panel(&canvasObject->transform(), "HPBack", {0, 0}, size, widgets::colors::kShade)->raycastTarget = false;
  GameObject* node = widgets::Node(&canvasObject->transform(), "HPBar", {0, 0}, size);
  auto* slider = node->AddComponent<engine::Slider>();
  slider->interactable = false;
  // A display, not a control: drawn in its own colour, not dimmed for taking no presses.
  slider->transition = engine::Transition::None;
  engine::Image* fill =
      widgets::Panel(&node->transform(), "Fill", {0, 0}, size, v.Colour("hpBarColor", {0.9f, 0.2f, 0.2f, 1}));
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->raycastTarget = false;
  slider->fill = fill;
  slider->targetGraphic = fill;
  slider->minFill = widgets::kBarSliver;
  return slider;
}

// The side template may name its tuning; otherwise `fallback` is used. A missing asset is logged
// and returned as null, so the caller must test the result before passing it on as a reference.
const Template* Tuning(const Template& side, const std::string& fallback) {
  const Template* tuning = engine::TemplateLibrary::Get(side.values().String("tuning", fallback));
  if (tuning == nullptr) engine::Log::Error("template '", side.name(), "': the hero's tuning asset is missing");
  return tuning;
}

engine::AfterImageTrail* AddFigureParts(GameObject& root, const TemplateValues& v, const TemplateValues& side) {
  Figure(root, v, 6)->initialSkinName = side.String("skin", "default");
  root.AddComponent<engine::BoundingBoxFollower>();
  root.AddComponent<engine::Rigidbody2D>();
  auto* ghost = root.AddComponent<engine::AfterImageTrail>();
  // One below the figure's default of 6, so the trail is drawn behind the hero. A tuning that
  // lowers the figure's "sortingOrder" has to keep it above 5.
  ghost->sortingOrder = 5;
  ghost->tint = v.Colour("ghostTint", ghost->tint);
  return ghost;
}

void RegisterTuning(const std::string& kind, const std::string& skeleton, std::initializer_list<const char*> ownClips) {
  // The clip fields every hero has, the same nine that ReadHeroBase reads: a clip added there
  // needs its name here too, or it goes unchecked. `ownClips` adds the hero's own fields, such as
  // the attack clips of ReadMeleeHeroBase.
  std::vector<std::string> fields{"idle", "move", "die", "stun", "slip_1", "slip_2", "slip_3", "knock_back", "mix_hit"};
  for (const char* field : ownClips) fields.emplace_back(field);
  // The builder does nothing because a tuning only holds values for other builders to read; the
  // kind is registered for the sake of its check.
  engine::TemplateLibrary::RegisterBuilder(kind, [](GameObject& /*root*/, const Template& /*t*/) {});
  engine::TemplateLibrary::RegisterCheck(kind, engine::AnimationNameCheck(skeleton, std::move(fields)));
}

// Numbers left out of the tuning keep what the hero object already holds, so its class can set its
// own defaults beforehand. The id and the clip names do not: they fall back to 1 and to an empty
// name.
void ReadHeroBase(PlayerAnim& hero, const TemplateValues& v) {
  hero.heroID = v.Int("heroID", 1);
  hero.baseSpeed = v.Float("baseSpeed", hero.baseSpeed);
  hero.baseCritRate = v.Float("baseCritRate", hero.baseCritRate);
  hero.baseCritDamageRate = v.Float("baseCritDamageRate", hero.baseCritDamageRate);
  hero.baseAttackSpeed = v.Float("baseAttackSpeed", hero.baseAttackSpeed);
  hero.baseMoveSpeed = v.Float("baseMoveSpeed", hero.baseMoveSpeed);
  hero.baseReduceDamageRate = v.Float("baseReduceDamageRate", hero.baseReduceDamageRate);
  hero.slipCooldown = v.Float("slipCooldown", hero.slipCooldown);
  hero.rangeSlip = v.Float("rangeSlip", hero.rangeSlip);
  hero.hasSlip = v.Bool("hasSlip", hero.hasSlip);
  hero.timeScaleAnim = v.Float("timeScaleAnim", hero.timeScaleAnim);
  hero.idle = v.String("idle", "");
  hero.move = v.String("move", "");
  hero.die = v.String("die", "");
  hero.stun = v.String("stun", "");
  hero.slip_1 = v.String("slip_1", "");
  hero.slip_2 = v.String("slip_2", "");
  hero.slip_3 = v.String("slip_3", "");
  hero.knock_back = v.String("knock_back", "");
  hero.mix_hit = v.String("mix_hit", "");
}

void ReadMeleeHeroBase(MeleeHeroAnim& hero, const TemplateValues& v) {
  ReadHeroBase(hero, v);
  hero.attack1 = v.String("attack1", "");
  hero.attack2 = v.String("attack2", "");
  hero.attack3 = v.String("attack3", "");
  hero.atk1 = Clip(v, "atk1");
  hero.atk2 = Clip(v, "atk2");
  hero.atk3 = Clip(v, "atk3");
}

// Last step of a hero's build. `addLevels` is called only for a computer hero and must then hold a
// function; for the user's side it may be empty.
void FinishHero(GameObject& root, PlayerAnim& hero, engine::AfterImageTrail* ghost, const Template& tuning,
                const TemplateValues& side, const std::function<void(HeroLevels&)>& addLevels) {
  const TemplateValues v = tuning.values();
  hero.ghost = ghost;

  GameObject* shadow = GameObject::Create("CD", &root.transform());
  auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
  shadowSprite->shape = engine::SpriteShape::Ellipse;
  shadowSprite->size = v.Vec2("shadowSize", {0.7f, 0.16f});
  shadowSprite->color = v.Colour("shadowColor", {0, 0, 0, 0.33f});
  // Under both the trail (5) and the figure (6).
  shadowSprite->sortingOrder = 0;
  hero.cd = shadow;

  // The hurtbox, on a direct child as every weapon expects.
  GameObject* body = GameObject::Create("body", &root.transform());
  auto* box = body->AddComponent<engine::BoxCollider2D>();
  box->size = v.Vec2("bodySize", {0.5f, 1.5f});
  // The default offset is half the default height, so the box stands on the root: 1.5 high and
  // centred at 0.75, it reaches from 0 to 1.5.
  box->offset = v.Vec2("bodyOffset", {0, 0.75f});
  hero.body = body;

  if (side.Bool("computer", false)) {
    hero.hpBar = HPBar(root, v);
    // Has to stay local to this block: its destructor fills the missing top levels once
    // `addLevels` is done. With three levels added, the third is repeated for the fourth and
    // fifth. `addLevels` must therefore not hold on to the reference.
    HeroLevels levels(root, hero, tuning);
    addLevels(levels);
  } else {
    AddInput(root, side.Child("input"));
  }
}

}  // namespace game::herotemplates
