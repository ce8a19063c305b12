// The knife thrower on her shipped templates in a match: the user's Brisova with her input,
// computer ones to strike or to drive at a behaviour level, the test hero to stand in front of
// her, and her knives as they lie on the field.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "engine/core/Template.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/brisova/BrisovaLandingKnife.hpp"
#include "game/heroes/brisova/BrisovaPassiveKnife.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class BrisovaFixture : public HeroFixture<game::BrisovaAnim, 7> {
 protected:
  static constexpr int kBrisova = kHero;

  // A ground knife of hers at x on `lane`'s landing line, as a landed knife leaves it.
  game::BrisovaPassiveKnife* GroundKnife(game::BrisovaAnim* owner, float x, int lane) {
    const engine::Template* prefab = engine::TemplateLibrary::Get("brisova_ground_knife");
    if (prefab == nullptr) return nullptr;
    auto* k = game::SkillPool::pool->SpawnAs<game::BrisovaPassiveKnife>(*prefab);
    if (k != nullptr) k->OnSpawn(*owner, {x, game::BrisovaLandingKnife::LandingY(lane), 0}, lane);
    return k;
  }

  // The test hero's hurtbox shaped as a real hero's: feet to head, so a knife thrown at chest
  // height meets it.
  static void HeroSizedBody(game::PlayerAnim* h) {
    if (h == nullptr || h->body == nullptr) return;
    if (auto* box = h->body->GetComponent<engine::BoxCollider2D>()) {
      box->size = {0.5f, 1.5f};
      box->offset = {0, 0.75f};
    }
  }
};

}  // namespace gametest
