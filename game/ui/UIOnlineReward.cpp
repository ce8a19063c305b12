#include "game/ui/UIOnlineReward.hpp"

#include <cstdio>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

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

UIOnlineReward* UIOnlineReward::Build(engine::Transform* parent) {
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "OnlineReward", "ONLINE REWARD", false);
  auto* panel = page->AddComponent<UIOnlineReward>();
  panel->countText = widgets::Label(&page->transform(), "Count", "05:00", {0, 40}, {300, 80}, 60);
  panel->claimButton = widgets::TextButton(&page->transform(), "Claim", "CLAIM", {0, -100}, {240, 90}, {})->gameObject();
  panel->claimButton->SetActive(false);
  return panel;
}

}  // namespace game
