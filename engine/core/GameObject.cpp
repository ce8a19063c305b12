/*
 * Creates and finds objects through the current world, and keeps each object's cached activity and
 * time domain in step with its ancestors. A changed flag or domain is pushed down the transform
 * tree by recursion, and the world hears of each object whose effective activity flipped.
 * Components start and stop routines through the current scheduler, naming themselves as owner.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/World.hpp"

namespace engine {

GameObject::GameObject(std::string objectName, uint64_t id) : name(std::move(objectName)), id_(id) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("GameObject::Create(", name, ") with no world running");
    return nullptr;
  }
  return world->CreateObject(name, parent);
}

void GameObject::Destroy(GameObject* object) {
  if (World* world = World::Current()) world->Destroy(object);
}

GameObject* GameObject::Find(const std::string& name) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  // A linear scan in the world's order, so the first match wins when names repeat. Only tornDown_
  // is tested here, not destroying_.
  for (const auto& o : world->objects()) {
    if (o->activeInHierarchy_ && !o->tornDown_ && o->name == name) return o.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  for (const auto& o : world->objects()) {
    if (o->activeInHierarchy_ && !o->tornDown_ && o->tag == tag) return o.get();
  }
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  // The mark goes on the topmost ancestor, so passing a child keeps its root.
  Transform* root = object->transform().root();
  root->gameObject()->kept_ = true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The back pointer and the list entry are both in place before the world is told, because
  // Component::transform() follows gameObject_ without a null check.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (World* world = World::Current()) world->OnComponentAttached(*this, *raw);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const Transform* p = transform_.parent();
  // A root counts as having an active parent in the Game domain. Under an inactive parent, only
  // activeSelf_ changes and the object stays dark until that parent wakes.
  bool parentActive = p == nullptr || p->gameObject()->activeInHierarchy_;
  RefreshHierarchy(parentActive, p == nullptr ? TimeDomain::Game : p->gameObject()->effectiveDomain_);
}

// Recomputes both cached values from the parent's. An object with activeSelf_ true under an
// inactive parent gets now = false; when the parent wakes, the recursion turns it on without
// touching activeSelf_.
void GameObject::RefreshHierarchy(bool parentActive, TimeDomain parentDomain) {
  effectiveDomain_ = ownDomain_ == TimeDomain::Inherit ? parentDomain : ownDomain_;
  bool now = parentActive && activeSelf_;
  bool was = activeInHierarchy_;
  World* world = World::Current();
  if (was && !now) {
    // Parents go dark before their children, as callbacks see it.
    activeInHierarchy_ = false;
    if (world != nullptr) world->OnBecameInactive(*this);
  } else if (!was && now) {
    // Written before the callback, so code run by it already reads the new state.
    activeInHierarchy_ = true;
    if (world != nullptr) world->OnBecameActive(*this);
  }
  // Children may change the list while they react; walk a copy by index.
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
    transform_.children_[i]->gameObject()->RefreshHierarchy(activeInHierarchy_, effectiveDomain_);
  }
}

void GameObject::SetDomain(TimeDomain domain) {
  ownDomain_ = domain;
  const Transform* p = transform_.parent();
  RefreshDomain(p == nullptr ? TimeDomain::Game : p->gameObject()->effectiveDomain_);
}

// An object with its own domain passes that one on: below an Interface parent, an Inherit child
// becomes Interface, while a child set to Game stays Game and hands Game to its own children. The
// world is not notified.
void GameObject::RefreshDomain(TimeDomain parentDomain) {
  effectiveDomain_ = ownDomain_ == TimeDomain::Inherit ? parentDomain : ownDomain_;
  for (Transform* child : transform_.children_) child->gameObject()->RefreshDomain(effectiveDomain_);
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The world is told after the flag has changed, and not at all when the value is the same.
  if (World* world = World::Current()) world->OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // An object marked for destruction is refused like an inactive one, and the caller gets an empty
  // handle.
  if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || gameObject_->destroying()) {
    Log::Warning("a routine cannot start on '", gameObject_ != nullptr ? gameObject_->name : std::string("?"),
                 "': the object is inactive");
    return {};
  }
  Scheduler* s = Scheduler::Current();
  if (s == nullptr) return {};
  return s->Start(this, std::move(routine));
}

// Hands the scheduler the address of the caller's handle instead of returning one. On refusal,
// keep is left as it was.
void Component::StartRoutine(Routine routine, RoutineHandle& keep) {
  if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || gameObject_->destroying()) {
    StartRoutine(std::move(routine));  // refused, with its log line
    return;
  }
  Scheduler* s = Scheduler::Current();
  if (s == nullptr) return;
  s->Start(this, std::move(routine), &keep);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Scheduler* s = Scheduler::Current()) s->Stop(handle);
}

void Component::StopAllRoutines() {
  // Matches on the same owner pointer that StartRoutine passed to Start.
  if (Scheduler* s = Scheduler::Current()) s->StopAllOwnedBy(this);
}

}  // namespace engine
