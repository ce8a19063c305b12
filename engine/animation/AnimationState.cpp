// Track playback. Every callback can set or clear any track, the one being handled included,
// so after each callback the entry is checked to still be current before anything else of it
// is raised.
#include "engine/animation/AnimationState.hpp"

#include <algorithm>

#include "engine/animation/Skeleton.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {
// Frame steps are 1/60 s multiplied by time scales in single precision; an event at 0.1 s must
// fire on the sixth frame, not the seventh, so times compare with a little slack.
constexpr double kSlack = 1e-5;
constexpr std::size_t kPoolReserve = 16;
// Entries made with the state, enough for every track to mix from one clip into the next: a
// figure made before a fight plays it without making more.
constexpr std::size_t kEntriesMade = 2 * AnimationState::kTracks;
}  // namespace

float TrackEntry::animationTime() const {
  double t = loopTime_;
  if (t > animationEnd) t = animationEnd;
  return static_cast<float>(t);
}

AnimationState::AnimationState() {
  pool_.reserve(kPoolReserve);
  free_.reserve(kPoolReserve);
  retired_.reserve(kPoolReserve);
  for (std::size_t i = 0; i < kEntriesMade; ++i) {
    pool_.push_back(std::make_unique<TrackEntry>());
    free_.push_back(pool_.back().get());
  }
}

AnimationState::~AnimationState() = default;

void AnimationState::SetData(const SkeletonData* data) {
  ClearTracks();
  data_ = data;
}

TrackEntry* AnimationState::Acquire() {
  if (free_.empty()) {
    pool_.push_back(std::make_unique<TrackEntry>());
    return pool_.back().get();
  }
  TrackEntry* e = free_.back();
  free_.pop_back();
  return e;
}

void AnimationState::Release(TrackEntry* entry) {
  if (entry == nullptr) return;
  if (callbackDepth_ > 0) {
    retired_.push_back(entry);
  } else {
    free_.push_back(entry);
  }
}

void AnimationState::EndCallbackScope() {
  if (--callbackDepth_ > 0) return;
  for (TrackEntry* e : retired_) free_.push_back(e);
  retired_.clear();
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (track < 0 || track >= kTracks) {
    Log::Warning("animation '", name, "' asked for track ", track, "; tracks are 0 to ", kTracks - 1);
    return nullptr;
  }
  const Animation* anim = data_ != nullptr ? data_->FindAnimation(name) : nullptr;
  if (anim == nullptr) {
    Log::Warning("skeleton '", data_ != nullptr ? data_->source : std::string("(none)"),
                 "' has no animation '", name, "'; track ", track, " keeps what it plays");
    return nullptr;
  }
  TrackEntry* e = Acquire();
  e->animation_ = anim;
  e->loop = loop;
  e->timeScale = 1;
  e->animationEnd = anim->duration;
  e->trackTime_ = 0;
  e->loopTime_ = 0;
  e->generation_ = nextGeneration_++;
  e->nextEvent_ = 0;
  e->trackIndex_ = track;
  e->completed_ = false;
  e->setThisUpdate_ = updating_;
  const uint64_t generation = e->generation_;

  ++callbackDepth_;
  TrackEntry* old = tracks_[static_cast<std::size_t>(track)];
  tracks_[static_cast<std::size_t>(track)] = e;
  Release(old);
  if (onStart) onStart(*e);
  TrackEntry* result = Alive(e, generation) ? e : nullptr;
  EndCallbackScope();
  return result;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= kTracks) return;
  TrackEntry* old = tracks_[static_cast<std::size_t>(track)];
  tracks_[static_cast<std::size_t>(track)] = nullptr;
  Release(old);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < kTracks; ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= kTracks) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

bool AnimationState::IsCurrent(const TrackEntry* entry, uint64_t generation) const {
  return entry != nullptr && entry->generation_ == generation && entry->trackIndex_ >= 0 &&
         entry->trackIndex_ < kTracks && Alive(entry, generation);
}

