/*
 * Owns the objects and calls their components' lifecycle steps. Activation leads to Awake and
 * OnEnable at once, or at the outermost EndBuild for objects made during a build, and queues the
 * object for RunStarts, which must have started a component before the update phases will call it.
 * Those phases walk cached component lists, patched from noted activations or rebuilt when marked
 * stale. Destroy only marks and queues; FlushDestroyed tears down and then frees. The flags on a
 * component are set before its callback, so a callback that re-enters finds the step already
 * taken.
 */
#include "engine/core/World.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/Time.hpp"

namespace engine {

World* World::current_ = nullptr;

namespace {

// Whether the component's class overrides a callback (a per-frame step, a trigger handler),
// read from its virtual table (GCC gives the function a bound pointer to member would call);
// elsewhere every component is taken to override it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
template <class... Args>
bool Overrides(Component& c, void (Component::*step)(Args...)) {
  static Component base;
  using Function = void (*)(Component*, Args...);
  return (Function)(c.*step) != (Function)(base.*step);
}
#pragma GCC diagnostic pop
#else
template <class... Args>
bool Overrides(Component&, void (Component::*)(Args...)) {
  return true;
}
#endif

}  // namespace

World::World() {
  objects_.reserve(1024);
  updaters_.reserve(1024);
  lateUpdaters_.reserve(256);
  startQueue_.reserve(1024);
  startWalk_.reserve(1024);
  activations_.reserve(kActivationsReserved);
  current_ = this;
}

World::~World() {
  // Tear down without callbacks: the game is gone.
  for (auto& o : objects_) {
    for (auto& c : o->components_) {
      if (Scheduler* s = Scheduler::Current()) s->StopAllOwnedBy(c.get());
    }
  }
  for (auto& o : objects_) o->transform_.children_.clear();
  objects_.clear();
  if (current_ == this) current_ = nullptr;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(name, nextId_++));
  GameObject* object = owned.get();
  // Appended with a rising id, so objects_ stays in creation order, which the phase lists follow
  // and RunStarts restores by sorting on the id.
  objects_.push_back(std::move(owned));
  if (parent != nullptr) object->transform().SetParent(parent, false);
  if (buildDepth_ > 0) builtObjects_.push_back(object);
  return object;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  // Swapped out because the callbacks below may create objects or run a build of their own, which
  // fills and empties builtObjects_ again.
  built.swap(builtObjects_);
  for (GameObject* o : built) {
    if (o->destroying_ || !o->activeInHierarchy_) continue;
    // Walked by index with the size read anew, since Awake may attach components and move the
    // array.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
    }
  }
  for (GameObject* o : built) {
    if (o->destroying_ || !o->activeInHierarchy_) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_ && c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
      }
    }
  }
}

void World::OnComponentAttached(GameObject& object, Component& component) {
  component.hasUpdate_ = Overrides(component, &Component::Update);
  component.hasLateUpdate_ = Overrides(component, &Component::LateUpdate);
  component.hasTriggerHandler_ =
      Overrides(component, &Component::OnTriggerEnter2D) || Overrides(component, &Component::OnTriggerExit2D);
  component.readsInput_ = component.ReadsInput();
  phaseListsStale_ = true;
  QueueStart(object);
  // An object still inactive gets its Awake from OnBecameActive later, and one made in the current
  // build gets it from EndBuild.
  if (buildDepth_ > 0 || !object.activeInHierarchy_) return;
  component.awoken_ = true;
  component.Awake();
  if (component.enabled_ && object.activeInHierarchy_ && !component.enableCalled_) {
    component.enableCalled_ = true;
    component.OnEnable();
  }
}

void World::AwakeAndEnable(GameObject& object) {
  // Unlike EndBuild, each component gets its Awake and OnEnable together before the next one is
  // touched. The loop stops as soon as a callback deactivates the object.
  for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
    Component& c = *object.components_[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy_) {
      c.enableCalled_ = true;
      c.OnEnable();
    }
  }
}

void World::QueueStart(GameObject& object) { startQueue_.push_back(&object); }

void World::NoteActivation(GameObject& object) {
  if (activations_.size() < kActivationsReserved) {
    activations_.push_back(&object);
  } else {
    // More than the list holds between two phases (a scene being built): all lists again.
    phaseListsStale_ = true;
  }
}

void World::OnBecameActive(GameObject& object) {
  NoteActivation(object);
  // Tells a running RunEach to leave the live list and walk the whole one, where this object's
  // components can be found.
  activatedInPhase_ = true;
  QueueStart(object);
  if (buildDepth_ > 0) {
    if (std::find(builtObjects_.begin(), builtObjects_.end(), &object) == builtObjects_.end()) {
      // Activated inside a build but made earlier: wake it now like any other activation.
      AwakeAndEnable(object);
    }
    return;
  }
  AwakeAndEnable(object);
}

