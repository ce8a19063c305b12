// One frame of a campaign match as it is played: the game started from its loading scene, the
// level popup's fight, the bot playing the user's hero against the level's two computer heroes
// (the archer standing in for any hero not built yet) at their behaviour levels, their shots,
// skills, dodges, effects and the HUD. Every hero is given HP enough
// to last the run, so the frames timed are steady fighting. The allocation counter shows what
// such a frame asks of the heap (it should be nothing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/GameSetUp.hpp"
#include "game/core/autoplay/AutoPlayer.hpp"
#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/match/ControlGame.hpp"

namespace {

// A level that sends two computer heroes.
constexpr int kLevel = 10;
constexpr int kLastingHP = 1'000'000'000;
// Three minutes of fighting, for the pools to have grown to what the fight asks at its busiest;
// a pool that meets a new peak later still grows by one object then.
constexpr int kWarmupFrames = 10800;

void KeepAlive() {
  game::ControlGame* cg = game::ControlGame::ins;
  if (cg == nullptr) return;
  for (game::PlayerAnim* hero : cg->activeEnemys) hero->hp = hero->maxHP = kLastingHP;
  if (cg->player != nullptr) cg->player->hp = cg->player->maxHP = kLastingHP;
}

void BM_CampaignMatchFrame(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "game-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr || !engine::PlayerPrefs::Open(pattern)) {
    state.SkipWithError("no data folder");
    return;
  }
  engine::Random::Seed(1);
  engine::Clock::SetToday(engine::Date{2026, 1, 1});
  game::UseAssets(GAME_ASSETS_DIR);
  game::GameTables tables;
  std::string error;
  if (!engine::Settings::Load(std::string(GAME_ASSETS_DIR) + "/settings.json") ||
      !tables.Load(GAME_ASSETS_DIR, error)) {
    state.SkipWithError(("assets: " + error).c_str());
    return;
  }
  {
    engine::Engine eng(engine::EngineOptions{true});
    engine::Audio::Init(true);
    game::AutoplayRequest request;
    request.level = kLevel;
    if (!game::AddGameSystems(eng, tables, engine::RenderOptions{}, error) || !game::OpenMenus(eng, error) ||
        !game::AnswerAgeQuestion(eng, 18, error) || !game::StartMatch(eng, request, error)) {
      state.SkipWithError(error.c_str());
    } else {
      engine::GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
      KeepAlive();
      eng.StepFrames(kWarmupFrames);
      KeepAlive();

      bench::TimeFrames(state, [&] { eng.Step(); });
      const game::ControlGame* cg = game::ControlGame::ins;
      state.counters["computer_heroes"] = cg != nullptr ? static_cast<double>(cg->activeEnemys.size()) : 0;
    }
  }
  engine::Audio::Shutdown();
  engine::TemplateLibrary::Clear();
  engine::PlayerPrefs::Close();
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_CampaignMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
