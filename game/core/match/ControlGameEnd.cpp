// The end of a match: the win a computer hero's death starts, with the campaign progress and the
// tournament bracket advance, the loss, pause and continue, the way on from a won match and the
// way back to the menus; and the counting steps every event of a match advances quests and
// achievements through.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Joystick.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/ads/ManagerAds.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UILose.hpp"
#include "game/core/screen/UIPause.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/screen/UIWin.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UIMainMenu.hpp"

namespace game {

namespace {

// Daily quests and achievements counted by the match end.
constexpr int kQuestMatchWon = 3;
constexpr int kQuestCampaignCleared = 7;
constexpr int kAchievementsTournamentWon[] = {8, 9, 10};

// Hands a completion to the interstitial step, which runs it a frame later; without the
// advertising manager it runs at once.
void AfterInterstitial(std::function<void()> completion) {
  if (ManagerAds::Ins != nullptr) {
    ManagerAds::Ins->ShowInterstitial(std::move(completion));
  } else {
    completion();
  }
}

UIIngame* Ingame() { return UI::ins != nullptr ? UI::ins->ingame : nullptr; }

template <class Panel>
void ShowPanel(Panel* UIIngame::*panel, bool value) {
  if (UIIngame* ingame = Ingame(); ingame != nullptr && ingame->*panel != nullptr) (ingame->*panel)->Show(value);
}

void DespawnAll(SpawnPool* pool) {
  if (pool != nullptr) pool->DespawnAll();
}

enum class Counted { NotInSave, Unchanged, Changed };

// Adds to the progress of entry `id`, clamped to the row's target. The sum is taken wide, so no
// count can overflow before it is clamped.
template <class Entry, class Row>
Counted AddClamped(std::vector<Entry>& list, const Row* row, int id, int amount) {
  for (Entry& entry : list) {
    if (entry.id != id) continue;
    std::int64_t value = static_cast<std::int64_t>(entry.value) + amount;
    if (row != nullptr && value > row->number) value = row->number;
    if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) value = std::numeric_limits<int>::min();
    if (entry.value == static_cast<int>(value)) return Counted::Unchanged;
    entry.value = static_cast<int>(value);
    return Counted::Changed;
  }
  return Counted::NotInSave;
}

}  // namespace

void ControlGame::StartWin() {
  // A match is won once; later deaths (a second enemy falling in the same frame) add nothing.
  if (end_ != MatchEnd::None) return;
  end_ = MatchEnd::Winning;
  winPending = true;
  winRoutine_ = StartRoutine(Win());
  AddQuestValue(kQuestMatchWon, 1);
}

bool ControlGame::UserHeroStands() const {
  return player != nullptr && !player->isDie;
}

bool ControlGame::SurvivalHeroToCome() const {
  if (gameMode != GameMode::Survival || heroIndexSurvival < 0) return false;
  // The slots SpawnPlayerSurvival would look in for the fallen hero's successor.
  for (std::size_t slot = static_cast<std::size_t>(heroIndexSurvival); slot < heroesSurvival.size(); ++slot) {
    if (heroesSurvival[slot] != kEmptySlot) return true;
  }
  return false;
}

engine::Routine ControlGame::Win() {
  co_await engine::WaitSeconds{kWinDelaySeconds};
  // A survival hero who fell meanwhile hands the won match to the next of the line-up, who
  // takes its place once the death fade is over.
  while (!UserHeroStands() && SurvivalHeroToCome()) co_await engine::NextFrame{};
  // The user's side has no one left: the match goes to its loss instead, which the fallen
  // hero's death fade brings.
  if (!UserHeroStands()) {
    CancelWin();
    co_return;
  }
  ReleaseJoystick();
  const int serial = matchSerial_;
  AfterInterstitial([serial] {
    ControlGame* cg = ControlGame::ins;
    if (cg == nullptr || cg->matchSerial_ != serial || cg->end_ != MatchEnd::Winning) return;
    // A death in the frame before the completion still cancels the win, unless another hero
    // of the line-up is there to take it.
    if (!cg->UserHeroStands() && !cg->SurvivalHeroToCome()) {
      cg->CancelWin();
      return;
    }
    cg->WinCompleted();
  });
}