void World::OnBecameInactive(GameObject& object) {
  NoteActivation(object);
  Scheduler* scheduler = Scheduler::Current();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Routines end before OnDisable, and only a component that had its OnEnable gets an OnDisable,
    // so the two stay paired.
    if (scheduler != nullptr) scheduler->StopAllOwnedBy(&c);
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      c.OnDisable();
    }
  }
}

void World::OnComponentEnabledChanged(Component& c) {
  GameObject* o = c.gameObject_;
  if (o == nullptr || !o->activeInHierarchy_ || !c.awoken_) return;
  if (c.enabled_ && !c.enableCalled_) {
    // A component disabled during earlier start phases has not had its Start; the queue gives it
    // another chance.
    QueueStart(*o);
    c.enableCalled_ = true;
    c.OnEnable();
  } else if (!c.enabled_ && c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
}

void World::Destroy(GameObject* object) {
  if (object == nullptr || object->destroying_) return;
  scratch_.clear();
  CollectSubtree(object, scratch_);
  // The whole subtree is marked but only its top is queued, so a later Destroy of a descendant
  // does nothing.
  for (GameObject* o : scratch_) o->destroying_ = true;
  destroyQueue_.push_back(object);
}

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
  out.push_back(root);
  for (Transform* child : root->transform_.children_) CollectSubtree(child->gameObject(), out);
}

void World::DestroyNow(GameObject* root) {
  std::vector<GameObject*> subtree;
  // Collected afresh, as children may have been added since Destroy marked the subtree, and before
  // the callbacks below can rearrange it.
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->destroying_ = true;
  if (root->activeInHierarchy_) {
    // Deactivate first, so OnDisable, routine ends and collider exits happen as for a hide.
    root->SetActive(false);
  }
  Scheduler* scheduler = Scheduler::Current();
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      if (scheduler != nullptr) scheduler->StopAllOwnedBy(c.get());
      if (c->awoken_) c->OnDestroy();
    }
  }
  root->transform_.Detach();
  for (GameObject* o : subtree) {
    o->transform_.children_.clear();
    o->transform_.parent_ = nullptr;
    // Frees the components now, while the object itself stays allocated until Compact for the
    // queues that still point at it.
    o->components_.clear();
    o->tornDown_ = true;
  }
  anyDead_ = true;
}

void World::FlushDestroyed() {
  // Destruction can queue more destruction (an OnDestroy that destroys); loop until quiet.
  while (!destroyQueue_.empty()) {
    std::vector<GameObject*> queue;
    queue.swap(destroyQueue_);
    for (GameObject* o : queue) {
      // An object queued on its own may have been moved under another queued one and gone with it.
      if (!o->tornDown_) DestroyNow(o);
    }
  }
  Compact();
}

void World::DestroySceneObjects() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    // Only roots are gathered, because Destroy takes their children along; kept_ is therefore read
    // on the root alone.
    if (o->transform_.parent_ == nullptr && !o->kept_ && !o->destroying_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) Destroy(r);
  FlushDestroyed();
}

void World::DestroyAll() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (o->transform_.parent_ == nullptr && !o->tornDown_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) Destroy(r);
  FlushDestroyed();
}

void World::Compact() {
  if (!anyDead_) return;
  anyDead_ = false;
  // The phase lists and activations_ may still point at what is gone; the flag makes
  // RefreshPhaseLists rebuild the first and clear the second before RunEach reads them.
  phaseListsStale_ = true;
  // Must precede the erase below, which frees the objects this test reads.
  std::erase_if(startQueue_, [](const GameObject* o) { return o->tornDown_; });
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& o) { return o->tornDown_; }),
                 objects_.end());
}

namespace {
bool Runs(const GameObject& o, bool paused) {
  return o.activeInHierarchy() && !(paused && o.Domain() == TimeDomain::Game);
}
}  // namespace

void World::RunStarts() {
  // Starts raised now may queue objects for the next frame's phase.
  startWalk_.swap(startQueue_);
  startQueue_.clear();
  // Sorting by id also puts equal pointers side by side for unique: objects 7, 3, 7 are started as
  // 3, 7.
  std::sort(startWalk_.begin(), startWalk_.end(),
            [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; });
  startWalk_.erase(std::unique(startWalk_.begin(), startWalk_.end()), startWalk_.end());
  for (GameObject* object : startWalk_) {
    GameObject& o = *object;
    if (!o.activeInHierarchy_ || o.tornDown_) continue;
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      // A component skipped here is not queued again by itself; enabling it or activating its
      // object does that.
      if (c.enabled_ && c.awoken_ && !c.started_ && o.activeInHierarchy_) {
        c.started_ = true;
        c.Start();
      }
    }
  }
  startWalk_.clear();
}

