// Phase 6 of the frame for skeletons.
#include "engine/animation/AnimationSystem.hpp"

#include <algorithm>

#include "engine/animation/BoundingBoxFollower.hpp"

namespace engine {

// Refreshes the registered followers by index up to a count taken at the start, so a push_back in
// Add may reallocate the list meanwhile. Remove only blanks an entry during this pass; the blanks
// are squeezed out once it ends.
void AnimationSystem::OnBoundingBoxes() {
  iterating_ = true;
  // Followers added meanwhile wait for the next frame; removed ones leave a hole.
  const std::size_t n = followers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (followers_[i] != nullptr) followers_[i]->Refresh();
  }
  iterating_ = false;
  if (holes_) {
    followers_.erase(std::remove(followers_.begin(), followers_.end(), nullptr), followers_.end());
    holes_ = false;
  }
}

void AnimationSystem::Add(BoundingBoxFollower* follower) {
  if (std::find(followers_.begin(), followers_.end(), follower) == followers_.end())
    followers_.push_back(follower);
}

void AnimationSystem::Remove(BoundingBoxFollower* follower) {
  auto it = std::find(followers_.begin(), followers_.end(), follower);
  if (it == followers_.end()) return;
  // Erasing here would shift the list under the loop: with A, B, C and A leaving at index 0, B
  // would be skipped and index 2 would lie past the end.
  if (iterating_) {
    *it = nullptr;
    holes_ = true;
  } else {
    followers_.erase(it);
  }
}

std::size_t AnimationSystem::followerCount() const {
  return static_cast<std::size_t>(std::count_if(followers_.begin(), followers_.end(),
                                                [](const BoundingBoxFollower* f) { return f != nullptr; }));
}

}  // namespace engine
