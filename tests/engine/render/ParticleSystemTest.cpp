// Particle emission over a play, its end, and that the same seed gives the same picture.
#include <cstring>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SceneFixture.hpp"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Sets up one emitter with a fixed lifetime, size and colour, so that particle counts can be
// worked out from the number of frames stepped. Each test takes its emitter from MakeBurst, starts
// it with Play and moves time on with StepFrames, where 30 frames make 0.5 s. Play itself releases
// the burst, before a frame has been stepped.
class ParticleSystemTest : public SceneTest {
 protected:
  ParticleSystem* MakeBurst() {
    GameObject* o = GameObject::Create("sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->burstCount = 10;
    ps->emissionRate = 20;
    ps->lifetimeMin = ps->lifetimeMax = 1.0f;
    ps->startColor = kYellow;
    ps->endColor = kYellow;
    ps->sizeMin = ps->sizeMax = 0.3f;
    return ps;
  }
};

TEST_F(ParticleSystemTest, PlaysForItsDurationThenLetsParticlesDie) {
  MakeCamera();
  ParticleSystem* ps = MakeBurst();
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 10);
  engine.StepFrames(30);  // exactly the duration
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 20);  // the burst and 0.5 s at 20 a second
  engine.StepFrames(30);
  EXPECT_EQ(ps->particleCount(), 10);  // the burst lived exactly its 1 s
  // This reaches 1.5 s, when even a particle emitted at the 0.5 s end has lived its 1 s.
  engine.StepFrames(30);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
  ParticleSystem* ps = MakeBurst();
  ps->Play();
  engine.StepFrames(6);
  ps->Stop();
  int count = ps->particleCount();
  // The 12 frames so far make 0.2 s, well under the 1 s lifetime, so none has died and a steady
  // count means nothing new was emitted.
  engine.StepFrames(6);
  EXPECT_EQ(ps->particleCount(), count);
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSamePicture) {
  MakeCamera();
  ParticleSystem* ps = MakeBurst();
  ps->speedMin = 1;
  ps->speedMax = 4;
  auto run = [&] {
    engine::Random::Seed(42);
    // Clears what the run before left alive, so both runs start from no particles and the same
    // random state.
    ps->Stop(true);
    ps->Play();
    engine.StepFrames(10);
    engine::SurfacePtr s = render().CaptureToSurface();
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    return std::vector<uint8_t>(p, p + s->pitch * s->h);
  };
  std::vector<uint8_t> first = run();
  std::vector<uint8_t> second = run();
  EXPECT_TRUE(first == second);
  // And the particles showed up at all.
  int lit = 0;
  // Yellow has full red and green, while the background has neither, so only particle pixels
  // count.
  for (std::size_t i = 0; i + 3 < first.size(); i += 4) lit += first[i] == 255 && first[i + 1] == 255 ? 1 : 0;
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace enginetest
