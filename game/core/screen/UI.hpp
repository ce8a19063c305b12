// The screen root: holds the main-menu set and the in-match set and shows one of them; plays the
// button click.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "game/core/screen/UIField.hpp"

#include "engine/core/Component.hpp"

namespace game {

class UIMainMenu;
class UIIngame;

class UI final : public engine::Component {
 public:
  static inline UI* ins = nullptr;

  UIMainMenu* mainMenu = nullptr;
  UIIngame* ingame = nullptr;
  std::shared_ptr<engine::AudioClip> click;
  UIField field = UIField::MainMenu;

  // Singleton set-up, called by the start-up component.
  void OnStart();
  // Shows the main-menu set for 0, the in-match set for 1 (any other value hides both).
  void Change(int value);
  void PlayClick();

  void Start() override;
  // The back key (Escape, a phone's back button) acts on the page on top.
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
