/*
 * Shows a mark in up to three stages by switching two child objects on and off over stage 1 art
 * that stays visible. Build leaves the mark at stage 1; its user then calls the stages, and the
 * last one starts the timer that returns it to its pool. Each stage call sets both children, so
 * the art is right whatever was shown before.
 */
#include "game/heroes/merrith/ControlMerrithImprint.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/pool/SpawnPool.hpp"

namespace game {

namespace {

using engine::GameObject;

void Show(engine::GameObject* stage, bool value) {
  if (stage != nullptr) stage->SetActive(value);
}

// One stage's art: an image from "sprite<N>", or without one a round pip of "color<N>", drawn at
// "position<N>" over the hero's feet.
engine::SpriteRenderer* Art(engine::GameObject& object, const engine::TemplateValues& v, const std::string& suffix,
                            int order) {
  // The art sits on a child of its own, so its offset does not move the object it marks, and
  // hiding that object hides the art with it.
  GameObject* pip = engine::GameObject::Create("Stage" + suffix, &object.transform());
  const engine::Vector2 at = v.Vec2("position" + suffix, {0, 1.95f});
  pip->transform().localPosition = {at.x, at.y, 0};
  auto* sprite = pip->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = v.String("sprite" + suffix, "");
  sprite->shape = engine::SpriteShape::Ellipse;
  sprite->color = v.Colour("color" + suffix, {1, 1, 1, 1});
  sprite->size = v.Vec2("size", {0.5f, 0.5f});
  sprite->sortingOrder = order;
  return sprite;
}

}  // namespace

void ControlMerrithImprint::Imprint1() {
  Show(imprint2, false);
  Show(imprint3, false);
}

void ControlMerrithImprint::Imprint2() {
  Show(imprint2, true);
  Show(imprint3, false);
}

void ControlMerrithImprint::Imprint3() {
  Show(imprint2, true);
  Show(imprint3, true);
  StartRoutine(Despawn());
}

engine::Routine ControlMerrithImprint::Despawn() {
  co_await engine::WaitSeconds{kStage3Seconds};
  OnDespawn();
}

void ControlMerrithImprint::OnDespawn() {
  PoolPrefab::OnDespawn();
  // This is also false when only a parent is inactive, as with a mark on a hero taken off the
  // field. The base class's part has run by then.
  if (!gameObject()->activeInHierarchy()) return;
  if (SpawnPool* pool = owningPool()) pool->Despawn(this);
}

void ControlMerrithImprint::Build(engine::GameObject& root, const engine::Template& prefab) {
  const engine::TemplateValues v = prefab.values();
  const int order = v.Int("sortingOrder", 8);
  // Later stages draw over earlier ones: by default stage 1 is at 8, stage 2 at 9 and stage 3 at
  // 10.
  Art(root, v, "", order);
  auto* mark = root.AddComponent<ControlMerrithImprint>();
  mark->imprint2 = engine::GameObject::Create("Imprint2", &root.transform());
  Art(*mark->imprint2, v, "2", order + 1);
  mark->imprint3 = engine::GameObject::Create("Imprint3", &root.transform());
  Art(*mark->imprint3, v, "3", order + 2);
  mark->Imprint1();
}

}  // namespace game