void ControlGame::CancelWin() {
  StopRoutine(winRoutine_);
  winRoutine_ = {};
  winPending = false;
  if (end_ == MatchEnd::Winning) end_ = MatchEnd::None;
}

void ControlGame::WinCompleted() {
  end_ = MatchEnd::Won;
  winPending = false;
  winRoutine_ = {};
  if (SoundManager::ins != nullptr) {
    SoundManager::ins->ContinueMusic();
    SoundManager::ins->PlayEffect(win, 1, 0, false);
  }
  GameManager* gm = GameManager::ins;
  // What the win pays and what it moves on (the campaign, the bracket and its round) are saved
  // together: a crash leaves the match either unplayed or fully won.
  const engine::PlayerPrefs::Group won;
  switch (gameMode) {
    case GameMode::Campaign:
      ShowPanel(&UIIngame::win, true);
      // Only the first uncleared level moves the campaign on; a replay changes nothing.
      if (gm != nullptr && curLevel == gm->LevelCampaign()) {
        gm->SetLevelCampaign(gm->LevelCampaign() + 1);
        AddQuestValue(kQuestCampaignCleared, 1);
      }
      break;
    case GameMode::Survival:
      ShowPanel(&UIIngame::win, true);
      break;
    case GameMode::Tournament: {
      if (UIMainMenu::ins != nullptr && UIMainMenu::ins->tournament != nullptr) {
        UIMainMenu::ins->tournament->firstTime = true;
      }
      for (int id : kAchievementsTournamentWon) AddAchievementValue(id, 1);
      // The panel pays the round just won, so it shows before the round moves on.
      ShowPanel(&UIIngame::win, true);
      if (gm == nullptr || gm->RoundTounament() >= kTournamentRounds) break;
      gm->SetRoundTounament(gm->RoundTounament() + 1);
      AdvanceBracket(gm->RoundTounament());
      break;
    }
  }
}

void ControlGame::AdvanceBracket(int round) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  const std::vector<int>* from = nullptr;
  switch (round) {
    case 1: from = &gm->Round1HeroesTournament(); break;
    case 2: from = &gm->Round2HeroesTournament(); break;
    case 3: from = &gm->Round3HeroesTournament(); break;
    default: return;  // the final was won: the bracket stays as it is
  }
  // Entry 0 is the user's hero, who won its pair; every other pair sends one of its two on.
  const std::size_t pairs = std::size_t{16} >> (round - 1) >> 1;
  if (from->size() < 2 * pairs) {
    engine::Log::Warning("tournament round ", round, " holds ", from->size(), " heroes, not ", 2 * pairs,
                         "; the bracket stays as it is");
    return;
  }
  std::vector<int> next;
  next.reserve(pairs);
  next.push_back((*from)[0]);
  for (std::size_t i = 1; i < pairs; ++i) {
    next.push_back((*from)[2 * i + static_cast<std::size_t>(engine::Random::Range(0, 2))]);
  }
  switch (round) {
    case 1: gm->SetRound2HeroesTournament(next); break;
    case 2: gm->SetRound3HeroesTournament(next); break;
    default: gm->SetRound4HeroesTournament(next); break;
  }
}

void ControlGame::Lose() {
  if (end_ == MatchEnd::Won || end_ == MatchEnd::Losing || end_ == MatchEnd::Lost) return;
  CancelWin();
  end_ = MatchEnd::Losing;
  engine::Time::timeScale = 0;
  const int serial = matchSerial_;
  AfterInterstitial([serial] {
    ControlGame* cg = ControlGame::ins;
    if (cg == nullptr || cg->matchSerial_ != serial || cg->end_ != MatchEnd::Losing) return;
    cg->LoseCompleted();
  });
}

