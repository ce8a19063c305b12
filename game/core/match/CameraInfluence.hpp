// The camera rig's influence area of the open field (campaign and survival): while it is active
// the view frames the user's hero together with the nearest living computer hero, both clear of
// the HUD along the screen's edges, wherever the two fit. It also says how far the view must
// reach past the field's ends for a hero standing at either end to be framed clear of the HUD:
// the battlefield's art is sized to that (MultiScreen).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/combat/FieldBounds.hpp"

namespace engine {
class CameraRig;
class Transform;
}  // namespace engine

namespace game {

class CameraInfluence final : public engine::Component {
 public:
  // Designer data of the rig. The HUD is laid out on a reference screen of `layoutSize` pixels,
  // fitted whole into the screen and centred; the part of it free of HUD controls runs from
  // `safeMin` to `safeMax` (reference pixels from the layout's centre). `subjectMin` and
  // `subjectMax` are the box a hero fills around its feet, HP bar included (world units).
  engine::Vector2 layoutSize{1280, 720};
  engine::Vector2 safeMin{-640, -360};
  engine::Vector2 safeMax{640, 360};
  engine::Vector2 subjectMin{};
  engine::Vector2 subjectMax{};

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // The safe part as fractions of a screen of that many pixels, from its lower left corner.
  void SafeFrame(int screenWidth, int screenHeight, engine::Vector2& min, engine::Vector2& max) const;
  // How far from the battlefield's middle (world units) a view of this screen and camera size
  // must reach on each side: the camera travels until a hero at either end of `field` stands
  // inside the safe part, the view then showing the HUD's width beyond it.
  [[nodiscard]] float ViewReach(int screenWidth, int screenHeight, float cameraSize,
                                const FieldBounds& field) const;
  // Where heroes stand in the campaign and survival, on the match controller's corners; none
  // (an empty field at 0) without it.
  [[nodiscard]] static FieldBounds OpenField();

  // The tournament's fixed view of its ring on a screen of this shape: the camera size, at least
  // `size`, and the x it holds on, as near the ring's middle as lets a hero at either end of
  // `ring` stand inside the safe part. A screen too narrow for the ring at `size` is shown more
  // of the battlefield.
  struct RingView final {
    float size = 0;
    float x = 0;
  };
  [[nodiscard]] RingView ViewOfRing(int screenWidth, int screenHeight, float size,
                                    const FieldBounds& ring) const;

  // The rig of the main camera, looked up each time: the scene may take it down first.
  [[nodiscard]] static engine::CameraRig* Rig();
  // The computer hero nearest to the user's hero that is still alive, or null.
  [[nodiscard]] static engine::Transform* NearestEnemy();
};

}  // namespace game
