// Bounding-box colliders: on exactly while a window of an animation on any track is open,
// switched at phase 6 of the frame (after Update, before LateUpdate), made per box on a child
// that follows its bone, or bound by the game.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/physics/Collider2D.hpp"
#include "tests/engine/animation/AnimationFixture.hpp"

namespace animtest {
namespace {

using engine::BoundingBoxFollower;
using engine::Component;

// Stands in for a physics collider: the follower only uses the enabled flag.
class FakeCollider final : public Component {
 public:
  // Holds the outline passed to the factory, so that a test can check it.
  std::vector<engine::Vector2> points;
};

// Notes what the hit box collider looks like in Update and in LateUpdate of every frame.
class Probe final : public Component {
 public:
  // May stay null, in which case the probe notes nothing.
  Component* collider = nullptr;
  // Frame numbers in which the collider was found enabled, one list for each phase.
  std::vector<int> onInUpdate, onInLateUpdate;
  void Update() override {
    if (collider != nullptr && collider->enabled())
      onInUpdate.push_back(static_cast<int>(engine::Time::frameCount));
  }
  void LateUpdate() override {
    if (collider != nullptr && collider->enabled()) {
      onInLateUpdate.push_back(static_cast<int>(engine::Time::frameCount));
    }
  }
};

// Both ends are included: Frames(12, 17) gives six numbers. A first above the last gives an empty
// list.
std::vector<int> Frames(int first, int last) {
  std::vector<int> v;
  for (int f = first; f <= last; ++f) v.push_back(f);
  return v;
}

class FollowerTest : public AnimationTest {
 protected:
  // Adds a follower whose colliders are fakes and already made when the function returns, so a
  // test can fetch them before stepping a frame.
  BoundingBoxFollower* AddFollower(engine::SkeletonAnimation* anim) {
    auto* follower = anim->gameObject()->AddComponent<BoundingBoxFollower>();
    follower->colliderFactory = [this](engine::GameObject& child,
                                       const std::vector<engine::Vector2>& points) {
      auto* c = child.AddComponent<FakeCollider>();
      c->points = points;
      // The follower switches colliders on when a window opens, so each one starts off.
      c->SetEnabled(false);
      ++made;
      return c;
    };
    // Must come after the factory is set, because this is the call that asks it for the colliders.
    follower->EnsureColliders();
    return follower;
  }
  // How often the factory has run; one follower on this figure should ask once for each of its two
  // boxes.
  int made = 0;
};

struct WindowCase {
  const char* label;
  int track;
  const char* animation;
  bool loop;
  const char* box;
  std::vector<int> onFrames;  // in LateUpdate, frames 1 to 50
};

// Lets a failing case print its label, as the table's parameters would otherwise be dumped as raw
// bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.label;
}

class WindowTest : public FollowerTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowTest, TheColliderIsOnExactlyWhileTheWindowIsOpen) {
  const WindowCase& c = GetParam();
  auto* anim = MakeFigure();
  auto* follower = AddFollower(anim);
  auto* probe = anim->gameObject()->AddComponent<Probe>();
  // GetCollider can be asked now only because AddFollower has already made the colliders.
  probe->collider = follower->GetCollider(c.box);
  ASSERT_NE(probe->collider, nullptr);
  anim->state().SetAnimation(c.track, c.animation, c.loop);
  engine.StepFrames(50);
  EXPECT_EQ(probe->onInLateUpdate, c.onFrames) << c.label;
  // Update runs before the switch, so it sees each frame what the frame before decided.
  std::vector<int> shifted;
  for (int f : c.onFrames) {
    // A window open in frames 12 to 17 is seen by Update in frames 13 to 18. What frame 50 decides
    // would show in Update only in frame 51, which is not run.
    if (f < 50) shifted.push_back(f + 1);
  }
  EXPECT_EQ(probe->onInUpdate, shifted) << c.label;
}

