/*
 * Turns template values into the crossbow hero's game objects and registers the functions that do
 * it. Registration ties each template kind to a builder; a builder reads the values, adds the
 * components and child objects, and wires the pointers between them. The hero and her decoy go
 * through the same base and clip readers, so a value read there reaches both.
 */
#include "game/heroes/merrith/MerrithTemplates.hpp"

#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/Effect.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/merrith/ControlMerrithImprint.hpp"
#include "game/heroes/merrith/MerrithAI.hpp"
#include "game/heroes/merrith/MerrithAI5.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"
#include "game/heroes/merrith/MerrithIllusionAnim.hpp"
#include "game/heroes/merrith/MerrithNormalArrow.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

constexpr int kHeroID = 4;

// The clip names the hero and her decoy share.
void ReadClips(MerrithClipNames& hero, const TemplateValues& v) {
  // A missing key leaves the name empty. The twenty keys read here are the same twenty clips
  // listed for the tuning in RegisterMerrithHero, so a clip added to one place belongs in the
  // other.
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3 = v.String("skill3", "");
  hero.skill4 = v.String("skill4", "");
  hero.skill1_1_ULT = v.String("skill1_1_ULT", "");
  hero.skill1_2_ULT = v.String("skill1_2_ULT", "");
  hero.skill2_ULT = v.String("skill2_ULT", "");
  hero.skill3_ULT = v.String("skill3_ULT", "");
  hero.attack1 = v.String("attack1", "");
  hero.attack2 = v.String("attack2", "");
  hero.attack3 = v.String("attack3", "");
  hero.attack_ULT = v.String("attack_ULT", "");
  hero.move_ULT = v.String("move_ULT", "");
  hero.stun_ULT = v.String("stun_ULT", "");
  hero.idle_ULT = v.String("idle_ULT", "");
  hero.die_ULT = v.String("die_ULT", "");
  hero.slip1_ULT = v.String("slip1_ULT", "");
  hero.slip2_ULT = v.String("slip2_ULT", "");
  hero.slip3_ULT = v.String("slip3_ULT", "");
  hero.knock_back_ULT = v.String("knock_back_ULT", "");
}

// --- The hero ----------------------------------------------------------------------------------

void ReadHero(MerrithAnim& hero, const TemplateValues& v) {
  // The base and clip values come first, then what only she has. Each number below passes its
  // current value as the fallback, so a template without the key keeps the member's default.
  ReadHeroBase(hero, v);
  ReadClips(hero, v);
  hero.range = v.Float("range", hero.range);
  hero.timeSkill2 = v.Float("timeSkill2", hero.timeSkill2);
  hero.timeSkill4 = v.Float("timeSkill4", hero.timeSkill4);
  hero.speedSkill4 = v.Float("speedSkill4", hero.speedSkill4);
  hero.speedSkill1 = v.Float("speedSkill1", hero.speedSkill1);
  hero.holdCombo = v.Bool("holdCombo", hero.holdCombo);
  hero.illusion = TemplateOf(v, "illusion");
  hero.normalArrow = TemplateOf(v, "normalArrow");
  hero.skill3Arrow = TemplateOf(v, "skill3Arrow");
  hero.atk1 = Clip(v, "atk1");
  hero.atk2 = Clip(v, "atk2");
  hero.atk3 = Clip(v, "atk3");
  hero.skill3Audio = Clip(v, "skill3Audio");
  hero.skill4Audio = Clip(v, "skill4Audio");
}

void BuildMerrith(GameObject& root, const Template& t) {
  // The lambda holds root by reference and so must not be kept beyond this call. It creates the
  // muzzle child here because arrowPos has to point into this very object.
  const auto build = [&root](MerrithAnim& hero, const Template& /*tuning*/, const TemplateValues& v) {
    ReadHero(hero, v);
    // The crossbow's mouth, drawn for her facing left; it mirrors with her.
    GameObject* point = GameObject::Create("ArrowPos", &root.transform());
    // By default the point is 0.75 ahead and 1.0 up: with her at x 5 and scale 1 it lies at 4.25,
    // and with x scale -1 at 5.75.
    point->transform().localPosition = Vec3(v, "arrowPos", {-0.75f, 1.0f, 0});
    hero.arrowPos = &point->transform();
  };
  // The hero class comes first, then her level classes from the first to the fifth; their order in
  // this list matters.
  BuildHero<MerrithAnim, MerrithAI, MerrithAI2, MerrithAI3, MerrithAI4, MerrithAI5>(root, t, "merrith", build);
}

