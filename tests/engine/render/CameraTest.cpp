// The camera's mapping between world and screen, which camera is main, and the rig's follow.
#include "engine/render/CameraRig.hpp"
#include "engine/render/SceneFixture.hpp"

namespace enginetest {
namespace {

using engine::GameObject;

// Checks the camera's conversions, the choice of main camera and where the rig brings the view to
// rest. The expected numbers follow from a 1280 x 720 screen and an orthographicSize that is half
// the view's height in units, so size 5 shows 17.78 x 10 units. Rig tests place target objects,
// then step the engine to watch the easing or call Snap to get the final position at once, and
// read the camera's centre.
class CameraTest : public SceneTest {};

TEST_F(CameraTest, WorldToScreenAndBack) {
  engine::Camera* cam = MakeCamera({2, 1}, 5);  // 720 px / 10 units = 72 px a unit
  struct Case {
    Vector3 world;
    Vector2 screen;
  } cases[] = {
      {{2, 1, 0}, {640, 360}},
      {{3, 2, 0}, {712, 432}},
      {{2, -4, 0}, {640, 0}},      // the bottom edge
      {{2, 6, 0}, {640, 720}},     // the top edge
      {{-6.8889f, 1, 0}, {0, 360}},  // the left edge, 1280 / 72 / 2 units from the centre
  };
  for (const Case& c : cases) {
    // Screen y grows upward from the bottom edge. The point (3, 2) is one unit right of and above
    // the centre (2, 1), so it lands at 640 + 72 = 712 and 360 + 72 = 432.
    Vector2 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.01f);
    EXPECT_NEAR(s.y, c.screen.y, 0.01f);
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
  }
  cam->orthographicSize = 2.5f;  // zoomed in twice
  // The view is now 5 units high, so a unit is 720 / 5 = 144 px, and x = 3 is one unit right of
  // the centre.
  EXPECT_NEAR(cam->WorldToScreenPoint({3, 1, 0}).x, 640 + 144, 0.01f);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  GameObject* plain = GameObject::Create("plain");
  auto* first = plain->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), first);
  engine::Camera* tagged = MakeCamera();
  // The tagged camera wins although the plain one was made first.
  EXPECT_EQ(engine::Camera::main(), tagged);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), first);
  // Switching off the component rules a camera out just as deactivating its object does; with none
  // left, main is null.
  first->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

class CameraRigTest : public SceneTest {
 protected:
  CameraRigTest() {
    cam = MakeCamera({0, 0}, 5);
    rig = cam->gameObject()->AddComponent<engine::CameraRig>();
    a = GameObject::Create("a");
    b = GameObject::Create("b");
  }
  engine::Camera* cam;
  engine::CameraRig* rig;
  GameObject* a;
  GameObject* b;
};

TEST_F(CameraRigTest, EasesTowardTheTargetsMiddleSkippingNullEntries) {
  a->transform().localPosition = {4, 2, 0};
  b->transform().localPosition = {8, -2, 0};
  // The middle of (4, 2) and (8, -2) is (6, 0). Counting the null entry as a point at the origin
  // would pull x to 4.
  rig->SetTargets({a, nullptr, b});
  rig->smoothTime = 0.3f;
  engine.Step();
  Vector2 after1 = cam->centre();
  EXPECT_GT(after1.x, 0.0f);
  EXPECT_LT(after1.x, 6.0f);  // eased, not snapped
  engine.StepFrames(240);
  EXPECT_NEAR(cam->centre().x, 6.0f, 1e-3f);
  EXPECT_NEAR(cam->centre().y, 0.0f, 1e-3f);
}

