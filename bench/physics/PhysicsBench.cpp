// The physics phase of a busy battlefield: 100 colliders (boxes, circles and polygons, some on
// children of moving rigid bodies) crossing each other, so pairs enter and exit every step.
// Reports the heap allocations per step next to the time (Box2D's mallocs included): steady play
// must make none.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

constexpr float kField = 12;  // half width of the square the movers bounce in

// Counts events so that delivery is part of what is measured.
class Listener final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& /*other*/) override { ++enters; }
  void OnTriggerExit2D(engine::Collider2D& /*other*/) override { ++exits; }
  long enters = 0, exits = 0;
};

struct Battlefield {
  std::vector<Rigidbody2D*> movers;
  std::vector<Listener*> listeners;

  void Build() {
    // 40 still colliders with no body: 20 boxes, 10 circles, 10 concave polygons.
    for (int i = 0; i < 40; ++i) {
      GameObject* o = GameObject::Create("still");
      o->transform().localPosition =
          Vector3(-kField + 0.6f * static_cast<float>(i), (i % 2 == 0 ? 1.0f : -1.0f) * 3);
      listeners.push_back(o->AddComponent<Listener>());
      o->layer = i % 4;
      if (i % 4 < 2) {
        o->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 1.6f};
      } else if (i % 4 == 2) {
        o->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
      } else {
        o->AddComponent<engine::PolygonCollider2D>()->SetPoints(
            {{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}});
      }
    }
    // 30 movers, each with its own box and a child hit box offset to the side: 60 colliders.
    for (int i = 0; i < 30; ++i) {
      GameObject* o = GameObject::Create("mover");
      const float f = static_cast<float>(i);
      o->transform().localPosition = Vector3(-kField + 0.8f * f, -kField + 0.7f * f);
      o->layer = i % 4;
      listeners.push_back(o->AddComponent<Listener>());
      o->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 1.2f};
      auto* body = o->AddComponent<Rigidbody2D>();
      body->gravityScale = 0;
      body->velocity = {3.0f + 0.2f * f, (i % 2 == 0 ? 1.0f : -1.0f) * (2.0f + 0.1f * f)};
      movers.push_back(body);
      GameObject* hit = GameObject::Create("hit", &o->transform());
      hit->layer = (i + 1) % 4;
      hit->transform().localPosition = Vector3(0.7f, 0.2f);
      hit->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.4f};
      if (i % 3 == 0) hit->transform().localScale = {-1, 1, 1};
    }
  }

  // Turns movers back at the edges, as game code would in Update.
  void Bounce() {
    for (Rigidbody2D* b : movers) {
      const Vector3 p = b->transform().position();
      if ((p.x > kField && b->velocity.x > 0) || (p.x < -kField && b->velocity.x < 0))
        b->velocity.x = -b->velocity.x;
      if ((p.y > kField && b->velocity.y > 0) || (p.y < -kField && b->velocity.y < 0))
        b->velocity.y = -b->velocity.y;
    }
  }
};

// Argument 1: the movers cross the field; 0: everything stands still, the floor of the cost.
void PhysicsStep(benchmark::State& state) {
  engine::Engine engine;
  engine::PhysicsSystem& physics = engine.System<engine::PhysicsSystem>();
  physics.IgnoreLayerCollision(0, 1);
  physics.IgnoreLayerCollision(2, 3);
  Battlefield field;
  field.Build();
  if (state.range(0) == 0) {
    for (Rigidbody2D* b : field.movers) b->velocity = {};
  }
  // Warm up until every buffer, Box2D's pools included, has seen the busiest moments.
  for (int i = 0; i < 3000; ++i) {
    field.Bounce();
    physics.OnPhysics();
  }
  long events = 0;
  for (const Listener* l : field.listeners) events -= l->enters + l->exits;
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    field.Bounce();
    physics.OnPhysics();
  }
  const auto allocations = static_cast<double>(bench::AllocationCount() - before);
  for (const Listener* l : field.listeners) events += l->enters + l->exits;
  const auto steps = static_cast<double>(state.iterations());
  state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
  state.counters["touching"] = static_cast<double>(physics.TouchingPairCount());
  state.counters["events/step"] = static_cast<double>(events) / steps;
  state.counters["allocs/step"] = allocations / steps;
}
BENCHMARK(PhysicsStep)->ArgName("moving")->Arg(1)->Arg(0);

// The same field through whole engine frames, so the phase is seen beside the rest of the frame.
void FrameWithPhysics(benchmark::State& state) {
  engine::Engine engine;
  engine::PhysicsSystem& physics = engine.System<engine::PhysicsSystem>();
  physics.IgnoreLayerCollision(0, 1);
  physics.IgnoreLayerCollision(2, 3);
  Battlefield field;
  field.Build();
  for (int i = 0; i < 3000; ++i) {
    field.Bounce();
    engine.Step();
  }
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    field.Bounce();
    engine.Step();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
}
BENCHMARK(FrameWithPhysics);

}  // namespace

BENCHMARK_MAIN();
