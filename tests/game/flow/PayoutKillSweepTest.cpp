// Every payout lands whole: the game is killed at each save write of a survival loss, a quit in
// the middle of a survival run, a campaign win, a tournament win, a coin pack bought with gems, an
// item used in a match and the autoplay's duel set-up, and each copy the kill leaves holds the
// values that belong together all as they were before or all as they are after.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/ui/UICoin.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/flow/KillSweepFixture.hpp"

using namespace game;

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

constexpr int kWinFrames = 132 + 2;  // the win's 2.2 s and its completion

// The keys of the save a kill left in `copy`, each value as text; a missing key is left out.
Values KeysIn(const fs::path& copy, const std::vector<std::string>& keys) {
  Values values;
  sqlite3* db = nullptr;
  // Read-write: a copy with a log is recovered from it, as the next start would.
  if (sqlite3_open((copy / engine::PlayerPrefs::kFileName).c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << copy << " does not open";
    sqlite3_close(db);
    return values;
  }
  sqlite3_stmt* read = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr), SQLITE_OK);
  for (const std::string& key : keys) {
    sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(read) == SQLITE_ROW) {
      values[key] = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    }
    sqlite3_reset(read);
  }
  sqlite3_finalize(read);
  sqlite3_close(db);
  return values;
}

class PayoutKillSweep : public gametest::KillSweepFixture {
 public:
  // For the payouts' steps, which are written as a table below.
  using KillSweepFixture::cg;
  using KillSweepFixture::engine;
  using KillSweepFixture::gm;
  using KillSweepFixture::Step;

  void StartMode(GameMode mode) {
    switch (mode) {
      case GameMode::Campaign:
        cg->curLevel = gm->LevelCampaign();
        cg->StartCampaign();
        break;
      case GameMode::Survival:
        cg->heroesSurvival = {1, 2, -1, -1};
        cg->StartSurvival();
        break;
      case GameMode::Tournament:
        // The bracket screen draws a bracket when none is saved.
        UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Tournament));
        Step();
        cg->StartTournament();
        break;
    }
    StepOntoTheField();
  }
};

struct Payout {
  const char* name;
  std::vector<std::string> keys;  // what the payout changes, every one of them
  std::function<void(PayoutKillSweep&)> setUp;  // up to the moment the payout starts
  std::function<void(PayoutKillSweep&)> pay;    // every save write of it is a kill point
};

TEST_F(PayoutKillSweep, EveryKillDuringAPayoutLeavesItWholeOrUnpaid) {
  // A played save: a balance, heroes owned and an item in stock.
  gm->SetCoin(1234);
  gm->SetGem(56);
  gm->Heroes()[1] = Hero{2, false, 7};
  gm->SetHeroes(gm->Heroes());
  const std::vector<Payout> payouts{
      {"survival loss", {"Coin Key", "Gem Key"},
       [](PayoutKillSweep& t) {
         t.StartMode(GameMode::Survival);
         t.cg->curEnemy = 6;  // five waves passed
       },
       [](PayoutKillSweep& t) {
         t.cg->Lose();
         t.Step(2);
       }},
      {"quit during a survival run", {"Coin Key", "Gem Key"},
       [](PayoutKillSweep& t) {
         t.StartMode(GameMode::Survival);
         t.cg->curEnemy = 4;
       },
       [](PayoutKillSweep& t) { t.cg->OnApplicationQuit(); }},
      {"campaign win", {"Coin Key", "Gem Key", "Campaign Key", "Quest Key"},
       [](PayoutKillSweep& t) {
         t.StartMode(GameMode::Campaign);
         t.cg->StartWin();  // the last foe falls; the win pays after its delay
       },
       [](PayoutKillSweep& t) { t.Step(kWinFrames); }},
      {"tournament win", {"Coin Key", "Gem Key", "Round Key", "Round 2 Tournament Key", "Achievement Key"},
       [](PayoutKillSweep& t) {
         t.StartMode(GameMode::Tournament);
         t.cg->StartWin();
       },
       [](PayoutKillSweep& t) { t.Step(kWinFrames); }},
      {"coin pack bought with gems", {"Coin Key", "Gem Key"},
       [](PayoutKillSweep& t) {
         ASSERT_FALSE(UIMainMenu::ins->shop->coin->coins.empty());
         t.gm->SetGem(t.gm->Gem() + UIMainMenu::ins->shop->coin->coins.front()->cost);
       },
       [](PayoutKillSweep&) { UIMainMenu::ins->shop->coin->coins.front()->Buy(); }},
      {"last item used", {"Item Key", "Item ID Key", "Quest Key"},
       [](PayoutKillSweep& t) {
         t.gm->Items()[0].number = 1;
         t.gm->SetItems(t.gm->Items());
         t.gm->SetItemID(0);
         t.StartMode(GameMode::Campaign);
       },
       [](PayoutKillSweep& t) { t.cg->UseItem(); }},
      {"duel over a bracket in progress",
       {"Round Key", "Round 1 Tournament Key", "Round 2 Tournament Key", "Round 3 Tournament Key"},
       [](PayoutKillSweep& t) {
         t.gm->SetRound1HeroesTournament({});
         UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Tournament));
         t.Step();
         ASSERT_EQ(t.gm->Round1HeroesTournament().size(), GameManager::kBracketEntrants);
       },
       [](PayoutKillSweep& t) {
         AutoplayRequest duel;
         duel.mode = AutoplayMode::Duel;
         duel.hero = 2;
         duel.enemy = 5;
         duel.ai = 4;  // the third round
         std::string error;
         EXPECT_TRUE(StartMatch(*t.engine, duel, error)) << error;
       }},
  };

  std::size_t tried = 0, torn = 0;
  for (const Payout& payout : payouts) {
    SCOPED_TRACE(payout.name);
    payout.setUp(*this);
    if (HasFatalFailure()) return;
    points.clear();
    KillPoint();
    KillAtEveryWrite(true);
    payout.pay(*this);
    KillAtEveryWrite(false);
    KillPoint();
    const Values before = KeysIn(points.front(), payout.keys);
    const Values after = KeysIn(points.back(), payout.keys);
    for (const std::string& key : payout.keys) EXPECT_NE(before.at(key), after.at(key)) << key << " is paid";

    std::size_t tornHere = 0;
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
      const Values now = KeysIn(points[k], payout.keys);
      if (now == before || now == after) continue;
      ++tornHere;
      std::string shown;
      for (const auto& [key, value] : now) shown += " " + key + "=" + value;
      ADD_FAILURE() << "kill point " << k << " left part of the payout:" << shown;
    }
    std::cout << "payout kill sweep: " << payout.name << ": " << points.size() - 2 << " kill points, " << tornHere
              << " torn\n";
    EXPECT_GT(points.size(), 2u) << "the payout writes";
    tried += points.size() - 2;
    torn += tornHere;
    if (UI::ins->field == UIField::Ingame) cg->LeaveMatch();
    Step();
  }
  std::cout << "payout kill sweep: " << tried << " kill points tried, " << torn << " groups torn\n";
  EXPECT_EQ(torn, 0u);
}

}  // namespace