TEST_F(CameraRigTest, ViewStaysWithinTheBounds) {
  // The view is 17.78 x 10 units at 1280 x 720.
  rig->SetBounds({-20, -6}, {12, 6});
  rig->smoothTime = 0.1f;
  struct Case {
    Vector3 target;
    Vector2 settled;
  } cases[] = {
      {{30, 0, 0}, {12 - 8.8889f, 0}},
      {{-40, 10, 0}, {-20 + 8.8889f, 1}},
      {{0, -3, 0}, {0, -1}},
  };
  // Each case starts where the last one settled, so the second sweeps from the right limit to the
  // left. Targets outside stop the view at a bound: y = 10 settles at 6 - 5 = 1, and y = -3 at -6
  // + 5 = -1.
  for (const Case& c : cases) {
    a->transform().localPosition = c.target;
    rig->targets = {&a->transform()};
    for (int i = 0; i < 240; ++i) {
      engine.Step();
      Vector2 p = cam->centre();
      // Checked on each frame, so overshooting a bound while easing fails too. The 0.001 allows
      // for rounding.
      ASSERT_LE(p.x + 8.8889f, 12.001f);
      ASSERT_GE(p.x - 8.8889f, -20.001f);
      ASSERT_LE(p.y + 5, 6.001f);
      ASSERT_GE(p.y - 5, -6.001f);
    }
    EXPECT_NEAR(cam->centre().x, c.settled.x, 1e-3f);
    EXPECT_NEAR(cam->centre().y, c.settled.y, 1e-3f);
  }
}

TEST_F(CameraRigTest, BoundsNarrowerThanTheViewHoldTheirMiddle) {
  // These bounds are 10 x 4 units and the view is larger both ways, so no position fits and the
  // centre is (5, 0) wherever the target stands.
  rig->SetBounds({0, -2}, {10, 2});
  a->transform().localPosition = {9, 2, 0};
  rig->targets = {&a->transform()};
  rig->Snap();
  EXPECT_NEAR(cam->centre().x, 5, 1e-4f);
  EXPECT_NEAR(cam->centre().y, 0, 1e-4f);
}

TEST_F(CameraRigTest, FramesThePullWithTheTargetsInTheSafePartWhereBothFit) {
  // The view is 17.78 units wide; its safe part runs from 25% to 75%: 8.89 units, from
  // centre - 4.44 to centre + 4.44. Subjects are points here.
  rig->frameMin = {0.25f, 0};
  rig->frameMax = {0.75f, 1};
  rig->targets = {&a->transform()};
  rig->pull = &b->transform();
  struct Case {
    const char* what;
    float user, pull;
    float centre;
  } cases[] = {
      {"both fit: the pair is centred", 0, 6, 3},
      {"pull to the left: still centred", 0, -8, -4},
      {"too far right: the user at the safe left edge", 0, 20, 4.4444f},
      {"too far left: the user at the safe right edge", 0, -20, -4.4444f},
  };
  // A pair 6 or 8 units apart fits into 8.89, so the centre is its middle: (0 + 6) / 2 = 3. A pair
  // 20 apart does not, and the user is kept in the safe part at the edge away from the pull.
  for (const Case& c : cases) {
    a->transform().localPosition = {c.user, 0, 0};
    b->transform().localPosition = {c.pull, 0, 0};
    rig->Snap();
    EXPECT_NEAR(cam->centre().x, c.centre, 1e-3f) << c.what;
  }
  // The pull object still stands at -20, so a centre of 0 shows that it no longer counts.
  rig->ClearFraming();
  rig->Snap();
  EXPECT_NEAR(cam->centre().x, 0, 1e-4f) << "no pull, whole view: on the user";
}

TEST_F(CameraRigTest, BoundsThatFollowTheCameraKeepTheViewOnThem) {
  // A backdrop 24 units wide that moves at 0.4 of the camera: the view (8.89 half width) meets
  // its edge where 0.6 * c = 12 - 8.89.
  rig->SetBounds({-12, -5}, {12, 5});
  rig->boundsFollow = 0.4f;
  const float furthest = (12 - 8.8889f) / 0.6f;
  // The limit is 3.1111 / 0.6 = 5.185, so targets at 30 and -30 stop there while 2 is reached
  // exactly.
  for (float target : {30.0f, -30.0f, 2.0f}) {
    a->transform().localPosition = {target, 0, 0};
    rig->targets = {&a->transform()};
    rig->Snap();
    const float c = cam->centre().x;
    EXPECT_NEAR(c, engine::Clamp(target, -furthest, furthest), 1e-3f) << target;
    // At the right limit the view's edge is 5.185 + 8.889 = 14.074, and the backdrop's is 12 + 0.4
    // x 5.185 = 14.074.
    EXPECT_LE(c + 8.8889f, 12 + 0.4f * c + 1e-3f) << target;
    EXPECT_GE(c - 8.8889f, -12 + 0.4f * c - 1e-3f) << target;
  }
}

}  // namespace
}  // namespace enginetest
