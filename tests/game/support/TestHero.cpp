/*
 * Builds heroes for tests out of a list of clip descriptions: the clips become a JSON skeleton,
 * the skeleton is parsed once, and a registered template assembles a game object around it each
 * time it is built. The controller attached there is either the plain recorder or the kit hero.
 * Overrides that extend a base routine call it and also note the call in public counters and
 * lists, which a test reads afterwards. The clip names set on the hero have to appear in the
 * chosen clip list, because the two are set separately.
 */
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
#include "engine/animation/SkeletonRenderer.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/input/DunnaInput.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/input/OskavInput.hpp"

namespace gametest {

std::vector<TestAnimation> DefaultTestAnimations() {
  std::vector<TestAnimation> list;
  for (const char* name : {"idle", "move", "die", "stun", "slip_1", "slip_2", "slip_3", "knock_back", "mix_hit"}) {
    list.push_back({name, 1, {}, {}});
  }
  // The event at 0.2 s falls inside the hitbox window of 0.1 to 0.3 s, so the window is open when
  // "call" is raised.
  list.push_back({"attack", 0.5f, {{"call", 0.2f}}, {{"hitbox", 0.1f, 0.3f}}});
  return list;
}

void TestHeroAnim::Idle() {
  MeleePlayer::Idle();
  ++idleCalls;
  // The base call and the count come first, so an idle is counted even when anim is null; only the
  // looping clip needs it.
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

std::vector<TestAnimation> KitTestAnimations() {
  std::vector<TestAnimation> list = DefaultTestAnimations();
  for (const char* name : {"attack1", "attack2", "attack3"}) {
    list.push_back({name, 0.5f, {{"attack", 0.1f}, {"call", 0.3f}}, {}});
  }
  for (const char* name : {"skill1", "skill2", "skill3", "skill4"}) {
    list.push_back({name, 0.5f, {{"attack", 0.2f}}, {}});
  }
  return list;
}

void TestKitAnim::Idle() {
  game::MeleeHeroAnim::Idle();
  ++idleCalls;
}

bool TestKitAnim::Completed(const std::string& clip) const {
  for (const std::string& c : completed) {
    if (c == clip) return true;
  }
  return false;
}

void TestKitAnim::OnComplete(engine::TrackEntry& e) {
  // Recorded before the base runs, so a clip already counts as completed while the base reacts to
  // its end; TestHeroAnim records after its base instead.
  completed.push_back(e.animationName());
  game::MeleeHeroAnim::OnComplete(e);
}

void TestKitAnim::Move() {
  game::MeleeHeroAnim::Move();
  ++moveCalls;
}

const std::string& TestKitAnim::AttackClip(int number) const {
  // Any number other than 1 or 2, 0 and 4 included, gives attack3. The reference is to a member,
  // so it lasts only as long as the controller.
  return number == 1 ? attack1 : number == 2 ? attack2 : attack3;
}

void TestKitAnim::Skill1() {
  if (!chargeSkill1) {
    if (PressSkill(1, {&skill1})) skills.push_back(1);
    return;
  }
  // A charged press does not go through PressSkill yet, so the locks are set by hand and the press
  // is noted at once; Skill1_3 makes the PressSkill call when the charge ends.
  lockedAttack = true;
  lockedSkill = true;
  isSkill1 = true;
  skills.push_back(1);
  skill1Coroutine = StartRoutine(Charge());
}

engine::Routine TestKitAnim::Charge() {
  co_await engine::WaitSeconds{chargeSeconds};
  // The handle is emptied before the release, so Skill1_3 runs with no charge marked as pending.
  skill1Coroutine = {};
  Skill1_3();
}

void TestKitAnim::Skill1_3() {
  // Counts the release whatever PressSkill answers. The press is not added to skills again,
  // because Skill1 noted it when the charge began.
  ++punches;
  StartCooldownSkill1();
  isSkill1 = false;
  PressSkill(1, {&skill1, false, false});
}

// The options are filled by position, so a reordered field would change what each skill asks for.
// A refused press leaves skills untouched.
void TestKitAnim::Skill2() {
  if (PressSkill(2, {&skill2, true, true, game::UseMark::EitherSide, true})) skills.push_back(2);
}

void TestKitAnim::Skill3() {
  if (PressSkill(3, {&skill3, false, true, game::UseMark::UserHeroOnly})) skills.push_back(3);
}

void TestKitAnim::Skill4() {
  if (PressSkill(4, {&skill4, false, true, game::UseMark::None, false, kFastClipFactor})) skills.push_back(4);
}

namespace {

std::shared_ptr<const engine::SkeletonData> Skeleton(const std::vector<TestAnimation>& animations) {
  nlohmann::json doc;
  doc["bones"] = nlohmann::json::array(
      {{{"name", "root"}, {"attachment", {{"shape", "box"}, {"width", 0.4}, {"height", 1.0}}}}});
  doc["skins"] = {{"yellow", {{"root", "#ffe14a"}}}, {"black", {{"root", "#2a2a2e"}}}};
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
  // EXPECT is used because gtest's ASSERT cannot leave a function that returns a value; a failed
  // parse marks the test failed with the parser's message and still returns null.
  EXPECT_NE(data, nullptr) << error;
  return data;
}

}  // namespace

const engine::Template* AddTestHero(const TestHeroOptions& options) {
  auto skeleton = Skeleton(options.animations);
  // Options and skeleton are captured by value: the builder outlives this call, and every hero it
  // builds shares the one parsed skeleton.
  auto build = [options, skeleton](engine::GameObject& root, const engine::Template&) {
    auto* animation = root.AddComponent<engine::SkeletonAnimation>();
    animation->SetSkeletonData(skeleton);
    root.AddComponent<engine::BoundingBoxFollower>();
    root.AddComponent<engine::Rigidbody2D>();
    auto* ghost = root.AddComponent<engine::AfterImageTrail>();
    game::PlayerAnim* hero = nullptr;
    if (options.kit) {
      root.AddComponent<engine::SkeletonRenderer>();
      hero = root.AddComponent<TestKitAnim>();
    } else {
      hero = root.AddComponent<TestHeroAnim>();
    }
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
      // AI follows the order of creation, so with levels = 2 the entries AI[0] and AI[1] are
      // separate TestLevel components with their own spawn counts.
      for (int i = 0; i < options.levels; ++i) selector->AI.push_back(root.AddComponent<TestLevel>());
    }
    if (options.input == "GetInput") root.AddComponent<game::GetInput>();
    if (options.input == "DunnaInput") root.AddComponent<game::DunnaInput>();
    if (options.input == "OskavInput") root.AddComponent<game::OskavInput>();
  };
  return engine::TemplateLibrary::Add(std::make_unique<engine::Template>(options.name, build));
}

}  // namespace gametest