// --- Bolts, decoy and mark ---------------------------------------------------------------------

void BuildArrow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* arrow = root.AddComponent<MerrithNormalArrow>();
  // The weapon must exist once this returns, since the next lines write its effect without a
  // check.
  arrow->weapon = ProjectileWeapon(root, v, *arrow, true);
  // The skill-3 bolt's push is its weapon's effect.
  arrow->weapon->efx = static_cast<Effect>(v.Int("efx", 0));
  // Effect and duration both fall back to 0, so a template whose bolt is to push has to supply
  // them.
  arrow->weapon->timeEfx = v.Float("timeEfx", 0);
  arrow->idle = v.String("idle", "");
  arrow->speed = v.Float("speed", arrow->speed);
}

void BuildDecoy(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  // This is only the skin the figure begins with.
  Figure(root, v, 6)->initialSkinName = "black";
  root.AddComponent<engine::Rigidbody2D>();
  auto* decoy = root.AddComponent<MerrithIllusionAnim>();
  ReadHeroBase(*decoy, v);
  ReadClips(*decoy, v);
  // The decoy's life is read from its own template, apart from the hero's value of the same name,
  // so a change to one does not change the other.
  decoy->timeSkill2 = v.Float("timeSkill2", decoy->timeSkill2);
  // The ground marker is a flat dark ellipse, 0.7 by 0.16 by default. It is kept in cd so that the
  // shared hero code can reach it.
  GameObject* shadow = GameObject::Create("CD", &root.transform());
  auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
  shadowSprite->shape = engine::SpriteShape::Ellipse;
  shadowSprite->size = v.Vec2("shadowSize", {0.7f, 0.16f});
  shadowSprite->color = v.Colour("shadowColor", {0, 0, 0, 0.33f});
  shadowSprite->sortingOrder = 0;
  decoy->cd = shadow;
  // Its hurtbox, on a direct child as every weapon expects, and the bar a computer's decoy shows.
  GameObject* body = GameObject::Create("body", &root.transform());
  auto* box = body->AddComponent<engine::BoxCollider2D>();
  // The default box is 1.5 high and centred 0.75 up, so it spans heights 0 to 1.5 and its lower
  // edge lies on the root.
  box->size = v.Vec2("bodySize", {0.5f, 1.5f});
  box->offset = v.Vec2("bodyOffset", {0, 0.75f});
  decoy->body = body;
  decoy->hpBar = HPBar(root, v);
}

}  // namespace

void RegisterMerrithHero() {
  // One id stands for two templates, the user's hero and the computer's.
  HeroList::Add({kHeroID, "merrith_player", "merrith_enemy"});
  RegisterTuning("MerrithTuning", "skeletons/merrith.json",
                 {"attack1", "attack2", "attack3", "attack_ULT", "skill1", "skill2", "skill3", "skill4", "skill1_1_ULT",
                  "skill1_2_ULT", "skill2_ULT", "skill3_ULT", "move_ULT", "stun_ULT", "idle_ULT", "die_ULT", "slip1_ULT",
                  "slip2_ULT", "slip3_ULT", "knock_back_ULT"});
  // These strings are the keys under which the builders are found, so renaming one means renaming
  // it wherever a template uses that kind.
  engine::TemplateLibrary::RegisterBuilder("MerrithAnim", BuildMerrith);
  engine::TemplateLibrary::RegisterBuilder("MerrithNormalArrow", BuildArrow);
  engine::TemplateLibrary::RegisterBuilder("MerrithIllusionAnim", BuildDecoy);
  engine::TemplateLibrary::RegisterBuilder("ControlMerrithImprint", &ControlMerrithImprint::Build);
}

}  // namespace game
