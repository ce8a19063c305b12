// Skeleton playback component.
#include "engine/animation/SkeletonAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

void SkeletonAnimation::Awake() {
  // Added in code outside a build, the component wakes before its asset can be named; the
  // caller initialises it then.
  if (!skeletonDataAsset.empty() || given_ != nullptr) Initialize(false);
}

bool SkeletonAnimation::Initialize(bool overwrite) {
  // After a failed attempt initialised_ is still false, so a later call tries again.
  if (initialised_ && !overwrite) return true;
  std::shared_ptr<const SkeletonData> data = given_;
  if (!skeletonDataAsset.empty()) {
    std::string error;
    data = SkeletonDataCache::Get(skeletonDataAsset, error);
    if (data == nullptr) {
      Log::Warning("'", gameObject() != nullptr ? gameObject()->name : std::string("?"), "': ", error);
      // Returning before Build leaves a skeleton that was already playing untouched when a reload
      // fails.
      return false;
    }
  }
  if (data == nullptr) {
    Log::Warning("'", gameObject() != nullptr ? gameObject()->name : std::string("?"),
                 "': SkeletonAnimation has no skeleton asset");
    return false;
  }
  Build(std::move(data));
  return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // A named asset wins over given data in Initialize, so the name has to go or a later
  // Initialize(true) would bring the asset back.
  skeletonDataAsset.clear();
  given_ = data;
  Build(std::move(data));
}

void SkeletonAnimation::Build(std::shared_ptr<const SkeletonData> data) {
  // The state holds raw pointers into the data that skeleton_ keeps alive. It must therefore let
  // go of the old data before Reset drops it, and take data.get() before the move empties the
  // pointer.
  state_.ClearTracks();
  state_.timeScale = 1;
  state_.SetData(data.get());
  skeleton_.Reset(std::move(data));
  initialised_ = skeleton_.valid();
  // Reset has already chosen the default skin, so only another name needs a look-up; an unknown
  // one is logged and the default stays.
  if (initialised_ && !initialSkinName.empty() && initialSkinName != "default")
    skeleton_.SetSkin(initialSkinName);
}

void SkeletonAnimation::Update() {
  if (!skeleton_.valid()) return;
  // Callbacks run in here, before the pose is made, so an animation set by a handler is already
  // seen in this frame's pose.
  state_.Update(Time::deltaTime * timeScale);
  UpdatePose();
}

void SkeletonAnimation::UpdatePose() {
  if (!skeleton_.valid()) return;
  state_.Apply(skeleton_);
  skeleton_.UpdateWorldTransform();
}

}  // namespace engine
