// The match controller's own life: the singleton, the scene start with the menu music and the
// online countdown, the wallet, a match's payout and the payout when the application quits
// mid-match.
#include "game/core/match/ControlGame.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/GameObject.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIOnlineReward.hpp"

namespace game {

namespace {
UIOnlineReward* OnlinePanel() {
  if (UI::ins == nullptr || UI::ins->mainMenu == nullptr) return nullptr;
  return UI::ins->mainMenu->change != nullptr ? UI::ins->mainMenu->change->onlineReward : nullptr;
}

UIGeneral* TopBar() { return UIMainMenu::ins != nullptr ? UIMainMenu::ins->general : nullptr; }
}  // namespace

ControlGame::ControlGame() {
  activeEnemys.reserve(kEnemyListReserve);
  enemySurvival.reserve(kSurvivalWaves);
}

void ControlGame::OnStart() {
  if (ins != nullptr && ins != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  ins = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  enemysCampaign = {};
}

void ControlGame::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void ControlGame::Start() {
  if (ins != this) return;
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayMusic(mainMusic, kMusicVolume);
  StartCount();
}

void ControlGame::StartCount() {
  StopRoutine(countRoutine_);
  countRoutine_ = StartRoutine(Count());
}

engine::Routine ControlGame::Count() {
  for (;;) {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) co_return;
    if (gm->CountOnline().totalSeconds <= 0) {
      if (UIOnlineReward* panel = OnlinePanel()) panel->ShowClaim();
      co_return;
    }
    co_await engine::WaitRealSeconds{1.0f};
    if (GameManager::ins == nullptr) co_return;
    GameManager::ins->SetCountOnline(GameManager::ins->CountOnline() - TimeSpan::FromSeconds(1));
    if (UIOnlineReward* panel = OnlinePanel()) panel->UpdateInformation();
  }
}

namespace {
// Quest and achievements counted by a coin spend.
constexpr int kQuestCoinsSpent = 8;
constexpr int kAchievementSpends[] = {6, 7};

// The balance after adding `value`, or nothing when it is a spend larger than the balance. The
// sum is taken wide and a credit stops at the largest balance, so no balance can wrap.
std::optional<int> NewBalance(int balance, int value) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + value;
  if (sum < 0) return std::nullopt;
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}
}  // namespace

void ControlGame::UpdateCoin(int value, const std::function<void(bool)>& callback) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  const std::optional<int> balance = NewBalance(gm->Coin(), value);
  if (!balance) return;
  const engine::PlayerPrefs::Group oneWrite;
  // Before the change: a buy's callback sees the balance it was bought from.
  if (callback) callback(true);
  gm->SetCoin(*balance);
  if (UIGeneral* bar = TopBar()) bar->UpdateCoin();
  if (value < 0) {
    // A refused spend never gets here, so -value is at most the old balance.
    AddQuestValue(kQuestCoinsSpent, -value);
    for (int id : kAchievementSpends) AddAchievementValue(id, 1);
  }
}

void ControlGame::UpdateGem(int value, const std::function<void(bool)>& callback) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  const std::optional<int> balance = NewBalance(gm->Gem(), value);
  if (!balance) return;
  // A coin pack bought with gems pays its coins from the callback: both balances land at once.
  const engine::PlayerPrefs::Group oneWrite;
  if (callback) callback(true);
  gm->SetGem(*balance);
  if (UIGeneral* bar = TopBar()) bar->UpdateGem();
}

void ControlGame::Payout(int coins, int gems) {
  const engine::PlayerPrefs::Group oneWrite;
  UpdateCoin(coins);
  UpdateGem(gems);
}

void ControlGame::OnApplicationQuit() {
  if (ins != this || UI::ins == nullptr || UI::ins->ingame == nullptr) return;
  if (!UI::ins->ingame->gameObject()->activeInHierarchy()) return;
  // A match whose win or loss is on screen has paid and settled the tournament already.
  if (MatchEnded()) return;
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  switch (gameMode) {
    case GameMode::Tournament:
      // Leaving mid-match forfeits the tournament.
      gm->SetRound1HeroesTournament({});
      break;
    case GameMode::Survival:
      if (curEnemy >= 1 && curEnemy <= static_cast<int>(survivalData.survivalData.size())) {
        Payout(survivalData.survivalData[static_cast<std::size_t>(curEnemy - 1)].reward, curEnemy);
      }
      break;
    case GameMode::Campaign:
      break;
  }
}

}  // namespace game
