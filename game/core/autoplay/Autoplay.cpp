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
#include "game/core/autoplay/AutoPlayer.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UILose.hpp"
#include "game/core/screen/UIWin.hpp"

namespace game {

namespace {

// The day the calendar stands on during a run without --today: daily resets and reward days
// then come out the same on every run.
constexpr engine::Date kAutoplayDay{2026, 1, 1};
// seconds are written to the hundredth.
constexpr double kSecondsPerHundredth = 100;

enum class Outcome { None, Win, Lose };

struct Wallet {
  int coins = 0;
  int gems = 0;
};

Wallet Balance() {
  const GameManager* gm = GameManager::ins;
  return gm != nullptr ? Wallet{gm->Coin(), gm->Gem()} : Wallet{};
}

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

const char* ResultName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return "win";
    case Outcome::Lose:
      return "lose";
    case Outcome::None:
      break;
  }
  return "none";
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
  const Wallet before = Balance();
  // The round about to be played; a won round moves the bracket on.
  const int round = GameManager::ins != nullptr ? GameManager::ins->RoundTounament() + 1 : 0;
  if (!StartMatch(engine, request, error)) {
    err << "game: autoplay: " << error << "\n";
    return 1;
  }

  auto* bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->meleeReach = settings.meleeReach;
  // A limit longer than the frames can count is the same as none.
  const float limitFrames = std::ceil(settings.timeLimitSeconds / engine::Time::kFrameSeconds);
  const long limit = static_cast<double>(limitFrames) < static_cast<double>(std::numeric_limits<long>::max())
                         ? static_cast<long>(limitFrames)
                         : std::numeric_limits<long>::max();
  const double start = engine::Time::time;
  long frames = 0;
  Outcome outcome = Outcome::None;
  while (outcome == Outcome::None && frames < limit) {
    engine.Step();
    ++frames;
    outcome = Ended();
  }
  const double seconds = engine::Time::time - start;
  const int wave = ControlGame::ins != nullptr ? ControlGame::ins->curEnemy : 0;
  // The run ends as the game's own loop does; a survival run cut short by the limit is paid
  // then, as when a player quits in the middle of one.
  engine.Quit();
  const Wallet after = Balance();

  nlohmann::ordered_json line;
  line["mode"] = AutoplayModeName(request.mode);
  switch (request.mode) {
    case GameMode::Campaign:
      line["level"] = request.level;
      break;
    case GameMode::Survival:
      line["wave"] = wave;
      break;
    case GameMode::Tournament:
      line["round"] = round;
      break;
  }
  line["result"] = ResultName(outcome);
  line["seconds"] = std::round(seconds * kSecondsPerHundredth) / kSecondsPerHundredth;
  line["frames"] = frames;
  line["coins"] = after.coins - before.coins;
  line["gems"] = after.gems - before.gems;
  line["limit"] = outcome == Outcome::None;
  out << line.dump() << std::endl;
  return 0;
}

}  // namespace game
