// The pooled effects: each starts at its spawn and goes back to its pool after its time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/combat/effects/ControlEffectAudio.hpp"
#include "game/combat/effects/MoveDecreaseHP.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EffectSoundPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "tests/game/support/GameFixture.hpp"

using namespace game;

class EffectsTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    Step();
  }
  // Frames until the effect is back in its pool (inactive), at most `limit`.
  static int FramesUntilIdle(engine::Engine& e, PoolPrefab* p, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      e.Step();
      if (!p->gameObject()->activeSelf()) return i;
    }
    return -1;
  }
};

TEST_F(EffectsTest, SoundPlayerEndsAfterItsClipOrItsLoopTime) {
  auto clip = engine::AudioClip::Load("sounds/win.wav");
  ASSERT_GT(clip->length, 0.5f);
  struct Case {
    bool loop;
    float time;
    float expectSeconds;
  } cases[] = {{false, 99, clip->length}, {true, 3, 3}};
  for (const Case& c : cases) {
    auto* player = EffectSoundPool::pool->SpawnAs<ControlEffectAudio>(*SoundManager::ins->effectPrefab);
    ASSERT_NE(player, nullptr);
    player->OnSpawn(clip, 1, c.time, c.loop);
    EXPECT_TRUE(player->source->isPlaying());
    EXPECT_EQ(player->source->loop, c.loop);
    int frames = FramesUntilIdle(*engine, player);
    EXPECT_NEAR(frames / 60.0, c.expectSeconds, 1.0 / 60 + 1e-6);
    player->OnDespawn();  // a second end is ignored once it is back
    EXPECT_FALSE(player->gameObject()->activeSelf());
  }
}

TEST_F(EffectsTest, TieShowsForEightTenthsAndFades) {
  const engine::Template* tie = engine::TemplateLibrary::Get("tied_efx");
  ASSERT_NE(tie, nullptr);
  auto* efx = SkillPool::pool->SpawnAs<TiedEfx>(*tie);
  efx->OnSpawn();
  EXPECT_EQ(efx->transform().localScale.x, 47);
  EXPECT_EQ(efx->transform().localRotation, 90);
  EXPECT_FLOAT_EQ(efx->renderer->color.a, 0.9f);  // the first step happens at once
  EXPECT_EQ(FramesUntilIdle(*engine, efx), 48);
  EXPECT_NEAR(efx->transform().localScale.y, 0.7f, 1e-5);
  EXPECT_NEAR(efx->renderer->color.a, 0.2f, 1e-5);
}

TEST_F(EffectsTest, FloatingNumberRisesAboutTenTimesItsStartSpeed) {
  const engine::Template* number = engine::TemplateLibrary::Get("decrease_hp");
  ASSERT_NE(number, nullptr);
  auto* hp = SkillPool::pool->SpawnAs<MoveDecreaseHP>(*number);
  hp->transform().SetPosition({1, 2, 0});
  hp->OnSpawn();
  EXPECT_EQ(FramesUntilIdle(*engine, hp), 40);  // the 40th move is done in the first segment's wake
  float rise = hp->transform().position().y - 2;
  EXPECT_NEAR(rise, hp->startSpeed * (1 - std::pow(0.9f, 40)) / 0.1f, 1e-4);
}

TEST_F(EffectsTest, NumbersInQuickSuccessionStackWithoutCoveringEachOther) {
  const engine::Template* number = engine::TemplateLibrary::Get("decrease_hp");
  ASSERT_NE(number, nullptr);
  // Hits as the damage operation shows them (when, over which hero, what): a burst on one hero, a
  // hit on a hero standing close beside it, a long number, and a hero far off whose number
  // nothing may lift. At one place, "-3" then "-39" would read as "-339".
  struct Hit {
    int frame;
    float x;
    const char* text;
  };
  const Hit hits[] = {{0, 0, "-3"},   {2, 0, "-39"}, {3, 0, "-32"}, {5, 0.3f, "-58"},
                      {8, 0, "-1234"}, {8, 4, "-7"}, {30, 0, "-5"}};
  struct Shown {
    MoveDecreaseHP* number;
    const Hit* hit;
    int ended;
  };
  std::vector<Shown> shown;
  for (int frame = 0; frame < 90; ++frame) {
    for (const Hit& h : hits) {
      if (h.frame != frame) continue;
      auto* n = SkillPool::pool->SpawnAs<MoveDecreaseHP>(*number);
      ASSERT_NE(n, nullptr);
      n->text->text = h.text;
      n->transform().SetPosition({h.x, 1, 0});
      n->OnSpawn();
      shown.push_back({n, &h, -1});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const MoveDecreaseHP& a = *shown[i].number;
      if (!a.gameObject()->activeSelf()) continue;
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const MoveDecreaseHP& b = *shown[j].number;
        if (!b.gameObject()->activeSelf()) continue;
        const engine::Vector3 pa = a.transform().position(), pb = b.transform().position();
        if (std::fabs(pa.x - pb.x) >= a.HalfWidth() + b.HalfWidth()) continue;
        EXPECT_GE(std::fabs(pa.y - pb.y), a.lineHeight - 1e-4f)
            << shown[i].hit->text << " covers " << shown[j].hit->text << " on frame " << frame;
      }
    }
    engine->Step();
    for (Shown& s : shown) {
      if (s.ended < 0 && !s.number->gameObject()->activeSelf()) s.ended = frame + 1 - s.hit->frame;
    }
  }
  const float rise = number->values().Float("startSpeed", 0) * (1 - std::pow(0.9f, 40)) / 0.1f;
  for (const Shown& s : shown) {
    // Stacking moves a number up; it never stretches its life.
    EXPECT_EQ(s.ended, 40) << s.hit->text;
  }
  // The far hero's number rose as a lone one does.
  EXPECT_NEAR(shown[5].number->transform().position().y - 1, rise, 1e-4) << shown[5].hit->text;
  EXPECT_EQ(MoveDecreaseHP::Newest(), nullptr) << "every number left the air";
}

TEST_F(EffectsTest, HitEffectsTakeIndependentHeightsAndEndAfterTheirDuration) {
  const engine::Template* hit = engine::TemplateLibrary::Get("hit_effect");
  ASSERT_NE(hit, nullptr);
  engine::GameObject* hero = engine::GameObject::Create("hero");
  auto* a = EffectPool::pool->SpawnAs<ControlEffect>(*hit, &hero->transform());
  a->OnSpawn();
  auto* b = EffectPool::pool->SpawnAs<ControlEffect>(*hit, &hero->transform());
  b->OnSpawn();
  for (auto* e : {a, b}) {
    EXPECT_GE(e->transform().localPosition.y, ControlEffect::kMinHeight);
    EXPECT_LE(e->transform().localPosition.y, ControlEffect::kMaxHeight);
  }
  EXPECT_NE(a->transform().localPosition.y, b->transform().localPosition.y);
  EXPECT_EQ(FramesUntilIdle(*engine, a), 24);
}

TEST_F(EffectsTest, NothingEndsWhilePaused) {
  const engine::Template* tie = engine::TemplateLibrary::Get("tied_efx");
  auto* efx = SkillPool::pool->SpawnAs<TiedEfx>(*tie);
  efx->OnSpawn();
  engine::Time::timeScale = 0;
  Step(200);
  EXPECT_TRUE(efx->gameObject()->activeSelf());
  engine::Time::timeScale = 1;
  EXPECT_EQ(FramesUntilIdle(*engine, efx), 48);
}
