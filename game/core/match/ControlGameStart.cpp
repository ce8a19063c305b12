// The three mode starts. Each sets the mode at once, stops the fight buttons taking a second
// press, and finishes after a wait: 0.7 s of real time for the campaign and survival (so a start
// right after a loss, with the time scale at 0, still completes), one frame for the tournament,
// whose versus intro shows from the first press.
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/core/match/CameraInfluence.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/PoolFill.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/sound/SoundManager.hpp"

namespace game {

namespace {

void SetActive(engine::GameObject* object, bool value) {
  if (object != nullptr) object->SetActive(value);
}

void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayMusic(clip, ControlGame::kMusicVolume);
}

void DespawnAll(SpawnPool* pool) {
  if (pool != nullptr) pool->DespawnAll();
}

}  // namespace

void ControlGame::DisableFight() {
  for (engine::Button* button : fight) {
    if (button != nullptr) button->interactable = false;
  }
}

void ControlGame::SetCameraSize(float size) {
  if (camera == nullptr) return;
  if (auto* view = camera->GetComponent<engine::Camera>()) view->orthographicSize = size;
}

void ControlGame::HoldOnRing() {
  // The fixed point and size keep either hero clear of the HUD wherever it stands in the ring,
  // on this screen's shape.
  const CameraInfluence* framing =
      influTrigger != nullptr ? influTrigger->GetComponent<CameraInfluence>() : nullptr;
  if (framing == nullptr || taggetCam == nullptr) return;
  const CameraInfluence::RingView view =
      framing->ViewOfRing(engine::Screen::width(), engine::Screen::height(), kTournamentCameraSize,
                          FieldBounds::Of(leftDown, upRight, GameMode::Tournament));
  SetCameraSize(view.size);
  engine::Vector3 at = taggetCam->localPosition;
  at.x = view.x;
  taggetCam->localPosition = at;
}

void ControlGame::ActivateSkillButtons() {
  // A cooldown cut short by the pool leaves its button hidden; every match starts with all six.
  for (engine::Button* button : skillButtons) {
    if (button != nullptr && !button->gameObject()->activeSelf()) button->gameObject()->SetActive(true);
  }
}

void ControlGame::ResetMatch() {
  MatchStarts();
  isLastestEnemy = false;
  // Computer heroes first, so nothing left of the last match still looks for the user's hero.
  DespawnAll(EnemyPool::pool);
  DespawnAll(PlayerPool::pool);
  DespawnAll(SkillPool::pool);
  DespawnAll(EffectPool::pool);
  activeEnemys.clear();
  curEnemy = 0;
  // Skills, effects and sounds for the match's busiest moments are made now, not in its frames.
  FillPoolsForMatch();
}

void ControlGame::ShowMatch() {
  if (UI::ins != nullptr) UI::ins->Change(static_cast<int>(UIField::Ingame));
  if (UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
  engine::Time::timeScale = 1;
}

bool ControlGame::HasSurvivalHero() const {
  for (int id : heroesSurvival) {
    if (id >= 1 && id <= static_cast<int>(players.size())) return true;
  }
  return false;
}

void ControlGame::StartCampaign() {
  gameMode = GameMode::Campaign;
  SetActive(startTour, false);
  StartRoutine(StartCampaign2());
  DisableFight();
}

engine::Routine ControlGame::StartCampaign2() {
  co_await engine::WaitRealSeconds{kStartWaitSeconds};
  SetActive(influTrigger, true);
  SetCameraSize(kFieldCameraSize);
  PlayMusic(campaign);
  ActivateSkillButtons();
  ResetMatch();
  RandomListEnemy();
  FillHeroPools();
  SpawnPlayer();
  SpawnEnemyCampaign();
  ShowMatch();
}

void ControlGame::StartSurvival() {
  // A line-up without a single hero would start a match with no one to play.
  if (!HasSurvivalHero()) return;
  gameMode = GameMode::Survival;
  SetActive(startTour, false);
  StartRoutine(StartSurvival2());
  DisableFight();
}

engine::Routine ControlGame::StartSurvival2() {
  co_await engine::WaitRealSeconds{kStartWaitSeconds};
  SetActive(influTrigger, true);
  SetCameraSize(kFieldCameraSize);
  PlayMusic(survival);
  ActivateSkillButtons();
  ResetMatch();
  heroIndexSurvival = 0;
  RandomListEnemySurvival();
  FillHeroPools();
  SpawnPlayerSurvival();
  SpawnEnemySurvival();
  ShowMatch();
}

void ControlGame::StartTournament() {
  gameMode = GameMode::Tournament;
  SetActive(startTour, true);
  StartRoutine(StartTournament2());
  DisableFight();
}

engine::Routine ControlGame::StartTournament2() {
  co_await engine::NextFrame{};
  SetCameraSize(kTournamentCameraSize);
  if (camera != nullptr) {
    // The tournament's camera holds on a fixed point between the two heroes.
    camera->targets.push_back(nullptr);
    camera->targets.front() = taggetCam;
    camera->transform().localPosition = kTournamentRigPosition;
  }
  HoldOnRing();
  SetActive(influTrigger, false);
  PlayMusic(tournament);
  ActivateSkillButtons();
  ResetMatch();
  FillHeroPools();
  SpawnPLayerTournament();
  SpawnEnemyTournament();
  ShowMatch();
  StartRoutine(StartTournament3());
}

engine::Routine ControlGame::StartTournament3() {
  co_await engine::WaitSeconds{kVersusSeconds};
  SetActive(startTour, false);
}

}  // namespace game
