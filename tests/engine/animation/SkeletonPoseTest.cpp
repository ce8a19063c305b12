// Poses and drawing: keyframes interpolated and layered by track, a finished entry holding its
// last pose, the figure drawn in the object's transform (mirrored by a negative x scale) with
// skin and tint, and the after-image trail's fading copies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "tests/engine/animation/AnimationFixture.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace animtest {
namespace {

using engine::Color;
using engine::Vector2;

struct Shape {
  bool circle = false;
  std::vector<Vector2> points;
  Vector2 centre;
  float radius = 0;
  Color color;
};

class RecordingContext final : public engine::DrawContext {
 public:
  void FillPolygon(std::span<const Vector2> points, Color color) override {
    shapes.push_back({false, {points.begin(), points.end()}, {}, 0, color});
  }
  void FillCircle(Vector2 centre, float radius, Color color) override {
    shapes.push_back({true, {}, centre, radius, color});
  }
  void DrawLine(Vector2, Vector2, float, float, Color) override {}
  void DrawImage(const std::string&, const Vector2 (&)[4], Color) override {}
  void DrawText(const std::string&, Vector2, float, Color) override {}
  std::vector<Shape> shapes;
};

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5);
  EXPECT_NEAR(actual.g, expected.g, 1e-5);
  EXPECT_NEAR(actual.b, expected.b, 1e-5);
  EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

TEST_F(AnimationTest, KeyframesInterpolateAndTheBoneChainCarriesThem) {
  auto* anim = MakeFigure();
  anim->state().SetAnimation(0, "attack", false);
  engine.StepFrames(15);  // 0.25 s: halfway from 0 to 90 degrees
  const auto& skeleton = anim->skeleton();
  const int arm = skeleton.FindBone("arm");
  EXPECT_NEAR(skeleton.pose(arm).rotation, 45.0f, 1e-3);
  // The arm's tip, 0.6 along the bone, from the arm's root at body (0, 1) + (0.3, 0.4).
  const Vector2 tip = skeleton.boneTransform(arm).Apply({0.6f, 0});
  const float h = 0.6f * std::sqrt(0.5f);
  EXPECT_NEAR(tip.x, 0.3f + h, 1e-4);
  EXPECT_NEAR(tip.y, 1.4f + h, 1e-4);
}

TEST_F(AnimationTest, HigherTracksOverrideOnlyTheChannelsTheyKeyAndClearedTracksLetGo) {
  struct Case {
    const char* track0;
    const char* track1;        // nullptr: nothing
    float armRotation, bodyY;  // after 30 frames (0.5 s)
  };
  const Case cases[] = {
      {"attack", nullptr, 90, 1},  // track 0 alone
      {"attack", "wave", 30, 1},   // both key the arm: track 1 wins
      {"idle", "wave", 30, 1.1f},  // different channels: both show
      {nullptr, nullptr, 0, 1},    // nothing plays: the setup pose
  };
  for (const Case& c : cases) {
    auto* anim = MakeFigure();
    if (c.track0 != nullptr) anim->state().SetAnimation(0, c.track0, false);
    if (c.track1 != nullptr) anim->state().SetAnimation(1, c.track1, true);
    engine.StepFrames(30);
    const auto& s = anim->skeleton();
    EXPECT_NEAR(s.pose(s.FindBone("arm")).rotation, c.armRotation, 1e-3)
        << c.track0 << " + " << (c.track1 ? c.track1 : "-");
    EXPECT_NEAR(s.pose(s.FindBone("body")).y, c.bodyY, 1e-3)
        << c.track0 << " + " << (c.track1 ? c.track1 : "-");
  }
  auto* anim = MakeFigure();
  anim->state().SetAnimation(0, "attack", false);
  anim->state().SetAnimation(1, "wave", true);
  engine.StepFrames(30);
  anim->state().ClearTrack(1);
  engine.StepFrames(1);
  EXPECT_NEAR(anim->skeleton().pose(anim->skeleton().FindBone("arm")).rotation, 90.0f, 1e-3);
  anim->state().ClearTracks();
  engine.StepFrames(1);
  EXPECT_NEAR(anim->skeleton().pose(anim->skeleton().FindBone("arm")).rotation, 0.0f, 1e-3);
}

TEST_F(AnimationTest, AOncePlayedEntryCompletesOnceAndHoldsItsLastPose) {
  auto* anim = MakeFigure();
  int completes = 0;
  anim->state().onComplete = [&](engine::TrackEntry&) { ++completes; };
  engine::TrackEntry* e = anim->state().SetAnimation(0, "attack", false);
  engine.StepFrames(120);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(anim->state().GetCurrent(0), e);
  EXPECT_FLOAT_EQ(e->animationTime(), 0.5f);
  EXPECT_NEAR(e->trackTime(), 2.0f, 1e-4);
  EXPECT_NEAR(anim->skeleton().pose(anim->skeleton().FindBone("arm")).rotation, 90.0f, 1e-3);
}

