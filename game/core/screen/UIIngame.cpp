#include "game/core/screen/UIIngame.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/Widgets.hpp"

namespace game {

UIIngame* UIIngame::Build(engine::Transform* canvas, const HudArt& art) {
  engine::GameObject* root = widgets::FullScreen(canvas, "Ingame");
  auto* ingame = root->AddComponent<UIIngame>();
  ingame->gameplay = UIGameplay::Build(&root->transform(), art);
  root->SetActive(false);
  return ingame;
}

}  // namespace game
