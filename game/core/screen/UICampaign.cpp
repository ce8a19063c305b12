#include "game/core/screen/UICampaign.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/UITitledScreen.hpp"

namespace game {

UICampaign* UICampaign::Build(engine::Transform* parent) {
  return UITitledScreen::BuildFrame(parent, "Campaign", "CAMPAIGN")->AddComponent<UICampaign>();
}

}  // namespace game
