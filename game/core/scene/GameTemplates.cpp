// The builders of the game's template kinds: each reads its designer values from the template's
// asset and puts the object's components together.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/combat/effects/ControlEffectAudio.hpp"
#include "game/combat/effects/MoveDecreaseHP.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/items/ItemTemplates.hpp"
#include "game/core/look/Widgets.hpp"
#include "game/core/scene/GameScenes.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/ui/UIPlayerAnim.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using herotemplates::Particles;

// This kind reads nothing from its template, so the parameter stays unnamed. The source is added
// first because the control is handed a pointer to it.
void BuildEffectAudio(GameObject& root, const Template&) {
  auto* source = root.AddComponent<engine::AudioSource>();
  root.AddComponent<ControlEffectAudio>()->source = source;
}

// The particle system is built on the root itself from the template's values, and the control
// keeps the pointer that `Particles` returns.
void BuildEffect(GameObject& root, const Template& t) {
  root.AddComponent<ControlEffect>()->particle = Particles(root, t.values());
}

void BuildEffectUI(GameObject& root, const Template& t) {
  auto* effect = root.AddComponent<ControlEffectUI>();
  effect->particle = Particles(root, t.values());
  // Set here in code, not read from the asset, so an effect of this kind runs on unscaled time
  // whatever its template says. BuildEffect leaves the setting alone.
  effect->particle->useUnscaledTime = true;
  // The fallback is the component's own `time`, so a template without the key keeps the default
  // declared in the class.
  effect->time = t.values().Float("time", effect->time);
}

void BuildTiedEfx(GameObject& root, const Template& t) {
  TemplateValues v = t.values();
  auto* sprite = root.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = v.String("sprite", "");
  // Without a "size" value the sprite is a thin upright strip, 0.02 wide and 0.12 high, six times
  // as tall as it is wide.
  sprite->size = v.Vec2("size", {0.02f, 0.12f});
  sprite->color = v.Colour("color", engine::Color::White());
  root.AddComponent<TiedEfx>()->renderer = sprite;
}

// Builds two objects: a root with the world canvas and the mover, and a "Text" child that draws
// the number. The mover sits on the root but writes through a pointer to the child's text.
void BuildDecreaseHP(GameObject& root, const Template& t) {
  TemplateValues v = t.values();
  auto* canvas = root.AddComponent<engine::Canvas>(engine::CanvasMode::World);
  canvas->sortingOrder = v.Int("sortingOrder", 30);
  engine::RectTransform::Ensure(root).size = {200, 60};
  GameObject* label = GameObject::Create("Text", &root.transform());
  // The label has the same 200 by 60 box as the root. The two sizes are separate literals, so
  // change them together.
  engine::RectTransform::Ensure(*label).size = {200, 60};
  auto* text = label->AddComponent<engine::Text>();
  // Size, weight and outline are fixed here, but no fill colour is set: the two candidates,
  // `takenColor` and `dealtColor`, go to the mover instead.
  text->fontSize = v.Float("fontSize", 34);
  text->bold = true;
  text->outline = v.Colour("outline", widgets::colors::kOutline);
  auto* mover = root.AddComponent<MoveDecreaseHP>();
  // Each of these reads passes the field's current value as its fallback, so a key left out of the
  // asset keeps the mover's own default and no number is repeated here.
  mover->startSpeed = v.Float("startSpeed", mover->startSpeed);
  mover->lineHeight = v.Float("lineHeight", mover->lineHeight);
  mover->glyphWidth = v.Float("glyphWidth", mover->glyphWidth);
  mover->takenColor = v.Colour("takenColor", mover->takenColor);
  mover->dealtColor = v.Colour("dealtColor", mover->dealtColor);
  mover->text = text;
}

}  // namespace

// The strings are the kind names that link an asset to its builder, so renaming one here means
// renaming it in the assets too. This has to run before the first template of these kinds is
// built. The last three calls register further kinds from their own modules.
void RegisterGameTemplates() {
  engine::TemplateLibrary::RegisterBuilder("ControlEffectAudio", BuildEffectAudio);
  engine::TemplateLibrary::RegisterBuilder("ControlEffect", BuildEffect);
  engine::TemplateLibrary::RegisterBuilder("ControlEffectUI", BuildEffectUI);
  engine::TemplateLibrary::RegisterBuilder("TiedEfx", BuildTiedEfx);
  engine::TemplateLibrary::RegisterBuilder("MoveDecreaseHP", BuildDecreaseHP);
  engine::TemplateLibrary::RegisterBuilder("GetInput", BuildGetInput);
  RegisterItemTemplates();
  HeroList::RegisterAll();
  UIPlayerAnim::RegisterTemplate();
}

}  // namespace game
