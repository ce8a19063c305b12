#include "game/core/GameSetUp.hpp"

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Template.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/PlatformSystem.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/scene/GameScenes.hpp"

namespace game {

void UseAssets(const std::string& assets) {
  engine::TemplateLibrary::SetAssetsDirectory(assets);
  engine::AudioClip::SetAssetsDir(assets);
  engine::RenderAssets::SetDirectory(assets);
  // The interface takes images' native sizes during play (the online reward's points); their
  // headers are read while the rest of the start goes on.
  engine::RenderAssets::LearnImageSizesAhead("images");
}

bool AddGameSystems(engine::Engine& eng, const GameTables& tables, const engine::RenderOptions& render,
                    std::string& error) {
  eng.AddSystem(std::make_unique<engine::PlatformSystem>());
  eng.AddSystem(std::make_unique<engine::InputSystem>());
  eng.AddSystem(std::make_unique<engine::UISystem>());
  eng.AddSystem(std::make_unique<engine::RenderSystem>(render));
  Weapon::SetUpLayers();
  RegisterGameTemplates();
  return RegisterGameScenes(eng, tables, error);
}

}  // namespace game
