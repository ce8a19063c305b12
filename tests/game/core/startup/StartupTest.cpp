// Start-up: the loading percentage, the managers woken in their order, the screen fit, and the
// screen root's switch between the two sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/core/ads/ManagerAds.hpp"
#include "game/core/match/CameraInfluence.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/scene/GameScenes.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/core/startup/Loading.hpp"
#include "game/core/startup/MultiScreen.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/support/GameFixture.hpp"

using namespace game;

// Follows start-up from the loading percentage through the loading scene's swap to the game, the
// managers and the screen root, down to how the picture is fitted to the window. Tests on
// StartupTest run the real scenes through the fixture, where StartGame() builds the game scene and
// Step() advances frames. The plain tests need no scene and call one helper or component directly,
// with a local engine where objects are created. Much of the state is reached through static ins
// and pool pointers, which are set only once the game scene is awake.
TEST(LoadingTest, PercentCutsTowardZeroAndStopsAtAHundred) {
  // A load counts as complete at 0.9, so the figure is progress / 0.9 * 100: 0.45 gives 50, 0.899
  // gives 99.9 cut to 99, and 1.0 would give 111 but is held at 100.
  struct Case {
    float progress;
    int shown;
  } cases[] = {{0.0f, 0}, {0.45f, 50}, {0.899f, 99}, {0.9f, 100}, {1.0f, 100}, {-0.2f, 0}};
  for (const Case& c : cases) EXPECT_EQ(Loading::Percent(c.progress), c.shown) << c.progress;
}

TEST(LoadingTest, ALoadDoneAtOnceWritesNoPercentage) {
  engine::Engine eng;
  engine::Text* text = engine::GameObject::Create("label")->AddComponent<engine::Text>();
  text->text = "untouched";
  engine::AsyncOperation done;
  done.isDone = true;
  done.progress = 1;
  // The result tells the caller whether the load is over. A finished load returns true before the
  // label is touched; an unfinished one returns false after writing its figure.
  EXPECT_TRUE(Loading::ShowProgress(done, text));
  EXPECT_EQ(text->text, "untouched");
  engine::AsyncOperation half;
  half.progress = 0.45f;
  EXPECT_FALSE(Loading::ShowProgress(half, text));
  EXPECT_EQ(text->text, "50");
}

class StartupTest : public gametest::GameFixture {};

TEST_F(StartupTest, LoadingSceneShowsItsProgressThenGivesWayToTheGame) {
  engine->scenes().LoadNow(engine->world(), game::kLoadingScene);
  std::string seen;
  // GameManager::ins stays null until the game scene is awake, which ends the loop; the cap of 10
  // frames turns a start that never finishes into a failed check instead of a hang.
  for (int i = 0; i < 10 && GameManager::ins == nullptr; ++i) {
    if (engine::GameObject* value = engine::GameObject::Find("Value")) {
      // Read before each step, so every reading is what the frame before it left: four readings,
      // empty, 0, 33 and 66, each followed by a space.
      seen += value->GetComponent<engine::Text>()->text + " ";
    }
    Step();
  }
  EXPECT_EQ(seen, " 0 33 66 ");  // the label starts empty; the swap comes in the frame it reads 100
  ASSERT_NE(GameManager::ins, nullptr);
  EXPECT_EQ(engine::GameObject::Find("Value"), nullptr);
}

// A start with a window decodes what the first screen shows from its first step, before the
// scenes are built: exactly the loading scene's list, nothing the menu does not show at once.
TEST_F(StartupTest, TheFirstScreensImagesAreDecodedAheadFromTheLoadingScenesList) {
  DecodeFirstScreenAhead();
  const std::vector<std::string> images = FirstScreenImages();
  ASSERT_FALSE(images.empty());
  for (const std::string& image : images) {
    // Taking an image hands its surface over to the caller, which is why the loop frees it. A null
    // here means that the image was not decoded ahead.
    SDL_Surface* decoded = engine::RenderAssets::TakeDecoded(image);
    ASSERT_NE(decoded, nullptr) << image;
    engine::Vector2 size;
    EXPECT_TRUE(engine::RenderAssets::ImageSize(image, size)) << image;
    // The size known for the image without this surface must match the decoded pixels.
    EXPECT_EQ(engine::Vector2(static_cast<float>(decoded->w), static_cast<float>(decoded->h)), size) << image;
    SDL_FreeSurface(decoded);
  }
  EXPECT_EQ(engine::RenderAssets::TakeDecoded("images/backgrounds/battlefield.png"), nullptr)
      << "the battlefield waits for a match";
  // The decoded images are kept in static state, so any left over are dropped before the next
  // test.
  engine::RenderAssets::DropDecoded();
}

