#include "tests/game/support/TestHero.hpp"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"

namespace gametest {

std::vector<TestAnimation> DefaultTestAnimations() {
  std::vector<TestAnimation> list;
  for (const char* name : {"idle", "move", "die", "stun", "slip_1", "slip_2", "slip_3", "knock_back", "mix_hit"}) {
    list.push_back({name, 1, {}, {}});
  }
  list.push_back({"attack", 0.5f, {{"call", 0.2f}}, {{"hitbox", 0.1f, 0.3f}}});
  return list;
}

void TestHeroAnim::Idle() {
  MeleePlayer::Idle();
  ++idleCalls;
  if (anim != nullptr) anim->state().SetAnimation(main, idle, true);
}

void TestHeroAnim::OnStart(engine::TrackEntry& e) {
  MeleePlayer::OnStart(e);
  events.push_back("start:" + e.animationName());
}

void TestHeroAnim::OnEvent(engine::TrackEntry& e, const engine::EventData& data) {
  MeleePlayer::OnEvent(e, data);
  events.push_back("event:" + data.name);
}

void TestHeroAnim::OnComplete(engine::TrackEntry& e) {
  MeleePlayer::OnComplete(e);
  events.push_back("complete:" + e.animationName());
}

namespace {

std::shared_ptr<const engine::SkeletonData> Skeleton(const std::vector<TestAnimation>& animations) {
  nlohmann::json doc;
  doc["bones"] = nlohmann::json::array(
      {{{"name", "root"}, {"attachment", {{"shape", "box"}, {"width", 0.4}, {"height", 1.0}}}}});
  doc["boundingBoxes"] =
      nlohmann::json::array({{{"name", "hitbox"}, {"bone", "root"}, {"points", {{0, 0}, {0.5, 0}, {0.5, 0.5}}}}});
  nlohmann::json list = nlohmann::json::array();
  for (const TestAnimation& a : animations) {
    nlohmann::json entry = {{"name", a.name}, {"duration", a.duration}};
    entry["events"] = nlohmann::json::array();
    for (const auto& [name, time] : a.events) entry["events"].push_back({{"name", name}, {"time", time}});
    entry["boxes"] = nlohmann::json::array();
    for (const TestAnimation::Box& b : a.boxes) {
      entry["boxes"].push_back({{"box", b.box}, {"start", b.start}, {"end", b.end}});
    }
    list.push_back(entry);
  }
  doc["animations"] = list;
  std::string error;
  auto data = engine::SkeletonData::Parse(doc, "test skeleton", error);
  EXPECT_NE(data, nullptr) << error;
  return data;
}

}  // namespace

const engine::Template* AddTestHero(const TestHeroOptions& options) {
  auto skeleton = Skeleton(options.animations);
  auto build = [options, skeleton](engine::GameObject& root, const engine::Template&) {
    auto* animation = root.AddComponent<engine::SkeletonAnimation>();
    animation->SetSkeletonData(skeleton);
    root.AddComponent<engine::BoundingBoxFollower>();
    root.AddComponent<engine::Rigidbody2D>();
    auto* ghost = root.AddComponent<engine::AfterImageTrail>();
    auto* hero = root.AddComponent<TestHeroAnim>();
    hero->heroID = options.heroID;
    hero->hasSlip = options.hasSlip;
    hero->timeScaleAnim = options.timeScaleAnim;
    hero->slipCooldown = options.slipCooldown;
    hero->baseSpeed = 2;
    hero->baseCritRate = 0.1f;
    hero->baseCritDamageRate = 1.5f;
    hero->baseAttackSpeed = 1.2f;
    hero->baseMoveSpeed = 1.1f;
    hero->baseReduceDamageRate = 0.05f;
    hero->idle = "idle";
    hero->move = "move";
    hero->die = "die";
    hero->stun = "stun";
    hero->slip_1 = "slip_1";
    hero->slip_2 = "slip_2";
    hero->slip_3 = "slip_3";
    hero->knock_back = "knock_back";
    hero->mix_hit = "mix_hit";
    hero->ghost = ghost;
    engine::GameObject* body = engine::GameObject::Create("Body", &root.transform());
    body->AddComponent<engine::BoxCollider2D>();
    hero->body = body;
    hero->cd = engine::GameObject::Create("CD", &root.transform());
    if (options.computer) {
      engine::GameObject* bar = engine::GameObject::Create("HPBar", &root.transform());
      engine::RectTransform::Ensure(*bar);
      hero->hpBar = bar->AddComponent<engine::Slider>();
      auto* selector = root.AddComponent<game::ControlAI>();
      for (int i = 0; i < options.levels; ++i) selector->AI.push_back(root.AddComponent<TestLevel>());
    }
  };
  return engine::TemplateLibrary::Add(std::make_unique<engine::Template>(options.name, build));
}

}  // namespace gametest
