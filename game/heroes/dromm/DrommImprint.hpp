// The shadow ninja's mark, hung by his skill 4 on each opponent close to him: four stages, during
// which his hits (and his shadow's and shurikens') gather damage in it, and at the end of the
// fourth a strike on the marked hero for half of what it gathered. It goes with a host that dies.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class AudioClip;
}

namespace game {

class PlayerAnim;

class DrommImprint final : public EntityAnim {
 public:
  // The strike deals this share of the gathered damage.
  static constexpr float kStrikeShare = 0.5f;

  std::string i1;  // designer: the four stage clips, in order
  std::string i2;
  std::string i3;
  std::string i4;
  std::shared_ptr<engine::AudioClip> explosion;  // designer: played as the fourth stage starts
  int damage = 0;  // gathered so far

  void OnSpawn() override;
  // Starts the mark on its host (its parent) at `position`.
  void OnSpawn(engine::Vector3 position);
  void OnDespawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void Update() override;

  // The marked hero: the hero among the mark's parents; null when there is none.
  [[nodiscard]] PlayerAnim* Host() const;
  // The first live mark on `hero` (on it or its shown children); null when it carries none.
  [[nodiscard]] static DrommImprint* On(const PlayerAnim& hero);

 private:
  void Stage(const std::string& clip);
  void Strike();
};

}  // namespace game
