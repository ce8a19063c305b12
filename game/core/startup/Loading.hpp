// The loading scene's component: loads the game scene in the background and shows how far it got.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Text;
struct AsyncOperation;
}

namespace game {

class Loading final : public engine::Component {
 public:
  engine::Text* valueTxt = nullptr;
  int gameSceneIndex = 1;

  void Start() override;
  // The percentage shown for a load progress: cut toward zero, 0 to 100.
  [[nodiscard]] static int Percent(float progress);
  // One step of the wait: true once the load is done (nothing is written then), else the
  // percentage goes into the text.
  static bool ShowProgress(const engine::AsyncOperation& op, engine::Text* text);

 private:
  engine::Routine Load();
};

}  // namespace game
