// Bounding-box colliders that follow a skeleton's animations.
#include "engine/animation/BoundingBoxFollower.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"

namespace engine {

namespace {
// Without a factory of the follower's own or the game's, each box gets a trigger polygon.
Component* MakePolygonCollider(GameObject& child, const std::vector<Vector2>& points) {
  auto* collider = child.AddComponent<PolygonCollider2D>();
  // The points are given in the child's space, so moving the child later carries the polygon along
  // without setting them again.
  collider->SetPoints(points);
  collider->SetEnabled(false);
  return collider;
}
}  // namespace

// Gives -1 both for an unknown name and before any data is bound, so GetCollider and IsShown
// answer nullptr and false until the colliders are made.
int BoundingBoxFollower::BoxIndex(const std::string& name) const {
  return data_ != nullptr ? data_->FindBoundingBox(name) : -1;
}

// The bind is recorded by name first, whatever the state of the skeleton, because Rebuild reads
// binds_ again each time the data changes. A second bind for the same name replaces the first.
void BoundingBoxFollower::Bind(const std::string& boxName, Component* collider) {
  auto it = std::find_if(binds_.begin(), binds_.end(), [&](const auto& b) { return b.first == boxName; });
  if (it != binds_.end()) {
    it->second = collider;
  } else {
    binds_.emplace_back(boxName, collider);
  }
  if (data_ == nullptr) return;  // applied when the colliders are made
  const int index = BoxIndex(boxName);
  if (index < 0) {
    Log::Warning("'", gameObject()->name, "': skeleton '", data_->source, "' has no bounding box '", boxName,
                 "'");
    return;
  }
  Box& box = boxes_[static_cast<std::size_t>(index)];
  if (box.collider == collider) return;
  // Only a box with a child has a collider made here, so only that one is switched off and
  // destroyed. A collider bound earlier keeps its last state and is simply no longer switched.
  if (box.child != nullptr) {
    if (box.collider != nullptr) box.collider->SetEnabled(false);
    GameObject::Destroy(box.child);
  }
  box = {collider, nullptr};
  // Taking the state from shown_ puts the new collider in step at once instead of at the next
  // switch.
  if (collider != nullptr) collider->SetEnabled(shown_[static_cast<std::size_t>(index)] != 0);
}

Component* BoundingBoxFollower::GetCollider(const std::string& boxName) const {
  const int index = BoxIndex(boxName);
  return index < 0 ? nullptr : boxes_[static_cast<std::size_t>(index)].collider;
}

bool BoundingBoxFollower::IsShown(const std::string& boxName) const {
  const int index = BoxIndex(boxName);
  return index >= 0 && shown_[static_cast<std::size_t>(index)] != 0;
}

// Can be called repeatedly: it rebuilds only when the skeleton's data pointer differs from the one
// the boxes were made for, which also catches a skeleton initialised or given other data later.
void BoundingBoxFollower::EnsureColliders() {
  if (source_ == nullptr) source_ = GetComponent<SkeletonAnimation>();
  if (source_ == nullptr) return;
  if (!source_->valid() && !askedToInitialise_) {
    // The follower may wake before the skeleton it follows; ask once, not every frame.
    askedToInitialise_ = true;
    source_->Initialize(false);
  }
  const SkeletonData* data = source_->skeleton().data();
  if (data != data_) Rebuild(data);
}

// Discards everything made for the old data, then fills one box per bounding box, index for index
// with data->boundingBoxes and shown_. Null data leaves the follower with no boxes.
void BoundingBoxFollower::Rebuild(const SkeletonData* data) {
  for (Box& box : boxes_) {
    if (box.collider != nullptr) box.collider->SetEnabled(false);
    if (box.child != nullptr) GameObject::Destroy(box.child);
  }
  // Has to be set before the loop over binds_, since BoxIndex searches data_.
  data_ = data;
  const std::size_t count = data != nullptr ? data->boundingBoxes.size() : 0;
  boxes_.assign(count, Box{});
  shown_.assign(count, 0);
  if (data == nullptr) return;
  for (const auto& [name, collider] : binds_) {
    const int index = BoxIndex(name);
    if (index < 0) {
      Log::Warning("'", gameObject()->name, "': skeleton '", data->source, "' has no bounding box '", name,
                   "'");
      continue;
    }
    boxes_[static_cast<std::size_t>(index)].collider = collider;
  }
  const ColliderFactory& factory = colliderFactory ? colliderFactory : defaultColliderFactory;
  for (std::size_t i = 0; i < count; ++i) {
    Box& box = boxes_[i];
    // Asks whether a bind exists, not whether it has a collider: a box bound to nullptr is meant
    // to stay without one, so the factory must not fill it.
    const bool bound = std::any_of(binds_.begin(), binds_.end(),
                                   [&](const auto& b) { return b.first == data->boundingBoxes[i].name; });
    if (bound) continue;
    GameObject* child = GameObject::Create(data->boundingBoxes[i].name, &transform());
    if (child == nullptr) continue;
    child->layer = gameObject()->layer;
    box.child = child;
    PlaceChild(i);
    const std::vector<Vector2>& points = data->boundingBoxes[i].points;
    box.collider = factory ? factory(*child, points) : MakePolygonCollider(*child, points);
    if (box.collider == nullptr) {
      GameObject::Destroy(child);
      box.child = nullptr;
    }
  }
  // Bound colliders and those from a factory may arrive enabled; all start off to agree with the
  // zeroed shown_ until the next Refresh.
  for (Box& box : boxes_) {
    if (box.collider != nullptr) box.collider->SetEnabled(false);
  }
}

// Splits the bone's matrix into the position, angle and scale a Transform takes. The x scale is
// the length of the first column and the angle its direction; the determinant divided by the x
// scale gives the y scale with its sign, so mirroring survives. For a = 0, b = -3, c = 2, d = 0
// that is x scale 2, angle 90 degrees, y scale 6 / 2 = 3.
void BoundingBoxFollower::PlaceChild(std::size_t index) {
  const Box& box = boxes_[index];
  if (box.child == nullptr || source_ == nullptr || !source_->valid()) return;
  const int bone = data_->boundingBoxes[index].bone;
  const Affine2D& m = source_->skeleton().boneTransform(bone);
  Transform& t = box.child->transform();
  const float sx = std::sqrt(m.a * m.a + m.c * m.c);
  t.localPosition = {m.x, m.y, t.localPosition.z};
  t.localRotation = std::atan2(m.c, m.a) / kDeg2Rad;
  // A bone scaled to nothing in x gets y scale 0 too, avoiding a division by zero.
  t.localScale = {sx, sx > 0 ? m.Determinant() / sx : 0, 1};
}

void BoundingBoxFollower::Start() {
  EnsureColliders();
}

void BoundingBoxFollower::OnEnable() {
  // Add ignores a follower already in the list, so enabling again cannot make it refresh twice a
  // frame.
  if (Engine* engine = Engine::Current()) engine->System<AnimationSystem>().Add(this);
}

void BoundingBoxFollower::OnDisable() {
  if (Engine* engine = Engine::Current()) {
    if (AnimationSystem* system = engine->FindSystem<AnimationSystem>()) system->Remove(this);
  }
  // A hidden or switched-off follower shows no box.
  std::fill(shown_.begin(), shown_.end(), 0);
  for (Box& box : boxes_) {
    if (box.collider != nullptr) box.collider->SetEnabled(false);
  }
}

void BoundingBoxFollower::Refresh() {
  // Without this check a pass could turn colliders back on after OnDisable had turned them off.
  if (!isActiveAndEnabled()) return;
  EnsureColliders();
  if (data_ == nullptr) return;
  // GatherShownBoxes only marks boxes, so last frame's flags must be cleared first.
  std::fill(shown_.begin(), shown_.end(), 0);
  source_->state().GatherShownBoxes(shown_);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // Moved before it is switched, so a collider that opens this frame does so at the bone's
    // current place.
    if (followBones && boxes_[i].child != nullptr) PlaceChild(i);
    if (boxes_[i].collider != nullptr) boxes_[i].collider->SetEnabled(shown_[i] != 0);
  }
}

}  // namespace engine
