#include "game/core/autoplay/AutoplayStart.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/autoplay/AutoplayHand.hpp"
#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/autoplay/AutoplayTouch.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/scene/GameScenes.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UIChangeHeroSurvival.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UIPopupCampaign.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/ui/UIMainMenu.hpp"

namespace game {

namespace {

constexpr const char* kConfirmAge = "ConfirmAge";

bool MenusShown() {
  return UI::ins != nullptr && UIMainMenu::ins != nullptr && ControlGame::ins != nullptr &&
         UIMainMenu::ins->gameObject()->activeInHierarchy();
}

bool MatchOn() {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || UI::ins == nullptr || UI::ins->ingame == nullptr) return false;
  return UI::ins->ingame->gameObject()->activeInHierarchy() && cg->player != nullptr &&
         cg->player->gameObject()->activeInHierarchy();
}

void PlayCampaign(engine::Engine& engine, UIMainMenu& menu, int level) {
  menu.Change(static_cast<int>(MainMenuField::Campaign));
  engine.Step();
  // The level popup as its level button opens it, then its fight.
  UIPopupCampaign* popup = menu.campaign != nullptr ? menu.campaign->popupCampaign : nullptr;
  if (popup == nullptr) return;
  popup->level = level;
  popup->Show(true);
  engine.Step();
  popup->Play();
}

bool PlaySurvival(engine::Engine& engine, UIMainMenu& menu, int hero, std::string& error) {
  menu.Change(static_cast<int>(MainMenuField::Survival));
  engine.Step();
  UISurvival* screen = menu.survival;
  UIChangeHeroSurvival* chooser = screen != nullptr ? screen->changeHero : nullptr;
  if (chooser == nullptr) return false;
  // The chooser shows one button per owned hero; they fill the slots in the chooser's order. A
  // chosen hero stands alone in the line-up.
  chooser->Change(0);
  screen->ShowHeroSurvival();
  int slot = 0;
  for (ControlChangeHeroSurvival* button : chooser->heroes) {
    if (slot >= ControlGame::kSurvivalSlots) break;
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) continue;
    if (hero != AutoplayRequest::kNoHero && button->heroID != hero) continue;
    chooser->Change(slot++);
    button->Choose();
  }
  chooser->Show(false);
  if (slot == 0) {
    error = "the save owns no hero for the survival line-up";
    return false;
  }
  engine.Step();
  screen->Play();
  return true;
}

bool Pressable(const engine::Button* button) {
  return button != nullptr && button->gameObject()->activeInHierarchy() && button->interactable;
}

bool PlayTournament(engine::Engine& engine, UIMainMenu& menu) {
  menu.Change(static_cast<int>(MainMenuField::Tournament));
  UITournament* screen = menu.tournament;
  if (screen == nullptr || screen->fight == nullptr) return false;
  // A won bracket shows its champion first, with the control that starts a new bracket.
  const auto settled = [screen] { return !screen->Animating() && (Pressable(screen->fight) || Pressable(screen->resetBtn)); };
  if (!StepUntil(engine, settled)) return false;
  if (!Pressable(screen->fight)) Tap(engine, *screen->resetBtn);
  // A new bracket draws its entrants first; the fight takes presses once they all show.
  if (!StepUntil(engine, [screen] { return !screen->Animating() && Pressable(screen->fight); })) return false;
  screen->Play();
  return true;
}

// The duel on the tournament's match start: the round whose behaviour level is the asked one
// (the first round below it), paired with the computer hero, which fights at the asked levels.
bool PlayDuel(const AutoplayRequest& request) {
  GameManager* gm = GameManager::ins;
  ControlGame* cg = ControlGame::ins;
  if (gm == nullptr || cg == nullptr) return false;
  const int round = std::clamp(request.ai - 2, 0, ControlGame::kTournamentRounds - 1);
  // A whole bracket up to the round, written at once: every round before it as won, the user's
  // hero first and paired with the computer hero, so that the next start finds a bracket it can
  // play and a won round moves on as a bracket's does.
  const engine::PlayerPrefs::Group bracket;
  for (int r = 0; r < ControlGame::kTournamentRounds; ++r) {
    std::vector<int> list;
    if (r <= round) {
      list.assign(GameManager::kBracketEntrants >> r, request.enemy);
      list.front() = request.hero;
    }
    switch (r) {
      case 0: gm->SetRound1HeroesTournament(list); break;
      case 1: gm->SetRound2HeroesTournament(list); break;
      case 2: gm->SetRound3HeroesTournament(list); break;
      default: gm->SetRound4HeroesTournament(list); break;
    }
  }
  gm->SetRoundTounament(round);
  cg->setOpponent = ControlGame::SetOpponent{request.ai - 1, request.enemyLevel};
  cg->StartTournament();
  return true;
}

}  // namespace

bool OpenMenus(engine::Engine& engine, std::string& error) {
  engine.scenes().LoadNow(engine.world(), kLoadingScene);
  // One frame more once the menu shows, so every screen has had its start.
  if (StepUntil(engine, MenusShown)) {
    engine.Step();
    return true;
  }
  error = "the main menu did not come up";
  return false;
}

bool AnswerAgeQuestion(engine::Engine& engine, int age, std::string& error) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || cg->panel18 == nullptr || !cg->panel18->activeInHierarchy()) return true;
  const engine::Button* confirm = engine::UISystem::FindButton(kConfirmAge);
  if (cg->age == nullptr || confirm == nullptr) {
    error = "the age question has no field or no confirm button";
    return false;
  }
  Tap(engine, *cg->age);
  engine::Input::QueueText(std::to_string(age));
  engine.Step();
  Tap(engine, *confirm);
  if (!cg->panel18->activeInHierarchy()) return true;
  error = "the age question did not take the age " + std::to_string(age);
  return false;
}

void OwnHero(const AutoplayRequest& request) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr || request.hero == AutoplayRequest::kNoHero) return;
  std::vector<Hero>& heroes = gm->Heroes();
  const auto row = static_cast<std::size_t>(request.hero - 1);
  if (row >= heroes.size()) return;
  // Owned as a bought hero is, at the asked level.
  heroes[row].locked = false;
  heroes[row].level = request.heroLevel;
  gm->SetHeroes(heroes);
  gm->SetHeroID(request.hero);
}

bool StartMatch(engine::Engine& engine, const AutoplayRequest& request, std::string& error) {
  UIMainMenu* menu = UIMainMenu::ins;
  bool asked = menu != nullptr;
  if (asked) {
    switch (request.mode) {
      case AutoplayMode::Campaign:
        PlayCampaign(engine, *menu, request.level);
        break;
      case AutoplayMode::Survival:
        asked = PlaySurvival(engine, *menu, request.hero, error);
        break;
      case AutoplayMode::Tournament:
        asked = PlayTournament(engine, *menu);
        break;
      case AutoplayMode::Duel:
        asked = PlayDuel(request);
        break;
      case AutoplayMode::Menus:
        asked = false;  // the walk starts no match
        break;
    }
  }
  if (asked && StepUntil(engine, MatchOn)) return true;
  if (error.empty()) error = "the " + std::string(AutoplayModeName(request.mode)) + " match did not start";
  return false;
}

}  // namespace game