// A window includes its start and excludes its end: 0.2 to 0.3 s is frames 12 to 18, so the
// collider is on for 12 to 17. For run the end of the window is also the end of the loop, where
// the next one opens at once, so no frame is off.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowTest,
    ::testing::Values(
        WindowCase{"attack on track 0: 0.2 to 0.3 s", 0, "attack", false, "hitbox", Frames(12, 17)},
        WindowCase{"stomp on track 2: 0.5 to 0.75 s", 2, "stomp", false, "hitbox", Frames(30, 44)},
        WindowCase{"looping run on track 3: open the whole loop, every loop", 3, "run", true, "hurtbox",
                   Frames(1, 50)},
        WindowCase{
            "a window past which a finished entry holds stays shut", 0, "attack", false, "hurtbox", {}}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(FollowerTest, WithoutAFactoryEachBoxGetsADisabledPolygonColliderOfItsPoints) {
  auto* anim = MakeFigure();
  auto* follower = anim->gameObject()->AddComponent<BoundingBoxFollower>();
  anim->state().SetAnimation(0, "attack", false);
  // Nothing asks for the colliders beforehand here: the follower makes them itself in the first
  // frame.
  engine.StepFrames(1);
  engine::Transform* child = anim->transform().Find("hitbox");
  ASSERT_NE(child, nullptr);
  auto* polygon = child->gameObject()->GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(follower->GetCollider("hitbox"), polygon);
  // The hit box is the first one listed in the skeleton file, hence index 0.
  EXPECT_EQ(polygon->points, anim->skeleton().data()->boundingBoxes[0].points);
  EXPECT_FALSE(polygon->enabled());
  // This brings the count to frame 12, where the window opens; the six frames after it lead to
  // frame 18, where it has closed.
  engine.StepFrames(11);
  EXPECT_TRUE(polygon->enabled());
  engine.StepFrames(6);
  EXPECT_FALSE(polygon->enabled());
}

TEST_F(FollowerTest, ReplacingOrClearingTheEntryClosesItsWindowAtTheNextSwitch) {
  auto* anim = MakeFigure();
  auto* follower = AddFollower(anim);
  Component* hit = follower->GetCollider("hitbox");
  Component* hurt = follower->GetCollider("hurtbox");
  anim->state().SetAnimation(0, "attack", false);
  anim->state().SetAnimation(1, "run", true);
  // Frame 13 lies inside attack's hit box window, while run keeps the hurt box open all the time,
  // so both colliders are on, each because of a different track.
  engine.StepFrames(13);
  EXPECT_TRUE(hit->enabled());
  EXPECT_TRUE(hurt->enabled());
  EXPECT_TRUE(follower->IsShown("hitbox"));
  anim->state().SetAnimation(0, "idle", true);
  anim->state().ClearTrack(1);
  EXPECT_TRUE(hit->enabled());  // nothing switches before phase 6
  engine.StepFrames(1);
  EXPECT_FALSE(hit->enabled());
  EXPECT_FALSE(hurt->enabled());
}

TEST_F(FollowerTest, MadeCollidersSitOnChildrenNamedAfterTheBoxesAndFollowTheirBones) {
  auto* anim = MakeFigure();
  // Set before the follower is added, because the children take the layer when they are made.
  anim->gameObject()->layer = 9;
  auto* follower = AddFollower(anim);
  EXPECT_EQ(made, 2);
  engine::Transform* child = anim->transform().Find("hitbox");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->gameObject()->layer, 9);
  auto* collider = child->gameObject()->GetComponent<FakeCollider>();
  ASSERT_EQ(collider, follower->GetCollider("hitbox"));
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(collider->points.size(), 4u);

  anim->state().SetAnimation(0, "attack", false);
  // Fifteen frames are 0.25 s, half of attack's 0.5 s turn from 0 to 90 degrees.
  engine.StepFrames(15);  // arm at 45 degrees
  const engine::Affine2D& arm = anim->skeleton().boneTransform(anim->skeleton().FindBone("arm"));
  // The child hangs directly under the figure's object, so its local position is compared with the
  // bone's place within the skeleton.
  EXPECT_NEAR(child->localPosition.x, arm.x, 1e-5);
  EXPECT_NEAR(child->localPosition.y, arm.y, 1e-5);
  EXPECT_NEAR(child->localRotation, 45.0f, 1e-3);
  // The box's far corner lands where the bone puts it.
  const engine::Vector2 corner = child->TransformPoint({0.6f, 0.1f, 0});
  const engine::Vector2 expected = arm.Apply({0.6f, 0.1f});
  EXPECT_NEAR(corner.x, expected.x, 1e-4);
  EXPECT_NEAR(corner.y, expected.y, 1e-4);
  engine.StepFrames(1);
  EXPECT_EQ(made, 2);  // made once, not per frame
}

TEST_F(FollowerTest, ABoundColliderIsSwitchedAndTheFactoryIsNotAskedForItsBox) {
  auto* anim = MakeFigure();
  engine::GameObject* elsewhere = engine::GameObject::Create("sword");
  auto* given = elsewhere->AddComponent<FakeCollider>();
  auto* follower = anim->gameObject()->AddComponent<BoundingBoxFollower>();
  // Bound before the first frame, which is when the follower would otherwise make a collider for
  // this box.
  follower->Bind("hitbox", given);
  bool usedShared = false;
  // This factory is static and shared by all followers, and it captures a local variable by
  // reference, so it has to be removed before the test returns.
  BoundingBoxFollower::defaultColliderFactory = [&](engine::GameObject& child,
                                                    const std::vector<engine::Vector2>&) {
    usedShared = true;
    return child.AddComponent<FakeCollider>();
  };
  anim->state().SetAnimation(0, "attack", false);
  engine.StepFrames(1);
  BoundingBoxFollower::defaultColliderFactory = nullptr;
  EXPECT_TRUE(usedShared);  // for the hurt box, as the follower has no factory of its own
  EXPECT_EQ(anim->transform().Find("hitbox"), nullptr);
  EXPECT_NE(anim->transform().Find("hurtbox"), nullptr);
  EXPECT_EQ(follower->GetCollider("hitbox"), given);
  EXPECT_FALSE(given->enabled());
  engine.StepFrames(11);
  EXPECT_TRUE(given->enabled());
}

TEST_F(FollowerTest, ASwitchedOffFollowerShowsNoBoxUntilSwitchedOnAgain) {
  auto* anim = MakeFigure();
  auto* follower = AddFollower(anim);
  Component* hurt = follower->GetCollider("hurtbox");
  // The looping run keeps this window open without a break, so whenever the collider is off below,
  // the follower's own switch is the reason.
  anim->state().SetAnimation(0, "run", true);
  engine.StepFrames(2);
  ASSERT_TRUE(hurt->enabled());
  follower->SetEnabled(false);
  // No frame is stepped in between: switching the follower off closes its boxes at once, without
  // waiting for the next switch.
  EXPECT_FALSE(hurt->enabled());
  engine.StepFrames(2);
  EXPECT_FALSE(hurt->enabled());
  follower->SetEnabled(true);
  engine.StepFrames(1);
  EXPECT_TRUE(hurt->enabled());
  // Destroyed with its object, it leaves the system's list.
  engine::GameObject::Destroy(anim->gameObject());
  engine.StepFrames(1);
  EXPECT_EQ(engine.System<engine::AnimationSystem>().followerCount(), 0u);
}

}  // namespace
}  // namespace animtest
