/*
 * Sets up a headless game for one test and takes it apart afterwards. SetUp opens a preference
 * store in a new temporary folder, fixes the random seed and the day, loads settings and tables,
 * then makes the engine and adds the game's systems to it. It loads no scene: StartGame does that,
 * so it comes before any step that needs the scene's objects. Click and PressKey run frames
 * themselves.
 */
#include "tests/game/support/GameFixture.hpp"

#include <cstdlib>
#include <memory>

#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/GameSetUp.hpp"
#include "game/core/scene/GameScenes.hpp"

namespace gametest {

std::string GameFixture::AssetsDir() {
  const char* env = std::getenv("GAME_ASSETS_DIR");
  return env != nullptr ? env : "assets";
}

void GameFixture::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
  // mkdtemp fills in the six X's in place, so `pattern` is the folder's real path only after this
  // call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dataDir = pattern;
  ASSERT_TRUE(engine::PlayerPrefs::Open(dataDir));
  if (answeredAgeGate) {
    engine::PlayerPrefs::SetInt("Age", 18);
    engine::PlayerPrefs::SetInt("FirstTimeLoadADS3", 0);
  }
  engine::Random::Seed(1);
  engine::Clock::SetToday(engine::Date{2026, 12, 26});
  const std::string assets = AssetsDir();
  game::UseAssets(assets);
  ASSERT_TRUE(engine::Settings::Load(assets + "/settings.json"));
  std::string error;
  ASSERT_TRUE(tables.Load(assets, error)) << error;
  engine::Input::Reset();
  engine = std::make_unique<engine::Engine>(engine::EngineOptions{true});
  engine::Audio::Init(true);
  ASSERT_TRUE(game::AddGameSystems(*engine, tables, engine::RenderOptions{}, error)) << error;
}

void GameFixture::TearDown() {
  // The engine goes first, while the audio, templates and preferences it may still use are there;
  // the folder goes last, after its store is closed.
  engine.reset();
  engine::Audio::Shutdown();
  engine::TemplateLibrary::Clear();
  engine::PlayerPrefs::Close();
  engine::Clock::ClearToday();
  std::error_code ec;
  // Given an error code, a failed removal does not throw.
  std::filesystem::remove_all(dataDir, ec);
}

void GameFixture::StartGame() { engine->scenes().LoadNow(engine->world(), game::kGameScene); }

void GameFixture::Shot(const std::string& name) {
  const char* dir = std::getenv("GAME_BUILD_DIR");
  const std::filesystem::path folder = std::filesystem::path(dir != nullptr ? dir : ".") / "screenshots";
  std::filesystem::create_directories(folder);
  engine::RenderSystem* render = engine::RenderSystem::Current();
  ASSERT_NE(render, nullptr);
  render->Render();
  EXPECT_TRUE(render->SavePng((folder / (name + ".png")).string())) << name;
}

void GameFixture::UseScreen(int width, int height) {
  engine::RenderOptions options;
  options.width = width;
  options.height = height;
  engine->AddSystem(std::make_unique<engine::RenderSystem>(options));
  Step();
}

void GameFixture::PressKey(engine::KeyCode key) {
  engine::Input::QueueKey(key, true);
  Step();
  // Queued only after a frame has run with the key down, so a press takes two frames.
  engine::Input::QueueKey(key, false);
  Step();
}

bool GameFixture::Click(const std::string& buttonName) {
  engine::Button* button = engine::UISystem::FindButton(buttonName);
  if (button == nullptr) return false;
  engine::UISystem::Click(*button);
  Step();
  return true;
}

}  // namespace gametest