void World::RefreshPhaseLists() {
  if (!phaseListsStale_) return;
  phaseListsStale_ = false;
  updaters_.clear();
  lateUpdaters_.clear();
  // The input readers' Updates first, then every other's; each group in creation order.
  for (const bool inputGroup : {true, false}) {
    for (const auto& o : objects_) {
      if (o->tornDown_) continue;
      for (const auto& c : o->components_) {
        if (c->hasUpdate_ && c->readsInput_ == inputGroup) {
          // The slot is the component's place in the whole list and what the live lists store:
          // with two input readers and three others, the readers hold 0 and 1, the others 2 to 4.
          c->updateSlot_ = static_cast<uint32_t>(updaters_.size());
          updaters_.push_back(c.get());
        }
      }
    }
  }
  for (const auto& o : objects_) {
    if (o->tornDown_) continue;
    for (const auto& c : o->components_) {
      if (c->hasLateUpdate_) {
        c->lateUpdateSlot_ = static_cast<uint32_t>(lateUpdaters_.size());
        lateUpdaters_.push_back(c.get());
      }
    }
  }
  // The live lists never outgrow the whole ones.
  liveUpdaters_.clear();
  liveLateUpdaters_.clear();
  liveUpdaters_.reserve(updaters_.size());
  liveLateUpdaters_.reserve(lateUpdaters_.size());
  for (uint32_t i = 0; i < updaters_.size(); ++i) {
    if (updaters_[i]->gameObject_->activeInHierarchy_) liveUpdaters_.push_back(i);
  }
  for (uint32_t i = 0; i < lateUpdaters_.size(); ++i) {
    if (lateUpdaters_[i]->gameObject_->activeInHierarchy_) liveLateUpdaters_.push_back(i);
  }
  // Every object is in the lists as it stands now (and a pending one may be gone).
  activations_.clear();
}

void World::KeepLive(std::vector<uint32_t>& live, uint32_t slot, bool keep) {
  // The live list is sorted without duplicates, so a binary search finds the place: keeping 7 in
  // 2, 5, 9 gives 2, 5, 7, 9, and doing it again changes nothing.
  const auto at = std::lower_bound(live.begin(), live.end(), slot);
  const bool there = at != live.end() && *at == slot;
  if (keep && !there) {
    live.insert(at, slot);
  } else if (!keep && there) {
    live.erase(at);
  }
}

void World::ApplyActivations() {
  for (GameObject* o : activations_) {
    const bool keep = o->activeInHierarchy_;
    for (const auto& c : o->components_) {
      if (c->hasUpdate_) KeepLive(liveUpdaters_, c->updateSlot_, keep);
      if (c->hasLateUpdate_) KeepLive(liveLateUpdaters_, c->lateUpdateSlot_, keep);
    }
  }
  activations_.clear();
}

void World::RunEach(const std::vector<Component*>& list, const std::vector<uint32_t>& live,
                    void (Component::*step)()) {
  // Rebuild before patching: the slots ApplyActivations uses must belong to the current lists.
  RefreshPhaseLists();
  ApplyActivations();
  activatedInPhase_ = false;
  // Read once, so a step that changes timeScale affects the next phase, not the rest of this one.
  const bool paused = Time::timeScale <= 0;
  // Components attached during the phase join the list at the next phase; none is torn down
  // before the frame's end. The live list is walked until an object is activated during the
  // phase; from there on the whole list is, so that one's later components still run now.
  const std::size_t n = live.size();
  std::size_t whole = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    const uint32_t slot = live[i];
    Component& c = *list[slot];
    GameObject& o = *c.gameObject_;
    if (c.enabled_ && c.started_ && Runs(o, paused)) (c.*step)();
    if (activatedInPhase_) {
      // With live slots 1 and 4 of six, a step at 1 that activates slot 3 sets whole to 2, and the
      // second loop covers 2 to 5. A slot already passed waits for the next phase.
      whole = slot + 1;
      break;
    }
  }
  if (!activatedInPhase_) return;
  for (std::size_t i = whole; i < list.size(); ++i) {
    Component& c = *list[i];
    GameObject& o = *c.gameObject_;
    if (c.enabled_ && c.started_ && Runs(o, paused)) (c.*step)();
  }
}

void World::RunUpdates() { RunEach(updaters_, liveUpdaters_, &Component::Update); }

void World::RunLateUpdates() { RunEach(lateUpdaters_, liveLateUpdaters_, &Component::LateUpdate); }

void World::RunApplicationQuit() {
  // The fixed count leaves out objects created by the callbacks. Inactive objects are included, as
  // awoken_ alone decides.
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    GameObject& o = *objects_[i];
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.awoken_) c.OnApplicationQuit();
    }
  }
}

}  // namespace engine
