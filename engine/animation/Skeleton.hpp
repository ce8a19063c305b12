// A figure's live state: the local pose of every bone, the bones' transforms relative to the
// object, the chosen skin, per-bone colours and the whole figure's tint.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// A 2D affine map: p' = (a*x + b*y + x0, c*x + d*y + y0).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
  [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
  [[nodiscard]] Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.x + b * o.y + x, c * o.x + d * o.y + y};
  }
  [[nodiscard]] float Determinant() const { return a * d - b * c; }
  [[nodiscard]] static Affine2D FromPose(float px, float py, float degrees, float sx, float sy);
};

struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class Skeleton final {
 public:
  Skeleton() = default;
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  // Starts over on new data: setup pose, default skin, white tint.
  void Reset(std::shared_ptr<const SkeletonData> data);
  [[nodiscard]] const SkeletonData* data() const { return data_.get(); }
  [[nodiscard]] bool valid() const { return data_ != nullptr; }

  // Multiplies every bone's colour; the trail and fades write its alpha.
  Color color = Color::White();

  // False and a log line when the skeleton has no such skin; the current one stays.
  bool SetSkin(const std::string& name);
  [[nodiscard]] const std::string& skinName() const;

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Bone colours back to the current skin's, dropping SetSlotColor changes.
  void SetSlotsToSetupPose();
  // Recolours every bone drawn in the slot; false when there is no such slot.
  bool SetSlotColor(const std::string& slot, Color value);

  [[nodiscard]] int FindBone(const std::string& name) const { return data_ ? data_->FindBone(name) : -1; }
  [[nodiscard]] std::size_t boneCount() const { return pose_.size(); }
  [[nodiscard]] BonePose& pose(int bone) { return pose_[static_cast<std::size_t>(bone)]; }
  [[nodiscard]] const BonePose& pose(int bone) const { return pose_[static_cast<std::size_t>(bone)]; }
  // The bone's transform relative to the object, as of the last UpdateWorldTransform.
  [[nodiscard]] const Affine2D& boneTransform(int bone) const {
    return world_[static_cast<std::size_t>(bone)];
  }
  [[nodiscard]] const std::vector<Affine2D>& boneTransforms() const { return world_; }
  [[nodiscard]] Color boneColor(int bone) const { return colors_[static_cast<std::size_t>(bone)]; }

  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  const SkinData* skin_ = nullptr;
  std::vector<BonePose> pose_;
  std::vector<Affine2D> world_;
  // Each bone's angle at the last world update, with its cosine and sine.
  struct Turn {
    float degrees = 0, cos = 1, sin = 0;
    bool known = false;
  };
  std::vector<Turn> turns_;
  std::vector<Color> colors_;
};

}  // namespace engine
