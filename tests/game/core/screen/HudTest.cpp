// The in-match HUD's skill buttons: a cooling button stays whole under a dark sweep over the part
// still cooling, with the seconds left in its middle, at 16:9 and on a phone's shape. Pictures of
// the cooling buttons go to the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;

namespace {

struct Shape {
  const char* name;
  int width, height;
};

// A point of a control on the screen, in pixels from the top-left (as the picture's rows run),
// given as fractions of the control's rectangle from its bottom-left.
struct Spot {
  int x, y;
};

class HudTest : public gametest::MatchFixture {
 protected:
  // The shipped archer against one computer hero.
  void Play() {
    CampaignLevel(0, {CampaignInfor{1, 1, 1, 1}});
    cg->StartCampaign();
    for (int i = 0; i < 120 && UI::ins->field != UIField::Ingame; ++i) Step();
    ASSERT_EQ(UI::ins->field, UIField::Ingame);
    ASSERT_NE(cg->player, nullptr);
    // Nobody falls while the cooldowns run.
    cg->player->hp = cg->player->maxHP = 1'000'000'000;
    Step();
  }

  void UseScreen(const Shape& shape) { GameFixture::UseScreen(shape.width, shape.height); }

  [[nodiscard]] static UIGameplay& Hud() { return *UI::ins->ingame->gameplay; }

  [[nodiscard]] static Spot At(const engine::Component& control, float u, float v) {
    engine::GameObject& o = *control.gameObject();
    engine::Canvas* canvas = engine::Canvas::RootOf(o);
    canvas->Rebuild();
    const engine::Rect r = engine::RectTransform::LocalRectOf(o);
    const engine::Vector2 p =
        canvas->DrawSpaceToScreen(o.transform().TransformPoint({r.x + u * r.width, r.y + v * r.height, 0}));
    return {static_cast<int>(p.x), engine::Screen::height() - 1 - static_cast<int>(p.y)};
  }