TEST_F(StartupTest, GameSceneWakesEveryManagerAndShowsTheMainMenu) {
  StartGame();
  EXPECT_NE(ControlGame::ins, nullptr);
  EXPECT_NE(GameManager::ins, nullptr);
  EXPECT_NE(UI::ins, nullptr);
  EXPECT_NE(SoundManager::ins, nullptr);
  EXPECT_NE(ManagerAds::Ins, nullptr);
  EXPECT_NE(UIPool::pool, nullptr);
  EXPECT_NE(EnemyPool::pool, nullptr);
  // The managers exist as soon as StartGame() returns, but which screen is active is checked only
  // after a frame has run.
  Step();
  EXPECT_TRUE(UI::ins->mainMenu->gameObject()->activeInHierarchy());
  EXPECT_FALSE(UI::ins->ingame->gameObject()->activeInHierarchy());
  EXPECT_EQ(GameManager::ins->Heroes().size(), 12u);  // the save was made from the shipped tables
}

TEST_F(StartupTest, ScreenRootShowsOneSetAndRefreshesIt) {
  StartGame();
  Step();
  UI::ins->Change(1);
  EXPECT_FALSE(UI::ins->mainMenu->gameObject()->activeSelf());
  EXPECT_TRUE(UI::ins->ingame->gameObject()->activeSelf());
  EXPECT_EQ(UI::ins->field, UIField::Ingame);
  UI::ins->Change(5);  // any other value hides both
  EXPECT_FALSE(UI::ins->mainMenu->gameObject()->activeSelf());
  EXPECT_FALSE(UI::ins->ingame->gameObject()->activeSelf());
  // Coming back from the state where both sets are hidden must work as well as switching between
  // them.
  UI::ins->Change(0);
  EXPECT_TRUE(UI::ins->mainMenu->gameObject()->activeSelf());
}

TEST_F(StartupTest, SecondManagersDestroyThemselves) {
  StartGame();
  ControlGame* first = ControlGame::ins;
  engine::GameObject* copy = engine::GameObject::Create("ControlGame copy");
  // OnStart is called by hand so the copy meets the existing ControlGame at once. The step then
  // lets the destruction take effect before the lookup by name.
  copy->AddComponent<ControlGame>()->OnStart();
  Step();
  EXPECT_EQ(ControlGame::ins, first);
  EXPECT_EQ(engine::GameObject::Find("ControlGame copy"), nullptr);
}

TEST_F(StartupTest, OnlineCountdownWritesItsKeyEverySecond) {
  StartGame();
  // One step more than a second: the count goes from 300 to 299, and the next 60 steps bring it to
  // 298.
  Step(61);
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, 5 * 60 - 1);
  Step(60);
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, 5 * 60 - 2);
}

TEST(MultiScreenTest, MenusKeepTheirProportionsAndTheBackgroundCoversTheView) {
  engine::Engine eng;
  struct Case {
    int width, height;
    // The scaler stretches by width / 1280 and height / 720, and the menu's own scale undoes the
    // greater stretch. At 2340x1080 these are 1.828 and 1.5, so the menu gets 1.5 / 1.828 = 0.8205
    // in x and ends up stretched by 1.5 both ways.
    engine::Vector3 menu;
  } cases[] = {
      {1280, 720, {1, 1, 1}},
      {2560, 720, {0.5f, 1, 1}},   // twice as wide as the reference proportions
      {1280, 1440, {1, 0.5f, 1}},  // twice as tall
      {2340, 1080, {0.8205128f, 1, 1}},  // a 19.5:9 phone
  };
  for (const Case& c : cases) {
    engine::GameObject* scaler = engine::GameObject::Create("scaler");
    engine::GameObject* menu = engine::GameObject::Create("menu", &scaler->transform());
    engine::GameObject* bg = engine::GameObject::Create("bg");
    // The odd depth is a marker: Fit may change x and y only, and the last check looks for the 7.
    bg->transform().localScale = {1, 1, 7};
    MultiScreen* fit = engine::GameObject::Create("fit")->AddComponent<MultiScreen>();
    fit->scaler = scaler;
    fit->menus = {nullptr, menu};  // an empty entry is skipped
    fit->bg = bg;
    fit->Fit(c.width, c.height, 3.6f);
    float rw = c.width / 1280.0f, rh = c.height / 720.0f;
    EXPECT_FLOAT_EQ(scaler->transform().localScale.x, rw);
    EXPECT_FLOAT_EQ(scaler->transform().localScale.y, rh);
    EXPECT_NEAR(menu->transform().localScale.x, c.menu.x, 1e-5);
    EXPECT_NEAR(menu->transform().localScale.y, c.menu.y, 1e-5);
    float aspect = static_cast<float>(c.width) / c.height;
    // The background measures 12.8 by 7.2 units at scale 1, and the view is twice the camera size
    // high. With size 3.6 that is 7.2 high, and at 2560x720 25.6 wide, which gives a scale of 2 by
    // 1.
    EXPECT_NEAR(bg->transform().localScale.x, 2 * 3.6f * aspect / 12.8f, 1e-5);
    EXPECT_NEAR(bg->transform().localScale.y, 2 * 3.6f / 7.2f, 1e-5);
    EXPECT_EQ(bg->transform().localScale.z, 7);
  }
}

