// Pose bookkeeping and skins of a live figure.
#include "engine/animation/Skeleton.hpp"

#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

// Builds scale first, then rotation, then translation, the same product UpdateWorldTransform
// writes out with its kept sine and cosine. At 90 degrees with scale (2, 1), the point (1, 0)
// lands at (0, 2) plus the position.
Affine2D Affine2D::FromPose(float px, float py, float degrees, float sx, float sy) {
  const float r = degrees * kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {c * sx, -s * sy, s * sx, c * sy, px, py};
}

void Skeleton::Reset(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  color = Color::White();
  skin_ = nullptr;
  pose_.clear();
  world_.clear();
  turns_.clear();
  colors_.clear();
  if (data_ == nullptr) return;
  // The vectors were emptied above, so resizing gives fresh elements and no kept angle from the
  // old skeleton remains.
  pose_.resize(data_->bones.size());
  world_.resize(data_->bones.size());
  turns_.resize(data_->bones.size());
  // Needs at least one skin; the parser puts the default one first even when the file has none.
  skin_ = &data_->skins.front();
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(const std::string& name) {
  if (data_ == nullptr) return false;
  const SkinData* skin = data_->FindSkin(name);
  if (skin == nullptr) {
    Log::Warning("skeleton '", data_->source, "' has no skin '", name, "'");
    return false;
  }
  skin_ = skin;
  // Copies the new skin's colours, which also drops changes made by SetSlotColor.
  SetSlotsToSetupPose();
  return true;
}

const std::string& Skeleton::skinName() const {
  static const std::string none;
  return skin_ != nullptr ? skin_->name : none;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  if (data_ == nullptr) return;
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    const BoneData& b = data_->bones[i];
    pose_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
}

void Skeleton::SetSlotsToSetupPose() {
  if (skin_ != nullptr) colors_ = skin_->boneColors;  // same size every time: no allocation
}

bool Skeleton::SetSlotColor(const std::string& slot, Color value) {
  if (data_ == nullptr) return false;
  const int index = data_->FindSlot(slot);
  if (index < 0) return false;
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    // Slots hold no colour of their own here: each bone whose attachment names the slot gets a
    // copy of the value.
    if (data_->bones[i].attachment.slot == index) colors_[i] = value;
  }
  return true;
}

// One forward pass is enough because the parser accepts a parent only if it is listed before its
// child, so world_[parent] is already this frame's. A child at local (5, 0) under a parent at (10,
// 0) turned 90 degrees ends up at (10, 5).
void Skeleton::UpdateWorldTransform() {
  if (data_ == nullptr) return;
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    const BonePose& p = pose_[i];
    // Most bones hold their angle from frame to frame: their sine and cosine are kept.
    Turn& turn = turns_[i];
    if (!turn.known || turn.degrees != p.rotation) {
      const float r = p.rotation * kDeg2Rad;
      turn = {p.rotation, std::cos(r), std::sin(r), true};
    }
    const Affine2D local{turn.cos * p.scaleX, -turn.sin * p.scaleY, turn.sin * p.scaleX, turn.cos * p.scaleY, p.x, p.y};
    const int parent = data_->bones[i].parent;
    world_[i] = parent < 0 ? local : world_[static_cast<std::size_t>(parent)] * local;
  }
}

}  // namespace engine
