// Recorded poses and their fading copies.
#include "engine/animation/AfterImageTrail.hpp"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

// Only the change from off to on restarts the frame count; a repeated call while on leaves the
// recording pace alone. Switching off keeps the copies, and LateUpdate then drops them one by one.
void AfterImageTrail::SetOn(bool on) {
  if (on && !on_) frame_ = 0;  // the first copy is taken at once
  on_ = on;
}

void AfterImageTrail::Clear() {
  count_ = 0;
  newest_ = -1;
}

void AfterImageTrail::Start() { static_cast<void>(Prepare()); }

// The ring is rebuilt when copies changes, and emptied then because newest_ was an index into the
// old size. At least one slot is kept, so the modulo by capacity is never by zero.
bool AfterImageTrail::Prepare() {
  if (source_ == nullptr) source_ = GetComponent<SkeletonAnimation>();
  if (source_ == nullptr || !source_->valid()) return false;
  const int capacity = std::max(1, copies);
  if (static_cast<int>(ring_.size()) != capacity) {
    ring_.resize(static_cast<std::size_t>(capacity));
    Clear();
    const std::size_t bones = source_->skeleton().boneTransforms().size();
    for (Snapshot& s : ring_) s.bones.reserve(bones);
  }
  return true;
}

void AfterImageTrail::LateUpdate() {
  if (!on_ && count_ == 0) return;
  if (!Prepare()) return;
  const int every = std::max(1, framesBetween);
  // With framesBetween at 3, counts 0, 3, 6 pass and the frames between return here.
  if (frame_++ % every != 0) return;
  if (!on_) {
    --count_;  // the oldest goes first
    return;
  }
  const int capacity = static_cast<int>(ring_.size());
  newest_ = (newest_ + 1) % capacity;
  Snapshot& s = ring_[static_cast<std::size_t>(newest_)];
  s.objectToWorld = SkeletonRenderer::ObjectToWorld(transform());
  s.bones = source_->skeleton().boneTransforms();  // same size after the first: no allocation
  // Once the ring is full, the slot just overwritten held the oldest copy.
  count_ = std::min(count_ + 1, capacity);
}

void AfterImageTrail::Draw(DrawContext& context) {
  if (!visible || count_ == 0 || source_ == nullptr || !source_->valid()) return;
  const int capacity = static_cast<int>(ring_.size());
  // Oldest first, so the newer copies lie on top.
  for (int age = count_ - 1; age >= 0; --age) {
    // Adding capacity keeps the index from going negative: newest_ 1, age 3 and capacity 4 give
    // slot 2.
    const Snapshot& s = ring_[static_cast<std::size_t>((newest_ - age + capacity) % capacity)];
    Color c = tint;
    // With 4 copies and startAlpha 0.5 the alphas run 0.5, 0.375, 0.25, 0.125.
    c.a *= startAlpha * static_cast<float>(capacity - age) / static_cast<float>(capacity);
    SkeletonRenderer::DrawPose(context, source_->skeleton(), s.bones, s.objectToWorld, c, SkeletonRenderer::SharedScratch());
  }
}

}  // namespace engine
