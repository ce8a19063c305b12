// Camera follow: a critically damped ease toward the targets' middle, then the bounds clamp.
#include "engine/render/CameraRig.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

namespace {
// Critically damped spring; stays stable for any time step, unlike a plain lerp factor.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}
}  // namespace

void CameraRig::SetTargets(const std::vector<GameObject*>& objects) {
  targets.clear();
  for (GameObject* o : objects) targets.push_back(o != nullptr ? &o->transform() : nullptr);
}

void CameraRig::SetBounds(Vector2 min, Vector2 max) {
  useBounds = true;
  boundsMin = min;
  boundsMax = max;
}

void CameraRig::ClearFraming() {
  pull = nullptr;
  frameMin = {0, 0};
  frameMax = {1, 1};
  subjectMin = subjectMax = {};
}

Vector2 CameraRig::Clamped(Vector2 c) const {
  if (!useBounds) return c;
  Vector2 half{0, 0};
  if (const Camera* cam = GetComponent<Camera>()) half = cam->halfExtents();
  // The bounds sit at follow * c from where they were set, so the view's edge c + h meets the
  // bounds' edge where (1 - follow) * c = edge - h.
  auto clampAxis = [](float v, float lo, float hi, float h, float follow) {
    const float keep = std::max(1.0f - follow, 0.0001f);
    // A view wider than the bounds stays on their middle rather than jittering between edges.
    if (hi - lo <= 2 * h) return (lo + hi) * 0.5f / keep;
    return Clamp(v, (lo + h) / keep, (hi - h) / keep);
  };
  return {clampAxis(c.x, boundsMin.x, boundsMax.x, half.x, boundsFollow),
          clampAxis(c.y, boundsMin.y, boundsMax.y, half.y, 0)};
}

namespace {
// One axis of the framing: the centre that puts [lo, hi] (the main subjects' box) and, when
// given, [plo, phi] (the pull's) inside the window [c + a, c + b] of a view centred on c.
float FrameAxis(float lo, float hi, bool hasPull, float plo, float phi, float a, float b) {
  if (hasPull) {
    const float blo = std::min(lo, plo), bhi = std::max(hi, phi);
    if (bhi - blo <= b - a) return (blo + bhi - a - b) * 0.5f;
    // Both do not fit: the main subjects stay at the window's edge away from the pull.
    if (hi - lo <= b - a) return (plo + phi > lo + hi) ? lo - a : hi - b;
  }
  return (lo + hi - a - b) * 0.5f;
}
}  // namespace

Vector2 CameraRig::DesiredCentre() const {
  bool any = false;
  Vector2 lo{}, hi{};
  for (const Transform* t : targets) {
    if (t == nullptr) continue;
    Vector2 p = t->position();
    if (!any) {
      lo = hi = p;
      any = true;
    } else {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  if (!any) return Clamped(Vector2(transform().position()));
  Vector2 half{0, 0};
  if (const Camera* cam = GetComponent<Camera>()) half = cam->halfExtents();
  lo = lo + subjectMin;
  hi = hi + subjectMax;
  const bool hasPull = pull != nullptr;
  const Vector2 p = hasPull ? Vector2(pull->position()) : Vector2{};
  const Vector2 plo = p + subjectMin, phi = p + subjectMax;
  const Vector2 a{half.x * (2 * frameMin.x - 1), half.y * (2 * frameMin.y - 1)};
  const Vector2 b{half.x * (2 * frameMax.x - 1), half.y * (2 * frameMax.y - 1)};
  Vector2 centre{FrameAxis(lo.x, hi.x, hasPull, plo.x, phi.x, a.x, b.x),
                 FrameAxis(lo.y, hi.y, hasPull, plo.y, phi.y, a.y, b.y)};
  return Clamped(centre + offset);
}

void CameraRig::Snap() {
  Vector2 c = DesiredCentre();
  Vector3 p = transform().position();
  transform().SetPosition({c.x, c.y, p.z});
  velocity_ = {};
}

void CameraRig::LateUpdate() {
  Vector2 target = DesiredCentre();
  Vector3 p = transform().position();
  if (smoothTime <= 0) {
    transform().SetPosition({target.x, target.y, p.z});
    return;
  }
  float dt = Time::deltaTime;
  float x = SmoothDamp(p.x, target.x, velocity_.x, smoothTime, dt);
  float y = SmoothDamp(p.y, target.y, velocity_.y, smoothTime, dt);
  // The ease itself never leaves the bounds either.
  Vector2 c = Clamped({x, y});
  transform().SetPosition({c.x, c.y, p.z});
}

}  // namespace engine
