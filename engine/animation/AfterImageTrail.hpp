// After-images: while switched on, records the figure's pose every few frames and draws the
// last few as fading copies where the figure was. Give it a sorting order below the figure's
// renderer so the copies trail behind. Switched off, the copies that are left fade out one by
// one at the same pace.
#pragma once

#include <vector>

#include "engine/animation/Skeleton.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SkeletonAnimation;

class AfterImageTrail final : public Renderer {
 public:
  int copies = 4;
  int framesBetween = 3;
  // Alpha of the newest copy; each older one has a step less, down toward 0.
  float startAlpha = 0.5f;
  Color tint = Color::White();

  void SetOn(bool on);
  [[nodiscard]] bool isOn() const { return on_; }
  [[nodiscard]] int copyCount() const { return count_; }
  // Drops every copy at once (a respawn must not show the last life's trail).
  void Clear();

  // Makes the copies' room when the figure first comes into play (a pooled hero at the match's
  // start), so that its first trail in the middle of a fight asks nothing of the heap.
  void Start() override;
  void LateUpdate() override;
  void Draw(DrawContext& context) override;

 private:
  // The ring sized to `copies`, each copy with room for the figure's bones; false without a
  // figure.
  bool Prepare();
  struct Snapshot {
    Affine2D objectToWorld;
    std::vector<Affine2D> bones;
  };
  SkeletonAnimation* source_ = nullptr;
  std::vector<Snapshot> ring_;
  int newest_ = -1;
  int count_ = 0;
  int frame_ = 0;
  bool on_ = false;
};

}  // namespace engine
