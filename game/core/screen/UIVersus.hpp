// The tournament's versus intro: the two heroes of the round's pair face each other, each with
// its portrait and name, while a tournament match opens.
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Image;
class Text;
class Transform;
class TemplateValues;
}  // namespace engine

namespace game {

class UIVersus final : public engine::Component {
 public:
  // One side of the intro: the user's hero on the left, the opponent on the right.
  struct Side {
    engine::Image* portrait = nullptr;
    engine::Text* name = nullptr;
  };
  Side user;
  Side rival;

  // Fills both sides from the round's pair each time the intro shows.
  void OnEnable() override;
  void ShowPair(int userHeroID, int rivalHeroID);

  // Builds the intro under `parent` from its designer values, hidden.
  static UIVersus* Build(engine::Transform* parent, const engine::TemplateValues& values);
};

}  // namespace game
