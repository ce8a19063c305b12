/*
 * Runs the pause panel: two sound switches, continue and quit. The switches keep no state here: a
 * press changes the sound manager, and UpdateInformation then picks the pictures from what the
 * manager reports.
 */
#include "game/core/screen/UIPause.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIPause::UpdateInformation() {
  const SoundManager* sound = SoundManager::ins;
  // Without a sound manager the pictures stay as they are.
  if (sound == nullptr) return;
  if (music != nullptr) music->sprite = sound->MusicOn() ? musicOn : musicOff;
  if (effect != nullptr) effect->sprite = sound->EffectOn() ? effectOn : effectOff;
}

void UIPause::TurnOnOffEffect() {
  if (SoundManager* sound = SoundManager::ins) {
    // The switch is flipped before ChangeEffect is called, so that call already finds the new
    // state.
    sound->SetEffectOn(!sound->EffectOn());
    sound->ChangeEffect();
  }
  UpdateInformation();
}

// The mode is handed on to ChangeMusic; the panel's own button passes Mode::Ingame.
void UIPause::TurnOnOffMusic(Mode mode) {
  if (SoundManager* sound = SoundManager::ins) {
    sound->SetMusicOn(!sound->MusicOn());
    sound->ChangeMusic(mode);
  }
  UpdateInformation();
}

void UIPause::Quit() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  // An empty first round is what the tournament screen takes for no bracket, so its next refresh
  // draws a new one. Quitting in the other modes leaves the bracket alone.
  if (cg->gameMode == GameMode::Tournament && GameManager::ins != nullptr) {
    GameManager::ins->SetRound1HeroesTournament({});
  }
  cg->LeaveMatch();
}

UIPause* UIPause::Build(engine::Transform* parent, const IngameArt& art) {
  // The shade takes every press, so nothing of the match behind it reacts.
  engine::GameObject* root = widgets::FullScreen(parent, "Pause");
  root->AddComponent<engine::Image>()->color = widgets::colors::kShade;
  auto* pause = root->AddComponent<UIPause>();
  pause->musicOn = art.musicOn;
  pause->musicOff = art.musicOff;
  pause->effectOn = art.effectOn;
  pause->effectOff = art.effectOff;
  engine::Transform* t = &widgets::Panel(&root->transform(), "Window", {0, 0}, {560, 420})->transform();
  widgets::Label(t, "Title", art.pauseTitle, {0, 150}, {480, 70}, 52, widgets::colors::kAccent);
  widgets::Label(t, "MusicLabel", art.musicText, {-120, 60}, {200, 50}, 30);
  widgets::Label(t, "EffectLabel", art.effectText, {120, 60}, {200, 50}, 30);
  // Built with the switched-on picture; the refresh corrects it when music is off.
  engine::Button* musicButton = widgets::IconButton(t, "PauseMusicButton", art.musicOn, {-120, -10}, {90, 90}, [pause] {
    pause->TurnOnOffMusic(Mode::Ingame);
  });
  // The picture is a component of the button's own object, kept here so that a refresh can swap
  // its sprite.
  pause->music = musicButton->GetComponent<engine::Image>();
  engine::Button* effectButton =
      widgets::IconButton(t, "PauseEffectButton", art.effectOn, {120, -10}, {90, 90}, [pause] { pause->TurnOnOffEffect(); });
  pause->effect = effectButton->GetComponent<engine::Image>();
  // The back key goes on with the match, as CONTINUE does.
  BackOf(*root, widgets::TextButton(t, "PauseContinueButton", art.continueText, {-120, -140}, {220, 80}, [] {
           if (ControlGame::ins != nullptr) ControlGame::ins->Continue();
         }));
  widgets::TextButton(t, "PauseQuitButton", art.quitText, {120, -140}, {220, 80}, [pause] { pause->Quit(); },
                      widgets::colors::kButtonCool);
  root->SetActive(false);
  return pause;
}

}  // namespace game
