/*
 * Builds the duelist's game objects from template values and registers each builder under its kind
 * name. A builder adds components to the root it is given, creates child objects where they are
 * needed, and copies designer values into the fields, with a default for what the asset leaves
 * out. Values that differ from one use to the next, such as a wave's damage, layer, lane and
 * facing, are written at spawn instead.
 */
#include "game/heroes/selvane/SelvaneTemplates.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/selvane/SelvaneAI.hpp"
#include "game/heroes/selvane/SelvaneAI4.hpp"
#include "game/heroes/selvane/SelvaneAI5.hpp"
#include "game/heroes/selvane/SelvaneAnim.hpp"
#include "game/heroes/selvane/SelvaneImprint.hpp"
#include "game/heroes/selvane/SelvaneSkill3.hpp"
#include "game/heroes/selvane/SelvaneSkill4Anim.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;


void ReadHero(SelvaneAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3_1 = v.String("skill3_1", "");
  hero.skill3_2 = v.String("skill3_2", "");
  hero.skill21 = Clip(v, "skill21");
  hero.skill31 = Clip(v, "skill31");
  hero.skill32 = Clip(v, "skill32");
  hero.speedSkill1 = v.Float("speedSkill1", hero.speedSkill1);
  hero.skill3_1Anim = TemplateOf(v, "skill3_1Anim");
  hero.skill3_2Anim = TemplateOf(v, "skill3_2Anim");
  hero.skill4Imprint = TemplateOf(v, "skill4Imprint");
  hero.attackImprint = v.Bool("attackImprint", hero.attackImprint);
}

void BuildSelvane(GameObject& root, const Template& t) {
  const auto build = [&root](SelvaneAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning);
    // The wave point is a child of the hero's root, so it follows her and lives as long as she
    // does, which the bare pointer in posSkill3 relies on. With no posSkill3 in the asset it sits
    // at -0.5 across and 0.8 up.
    GameObject* wavePoint = GameObject::Create("PosSkill3", &root.transform());
    const engine::Vector2 at = v.Vec2("posSkill3", {-0.5f, 0.8f});
    wavePoint->transform().localPosition = {at.x, at.y, 0};
    hero.posSkill3 = &wavePoint->transform();
  };
  BuildHero<SelvaneAnim, SelvaneAI1, SelvaneAI2, SelvaneAI3, SelvaneAI4, SelvaneAI5>(root, t, "selvane", build);
}

// The contact weapon sits on a child with its own trigger, and the two point at each other: the
// weapon names the wave as its owner, and the wave writes damage, layer and lane into the weapon
// when it is sent.
void BuildWave(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* wave = root.AddComponent<SelvaneSkill3>();
  GameObject* hit = GameObject::Create("Weapon", &root.transform());
  Trigger(*hit, v);
  auto* weapon = hit->AddComponent<RangeWeapon>();
  weapon->numberLane = v.Int("numberLane", 2);
  weapon->isBullet = v.Bool("isBullet", false);
  weapon->owner = wave;
  wave->weapon = weapon;
  wave->maxRange = v.Float("maxRange", wave->maxRange);
  // The wave ends once its summed steps pass maxRange, so speed has to be above 0. With maxRange 1
  // and speed 0.4 it moves three times, to 1.2, and ends on the next frame.
  wave->speed = v.Float("speed", wave->speed);
  wave->scale = v.Float("scale", wave->scale);
}

// A mark: a small lit disc at its place on the imprint.
GameObject* Mark(GameObject& root, const TemplateValues& v, const std::string& name, const nlohmann::json& at) {
  GameObject* mark = GameObject::Create(name, &root.transform());
  if (at.is_array() && at.size() >= 2) mark->transform().localPosition = {at[0].get<float>(), at[1].get<float>(), 0};
  auto* sprite = mark->AddComponent<engine::SpriteRenderer>();
  sprite->shape = engine::SpriteShape::Ellipse;
  sprite->size = v.Vec2("markSize", {0.16f, 0.16f});
  sprite->color = v.Colour("markColor", {1, 0.4f, 0.8f, 1});
  sprite->sortingOrder = v.Int("sortingOrder", 14);
  mark->SetActive(false);
  return mark;
}

void BuildImprint(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  // The dark ring the four marks sit on.
  GameObject* ring = GameObject::Create("Ring", &root.transform());
  const engine::Vector2 ringAt = v.Vec2("ringPosition", {0, 1.25f});
  ring->transform().localPosition = {ringAt.x, ringAt.y, 0};
  auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>();
  ringSprite->shape = engine::SpriteShape::Ellipse;
  ringSprite->size = v.Vec2("ringSize", {0.8f, 0.8f});
  ringSprite->color = v.Colour("ringColor", {0.3f, 0.05f, 0.25f, 0.45f});
  // One below the marks, which read the same value: at the default the marks draw at 14 and the
  // ring at 13, behind them.
  ringSprite->sortingOrder = v.Int("sortingOrder", 14) - 1;
  auto* imprint = root.AddComponent<SelvaneImprint>();
  const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json& lefts = v.Has("lefts") ? v.Raw()["lefts"] : empty;
  const nlohmann::json& rights = v.Has("rights") ? v.Raw()["rights"] : empty;
  // The index is the order in which the marks light. A list with one place gives it to mark 0 and
  // leaves mark 1 with the empty fallback; places beyond the second are not read.
  for (std::size_t k = 0; k < imprint->leftMarks.size(); ++k) {
    imprint->leftMarks[k] = Mark(root, v, "Left" + std::to_string(k), k < lefts.size() ? lefts[k] : empty);
    imprint->rightMarks[k] = Mark(root, v, "Right" + std::to_string(k), k < rights.size() ? rights[k] : empty);
  }
  imprint->healZone = TemplateOf(v, "selvaneSkill4");
  imprint->lifeTime = v.Float("lifeTime", imprint->lifeTime);
  imprint->scale = v.Float("scale", imprint->scale);
  imprint->facingRightScale = v.Float("facingRightScale", imprint->facingRightScale);
}

// The trigger goes on the root itself, next to the zone component, and Heals reads the zone's side
// from the tag of that same object.
void BuildHealZone(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 1);
  Trigger(root, v);
  auto* zone = root.AddComponent<SelvaneSkill4Anim>();
  zone->idle = v.String("idle", "");
  zone->ticks = v.Int("ticks", zone->ticks);
  zone->tickSeconds = v.Float("tickSeconds", zone->tickSeconds);
  zone->healRate = v.Float("healRate", zone->healRate);
}

}  // namespace

// Has to run before a template of these kinds is built. The skill clip names in the tuning list
// are also keys that ReadHero reads, so a clip key renamed in one place has to be renamed in the
// other.
void RegisterSelvaneHero() {
  HeroList::Add({6, "selvane_player", "selvane_enemy"});
  RegisterTuning("SelvaneTuning", "skeletons/selvane.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill3_1", "skill3_2"});
  engine::TemplateLibrary::RegisterBuilder("SelvaneAnim", BuildSelvane);
  engine::TemplateLibrary::RegisterBuilder("SelvaneSkill3", BuildWave);
  engine::TemplateLibrary::RegisterBuilder("SelvaneImprint", BuildImprint);
  engine::TemplateLibrary::RegisterBuilder("SelvaneSkill4Anim", BuildHealZone);
}

}  // namespace game