  [[nodiscard]] static engine::Rgba8 Pixel(Spot s) { return engine::RenderSystem::Current()->PixelAt(s.x, s.y); }
};

TEST_F(HudTest, TheCountdownShowsTheWholeSecondsLeftAndClearsWhenTheButtonComesBack) {
  Play();
  const float cooldown = cg->player->skillCooldown[0];
  ASSERT_EQ(cooldown, 6.0f) << "the archer's skill 1, as the table below counts it";
  cg->player->StartCooldownSkill1();
  const engine::Text& seconds = *Hud().cooldownTexts[0];
  const engine::Button& button = *cg->skillButtons[1];
  struct Case {
    int frame;  // since the press
    const char* text;
  };
  // The overlay's fill steps every 0.1 s (6 frames); a whole number of seconds left shows as
  // itself, anything above it as the next.
  int frame = 0;
  for (const Case c : {Case{1, "6"}, Case{48, "6"}, Case{54, "5"}, Case{60, "5"}, Case{300, "1"}, Case{354, ""}}) {
    Step(c.frame - frame);
    frame = c.frame;
    EXPECT_EQ(seconds.text, c.text) << "frame " << c.frame;
    EXPECT_FALSE(button.gameObject()->activeSelf()) << "frame " << c.frame;
  }
  Step(6);
  EXPECT_TRUE(button.gameObject()->activeSelf());
  EXPECT_EQ(seconds.text, "");
}

TEST_F(HudTest, ACoolingButtonStaysWholeUnderItsSweepWithTheSecondsInItsMiddle) {
  Play();
  for (const Shape shape : {Shape{"16x9", 1280, 720}, Shape{"phone", 1560, 720}}) {
    UseScreen(shape);
    const std::string name = std::string("hud_cooling_") + shape.name;
    const engine::Image& sweep = *cg->cooldownImages[1];
    const engine::Image& icon = *cg->skillImages[2];
    // Inside the icon's opaque art, clear of its corners and of the middle's digits: one point
    // the bright part wins back first (just right of the top), one the sweep covers to the end
    // (just left of the top).
    const Spot wonBack = At(icon, 0.62f, 0.82f), stillCooling = At(icon, 0.38f, 0.82f);
    const Spot lowLeft = At(icon, 0.22f, 0.22f), middle = At(icon, 0.5f, 0.5f);
    ASSERT_TRUE(engine::RenderSystem::Current()->CaptureToSurface());
    const engine::Rgba8 readyWon = Pixel(wonBack), readyCooling = Pixel(stillCooling), readyLow = Pixel(lowLeft);

    cg->player->StartCooldownSkill2();  // 9 s
    Step(132);                          // 2.3 s gone: a quarter of the sweep and a little more
    ASSERT_FALSE(cg->skillButtons[2]->gameObject()->activeSelf()) << name;
    ASSERT_TRUE(sweep.gameObject()->activeSelf()) << name;
    EXPECT_EQ(Hud().cooldownTexts[1]->text, "7") << name;
    Shot(name);
    // The part won back is the button as it looks ready; the rest is the same button darkened,
    // never the field beneath.
    const auto darkened = [](engine::Rgba8 ready, engine::Rgba8 now) {
      const auto near = [](int was, int is) { return std::abs(is - was * 2 / 5) <= 2; };
      return near(ready.r, now.r) && near(ready.g, now.g) && near(ready.b, now.b);
    };
    EXPECT_EQ(Pixel(wonBack), readyWon) << name;
    EXPECT_TRUE(darkened(readyCooling, Pixel(stillCooling))) << name;
    EXPECT_TRUE(darkened(readyLow, Pixel(lowLeft))) << name;
    // The digits, light on the dark.
    bool light = false;
    for (int dy = -12; dy <= 12 && !light; ++dy) {
      for (int dx = -8; dx <= 8 && !light; ++dx) {
        const engine::Rgba8 p = Pixel({middle.x + dx, middle.y + dy});
        light = std::min({p.r, p.g, p.b}) > 220;
      }
    }
    EXPECT_TRUE(light) << name;

    // Ready again: the button is back and nothing is left over it.
    Step(9 * 60);
    EXPECT_TRUE(cg->skillButtons[2]->gameObject()->activeSelf()) << name;
    ASSERT_TRUE(engine::RenderSystem::Current()->CaptureToSurface());
    EXPECT_EQ(Pixel(stillCooling), readyCooling) << name;
    EXPECT_EQ(Pixel(lowLeft), readyLow) << name;
  }
}

// The HUD coming up at a match's start draws every overlay cooling ahead, in frames never shown
// (as the start does the damage numbers in both colours): a fight's first cooldown of each skill
// and of the dash, and its first hits either way, then rasterise no digit and make no darkened
// copy, and the HUD comes up ready, no overlay left over a button.
TEST_F(HudTest, TheMatchStartMakesEveryCoolingLookBeforeTheFight) {
  UseScreen(Shape{"16x9", 1280, 720});
  engine::RenderSystem& render = *engine::RenderSystem::Current();
  ASSERT_TRUE(render.CaptureToSurface()) << "frames are drawn from here on";
  Play();
  for (std::size_t i = 0; i < Hud().cooldownImages.size(); ++i) {
    EXPECT_FALSE(Hud().cooldownImages[i]->gameObject()->activeSelf()) << "overlay " << i;
    EXPECT_EQ(Hud().cooldownTexts[i]->text, "") << "overlay " << i;
  }
  ASSERT_TRUE(render.CaptureToSurface());
  const long rasters = render.context().textRasterisations();
  const std::size_t textures = render.context().ImagesHeld().textures;

  // Well over half a minute with no skill used: what the start made ahead stays made for the
  // moment one cools, so that frame neither decodes nor allocates it.
  for (int frame = 0; frame < 2400; ++frame) {
    Step();
    render.Render();
  }
  EXPECT_EQ(render.context().ImagesHeld().textures, textures) << "nothing made ahead is let go while it waits";

  cg->player->StartCooldownSkill1();
  cg->player->StartCooldownSkill2();
  cg->player->StartCooldownSkill3();
  cg->player->StartCooldownSkill4();
  cg->player->Slip();
  // Ten seconds of countdowns, every frame drawn: each digit from 9 down comes up.
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    ASSERT_TRUE(render.CaptureToSurface());
  }
  EXPECT_EQ(render.context().textRasterisations(), rasters);
  EXPECT_LE(render.context().ImagesHeld().textures, textures);
}

}  // namespace