TEST_F(StartupTest, TheBattlefieldArtReachesAsFarAsTheCameraMayGoAndHoldsTheRig) {
  StartGame();
  auto* fit = engine::GameObject::Find("UI")->GetComponent<MultiScreen>();
  const auto* framing = ControlGame::ins->influTrigger->GetComponent<CameraInfluence>();
  ASSERT_NE(fit, nullptr);
  // Fit takes the safe frame and the hero's extent from this component, so the scene must have
  // linked the same one that the checks below use.
  ASSERT_EQ(fit->framing, framing);
  auto* rig = ControlGame::ins->camera;
  engine::GameObject* bg = engine::GameObject::Find("Background");
  const engine::Vector2 art = bg->GetComponent<engine::SpriteRenderer>()->size;
  const float follow = bg->GetComponent<MoveBG>()->rate;
  ASSERT_GT(follow, 0) << "the case of a backdrop that scrolls slower than the camera";
  const FieldBounds field = CameraInfluence::OpenField();
  struct Case {
    int width, height;
    float size;
  } cases[] = {{960, 720, 3.6f}, {1280, 720, 3.6f}, {1560, 720, 3.6f}, {1560, 720, 3.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
    fit->Fit(c.width, c.height, c.size);
    // Half the width of the view in world units: size 3.6 at 1280x720 gives 6.4.
    const float half = c.size * static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_TRUE(rig->useBounds);
    EXPECT_FLOAT_EQ(rig->boundsFollow, follow);
    EXPECT_NEAR(rig->boundsMax.y, c.size, 1e-4f);
    EXPECT_NEAR(bg->transform().localScale.y * art.y * 0.5f, c.size, 1e-4f);
    // The art covers the rig's bounds; at the camera's furthest x (the bounds scrolled with the
    // backdrop) the view's edge meets the bounds' edge.
    const float cover = bg->transform().localScale.x * art.x * 0.5f;
    EXPECT_NEAR(rig->boundsMax.x, cover, 1e-4f);
    EXPECT_NEAR(rig->boundsMin.x, -cover, 1e-4f);
    // With the camera at x, the view's edge is at x + half and the bounds' edge at cover + follow
    // * x; setting them equal gives this x. For cover 10, half 6.4 and follow 0.5 it is 7.2, where
    // both edges lie at 13.6. The formula needs a follow below 1.
    const float furthest = (cover - half) / (1 - follow);
    // There a hero at the field's end stands just inside the safe part of the view, clear of
    // the HUD; at the other end the camera goes at least as far as its own hero needs.
    engine::Vector2 safeMin, safeMax;
    framing->SafeFrame(c.width, c.height, safeMin, safeMax);
    // The safe frame is given as fractions of the view, and 2 * f - 1 maps 0 to 1 onto -1 to 1. A
    // right limit of 0.9 with half 6.4 lies 5.12 to the right of the camera.
    const float safeRight = furthest + half * (2 * safeMax.x - 1);
    const float safeLeft = -furthest + half * (2 * safeMin.x - 1);
    // The field's end limits the hero's position, so the reach of the body beyond that point is
    // added.
    const float heroRight = field.right + framing->subjectMax.x;
    const float heroLeft = field.left + framing->subjectMin.x;
    EXPECT_GE(safeRight, heroRight - 1e-3f);
    EXPECT_LE(safeLeft, heroLeft + 1e-3f);
    // The two checks above would also pass with far too much art; requiring one side to match
    // exactly keeps the reach to what is needed.
    EXPECT_TRUE(std::abs(safeRight - heroRight) < 1e-3f || std::abs(safeLeft - heroLeft) < 1e-3f)
        << "the camera goes no farther than the HUD's width past the field's ends";
  }
}

TEST(MultiScreenTest, ParallaxFollowsTheCameraByItsRate) {
  engine::Engine eng;
  engine::GameObject* cam = engine::GameObject::Create("cam");
  cam->AddComponent<engine::Camera>();
  cam->transform().localPosition = {4, 2, -10};
  struct Case {
    float rate, x;
  } cases[] = {{0, 0}, {1, 4}, {0.5f, 2}};
  for (const Case& c : cases) {
    engine::GameObject* layer = engine::GameObject::Create("layer");
    // Starts away from the answer on all three axes, to show that the position is set outright and
    // not added to: x becomes the camera's 4 times the rate, y and z become 0.
    layer->transform().localPosition = {9, 9, 9};
    layer->AddComponent<MoveBG>()->rate = c.rate;
    eng.Step();
    EXPECT_EQ(layer->transform().position(), (engine::Vector3{c.x, 0, 0}));
  }
}
