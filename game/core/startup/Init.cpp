/*
 * Starts the managers from a single Awake, skipping null ones. The sound manager follows the match
 * controller; its OnStart looks up ControlGame::ins and starts no music while that is null.
 */
#include "game/core/startup/Init.hpp"

#include "game/core/ads/ManagerAds.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/sound/SoundManager.hpp"

namespace game {

void Init::Awake() {
  if (controlGame != nullptr) controlGame->OnStart();
  if (pool != nullptr) pool->OnStart();
  if (gameManager != nullptr) gameManager->OnStart();
  if (ui != nullptr) ui->OnStart();
  if (ads != nullptr) ads->OnStart();
  if (soundManager != nullptr) soundManager->OnStart();
}

}  // namespace game
