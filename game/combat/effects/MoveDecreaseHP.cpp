#include "game/combat/effects/MoveDecreaseHP.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

MoveDecreaseHP::~MoveDecreaseHP() { Leave(); }

void MoveDecreaseHP::OnSpawn() {
  PooledEffect::OnSpawn();
  if (text != nullptr) text->color = takenByUser ? takenColor : dealtColor;
  Leave();
  foot_ = transform().position().y;
  Join();
  Stack();
  StopRoutine(endRoutine_);
  endRoutine_ = StartRoutine(Rise());
}

void MoveDecreaseHP::OnDisable() { Leave(); }

float MoveDecreaseHP::HalfWidth() const {
  const std::size_t letters = text != nullptr ? std::max<std::size_t>(text->text.size(), 1) : 1;
  return static_cast<float>(letters) * glyphWidth * 0.5f;
}

engine::Routine MoveDecreaseHP::Rise() {
  float speed = startSpeed;
  for (int i = 0; i < kFrames; ++i) {
    engine::Vector3 p = transform().position();
    p.y += speed;
    transform().SetPosition(p);
    speed *= kSlowdown;
    co_await engine::NextFrame{};
  }
  Leave();
  OnDespawn();
}

void MoveDecreaseHP::Join() {
  older_ = newest_;
  newer_ = nullptr;
  if (newest_ != nullptr) newest_->newer_ = this;
  newest_ = this;
  inAir_ = true;
}

void MoveDecreaseHP::Leave() {
  if (!inAir_) return;
  if (newer_ != nullptr) newer_->older_ = older_;
  if (older_ != nullptr) older_->newer_ = newer_;
  if (newest_ == this) newest_ = older_;
  older_ = newer_ = nullptr;
  inAir_ = false;
}

bool MoveDecreaseHP::Covers(const MoveDecreaseHP& other) const {
  return std::fabs(transform().position().x - other.transform().position().x) < HalfWidth() + other.HalfWidth();
}

// Every number rises by the same slowing steps from its foot, so an older number always stands at
// least as far above its foot as a newer one above its own: a number whose foot is a line above a
// newer one's stays a line above it until it ends. Walking from the newest down, each number is
// lifted to clear every newer number it would cover, which may in turn lift the ones above it.
void MoveDecreaseHP::Stack() {
  if (newest_ == nullptr) return;
  for (MoveDecreaseHP* number = newest_->older_; number != nullptr; number = number->older_) {
    float floor = -std::numeric_limits<float>::infinity();
    for (const MoveDecreaseHP* newer = newest_; newer != number; newer = newer->older_) {
      if (number->Covers(*newer)) floor = std::max(floor, newer->foot_ + newer->lineHeight);
    }
    if (number->foot_ >= floor) continue;
    const float lift = floor - number->foot_;
    number->foot_ = floor;
    engine::Vector3 p = number->transform().position();
    p.y += lift;
    number->transform().SetPosition(p);
  }
}

}  // namespace game
