/*
 * Keeps one persistent screen root that switches the menu and match sets. The first instance to
 * run OnStart claims ins; a later one destroys its object, and Start and Update do nothing on it.
 */
#include "game/core/screen/UI.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UIMainMenu.hpp"

namespace game {

void UI::OnStart() {
  if (ins != nullptr && ins != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  ins = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void UI::OnDestroy() {
  // A discarded duplicate must leave the surviving root's pointer alone.
  if (ins == this) ins = nullptr;
}

void UI::Start() {
  if (ins == this) Change(static_cast<int>(UIField::MainMenu));
}

void UI::Change(int value) {
  if (mainMenu != nullptr) mainMenu->Show(value == static_cast<int>(UIField::MainMenu));
  if (ingame != nullptr) ingame->Show(value == static_cast<int>(UIField::Ingame));
  field = static_cast<UIField>(value);
}

void UI::Update() {
  if (ins == this && BackControl::KeyDown()) BackControl::PressTop();
}

void UI::PlayClick() {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(click, 1.0f, 0.0f, false);
}

}  // namespace game
