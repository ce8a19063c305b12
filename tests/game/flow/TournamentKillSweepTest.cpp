// A tournament survives the game being killed at any save write of a bracket draw or a won
// round: the save is copied as a kill at that write leaves it on disk, and the built game, started
// again on each copy, comes up with a whole bracket (or none) and plays a tournament match to its
// end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/combat/Effect.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/flow/KillSweepFixture.hpp"

using namespace game;

namespace {

namespace fs = std::filesystem;

constexpr int kWinFrames = 132 + 2;  // the win's 2.2 s and its completion

// What is wrong with the bracket of a `game prefs` listing: a round up to the one to play that
// does not hold its full list of heroes. Empty when the bracket is whole, or none is saved.
std::string BracketFault(const std::string& listing) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) keys[line.substr(0, tab)] = line.substr(tab + 1);
  }
  const auto list = [&keys](const std::string& key) {
    const nlohmann::json parsed = nlohmann::json::parse(keys[key], nullptr, false);
    return parsed.is_object() && parsed.contains("Items") ? parsed["Items"].size() : std::size_t{0};
  };
  if (list("Round 1 Tournament Key") == 0) return {};
  const int round = std::atoi(keys["Round Key"].c_str());
  if (round < 0 || round > 4) return "round " + keys["Round Key"];
  for (int r = 0; r <= std::min(round, 3); ++r) {
    const std::string key = "Round " + std::to_string(r + 1) + " Tournament Key";
    if (list(key) != (GameManager::kBracketEntrants >> r)) return key + " holds " + keys[key];
  }
  return {};
}

using TournamentKillSweep = gametest::KillSweepFixture;

TEST_F(TournamentKillSweep, EveryKillDuringADrawOrAWinLeavesATournamentToPlay) {
  // The draw: the bracket screen opened with no bracket saved.
  ASSERT_TRUE(gm->Round1HeroesTournament().empty());
  KillPoint();
  KillAtEveryWrite(true);
  UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Tournament));
  Step();
  KillAtEveryWrite(false);
  KillPoint();
  ASSERT_EQ(gm->Round1HeroesTournament().size(), GameManager::kBracketEntrants);
  const std::size_t drawPoints = points.size();

  // The first round won: the opponent falls, and the win pays and moves the bracket on.
  cg->StartTournament();
  StepOntoTheField();
  ASSERT_FALSE(cg->activeEnemys.empty());
  KillAtEveryWrite(true);
  cg->activeEnemys.front()->ReceiveDamage(1000000, Effect::None, 0, 0, {}, false, false, nullptr);
  Step(kWinFrames);
  KillAtEveryWrite(false);
  KillPoint();
  ASSERT_EQ(gm->RoundTounament(), 1);

  // Each copy, started again: the bracket the game comes up with is whole, and a match of it
  // plays to its end.
  int unplayable = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const std::string dir = points[k].string();
    std::string why;
    const testsupport::ProcessRun start = Game({"--headless", "--frames", "10", "--data-dir", dir});
    if (start.code != 0) why = "the game did not start: " + start.err;
    if (why.empty()) why = BracketFault(Game({"prefs", "--data-dir", dir}).out);
    if (why.empty()) {
      const testsupport::ProcessRun run =
          Game({"--headless", "--autoplay", "tournament", "--seed", "1", "--data-dir", dir});
      const bool ended = run.out.find(R"("result":"win")") != std::string::npos ||
                         run.out.find(R"("result":"lose")") != std::string::npos;
      if (run.code != 0 || !ended) why = "no match played to its end: " + run.out + run.err;
    }
    if (!why.empty()) {
      ++unplayable;
      ADD_FAILURE() << "kill point " << k << ": " << why;
    }
  }
  std::cout << "kill sweep: " << points.size() << " kill points (" << drawPoints << " in the draw, "
            << points.size() - drawPoints << " in the win), " << unplayable
            << " left the tournament unplayable\n";
  EXPECT_GT(points.size(), drawPoints + 3) << "the win writes several keys";
}

}  // namespace