TEST_F(AnimationTest, TheFigureIsDrawnInDrawOrderInTheObjectsMirroredTransformWithSkinAndTint) {
  auto* anim = MakeFigure();
  engine::GameObject* o = anim->gameObject();
  auto* renderer = o->AddComponent<engine::SkeletonRenderer>();
  o->transform().localPosition = {2, 0, 0};
  o->transform().localScale = {-2, 2, 1};
  ASSERT_TRUE(anim->skeleton().SetSkin("yellow"));
  anim->skeleton().color = {1, 1, 1, 0.5f};

  RecordingContext ctx;
  renderer->Draw(ctx);
  ASSERT_EQ(ctx.shapes.size(), 3u);
  // Arm first (draw order), on the left of the object now: its bone sits at x 0.3 to 0.9.
  const Shape& arm = ctx.shapes[0];
  ASSERT_FALSE(arm.circle);
  for (Vector2 p : arm.points) {
    EXPECT_GE(p.x, 2 - 2 * 0.9f - 1e-4f);
    EXPECT_LE(p.x, 2 - 2 * 0.3f + 1e-4f);
  }
  ExpectColor(arm.color, {0, 0, 1, 0.5f});  // the yellow skin keeps the default's blue arm
  ExpectColor(ctx.shapes[1].color, {1, 1, 0, 0.5f});
  const Shape& head = ctx.shapes[2];
  ASSERT_TRUE(head.circle);
  EXPECT_NEAR(head.centre.x, 2, 1e-4);
  EXPECT_NEAR(head.centre.y, 2 * 1.7f, 1e-4);
  EXPECT_NEAR(head.radius, 0.4f, 1e-4);
  ExpectColor(head.color, {1, 0, 0, 0.5f});

  // Slot colours last until the slots go back to the skin; an unknown skin changes nothing.
  EXPECT_FALSE(anim->skeleton().SetSkin("purple"));
  EXPECT_EQ(anim->skeleton().skinName(), "yellow");
  ASSERT_TRUE(anim->skeleton().SetSlotColor("skin", {0, 1, 0}));
  ctx.shapes.clear();
  renderer->Draw(ctx);
  ExpectColor(ctx.shapes[1].color, {0, 1, 0, 0.5f});
  ExpectColor(ctx.shapes[2].color, {0, 1, 0, 0.5f});
  anim->skeleton().SetSlotsToSetupPose();
  ctx.shapes.clear();
  renderer->Draw(ctx);
  ExpectColor(ctx.shapes[2].color, {1, 0, 0, 0.5f});
}

// A context that only counts what it is given, allocating nothing itself.
class CountingContext final : public engine::DrawContext {
 public:
  void FillPolygon(std::span<const Vector2>, Color) override { ++shapes; }
  void FillCircle(Vector2, float, Color) override { ++shapes; }
  void DrawLine(Vector2, Vector2, float, float, Color) override {}
  void DrawImage(const std::string&, const Vector2 (&)[4], Color) override {}
  void DrawText(const std::string&, Vector2, float, Color) override {}
  int shapes = 0;
};

// Pooled figures are built before a match and drawn for the first time during it: once any
// figure has been drawn, another one's first draw allocates nothing.
TEST_F(AnimationTest, AFiguresFirstDrawAllocatesNothingOnceAFigureWasDrawn) {
  auto* first = MakeFigure()->gameObject()->AddComponent<engine::SkeletonRenderer>();
  auto* second = MakeFigure()->gameObject()->AddComponent<engine::SkeletonRenderer>();
  CountingContext ctx;
  first->Draw(ctx);
  testsupport::StartCountingAllocations();
  second->Draw(ctx);
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
  EXPECT_EQ(ctx.shapes, 6);
}

TEST_F(AnimationTest, TheTrailDrawsFadingCopiesWhereTheFigureWasAndFadesOutWhenOff) {
  auto* anim = MakeFigure();
  engine::GameObject* o = anim->gameObject();
  auto* trail = o->AddComponent<engine::AfterImageTrail>();
  trail->copies = 3;
  trail->framesBetween = 2;
  trail->startAlpha = 0.6f;
  trail->SetOn(true);
  auto stepTo = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      o->transform().localPosition = {static_cast<float>(engine::Time::frameCount + 1), 0, 0};
      engine.Step();
    }
  };
  stepTo(8);  // copies taken at frames 1, 3, 5 and 7: the one of frame 1 is gone
  ASSERT_EQ(trail->copyCount(), 3);

  RecordingContext ctx;
  trail->Draw(ctx);
  std::vector<float> headX, headAlpha;
  for (const Shape& s : ctx.shapes) {
    if (!s.circle) continue;
    headX.push_back(s.centre.x);
    headAlpha.push_back(s.color.a);
  }
  ASSERT_EQ(headX.size(), 3u);
  const float expectedX[] = {3, 5, 7}, expectedAlpha[] = {0.2f, 0.4f, 0.6f};  // oldest first, faintest
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(headX[i], expectedX[i], 1e-4);
    EXPECT_NEAR(headAlpha[i], expectedAlpha[i], 1e-4);
  }

  engine::Time::timeScale = 0;  // paused: nothing recorded, nothing fades
  stepTo(6);
  EXPECT_EQ(trail->copyCount(), 3);
  engine::Time::timeScale = 1;
  trail->SetOn(false);
  stepTo(1);
  EXPECT_EQ(trail->copyCount(), 2);
  stepTo(4);
  EXPECT_EQ(trail->copyCount(), 0);
}

}  // namespace
}  // namespace animtest
