/*
 * Brings the game up for a benchmark, takes it through the menus into a match and tears it down
 * again. Set-up stops at the first step that fails and leaves a message in error_; while that is
 * set, ToMenus and ToMatch return false without touching the engine. The usual order is ToMenus,
 * ToMatch, then EndOfMatchStart. KeepAlive and FillField reach the match through ControlGame::ins
 * and do nothing when it is null.
 */
#include "bench/game/GameRun.hpp"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "bench/AllocationCounter.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/GameSetUp.hpp"
#include "game/core/autoplay/AutoPlayer.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/scene/GameScenes.hpp"

namespace bench {

namespace {
// Close to the top of a 32-bit int: doubling it still fits, tripling it would overflow.
constexpr int kLastingHP = 1'000'000'000;
constexpr int kAge = 18;
}  // namespace

void UseSoftwareRenderer() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

// This high-water mark never falls, so a later benchmark in the same process also reports the
// peaks of earlier ones.
double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KB
}

void OnSavedGame(benchmark::State& state, bool drawn, const std::function<void(const std::string& folder)>& time) {
  std::string folder = (std::filesystem::temp_directory_path() / "game-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no data folder");
    return;
  }
  // The inner block destroys the first run, which closes the store, before time opens the same
  // folder again.
  bool saved = false;
  {
    GameRun run(drawn, folder);
    saved = run.ToMenus();
    if (saved) run.engine().Quit();
  }
  if (saved) {
    time(folder);
  } else {
    state.SkipWithError("no saved game");
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

GameRun::GameRun(bool drawn, const std::string& folder) {
  if (!folder.empty()) {
    folder_ = folder;
    ownFolder_ = false;
  } else {
    folder_ = (std::filesystem::temp_directory_path() / "game-bench-XXXXXX").string();
    if (mkdtemp(folder_.data()) == nullptr) {
      // Cleared so that the destructor doesn't try to remove a folder that was never made.
      folder_.clear();
      error_ = "no data folder";
      return;
    }
  }
  // A fixed seed and date keep random draws and calendar-dependent content the same from run to
  // run.
  engine::Random::Seed(1);
  engine::Clock::SetToday(engine::Date{2026, 1, 1});
  game::UseAssets(GAME_ASSETS_DIR);
  if (drawn) game::DecodeFirstScreenAhead();
  if (!engine::Settings::Load(std::string(GAME_ASSETS_DIR) + "/settings.json") ||
      !tables_.Load(GAME_ASSETS_DIR, error_)) {
    if (error_.empty()) error_ = "no settings";
    return;
  }
  if (!engine::PlayerPrefs::Open(folder_)) {
    error_ = "the store does not open";
    return;
  }
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{!drawn});
  engine::Audio::Init(!drawn);
  engine::RenderOptions render;
  render.headless = !drawn;
  render.vsync = false;
  // ok() looks only at the text of error_, so a failure that brought no message must be given one
  // or it would pass for success.
  if (!game::AddGameSystems(*engine_, tables_, render, error_) && error_.empty()) error_ = "no systems";
}

GameRun::~GameRun() {
  // Reset by hand because members are destroyed after this body, when the audio and the store
  // would already be shut. The store is likewise closed before its folder is removed.
  engine_.reset();
  engine::Audio::Shutdown();
  engine::TemplateLibrary::Clear();
  engine::PlayerPrefs::Close();
  if (!folder_.empty() && ownFolder_) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
}

bool GameRun::ToMenus() {
  if (!ok()) return false;
  return game::OpenMenus(*engine_, error_) && game::AnswerAgeQuestion(*engine_, kAge, error_);
}

bool GameRun::ToMatch(const game::AutoplayRequest& request) {
  if (!ok() || !game::StartMatch(*engine_, request, error_)) return false;
  engine::GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
  return true;
}

std::size_t GameRun::EndOfMatchStart() {
  engine_->Step();
  return AllocationCount();
}

// Reaches only the heroes on the field at the time of the call; any that spawn later need another
// call.
void GameRun::KeepAlive() {
  game::ControlGame* cg = game::ControlGame::ins;
  if (cg == nullptr) return;
  for (game::PlayerAnim* hero : cg->activeEnemys) hero->hp = hero->maxHP = kLastingHP;
  if (cg->player != nullptr) cg->player->hp = cg->player->maxHP = kLastingHP;
}

void GameRun::FillField(int count) {
  game::ControlGame* cg = game::ControlGame::ins;
  if (cg == nullptr) return;
  const int heroes = static_cast<int>(cg->enemies.size());
  // The test on heroes also keeps the remainder below from dividing by zero.
  for (int n = static_cast<int>(cg->activeEnemys.size()); n < count && heroes > 0; ++n) {
    // With 3 templates and a count of 12, n = 4 gives id 1 and so template 2, at x -2, y 0, with 4
    // as the last argument.
    const int id = n % heroes;
    // Spread over the field's width and lanes, at the behaviour levels 1 to 5 in turn.
    const engine::Vector3 at{-6.0f + 12.0f * static_cast<float>(n) / static_cast<float>(count),
                             -0.5f * static_cast<float>(n % 4), 0};
    cg->SpawnEnemy(game::ControlGame::HeroTemplate(cg->enemies, id + 1), kLastingHP, cg->CalculateEnemyDamage(id), at,
                   n % 5);
  }
  KeepAlive();
}

}  // namespace bench
