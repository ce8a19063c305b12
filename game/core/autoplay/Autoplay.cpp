#include "game/core/autoplay/Autoplay.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/autoplay/AutoPlayer.hpp"
#include "game/core/autoplay/AutoplayMenus.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "game/core/autoplay/AutoplayWallet.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/autoplay/StallWatch.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UILose.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/screen/UIWin.hpp"

namespace game {

namespace {

// The day the calendar stands on during a run without --today: daily resets and reward days
// then come out the same on every run.
constexpr engine::Date kAutoplayDay{2026, 1, 1};
// seconds are written to the hundredth.
constexpr double kSecondsPerHundredth = 100;

enum class Outcome { None, Win, Lose, Stall };

bool Shown(const ControlUI* panel) {
  return panel != nullptr && panel->gameObject()->activeInHierarchy();
}

// The match ends once its win or loss panel shows (with the win or loss sound).
Outcome Ended() {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || !cg->MatchEnded() || UI::ins == nullptr || UI::ins->ingame == nullptr)
    return Outcome::None;
  if (Shown(UI::ins->ingame->win)) return Outcome::Win;
  if (Shown(UI::ins->ingame->lose)) return Outcome::Lose;
  return Outcome::None;
}

double Hundredths(double seconds) { return std::round(seconds * kSecondsPerHundredth) / kSecondsPerHundredth; }

const char* ResultName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return "win";
    case Outcome::Lose:
      return "lose";
    case Outcome::Stall:
      return "stall";
    case Outcome::None:
      break;
  }
  return "none";
}

// Who fights the match just started: the user's hero, the first computer hero (its hero id and
// behaviour level, from 1), and whether a hero not built yet has another standing in for it.
struct Pairing {
  int hero = 0;
  int enemy = 0;
  int ai = 0;
  bool standin = false;
};

bool Built(const std::vector<const engine::Template*>& list, int id) {
  return id >= 1 && id <= static_cast<int>(list.size()) && list[static_cast<std::size_t>(id - 1)] != nullptr;
}

Pairing MatchPairing(AutoplayMode mode) {
  Pairing p;
  const ControlGame* cg = ControlGame::ins;
  const GameManager* gm = GameManager::ins;
  if (cg == nullptr || gm == nullptr) return p;
  switch (mode) {
    case AutoplayMode::Campaign:
      p.hero = gm->HeroID();
      if (!cg->enemysCampaign.empty()) p.enemy = cg->enemysCampaign.front().id;
      break;
    case AutoplayMode::Survival:
      p.hero = cg->heroesSurvival.empty() ? 0 : cg->heroesSurvival.front();
      if (!cg->enemySurvival.empty()) p.enemy = cg->enemySurvival.front() + 1;
      break;
    case AutoplayMode::Menus:
      break;
    case AutoplayMode::Tournament:
    case AutoplayMode::Duel:
      if (const std::vector<int>* pair = UITournament::RoundList(gm->RoundTounament()); pair != nullptr && pair->size() >= 2) {
        p.hero = (*pair)[0];
        p.enemy = (*pair)[1];
      }
      break;
  }
  if (!cg->activeEnemys.empty() && cg->activeEnemys.front() != nullptr) p.ai = cg->activeEnemys.front()->typeAI + 1;
  p.standin = !Built(cg->players, p.hero) || !Built(cg->enemies, p.enemy);
  return p;
}

}  // namespace

int RunAutoplay(engine::Engine& engine, const AutoplayRequest& request, std::ostream& out,
                std::ostream& err) {
  AutoplaySettings settings;
  std::string error;
  if (!AutoplaySettings::Read(settings, error)) {
    err << "game: " << error << "\n";
    return 1;
  }
  if (request.fixedDay) engine::Clock::SetToday(kAutoplayDay);
  if (!OpenMenus(engine, error) || !AnswerAgeQuestion(engine, settings.age, error)) {
    err << "game: autoplay: " << error << "\n";
    return 1;
  }
  if (request.mode == AutoplayMode::Menus) return RunMenusWalk(engine, settings, request, out, err);
  OwnHero(request);
  const AutoplayWallet before = AutoplayWallet::Now();
  if (!StartMatch(engine, request, error)) {
    err << "game: autoplay: " << error << "\n";
    return 1;
  }
  // The round being played, from 1; a won round moves the bracket on.
  const int round = GameManager::ins != nullptr ? GameManager::ins->RoundTounament() + 1 : 0;
  const Pairing pairing = MatchPairing(request.mode);

  auto* bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->meleeReach = settings.meleeReach;
  // A limit longer than the frames can count is the same as none.
  const float limitFrames = std::ceil(settings.timeLimitSeconds / engine::Time::kFrameSeconds);
  const long limit = static_cast<double>(limitFrames) < static_cast<double>(std::numeric_limits<long>::max())
                         ? static_cast<long>(limitFrames)
                         : std::numeric_limits<long>::max();
  const double start = engine::Time::time;
  StallWatch stall;
  long frames = 0;
  Outcome outcome = Outcome::None;
  while (outcome == Outcome::None && frames < limit) {
    const double frameStart = engine::Time::time;
    engine.Step();
    ++frames;
    outcome = Ended();
    if (ControlGame::ins != nullptr) stall.Observe(*ControlGame::ins, engine::Time::time - frameStart);
    // A hair under the setting still counts: the frames' seconds add up in floating point.
    if (outcome == Outcome::None && stall.Current() >= settings.stallSeconds - engine::Time::kFrameSeconds / 2)
      outcome = Outcome::Stall;
  }
  const double seconds = engine::Time::time - start;
  const int wave = ControlGame::ins != nullptr ? ControlGame::ins->curEnemy : 0;
  // The run ends as the game's own loop does; a survival run cut short by the limit is paid
  // then, as when a player quits in the middle of one.
  engine.Quit();
  const AutoplayWallet after = AutoplayWallet::Now();

  nlohmann::ordered_json line;
  line["mode"] = AutoplayModeName(request.mode);
  switch (request.mode) {
    case AutoplayMode::Campaign:
      line["level"] = request.level;
      break;
    case AutoplayMode::Survival:
      line["wave"] = wave;
      break;
    case AutoplayMode::Tournament:
    case AutoplayMode::Duel:
      line["round"] = round;
      break;
    case AutoplayMode::Menus:
      break;
  }
  line["hero"] = pairing.hero;
  line["enemy"] = pairing.enemy;
  line["ai"] = pairing.ai;
  line["standin"] = pairing.standin;
  line["result"] = ResultName(outcome);
  line["seconds"] = Hundredths(seconds);
  line["frames"] = frames;
  line["coins"] = after.coins - before.coins;
  line["gems"] = after.gems - before.gems;
  line["limit"] = outcome == Outcome::None;
  line["stall"] = Hundredths(stall.Longest());
  out << line.dump() << std::endl;
  return 0;
}

}  // namespace game
