// Spawn, despawn and the bookkeeping that lets a warmed-up pool run without allocating: the lists
// that fill up after the fact are grown when an instance is made.
#include "game/core/pool/SpawnPool.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Log;
using engine::Template;
using engine::Transform;

void RemoveFirst(std::vector<PoolPrefab*>& list, const PoolPrefab* instance) {
  const auto found = std::find(list.begin(), list.end(), instance);
  if (found != list.end()) list.erase(found);
}

// Grows geometrically so that making instances one by one does not reallocate every time.
void EnsureCapacity(std::vector<PoolPrefab*>& list, std::size_t wanted) {
  if (list.capacity() < wanted) list.reserve(std::max(wanted, list.capacity() * 2));
}

void EraseAll(std::string& text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
    text.erase(at, word.size());
  }
}

}  // namespace

SpawnPool::~SpawnPool() {
  // Instances may outlive the pool at teardown; they must not report back to it.
  for (SubPool& sub : subPools_) {
    for (PoolPrefab* p : sub.out) p->pool_ = nullptr;
    for (PoolPrefab* p : sub.idle) p->pool_ = nullptr;
  }
}

std::string SpawnPool::PoolName() const {
  std::string name = gameObject() != nullptr ? gameObject()->name : std::string();
  EraseAll(name, "Pool");
  EraseAll(name, "(Clone)");
  return name;
}

PoolPrefab* SpawnPool::Spawn(const Template& prefab) { return Spawn(prefab, nullptr); }

PoolPrefab* SpawnPool::Spawn(const Template& prefab, Transform* parent) {
  std::size_t index = FindSubPool(prefab);
  if (index == kNone) index = CreateSubPool(prefab);
  if (index == kNone) return nullptr;

  PoolPrefab* instance = nullptr;
  SubPool& sub = subPools_[index];
  // An idle instance whose object goes at the end of this frame (its parent was destroyed) is
  // passed over; it leaves the pool when it is gone.
  const auto idle = std::find_if(sub.idle.begin(), sub.idle.end(),
                                 [](const PoolPrefab* p) { return !p->gameObject()->destroying(); });
  if (idle != sub.idle.end()) {
    instance = *idle;
    sub.idle.erase(idle);
    sub.out.push_back(instance);
    Transform& placed = instance->transform();
    placed.SetPosition({0, 0, 0});
    placed.SetRotation(0);
    instance->gameObject()->SetActive(true);
  } else {
    instance = CreateInstance(index);
    if (instance == nullptr) return nullptr;
    subPools_[index].out.push_back(instance);
  }

  Transform& group = transform();
  Transform& placed = instance->transform();
  if (parent != nullptr) {
    placed.SetParent(parent, true);
  } else if (placed.parent() != &group) {
    placed.SetParent(&group, true);
  }
  out_.push_back(instance);
  return instance;
}

void SpawnPool::Despawn(PoolPrefab* instance) {
  if (instance == nullptr) {
    Log::Error("SpawnPool ", PoolName(), ": (null) not found in SpawnPool");
    return;
  }
  const std::string& name = instance->gameObject()->name;
  if (instance->pool_ != this) {
    Log::Error("SpawnPool ", PoolName(), ": ", name, " not found in SpawnPool");
    return;
  }
  SubPool& sub = subPools_[instance->subPool_];
  const auto taken = std::find(sub.out.begin(), sub.out.end(), instance);
  if (taken == sub.out.end()) {
    Log::Error("SpawnPool ", PoolName(), ": ", name,
               " has already been despawned. You cannot despawn something more than once!");
    return;
  }
  sub.out.erase(taken);
  sub.idle.push_back(instance);
  RemoveFirst(out_, instance);
  // Last, because deactivating runs the object's OnDisable, which may despawn or spawn in turn.
  instance->gameObject()->SetActive(false);
}

void SpawnPool::DespawnAll() {
  if (despawningAll_) {
    // Asked again from an OnDisable while walking: walk a fresh copy of what is still out.
    const std::vector<PoolPrefab*> copy = out_;
    for (PoolPrefab* p : copy) {
      if (InUse(*p)) Despawn(p);
    }
    return;
  }
  despawningAll_ = true;
  despawnWalk_.assign(out_.begin(), out_.end());
  for (std::size_t i = 0; i < despawnWalk_.size(); ++i) {
    // A hero's OnDisable may already have returned something further down the copy.
    PoolPrefab* p = despawnWalk_[i];
    if (p != nullptr && InUse(*p)) Despawn(p);
  }
  despawnWalk_.clear();
  despawningAll_ = false;
}

