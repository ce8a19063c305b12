// The game scene's start-up component: wakes the long-lived managers in their fixed order.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

class ControlGame;
class GameManager;
class UIPool;
class UI;
class SoundManager;
class ManagerAds;

class Init final : public engine::Component {
 public:
  ControlGame* controlGame = nullptr;
  GameManager* gameManager = nullptr;
  UIPool* pool = nullptr;
  UI* ui = nullptr;
  SoundManager* soundManager = nullptr;
  ManagerAds* ads = nullptr;

  void Awake() override;
};

}  // namespace game
