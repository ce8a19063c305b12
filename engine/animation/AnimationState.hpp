// Which animations play on a figure: up to four tracks, each with one entry, advanced once a
// frame, raising start, event and complete callbacks that may change the tracks re-entrantly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.hpp"

namespace engine {

class AnimationState;
class Skeleton;

// One animation playing on one track.
//
// Entries are pooled: once an entry is replaced or cleared, the object is handed out again for
// a later SetAnimation. A pointer to an entry is good only while that entry is the current one
// on its track; code that must keep one across frames keeps its generation() too and asks
// AnimationState::IsCurrent before using it. A replaced entry stays readable (not reused) until
// the callback that replaced it has returned.
class TrackEntry final {
 public:
  [[nodiscard]] const std::string& animationName() const { return animation_->name; }
  [[nodiscard]] const Animation& animation() const { return *animation_; }
  [[nodiscard]] float duration() const { return animation_->duration; }
  [[nodiscard]] int trackIndex() const { return trackIndex_; }
  // Scaled time since the entry started, growing on past the end while a finished entry holds.
  [[nodiscard]] float trackTime() const { return static_cast<float>(trackTime_); }
  // Where the animation is now, from 0 to animationEnd; what the pose and boxes show.
  [[nodiscard]] float animationTime() const;
  [[nodiscard]] uint64_t generation() const { return generation_; }

  bool loop = false;
  float timeScale = 1;
  // Where the entry completes (and, looping, starts over); the duration unless lowered.
  float animationEnd = 0;

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  double trackTime_ = 0;
  double loopTime_ = 0;  // time within the current loop
  uint64_t generation_ = 0;
  std::size_t nextEvent_ = 0;
  int trackIndex_ = 0;
  bool completed_ = false;      // a once-played entry that reached its end
  bool setThisUpdate_ = false;  // made during the state's update: starts moving next frame
};

class AnimationState final {
 public:
  static constexpr int kTracks = 4;

  AnimationState();
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // The skeleton whose animations the tracks play; clears every track (raising nothing).
  void SetData(const SkeletonData* data);
  [[nodiscard]] const SkeletonData* data() const { return data_; }

  float timeScale = 1;

  // One subscriber each, for every track; set them once (assigning one while it is being
  // called is not allowed).
  std::function<void(TrackEntry&)> onStart;
  std::function<void(TrackEntry&, const EventData&)> onEvent;
  std::function<void(TrackEntry&)> onComplete;

  // Replaces the track's entry (the old one raises nothing more) and raises start at once.
  // nullptr, with a log line, for an unknown name or track; the track then keeps what it had.
  // Also nullptr when a start handler replaced the new entry straight away.
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  void ClearTrack(int track);
  void ClearTracks();
  [[nodiscard]] TrackEntry* GetCurrent(int track) const;
  [[nodiscard]] bool IsCurrent(const TrackEntry* entry, uint64_t generation) const;

  // Advances every track by delta x timeScale x the entry's time scale, raising callbacks;
  // tracks in order 0 to 3, and on each its events before its completion.
  void Update(float delta);
  // Poses the skeleton from its setup pose: tracks in order, so a higher track overrides the
  // channels it keys. Call UpdateWorldTransform afterwards.
  void Apply(Skeleton& skeleton) const;
  // Marks in `shown` (one flag per bounding box) every box some track's window shows now.
  void GatherShownBoxes(std::vector<uint8_t>& shown) const;

 private:
  TrackEntry* Acquire();
  void Release(TrackEntry* entry);
  void EndCallbackScope();
  void Advance(TrackEntry* entry, double delta);
  // False when the entry stopped being current inside a handler.
  bool FireEvents(TrackEntry* entry, uint64_t generation, double upTo);
  [[nodiscard]] bool Alive(const TrackEntry* entry, uint64_t generation) const {
    return tracks_[static_cast<std::size_t>(entry->trackIndex_)] == entry && entry->generation_ == generation;
  }

  const SkeletonData* data_ = nullptr;
  std::array<TrackEntry*, kTracks> tracks_{};
  std::vector<std::unique_ptr<TrackEntry>> pool_;
  std::vector<TrackEntry*> free_;
  // Released inside a callback or an update: kept out of the pool until the outermost one ends,
  // so a handler's TrackEntry& is never reused under it.
  std::vector<TrackEntry*> retired_;
  uint64_t nextGeneration_ = 1;
  int callbackDepth_ = 0;
  bool updating_ = false;
};

}  // namespace engine
