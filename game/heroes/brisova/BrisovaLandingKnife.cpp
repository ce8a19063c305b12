/*
 * Turns a falling knife into a ground knife. A derived Update calls LandWhenDown; once the knife
 * has reached its lane's line it is snapped there and stopped, and a routine swaps it one frame
 * later for a pooled ground knife. Each spawn must first call ResetFlight and set brisova and
 * lane.
 */
#include "game/heroes/brisova/BrisovaLandingKnife.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/brisova/BrisovaPassiveKnife.hpp"
#include "game/heroes/common/SkillObject.hpp"

namespace game {

// The middle of the lane, kept inside the field: with a bottom of -3 and a kLaneHeight of 1, lane
// 2 would give -0.5. The inner max keeps the clamp's upper bound from dropping below its lower
// one.
float BrisovaLandingKnife::LandingY(int lane) {
  const ControlGame* cg = ControlGame::ins;
  const float bottom = cg != nullptr ? cg->leftDown.y : 0.0f;
  const float top = cg != nullptr ? cg->upRight.y : bottom + kLaneHeight * static_cast<float>(lane + 1);
  const float middle = bottom + kLaneHeight * (static_cast<float>(lane) + 0.5f);
  return std::clamp(middle, bottom, std::max(bottom, top));
}

void BrisovaLandingKnife::ResetFlight() {
  landed_ = false;
  if (rigid != nullptr) {
    rigid->velocity = {};
    rigid->gravityScale = 0;
  }
}

void BrisovaLandingKnife::LandWhenDown() {
  if (landed_) return;
  // Worked out anew each frame, since a later strike may change the lane during the fall.
  const float line = LandingY(lane);
  engine::Vector3 p = transform().position();
  if (p.y > line) return;
  // One landing gives one ground knife, though the knife falls on until its fall ends.
  landed_ = true;
  p.y = line;
  transform().SetPosition(p);
  KnifeOnGround();
  // It stays on the line for the frame before its ground knife takes its place.
  if (rigid != nullptr) {
    rigid->gravityScale = 0;
    rigid->velocity = {};
  }
}

void BrisovaLandingKnife::KnifeOnGround() {
  skillobject::Play(anim, EntityAnim::main, knife5, true);
  StartRoutine(Fall());
}

engine::Routine BrisovaLandingKnife::Fall() {
  co_await engine::NextFrame{};
  if (rigid != nullptr) rigid->velocity = {};
  if (passiveKnife == nullptr || SkillPool::pool == nullptr || brisova == nullptr) {
    engine::Log::Warning("Brisova: a landed knife has no ground knife to become");
  } else if (auto* ground = SkillPool::pool->SpawnAs<BrisovaPassiveKnife>(*passiveKnife)) {
    ground->OnSpawn(*brisova, transform().position(), lane);
  } else {
    engine::Log::Warning("Brisova: the ground knife template '", passiveKnife->name(), "' gave nothing");
  }
  // Reached on every path, so a knife that got no ground knife still leaves the field.
  OnDespawn();
}

void BrisovaLandingKnife::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
