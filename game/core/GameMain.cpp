/*
 * Carries the program from its command line to its exit code. Options are checked before anything
 * is loaded; then come assets, settings, designer tables and saved progress, in that order, and
 * the first failure ends the start. The engine then runs one of three modes: the hero list, an
 * autoplay request or the normal main loop. Once the engine is gone, the HTTP, audio and save
 * services are closed.
 */
#include "game/core/GameMain.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "engine/core/Clock.hpp"
#include "engine/core/CommandLine.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainLoop.hpp"
#include "engine/core/Random.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/core/autoplay/Autoplay.hpp"
#include "game/core/autoplay/AutoplayFlags.hpp"
#include "game/core/autoplay/HeroList.hpp"
#include "game/core/GameSetUp.hpp"
#include "game/core/Usage.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/save/PrefsCommand.hpp"
#include "game/core/save/SaveEncoding.hpp"
#include "game/core/scene/GameScenes.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/store/PlayerPrefs.hpp"

namespace game {

namespace {

using engine::CommandLine;
using engine::Log;

// The assets folder: $GAME_ASSETS_DIR, else the one the build was configured from.
std::string AssetsDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("GAME_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
  return GAME_DEFAULT_ASSETS_DIR;
}

// Names the default save folder; --data-dir replaces the whole path.
constexpr const char* kGameFolder = "lane-brawl";

}  // namespace

// Returns 2 for a refused command line, 1 when loading or setting up fails, otherwise the result
// of the mode that ran, which is 0 for the main loop.
int GameMain(int argc, char** argv) {
  CommandLine cl;
  DeclareOptions(cl, kUsageText);
  if (!cl.Parse(argc, argv)) {
    std::cerr << "game: " << cl.error() << "\n" << kUsageText;
    return 2;
  }
  if (cl.Has("help")) {
    std::cout << kUsageText;
    return 0;
  }
  if (cl.Has("log-level")) {
    engine::LogLevel level;
    if (!Log::ParseLevel(cl.Get("log-level"), level)) {
      std::cerr << "game: unknown log level '" << cl.Get("log-level") << "'\n";
      return 2;
    }
    Log::SetLevel(level);
  }
  // Stays -1 when --frames is absent; a negative count is refused below, so the two cannot be
  // confused.
  long long frames = -1;
  if (cl.Has("frames") && (!cl.GetInt("frames", frames) || frames < 0)) {
    // A number that does not parse brings the parser's own message; one that parses but is
    // negative leaves that message empty and gets the text here.
    std::cerr << "game: " << (cl.error().empty() ? "--frames wants a count of 0 or more" : cl.error()) << "\n";
    return 2;
  }
  long long seed = 0;
  if (cl.Has("seed")) {
    if (!cl.GetInt("seed", seed)) {
      std::cerr << "game: " << cl.error() << "\n";
      return 2;
    }
    // A negative seed is accepted and wraps: -1 becomes the largest 64-bit value.
    engine::Random::Seed(static_cast<uint64_t>(seed));
  }
  if (cl.Has("today")) {
    engine::Date today;
    // Today is saved with the quests: a day the save cannot hold would be refused next start.
    if (!engine::Date::Parse(cl.Get("today"), today) || today.year < kFirstSavedYear ||
        today.year > kLastSavedYear) {
      std::cerr << "game: --today wants a date as YYYY-MM-DD from year " << kFirstSavedYear << " to "
                << kLastSavedYear << ", not '" << cl.Get("today") << "'\n";
      return 2;
    }
    engine::Clock::SetToday(today);
  }
  if (cl.Has("data-dir") && cl.Get("data-dir").empty()) {
    std::cerr << "game: --data-dir wants a folder, not an empty name\n";
    return 2;
  }
  const bool listHeroes = cl.Has("list-heroes");
  // Listing the heroes implies headless, so --screenshot is also accepted with it.
  const bool headless = cl.Has("headless") || listHeroes;
  const std::string assets = AssetsDirectory();
  const std::string dataDir =
      cl.Has("data-dir") ? cl.Get("data-dir") : engine::PlayerPrefs::DefaultDirectory(kGameFolder).string();
  if (!cl.positional().empty()) {
    // The prefs command needs only the save folder, so it runs before assets, settings and tables
    // are touched. A further word after it makes the command unknown.
    if (cl.positional()[0] == "prefs" && cl.positional().size() == 1) return RunPrefsCommand(dataDir);
    std::cerr << "game: unknown command '" << cl.positional()[0] << "'\n" << kUsageText;
    return 2;
  }
  if (cl.Has("screenshot") && !headless) {
    std::cerr << "game: --screenshot goes with --headless\n";
    return 2;
  }
  std::optional<AutoplayRequest> autoplay;
  if (std::string flagError; !ReadAutoplayFlags(cl, autoplay, flagError)) {
    std::cerr << "game: " << flagError << "\n";
    return 2;
  }
  UseAssets(assets);
  if (!headless) DecodeFirstScreenAhead();
  if (!engine::Settings::Load(assets + "/settings.json")) return 1;
  // Applied after the file has loaded, so that the command line has the last word.
  if (cl.Has("settings") && !engine::Settings::Override(cl.Get("settings"))) return 1;
  engine::Platform::SetPhoneMode(cl.Has("phone"));

  // Declared outside the engine's block because the game systems are given these tables; they
  // outlive the engine.
  GameTables tables;
  std::string error;
  if (!tables.Load(assets, error)) {
    std::cerr << "game: the designer tables cannot be used: " << error << "\n";
    return 1;
  }
  if (!engine::PlayerPrefs::Open(dataDir)) {
    std::cerr << "game: cannot open the saved progress in " << dataDir << "\n";
    return 1;
  }

  int result = 0;
  {
    // The block ends the engine's life before the shutdowns below, so its destructor still finds
    // HTTP, audio and the save open.
    engine::Engine eng(engine::EngineOptions{headless});
    engine::Audio::Init(headless);
    engine::RenderOptions render;
    render.title = "Lane Brawl";
    if (cl.Has("screenshot")) {
      render.screenshotPath = cl.Get("screenshot");
      // With --frames 120 the picture is of frame 120; without a count, or with 0, it is of frame
      // 1.
      render.screenshotFrame = frames > 0 ? static_cast<long>(frames) : 1;
    }
    if (!AddGameSystems(eng, tables, render, error)) {
      std::cerr << "game: " << error << "\n";
      // Sets the result instead of returning, so the shutdowns still run.
      result = 1;
    } else if (listHeroes) {
      // Tested before autoplay, so the list wins when both are asked for.
      result = RunHeroList(eng, std::cout, std::cerr);
    } else if (autoplay) {
      result = RunAutoplay(eng, *autoplay, std::cout, std::cerr);
    } else {
      eng.scenes().LoadNow(eng.world(), kLoadingScene);
      engine::RunMainLoop(eng, engine::LoopOptions{headless, static_cast<long>(frames)});
    }
  }
  engine::Http::Shutdown();
  engine::Audio::Shutdown();
  engine::PlayerPrefs::Close();
  return result;
}

}  // namespace game
