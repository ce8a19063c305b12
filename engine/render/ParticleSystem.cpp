// Particle simulation and drawing. The pool is reserved once, so a running effect allocates
// nothing per frame.
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {
// Runs a pool of particles through birth, motion, removal and drawing. Play restarts the clock and
// fires the burst, then Update passes the frame's time to Simulate, which moves and removes
// particles before emitting new ones. Draw only reads the pool, blending colour by the share of
// life used.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::Awake() {
  particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Reserved again because maxParticles may have changed since Awake. Live particles from an
  // earlier play are kept.
  particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
  playing_ = true;
  elapsed_ = 0;
  emitCarry_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Vector2 origin = simulateInWorldSpace ? Vector2(transform().position()) : Vector2{};
  // Particles beyond maxParticles are dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Half the spread falls on each side: direction 90 with spread 40 gives 70 to 110 degrees.
    float angle = (direction + Random::Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
    float speed = Random::Range(speedMin, speedMax);
    Particle p;
    p.position = origin;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.age = 0;
    // The floor keeps Draw's division by lifetime away from zero.
    p.lifetime = std::max(1e-3f, Random::Range(lifetimeMin, lifetimeMax));
    p.size = Random::Range(sizeMin, sizeMax);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so a step already moves with its own gravity.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead first frees room under maxParticles for this step's births, and leaves Draw
  // an age below the lifetime.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; }),
                   particles_.end());
  // Comes after the motion, so particles still finish their lives once emission stops.
  if (!playing_) return;
  elapsed_ += dt;
  float emitting = dt;
  if (elapsed_ >= duration) emitting -= elapsed_ - duration;  // no particles past the end
  // Fractions carry over between steps: at 20 per second and a 0.02 s step, 0.4 accumulates, and
  // the third step's 1.2 emits one and keeps about 0.2.
  emitCarry_ += emissionRate * std::max(0.0f, emitting);
  // A hair of slack: sixty additions of 1/60 fall just short of 1 in floats.
  int n = static_cast<int>(emitCarry_ + 1e-4f);
  // The slack can round up to a particle not quite due, which would leave a tiny negative carry.
  emitCarry_ = std::max(0.0f, emitCarry_ - static_cast<float>(n));
  Emit(n);
  if (elapsed_ >= duration) {
    if (loop) {
      elapsed_ = 0;
      Emit(burstCount);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  const Transform& t = transform();
  // Local particles take their size from the object's vertical scale alone; fabs keeps a mirrored
  // object from giving negative sizes.
  float scale = simulateInWorldSpace ? 1.0f : std::fabs(t.lossyScale().y);
  for (const Particle& p : particles_) {
    Color c = Mix(startColor, endColor, p.age / p.lifetime);
    if (c.a <= 0) continue;
    Vector2 centre = simulateInWorldSpace ? p.position : Vector2(t.TransformPoint(p.position));
    float half = p.size * 0.5f * scale;
    if (shape == ParticleShape::Circle) {
      context.FillCircle(centre, half, c);
    } else {
      Vector2 quad[4] = {{centre.x - half, centre.y - half},
                         {centre.x + half, centre.y - half},
                         {centre.x + half, centre.y + half},
                         {centre.x - half, centre.y + half}};
      context.FillPolygon(quad, c);
    }
  }
}

}  // namespace engine
