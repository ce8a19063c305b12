#include "game/ui/UICharacter.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UITitledScreen.hpp"

namespace game {

void UICharacter::ChangeHero() {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  const auto& heroes = gm->Heroes();
  if (selectedHero < 1 || selectedHero > static_cast<int>(heroes.size())) return;
  if (heroes[static_cast<size_t>(selectedHero - 1)].locked) return;
  gm->SetHeroID(selectedHero);
}

void UICharacter::EquipItem() {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  const auto& items = gm->Items();
  if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return;
  if (items[static_cast<size_t>(selectedItem)].number <= 0) return;
  gm->SetItemID(selectedItem);
}

void UICharacter::UnequipItem() {
  if (GameManager::ins != nullptr) GameManager::ins->SetItemID(-1);
}

UICharacter* UICharacter::Build(engine::Transform* parent) {
  return UITitledScreen::BuildFrame(parent, "Character", "HEROES", false)->AddComponent<UICharacter>();
}

}  // namespace game
