// The crossbow hero's three-stage mark on a hero her bolts strike: stage 1 at the first hit,
// stage 2 at the second, stage 3 at the third, when the damage operation adds its bonus and the
// mark shows its last stage briefly, then gives itself back. The counting and the bonus belong to
// the damage operation; this is the mark object it hangs on the struck hero.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class ControlMerrithImprint final : public PoolPrefab {
 public:
  // How long the third stage shows before the mark gives itself back.
  static constexpr float kStage3Seconds = 0.11f;

  // The art of the second and third stage, children drawn over the mark's own art (stage 1).
  engine::GameObject* imprint2 = nullptr;
  engine::GameObject* imprint3 = nullptr;

  void Imprint1();
  void Imprint2();
  // Shows the last stage and gives the mark back kStage3Seconds later.
  void Imprint3();
  // Back to its pool, only while the mark is on the battlefield: a mark whose hero has been taken
  // off stays where it is until that hero's next spawn sweeps it up.
  void OnDespawn() override;

  // The template kind "ControlMerrithImprint": the mark's own art on the root and the two stage
  // children, each an image ("sprite", "sprite2", "sprite3") or a pip of "color", "color2",
  // "color3", at "position", "position2", "position3", of "size", from "sortingOrder" up.
  static void Build(engine::GameObject& root, const engine::Template& prefab);

 private:
  engine::Routine Despawn();
};

}  // namespace game