void ControlGame::LoseCompleted() {
  end_ = MatchEnd::Lost;
  ReleaseJoystick();
  if (SoundManager::ins != nullptr) {
    SoundManager::ins->PlayEffect(lose, 1, 0, false);
    SoundManager::ins->StopMusic();
  }
  // What the loss pays (the survival run) and settles (the tournament) are saved together.
  const engine::PlayerPrefs::Group lost;
  // The panel pays the survival run from the count it reached, before the line-up is emptied.
  ShowPanel(&UIIngame::lose, true);
  switch (gameMode) {
    case GameMode::Tournament:
      // The tournament is lost; the next visit to the bracket starts a new one.
      if (GameManager::ins != nullptr) GameManager::ins->SetRound1HeroesTournament({});
      break;
    case GameMode::Survival:
      std::fill(heroesSurvival.begin(), heroesSurvival.end(), kEmptySlot);
      break;
    case GameMode::Campaign:
      break;
  }
}

void ControlGame::Pause() {
  // A lost match already stands still under its panel.
  if (end_ == MatchEnd::Losing || end_ == MatchEnd::Lost) return;
  const int serial = matchSerial_;
  AfterInterstitial([serial] {
    ControlGame* cg = ControlGame::ins;
    if (cg == nullptr || cg->matchSerial_ != serial) return;
    if (cg->end_ == MatchEnd::Losing || cg->end_ == MatchEnd::Lost) return;
    cg->ReleaseJoystick();
    if (SoundManager::ins != nullptr) SoundManager::ins->PauseMusic();
    engine::Time::timeScale = 0;
    ShowPanel(&UIIngame::pause, true);
  });
}

void ControlGame::Continue() {
  if (SoundManager::ins != nullptr) SoundManager::ins->ContinueMusic();
  engine::Time::timeScale = 1;
  ShowPanel(&UIIngame::pause, false);
}

void ControlGame::Next() {
  // Only a won match leads on, and only once: a second press of the panel's button finds the
  // match no longer won.
  if (end_ != MatchEnd::Won) return;
  switch (gameMode) {
    case GameMode::Tournament:
      LeaveMatch();
      if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Tournament));
      break;
    case GameMode::Campaign:
      if (curLevel + 1 < static_cast<int>(campaignData.campaignData.size())) {
        end_ = MatchEnd::None;
        ++matchSerial_;
        curLevel += 1;
        StartCampaign();
      } else {
        // The last level is won: there is no next one, so back to the campaign screen.
        LeaveMatch();
        if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Campaign));
      }
      break;
    case GameMode::Survival:
      break;
  }
}

void ControlGame::LeaveMatch(bool toShop) {
  CancelWin();
  end_ = MatchEnd::None;
  ++matchSerial_;
  if (UI::ins != nullptr) UI::ins->Change(static_cast<int>(UIField::MainMenu));
  DespawnAll(SkillPool::pool);
  DespawnAll(EnemyPool::pool);
  DespawnAll(PlayerPool::pool);
  activeEnemys.clear();
  if (toShop && UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Shop));
  engine::Time::timeScale = 1;
}

void ControlGame::ReleaseJoystick() {
  // Switching the stick off and on lets go of it as a lifted finger would.
  if (joystick == nullptr || !joystick->enabled()) return;
  joystick->SetEnabled(false);
  joystick->SetEnabled(true);
}

void ControlGame::MatchStarts() {
  CancelWin();
  end_ = MatchEnd::None;
  ++matchSerial_;
}

void ControlGame::AddQuestValue(int id, int amount) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  std::vector<DailyQuest>& quests = gm->Quests();
  switch (AddClamped(quests, questData.Find(id), id, amount)) {
    case Counted::NotInSave:
      engine::Log::Debug("quest ", id, " is not in the save; nothing counted");
      return;
    case Counted::Unchanged:
      return;  // a quest already at its target: the save holds it as it is
    case Counted::Changed:
      gm->SetQuests(quests);
      return;
  }
}

void ControlGame::AddAchievementValue(int id, int amount) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  std::vector<Achievement>& achievements = gm->Achievements();
  switch (AddClamped(achievements, achievementData.Find(id), id, amount)) {
    case Counted::NotInSave:
      engine::Log::Debug("achievement ", id, " is not in the save; nothing counted");
      return;
    case Counted::Unchanged:
      return;
    case Counted::Changed:
      gm->SetAchievements(achievements);
      return;
  }
}

}  // namespace game
