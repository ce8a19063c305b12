/*
 * Builds a hero figure from a template and starts its idle clip each time it is enabled.
 * RegisterTemplate must run before templates of this kind can be built.
 */
#include "game/ui/UIPlayerAnim.hpp"

#include <vector>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"

namespace game {

void UIPlayerAnim::OnEnable() {
  // Build fills animation and idle only after adding the component, so an enable that comes
  // earlier has nothing to play.
  if (animation == nullptr || idle.empty()) return;
  animation->Initialize(false);
  animation->state().SetAnimation(0, idle, true);
}

namespace {
constexpr const char* kKind = "UIPlayerAnim";

void Build(engine::GameObject& root, const engine::Template& t) {
  const engine::TemplateValues v = t.values();
  auto* anim = root.AddComponent<engine::SkeletonAnimation>();
  anim->skeletonDataAsset = v.String("skeleton", "");
  anim->initialSkinName = v.String("skin", anim->initialSkinName);
  root.AddComponent<engine::SkeletonRenderer>();
  auto* figure = root.AddComponent<UIPlayerAnim>();
  figure->scale = v.Float("scale", figure->scale);
  figure->animation = anim;
  figure->idle = v.String("idle", "idle");
}
}  // namespace

void UIPlayerAnim::RegisterTemplate() {
  // The builder and the name check are registered under the same kind, so both apply to the same
  // templates.
  engine::TemplateLibrary::RegisterBuilder(kKind, Build);
  engine::TemplateLibrary::RegisterCheck(kKind, [](const engine::Template& t, std::string& error) {
    return engine::CheckAnimationNames(t, t.values().String("skeleton", ""), {"idle"}, error);
  });
}

}  // namespace game
