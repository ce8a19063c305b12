#include "game/core/screen/UITournament.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/UITitledScreen.hpp"

namespace game {

UITournament* UITournament::Build(engine::Transform* parent) {
  return UITitledScreen::BuildFrame(parent, "Tournament", "TOURNAMENT")->AddComponent<UITournament>();
}

}  // namespace game
