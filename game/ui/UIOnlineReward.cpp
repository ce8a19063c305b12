#include "game/ui/UIOnlineReward.hpp"

#include <cstdio>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/save/GameManager.hpp"

namespace game {

void UIOnlineReward::UpdateInformation() {
  if (countText == nullptr || GameManager::ins == nullptr) return;
  TimeSpan left = GameManager::ins->CountOnline();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", left.Minutes() + left.Hours() * 60, left.Seconds());
  countText->text = buf;
}

void UIOnlineReward::ShowClaim() {
  if (claimButton != nullptr) claimButton->SetActive(true);
}

}  // namespace game
