// A finger that went down on a panel over a control is handled as a player's finger is: the
// control under the panel never takes it, not when the panel closes while it is down, not when it
// slides onto the control, not by a second press of a finger that never lifted (which is only a
// move); a lift and a new press do.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/UIFixture.hpp"
#include "engine/ui/UISystem.hpp"

namespace enginetest {
namespace {

using engine::Input;
using engine::UISystem;

constexpr int kFinger = 1;

class FingerOnAPanelTest : public UITest {
 protected:
  // The panel over everything, as the tournament's versus intro covers the match's controls.
  engine::GameObject* Cover() {
    engine::Image* panel = Panel("Panel", {0, 0}, {1280, 720}, kWhite);
    return panel->gameObject();
  }
};

struct ControlCase {
  const char* name;
  bool stick;  // the joystick, else a button
};

TEST_F(FingerOnAPanelTest, TheControlUnderItTakesOnlyAFreshPress) {
  for (const ControlCase c : {ControlCase{"joystick", true}, ControlCase{"button", false}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    engine::Joystick* stick = nullptr;
    engine::Component* control = nullptr;
    if (c.stick) {
      stick =
          Control(std::string("Stick") + c.name, {-400, -150}, {200, 200})->AddComponent<engine::Joystick>();
      control = stick;
    } else {
      control = MakeButton("Button", {-400, -150});
    }
    engine::GameObject* panel = Cover();
    engine.Step();
    const Vector2 centre = UISystem::ScreenCentre(*control);
    const auto taken = [&] {
      return c.stick ? stick->held() : Events().find("Button.down") != std::string::npos;
    };

    UISystem::PressAt(centre, kFinger);
    engine.Step();
    EXPECT_FALSE(taken()) << "the panel takes the press";
    panel->SetActive(false);
    engine.Step();
    UISystem::MoveTo(centre + Vector2{50, 0}, kFinger);
    engine.Step();
    EXPECT_FALSE(taken()) << "the panel closed under the finger; sliding takes nothing";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    UISystem::PressAt(centre, kFinger);
    engine.Step();
    EXPECT_FALSE(taken()) << "a finger still down cannot press again";
    // Lifted and put down again, the finger lands on the control.
    UISystem::ReleaseAt(centre, kFinger);
    UISystem::PressAt(centre, kFinger);
    engine.Step();
    EXPECT_TRUE(taken());
    UISystem::MoveTo(centre + Vector2{50, 0}, kFinger);
    UISystem::ReleaseAt(centre, kFinger);
    engine.Step();
    if (c.stick) {
      EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "centred again on the lift";
    } else {
      EXPECT_EQ(Events(), "Button.down Button.up Button.click")
          << "one whole press, the first lift clicked nothing";
    }
    engine::GameObject::Destroy(control->gameObject());
    engine::GameObject::Destroy(panel);
    engine.Step();
  }
}

}  // namespace
}  // namespace enginetest
