#include "game/core/screen/UISurvival.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/UITitledScreen.hpp"

namespace game {

UISurvival* UISurvival::Build(engine::Transform* parent) {
  return UITitledScreen::BuildFrame(parent, "Survival", "SURVIVAL")->AddComponent<UISurvival>();
}

}  // namespace game
