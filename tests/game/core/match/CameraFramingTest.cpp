// The battlefield camera of the campaign and survival: it never shows past the battlefield's art,
// it frames the user's hero with the nearest computer hero clear of the HUD, and it travels far
// enough that either side's hero at either end of the field stands clear of the HUD, at every
// screen shape from 4:3 to 19.5:9. Pictures of the opponent at each end go to the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/core/match/CameraInfluence.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;

namespace {

struct Box {
  engine::Vector2 min, max;
  [[nodiscard]] bool Overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"4x3", 960, 720}, {"16x9", 1280, 720}, {"19x9", 1560, 720}};
// Every shape from 4:3 to 19.5:9, by steps.
constexpr Shape kEveryShape[] = {{"4x3", 960, 720},   {"3x2", 1080, 720}, {"16x10", 1152, 720},
                                 {"16x9", 1280, 720}, {"2x1", 1440, 720}, {"19x9", 1560, 720}};

struct Spot {
  const char* name;
  engine::Vector2 user, enemy;
};
// The two heroes near the left edge, near the right edge, and side by side in the lowest lane.
constexpr Spot kSpots[] = {{"left_edge", {-8.0f, -1.6f}, {-5.2f, -2.2f}},
                           {"right_edge", {8.0f, -1.6f}, {5.2f, -1.0f}},
                           {"lowest_lane", {-1.0f, -3.2f}, {1.6f, -3.2f}}};

class CameraFramingTest : public gametest::MatchFixture {
 protected:
  void Play(GameMode mode) {
    CampaignLevel(0, {CampaignInfor{1, 1, 1, 1}});
    cg->heroesSurvival = {1, -1, -1, -1};
    if (mode == GameMode::Campaign) {
      cg->StartCampaign();
    } else {
      cg->StartSurvival();
    }
    for (int i = 0; i < 120 && UI::ins->field != UIField::Ingame; ++i) Step();
    ASSERT_EQ(UI::ins->field, UIField::Ingame);
    ASSERT_NE(cg->player, nullptr);
    ASSERT_FALSE(cg->activeEnemys.empty());
    enemy = cg->activeEnemys.front();
    ASSERT_NE(enemy, nullptr);
    enemyLevel = nullptr;
    std::vector<EnemyAI*> levels;
    enemy->gameObject()->GetComponents(levels);
    for (EnemyAI* level : levels) {
      if (level->enabled()) enemyLevel = level;
    }
    ASSERT_NE(enemyLevel, nullptr);
  }

  // Lets the computer hero walk onto the field from where it spawned, then holds it: it stands
  // wherever the test puts it, and its side's bounds still apply.
  void HoldEnemyOnField() {
    for (int i = 0; i < 900 && !enemyLevel->OnField(); ++i) Step();
    ASSERT_TRUE(enemyLevel->OnField());
    enemy->lockedMove = enemy->lockedAttack = enemy->lockedSkill = true;
  }

  // Sends `hero` past the field's end on one side, in the lane at `y`, and lets its own side's
  // rule stop it there; `other` stands nearby, inward. The camera settles on the two.
  void ToTheEnd(PlayerAnim& hero, PlayerAnim& other, bool right, float y) {
    const FieldBounds field = FieldBounds::OfMatch();
    const float end = right ? field.right : field.left;
    hero.transform().SetPosition({right ? 30.0f : -30.0f, y, 0});
    other.transform().SetPosition({end + (right ? -2.5f : 2.5f), -1.8f, 0});
    Step();
    EXPECT_FLOAT_EQ(hero.transform().position().x, end) << "its side's bounds hold it at the field's end";
    cg->camera->Snap();
    Step();
  }

  void UseScreen(const Shape& shape) { GameFixture::UseScreen(shape.width, shape.height); }

