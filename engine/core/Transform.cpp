/*
 * Turns local placement into world placement and back by walking the parent links on each call, so
 * a moved parent shows in its children at once; only the sine and cosine of an angle are cached.
 * The setters go the other way: they convert the wanted world value through the parent and store a
 * local one. SetParent and Detach keep parent_ and the parent's children_ in step and count the
 * tree change; SetParent then has the owner refresh its activity and time domain.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {
// A parent's list of children starts with room for the effects and pooled objects hung on it
// during a fight (a hero carries its own parts and every hit's effect for a moment), rather than
// growing one step at a time as they come.
constexpr std::size_t kChildrenReserved = 32;

// Scales first, then turns, then shifts; z is only shifted. With scale 2, a turn of 90 degrees and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Apply(const Transform& t, Vector3 p) {
  float sx = p.x * t.localScale.x, sy = p.y * t.localScale.y;
  float c = 1, s = 0;
  t.LocalTurn(c, s);
  return {t.localPosition.x + c * sx - s * sy, t.localPosition.y + s * sx + c * sy, t.localPosition.z + p.z};
}

Vector3 Unapply(const Transform& t, Vector3 p) {
  float dx = p.x - t.localPosition.x, dy = p.y - t.localPosition.y;
  // Turned back: the cosine of the opposite angle, the sine negated.
  float c = 1, s = 0;
  t.LocalTurn(c, s);
  s = -s;
  float rx = c * dx - s * dy, ry = s * dx + c * dy;
  // A zero scale has flattened this axis, so its original value is lost; 0 stands in and avoids a
  // division by zero.
  float ix = t.localScale.x != 0 ? rx / t.localScale.x : 0;
  float iy = t.localScale.y != 0 ? ry / t.localScale.y : 0;
  return {ix, iy, p.z - t.localPosition.z};
}
}  // namespace

void Transform::TurnTo(float degrees) const {
  const float r = degrees * kDeg2Rad;
  turnCos_ = std::cos(r);
  turnSin_ = std::sin(r);
  turnDegrees_ = degrees;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local;
  for (const Transform* t = this; t != nullptr; t = t->parent_) p = Apply(*t, p);
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undo the chain from the root down.
  const Transform* chain[64];
  int n = 0;
  for (const Transform* t = this; t != nullptr && n < 64; t = t->parent_) chain[n++] = t;
  Vector3 p = world;
  for (int i = n - 1; i >= 0; --i) p = Unapply(*chain[i], p);
  return p;
}

Vector3 Transform::position() const {
  return parent_ == nullptr ? localPosition : parent_->TransformPoint(localPosition);
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
}

float Transform::rotation() const {
  float r = 0;
  for (const Transform* t = this; t != nullptr; t = t->parent_) r += t->localRotation;
  return r;
}

// The difference is not wrapped: under a parent at 350, a world angle of 10 stores -340.
void Transform::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent_ == nullptr ? 0 : parent_->rotation());
}

Vector3 Transform::lossyScale() const {
  Vector3 s{1, 1, 1};
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    s.x *= t->localScale.x;
    s.y *= t->localScale.y;
    s.z *= t->localScale.z;
  }
  return s;
}

void Transform::Detach() {
  if (parent_ == nullptr) return;
  NoteTreeChange();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // no cycles
  // Read before Detach, since all three walk the old parent chain.
  Vector3 worldPos = position();
  float worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  // Detach counts nothing for an object without a parent, so the new link is counted here.
  NoteTreeChange();
  if (parent_ != nullptr) {
    std::vector<Transform*>& siblings = parent_->children_;
    if (siblings.size() == siblings.capacity()) {
      siblings.reserve(std::max(kChildrenReserved, 2 * siblings.size()));
    }
    siblings.push_back(this);
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ == nullptr ? Vector3{1, 1, 1} : parent_->lossyScale();
    // World scale 2 under a parent scale of 4 stores 0.5; an axis the parent flattens to 0 stores
    // 0.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                  ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  GameObject* o = owner_;
  bool parentActive = parent_ == nullptr || parent_->gameObject()->activeInHierarchy();
  o->RefreshHierarchy(parentActive, parent_ == nullptr ? TimeDomain::Game : parent_->gameObject()->Domain());
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts the other siblings: among four children, 9
  // becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Far above a real child count; the clamp brings it down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

// Looks at direct children only; of several with the same name the first in sibling order wins.
Transform* Transform::Find(const std::string& childName) const {
  for (Transform* c : children_) {
    if (c->owner_->name == childName) return c;
  }
  return nullptr;
}

}  // namespace engine
