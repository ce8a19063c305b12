// Simple particle effects: coloured quads or circles with a lifetime, a speed in a spread of
// directions, gravity, and fading colour. Emits for `duration` seconds at `emissionRate` plus
// a burst at the start; every random draw comes from engine::Random, so a seeded run repeats.
#pragma once

#include <vector>

#include "engine/render/Renderer.hpp"

namespace engine {

enum class ParticleShape : uint8_t { Quad, Circle };

class ParticleSystem final : public Renderer {
 public:
  float duration = 1.0f;       // seconds of emission per play
  bool loop = false;           // plays again when the duration ends
  bool playOnAwake = false;
  float emissionRate = 20.0f;  // particles per second while emitting
  int burstCount = 0;          // emitted at once when play starts
  int maxParticles = 200;
  float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
  float speedMin = 1.0f, speedMax = 2.0f;
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float direction = 90.0f;  // degrees, 0 = +x, counter-clockwise
  float spread = 360.0f;    // degrees around direction
  Vector2 gravity{0, -9.81f};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  ParticleShape shape = ParticleShape::Quad;
  // Local space: particles move with the object and scale with it (under a canvas, they are
  // in canvas units). World space: they stay where they were born.
  bool simulateInWorldSpace = false;
  // Runs through a pause (an effect on a menu).
  bool useUnscaledTime = false;

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& context) override;

  void Play();
  // Stops emitting; live particles finish unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  [[nodiscard]] bool isAlive() const { return playing_ || !particles_.empty(); }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
  // Advances the effect by dt seconds (Update does this once a frame).
  void Simulate(float dt);

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age;
    float lifetime;
    float size;
  };
  void Emit(int count);

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float emitCarry_ = 0;
  bool playing_ = false;
};

}  // namespace engine