  // Puts the heroes there and lets the camera settle on them.
  void Place(const Spot& spot) {
    cg->player->transform().SetPosition({spot.user.x, spot.user.y, 0});
    enemy->transform().SetPosition({spot.enemy.x, spot.enemy.y, 0});
    Step();
    cg->camera->Snap();
    Step();
  }

  [[nodiscard]] static engine::Camera& Cam() { return *engine::Camera::main(); }

  [[nodiscard]] static Box View() {
    const engine::Vector2 c = Cam().centre(), h = Cam().halfExtents();
    return {c - h, c + h};
  }

  [[nodiscard]] static Box Art() {
    engine::GameObject* bg = engine::GameObject::Find("Background");
    const auto* sprite = bg->GetComponent<engine::SpriteRenderer>();
    const engine::Vector3 at = bg->transform().position(), scale = bg->transform().localScale;
    const engine::Vector2 half{sprite->size.x * scale.x * 0.5f, sprite->size.y * scale.y * 0.5f};
    return {engine::Vector2{at.x, at.y} - half, engine::Vector2{at.x, at.y} + half};
  }

  // A control's rectangle on the screen, in pixels.
  [[nodiscard]] static Box OnScreen(const engine::Component& control) {
    engine::GameObject& o = *control.gameObject();
    engine::Canvas* canvas = engine::Canvas::RootOf(o);
    canvas->Rebuild();
    const engine::Rect r = engine::RectTransform::LocalRectOf(o);
    const engine::Vector2 a = canvas->DrawSpaceToScreen(o.transform().TransformPoint({r.x, r.y, 0}));
    const engine::Vector2 b = canvas->DrawSpaceToScreen(o.transform().TransformPoint({r.x + r.width, r.y + r.height, 0}));
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  // A hero's body and HP bar on the screen, in pixels: the box the framing gives a hero.
  [[nodiscard]] Box HeroOnScreen(const PlayerAnim& hero) const {
    const auto& framing = *cg->influTrigger->GetComponent<CameraInfluence>();
    const engine::Vector3 p = hero.transform().position();
    const engine::Vector2 a =
        Cam().WorldToScreenPoint({p.x + framing.subjectMin.x, p.y + framing.subjectMin.y, 0});
    const engine::Vector2 b =
        Cam().WorldToScreenPoint({p.x + framing.subjectMax.x, p.y + framing.subjectMax.y, 0});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  // The HUD controls a hero must never stand under: the six buttons, the joystick, the item
  // button, the pause button and the portrait with the HP bar.
  [[nodiscard]] std::vector<Box> Hud() const {
    std::vector<Box> out;
    const UIGameplay& hud = *UI::ins->ingame->gameplay;
    for (const engine::Button* b : hud.skillButtons) {
      if (b != nullptr && b->gameObject()->activeInHierarchy()) out.push_back(OnScreen(*b));
    }
    const engine::Component* others[] = {hud.joystick, hud.heroIcon, hud.heroNameText, hud.HPBar,
                                         UI::ins->ingame->itemBtn};
    for (const engine::Component* c : others) {
      if (c != nullptr && c->gameObject()->activeInHierarchy()) out.push_back(OnScreen(*c));
    }
    // The survival line-up's portraits under the bars.
    for (const engine::Image* reserve : hud.heroesSurvival) {
      if (reserve != nullptr && reserve->gameObject()->activeInHierarchy()) out.push_back(OnScreen(*reserve));
    }
    if (engine::GameObject* pause = engine::GameObject::Find("PauseButton")) {
      out.push_back(OnScreen(*pause->GetComponent<engine::RectTransform>()));
    }
    return out;
  }

  void ExpectClearOfHud(const PlayerAnim& hero, const std::string& where) const {
    const Box body = HeroOnScreen(hero);
    EXPECT_GE(body.min.x, 0) << where;
    EXPECT_LE(body.max.x, static_cast<float>(engine::Screen::width())) << where;
    EXPECT_GE(body.min.y, 0) << where;
    EXPECT_LE(body.max.y, static_cast<float>(engine::Screen::height())) << where;
    for (const Box& control : Hud()) {
      EXPECT_FALSE(body.Overlaps(control)) << where << ": a HUD control at (" << control.min.x << ", " << control.min.y
                                           << ") covers the hero at (" << body.min.x << ", " << body.min.y << ")";
    }
  }

  // The view shows nothing but the battlefield's art: no void at its edges.
  static void ExpectOnTheArt(const std::string& where) {
    const Box view = View(), art = Art();
    EXPECT_GE(view.min.x, art.min.x - 1e-3f) << where;
    EXPECT_LE(view.max.x, art.max.x + 1e-3f) << where;
    EXPECT_GE(view.min.y, art.min.y - 1e-3f) << where;
    EXPECT_LE(view.max.y, art.max.y + 1e-3f) << where;
  }

  PlayerAnim* enemy = nullptr;
  EnemyAI* enemyLevel = nullptr;
};

TEST_F(CameraFramingTest, TheViewStaysOnTheArtInEveryModeShapeAndSpot) {
  for (GameMode mode : {GameMode::Campaign, GameMode::Survival}) {
    Play(mode);
    for (const Shape& shape : kShapes) {
      UseScreen(shape);
      for (const Spot& spot : kSpots) {
        Place(spot);
        const std::string where = std::string(shape.name) + " " + spot.name + " size " +
                                  std::to_string(Cam().orthographicSize);
        ExpectOnTheArt(where);
        ExpectClearOfHud(*cg->player, where + " user");
        ExpectClearOfHud(*enemy, where + " enemy");
      }
    }
    cg->LeaveMatch();
    Step();
  }
}

TEST_F(CameraFramingTest, TheArtStaysUnderTheViewWhileTheCameraEasesAcross) {
  Play(GameMode::Campaign);
  UseScreen(kShapes[2]);
  // The user's hero runs from one edge to the other; every frame on the way shows only art.
  for (int frame = 0; frame <= 60; ++frame) {
    const float x = -8.0f + 16.0f * static_cast<float>(frame) / 60.0f;
    cg->player->transform().SetPosition({x, -2.0f, 0});
    enemy->transform().SetPosition({x + 2.0f, -2.0f, 0});
    Step();
    const Box view = View(), art = Art();
    ASSERT_GE(view.min.x, art.min.x - 1e-3f) << frame;
    ASSERT_LE(view.max.x, art.max.x + 1e-3f) << frame;
  }
}

TEST_F(CameraFramingTest, HeroesTooFarApartKeepTheUserFramedLeaningTowardTheEnemy) {
  Play(GameMode::Campaign);
  Place({"apart", {-3.0f, -2.0f}, {7.5f, -2.0f}});
  ExpectClearOfHud(*cg->player, "apart");
  // The view leans toward the computer hero: the user stands left of the middle.
  EXPECT_LT(Cam().WorldToScreenPoint(cg->player->transform().position()).x,
            static_cast<float>(engine::Screen::width()) * 0.5f);
  // A dead computer hero no longer pulls: the view frames the user's hero alone.
  enemy->isDie = true;
  Step();
  EXPECT_EQ(cg->camera->pull, nullptr);
  cg->camera->Snap();
  Step();
  ExpectClearOfHud(*cg->player, "alone");
  EXPECT_GT(Cam().WorldToScreenPoint(cg->player->transform().position()).x,
            static_cast<float>(engine::Screen::width()) * 0.3f);
}

// Either side's hero at either end of the field, in the top and the bottom lane, at every shape:
// the camera goes far enough that its figure and bar stand clear of every HUD control, the other
// hero beside it too, and the view still shows only art. The opponent at each end is pictured at
// 16:9 and on the phone's 19.5:9.
TEST_F(CameraFramingTest, EitherHeroAtEitherEndOfTheFieldStandsClearOfTheHud) {
  for (GameMode mode : {GameMode::Campaign, GameMode::Survival}) {
    SCOPED_TRACE(mode == GameMode::Campaign ? "campaign" : "survival");
    // A full line-up, so that the reserve portraits show.
    Play(mode);
    if (mode == GameMode::Survival) cg->heroesSurvival = {1, 2, 3, 4};
    UIGameplay::ins->UpdateHeroIcon();
    HoldEnemyOnField();
    const FieldBounds field = FieldBounds::OfMatch();
    for (const Shape& shape : kEveryShape) {
      UseScreen(shape);
      const bool phone = shape.width == 1560;
      engine::Platform::SetPhoneMode(phone);
      for (bool computer : {false, true}) {
        PlayerAnim& walker = computer ? *enemy : *cg->player;
        PlayerAnim& other = computer ? *cg->player : *enemy;
        for (bool right : {false, true}) {
          for (float y : {field.top, field.bottom}) {
            const std::string where = std::string(shape.name) + (computer ? " opponent" : " user") +
                                      (right ? " at the right end" : " at the left end") +
                                      (y == field.top ? ", top lane" : ", bottom lane");
            ToTheEnd(walker, other, right, y);
            ExpectOnTheArt(where);
            ExpectClearOfHud(walker, where);
            ExpectClearOfHud(other, where + ", the other hero");
            if (computer && y == field.bottom && mode == GameMode::Campaign &&
                (shape.width == 1280 || phone)) {
              Shot(std::string("camera_opponent_") + (right ? "right" : "left") + "_end_" + shape.name);
            }
          }
        }
      }
    }
    engine::Platform::SetPhoneMode(false);
    cg->LeaveMatch();
    Step();
  }
}

// The tournament's camera holds still on its ring: at every shape it holds where, and zooms out
// as far as, a hero at either end of the ring stands clear of the HUD. The opponent at the ring's
// right end on 4:3 is pictured.
TEST_F(CameraFramingTest, EitherHeroAtEitherEndOfTheRingStandsClearOfTheHud) {
  std::vector<int> bracket(16, 1);
  for (const Shape& shape : kEveryShape) {
    SCOPED_TRACE(shape.name);
    UseScreen(shape);
    gm->SetRound1HeroesTournament(bracket);
    gm->SetRoundTounament(0);
    cg->StartTournament();
    for (int i = 0; i < 200 && (UI::ins->field != UIField::Ingame || cg->startTour->activeSelf()); ++i)
      Step();
    ASSERT_FALSE(cg->startTour->activeSelf()) << "the versus intro is over";
    ASSERT_FALSE(cg->activeEnemys.empty());
    enemy = cg->activeEnemys.front();
    std::vector<EnemyAI*> levels;
    enemy->gameObject()->GetComponents(levels);
    for (EnemyAI* level : levels) {
      if (level->enabled()) enemyLevel = level;
    }
    HoldEnemyOnField();
    EXPECT_GE(Cam().orthographicSize, ControlGame::kTournamentCameraSize);
    for (bool computer : {false, true}) {
      PlayerAnim& walker = computer ? *enemy : *cg->player;
      PlayerAnim& other = computer ? *cg->player : *enemy;
      for (bool right : {false, true}) {
        const std::string where = std::string(shape.name) + (computer ? " opponent" : " user") +
                                  (right ? " at the right end" : " at the left end");
        ToTheEnd(walker, other, right, FieldBounds::OfMatch().top);
        ExpectOnTheArt(where);
        ExpectClearOfHud(walker, where);
        ExpectClearOfHud(other, where + ", the other hero");
        if (computer && right && shape.width == 960) Shot("camera_ring_opponent_right_end_4x3");
      }
    }
    cg->LeaveMatch();
    Step();
  }
  // Where the ring fits at the designer's size, the camera keeps it.
  UseScreen(kShapes[1]);
  gm->SetRound1HeroesTournament(bracket);
  cg->StartTournament();
  Step(3);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, ControlGame::kTournamentCameraSize);
}

}  // namespace