void AnimationState::Update(float delta) {
  if (updating_ || delta <= 0) return;  // a handler cannot step the state it is called from
  updating_ = true;
  ++callbackDepth_;
  const double scaled = static_cast<double>(delta) * timeScale;
  for (int i = 0; i < kTracks; ++i) {
    TrackEntry* e = tracks_[static_cast<std::size_t>(i)];
    if (e == nullptr || e->setThisUpdate_) continue;
    Advance(e, scaled);
  }
  for (TrackEntry* e : tracks_) {
    if (e != nullptr) e->setThisUpdate_ = false;
  }
  updating_ = false;
  EndCallbackScope();
}

bool AnimationState::FireEvents(TrackEntry* e, uint64_t generation, double upTo) {
  const std::vector<EventData>& events = e->animation_->events;
  while (e->nextEvent_ < events.size() && events[e->nextEvent_].time <= upTo + kSlack) {
    const EventData& ev = events[e->nextEvent_++];
    if (onEvent) {
      onEvent(*e, ev);
      if (!Alive(e, generation)) return false;
    }
  }
  return true;
}

void AnimationState::Advance(TrackEntry* e, double delta) {
  const double step = delta * e->timeScale;
  if (step <= 0) return;
  const uint64_t generation = e->generation_;
  e->trackTime_ += step;
  if (e->completed_ && !e->loop) return;  // holds its last pose until replaced or cleared
  e->loopTime_ += step;
  for (;;) {
    const double end = e->animationEnd;
    if (e->loopTime_ + kSlack < end) {
      FireEvents(e, generation, e->loopTime_);
      return;
    }
    // The step reaches the end: the rest of this pass's events, then the completion.
    if (!FireEvents(e, generation, end)) return;
    if (!e->loop) {
      e->loopTime_ = end;
      e->completed_ = true;
      if (onComplete) onComplete(*e);
      return;
    }
    if (onComplete) {
      onComplete(*e);
      if (!Alive(e, generation)) return;
    }
    e->nextEvent_ = 0;
    if (end <= kSlack) {
      // An empty loop ends once per update rather than without limit.
      e->loopTime_ = 0;
      return;
    }
    e->loopTime_ = std::max(0.0, e->loopTime_ - end);
    if (!e->loop) {
      // The complete handler stopped the looping: what is left plays out as a single pass.
      continue;
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  const SkeletonData* data = skeleton.data();
  if (data == nullptr || data != data_) return;
  for (const TrackEntry* e : tracks_) {
    if (e == nullptr) continue;
    const float t = e->animationTime();
    for (const Timeline& line : e->animation_->timelines) {
      const BoneData& setup = data->bones[static_cast<std::size_t>(line.bone)];
      BonePose& pose = skeleton.pose(line.bone);
      const float v = line.Sample(t);
      // Keys are offsets from the setup pose (scales are factors), so one animation serves
      // figures whose setup differs a little.
      switch (line.channel) {
        case BoneChannel::Rotation:
          pose.rotation = setup.rotation + v;
          break;
        case BoneChannel::X:
          pose.x = setup.x + v;
          break;
        case BoneChannel::Y:
          pose.y = setup.y + v;
          break;
        case BoneChannel::ScaleX:
          pose.scaleX = setup.scaleX * v;
          break;
        case BoneChannel::ScaleY:
          pose.scaleY = setup.scaleY * v;
          break;
      }
    }
  }
}

void AnimationState::GatherShownBoxes(std::vector<uint8_t>& shown) const {
  for (const TrackEntry* e : tracks_) {
    if (e == nullptr) continue;
    const double t = e->animationTime();
    for (const BoxWindow& w : e->animation_->boxWindows) {
      if (w.box < 0 || static_cast<std::size_t>(w.box) >= shown.size()) continue;
      if (t + kSlack >= w.start && t + kSlack < w.end) shown[static_cast<std::size_t>(w.box)] = 1;
    }
  }
}

}  // namespace engine