std::size_t SpawnPool::Prewarm(const Template& prefab, std::size_t count) {
  std::size_t index = FindSubPool(prefab);
  std::size_t made = 0;
  if (index == kNone) {
    index = CreateSubPool(prefab);
    if (index == kNone) return 0;
    made = 1;
  }
  while (subPools_[index].out.size() + subPools_[index].idle.size() < count) {
    PoolPrefab* instance = CreateInstance(index);
    if (instance == nullptr) break;
    subPools_[index].idle.push_back(instance);
    instance->gameObject()->SetActive(false);
    ++made;
  }
  // Room for all of them out at once, so taking them allocates nothing either.
  EnsureCapacity(subPools_[index].out, count);
  EnsureCapacity(out_, instanceCount_);
  return made;
}

std::size_t SpawnPool::InstanceCount(const Template& prefab) const {
  const std::size_t index = FindSubPool(prefab);
  if (index == kNone) return 0;
  return subPools_[index].out.size() + subPools_[index].idle.size();
}

std::size_t SpawnPool::FindSubPool(const Template& prefab) const {
  for (std::size_t i = 0; i < subPools_.size(); ++i) {
    if (subPools_[i].prefab == &prefab) return i;
  }
  return kNone;
}

std::size_t SpawnPool::CreateSubPool(const Template& prefab) {
  for (const SubPool& sub : subPools_) {
    if (sub.prefab->name() == prefab.name()) {
      Log::Warning("SpawnPool ", PoolName(), ": a second template named ", prefab.name(),
                   "; its instances are kept apart from the first one's");
      break;
    }
  }
  subPools_.push_back(SubPool{&prefab, {}, {}});
  const std::size_t index = subPools_.size() - 1;
  // The preloaded instance: made now, idle at once, so the first spawn already reuses.
  PoolPrefab* preloaded = CreateInstance(index);
  if (preloaded == nullptr) {
    // Only the last entry may go: the indexes of the others are held by their instances.
    if (index + 1 == subPools_.size()) subPools_.pop_back();
    return kNone;
  }
  subPools_[index].idle.push_back(preloaded);
  preloaded->gameObject()->SetActive(false);
  return index;
}

PoolPrefab* SpawnPool::CreateInstance(std::size_t subPool) {
  const Template& prefab = *subPools_[subPool].prefab;
  Transform& group = transform();
  GameObject* object = engine::Instantiate(prefab, group.position(), group.rotation(), &group);
  if (object == nullptr) {
    Log::Error("SpawnPool ", PoolName(), ": ", prefab.name(), " could not be built");
    return nullptr;
  }
  PoolPrefab* instance = object->GetComponent<PoolPrefab>();
  if (instance == nullptr) {
    Log::Error("SpawnPool ", PoolName(), ": ", prefab.name(), " has no PoolPrefab on its root object");
    GameObject::Destroy(object);
    return nullptr;
  }
  instance->pool_ = this;
  instance->subPool_ = subPool;
  ++instanceCount_;
  if (carriedRoom > 0) {
    Transform& own = instance->transform();
    own.ReserveChildren(own.children().size() + carriedRoom);
  }
  // The out lists grow as instances are taken, so they already hold the busiest moment; the idle
  // list and despawn-all's copy fill up later, in frames that must not allocate, so they get room
  // for every instance now.
  SubPool& sub = subPools_[subPool];
  EnsureCapacity(sub.idle, sub.out.size() + sub.idle.size() + 1);
  EnsureCapacity(despawnWalk_, instanceCount_);
  return instance;
}

bool SpawnPool::InUse(const PoolPrefab& instance) const {
  if (instance.pool_ != this) return false;
  const std::vector<PoolPrefab*>& out = subPools_[instance.subPool_].out;
  return std::find(out.begin(), out.end(), &instance) != out.end();
}

void SpawnPool::ReturnWrongType(PoolPrefab& instance) {
  Log::Error("SpawnPool ", PoolName(), ": ", instance.gameObject()->name,
             " is not of the kind its spawner asked for; it goes back to the pool");
  Despawn(&instance);
}

void SpawnPool::Forget(PoolPrefab& instance) {
  SubPool& sub = subPools_[instance.subPool_];
  RemoveFirst(sub.out, &instance);
  RemoveFirst(sub.idle, &instance);
  RemoveFirst(out_, &instance);
  std::replace(despawnWalk_.begin(), despawnWalk_.end(), &instance, static_cast<PoolPrefab*>(nullptr));
  instance.pool_ = nullptr;
  if (instanceCount_ > 0) --instanceCount_;
}

}  // namespace game
