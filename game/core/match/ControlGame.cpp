// The match controller's own life: the singleton, the scene start with the menu music and the
// online countdown, the wallet and the payout when the application quits mid-match.
#include "game/core/match/ControlGame.hpp"

#include "engine/core/GameObject.hpp"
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
// A full battlefield: a boss level's pairs and a survival wave on top of the enemies left.
constexpr std::size_t kEnemyListReserve = 16;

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

void ControlGame::UpdateCoin(int value, const std::function<void(bool)>& callback) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr || gm->Coin() < -value) return;
  if (callback) callback(true);
  gm->SetCoin(gm->Coin() + value);
  if (UIGeneral* bar = TopBar()) bar->UpdateCoin();
}

void ControlGame::UpdateGem(int value, const std::function<void(bool)>& callback) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr || gm->Gem() < -value) return;
  if (callback) callback(true);
  gm->SetGem(gm->Gem() + value);
  if (UIGeneral* bar = TopBar()) bar->UpdateGem();
}

void ControlGame::Lose() {
  // The lose panel and its payout belong to the match end; a survival line-up that runs out
  // simply spawns no one until then.
}

void ControlGame::OnApplicationQuit() {
  if (ins != this || UI::ins == nullptr || UI::ins->ingame == nullptr) return;
  if (!UI::ins->ingame->gameObject()->activeInHierarchy()) return;
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  switch (gameMode) {
    case GameMode::Tournament:
      // Leaving mid-match forfeits the tournament.
      gm->SetRound1HeroesTournament({});
      break;
    case GameMode::Survival:
      if (curEnemy >= 1 && curEnemy <= static_cast<int>(survivalData.survivalData.size())) {
        UpdateCoin(survivalData.survivalData[static_cast<std::size_t>(curEnemy - 1)].reward);
        UpdateGem(curEnemy);
      }
      break;
    case GameMode::Campaign:
      break;
  }
}

}  // namespace game
