/*
 * Tells the main camera's rig each frame what to frame: the part of the screen free of HUD, the
 * box a hero fills and the nearest living enemy. SafeFrame turns reference pixels into screen
 * fractions, and ViewReach and ViewOfRing use those fractions to work out where the camera's
 * centre may stand. These two only return numbers and leave the rig untouched. Update reads the
 * screen size anew each time, so a resize needs no extra call.
 */
#include "game/core/match/CameraInfluence.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/Screen.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

namespace {
bool Alive(const PlayerAnim* hero) {
  return hero != nullptr && !hero->isDie && hero->gameObject()->activeInHierarchy();
}
}  // namespace

// Without a living user's hero there is nothing to measure from, so the result is null even while
// enemies live.
engine::Transform* CameraInfluence::NearestEnemy() {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || !Alive(cg->player)) return nullptr;
  const engine::Vector3 at = cg->player->transform().position();
  engine::Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (PlayerAnim* enemy : cg->activeEnemys) {
    if (!Alive(enemy)) continue;
    const engine::Vector3 d = enemy->transform().position() - at;
    // The squared distance is enough for comparing and saves the root; depth is left out. On a tie
    // the enemy earlier in the list wins.
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < best) {
      best = distance;
      nearest = &enemy->transform();
    }
  }
  return nearest;
}

engine::CameraRig* CameraInfluence::Rig() {
  engine::Camera* cam = engine::Camera::main();
  return cam != nullptr ? cam->GetComponent<engine::CameraRig>() : nullptr;
}

void CameraInfluence::SafeFrame(int screenWidth, int screenHeight, engine::Vector2& min, engine::Vector2& max) const {
  // The whole screen is the answer when a size is not positive, which also keeps the divisions
  // below from meeting zero.
  min = {0, 0};
  max = {1, 1};
  if (screenWidth <= 0 || screenHeight <= 0 || layoutSize.x <= 0 || layoutSize.y <= 0) return;
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // One scale for both axes fits the layout whole. On 2560 x 1080 a 1280 x 720 layout gets min(2,
  // 1.5) = 1.5, so a safeMax.x of 640 becomes 0.5 + 960 / 2560 = 0.875.
  const float k = std::min(w / layoutSize.x, h / layoutSize.y);
  min = {0.5f + safeMin.x * k / w, 0.5f + safeMin.y * k / h};
  max = {0.5f + safeMax.x * k / w, 0.5f + safeMax.y * k / h};
}

FieldBounds CameraInfluence::OpenField() {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return {};
  return FieldBounds::Of(cg->leftDown, cg->upRight, GameMode::Campaign);
}

float CameraInfluence::ViewReach(int screenWidth, int screenHeight, float cameraSize,
                                 const FieldBounds& field) const {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  engine::Vector2 min, max;
  SafeFrame(screenWidth, screenHeight, min, max);
  const float half = cameraSize * static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // The safe part's sides, from the view's centre.
  const float safeLeft = half * (2 * min.x - 1);
  const float safeRight = half * (2 * max.x - 1);
  // Where the camera stands with a hero at each end just inside the safe part.
  const float rightmost = field.right + subjectMax.x - safeRight;
  const float leftmost = field.left + subjectMin.x - safeLeft;
  // The farther side decides. For a field from -8 to 8, a hero box of 1 each way, half 6.4 and a
  // safe part from 0.1 to 0.9, the camera travels to 3.88 and the reach is 10.28.
  return std::max(rightmost + half, half - leftmost);
}

CameraInfluence::RingView CameraInfluence::ViewOfRing(int screenWidth, int screenHeight, float size,
                                                      const FieldBounds& ring) const {
  const float middle = (ring.left + ring.right) * 0.5f;
  if (screenWidth <= 0 || screenHeight <= 0) return {size, middle};
  engine::Vector2 min, max;
  SafeFrame(screenWidth, screenHeight, min, max);
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float lo = ring.left + subjectMin.x, hi = ring.right + subjectMax.x;
  // The safe part is this many camera sizes wide.
  const float safeWidth = 2 * aspect * (max.x - min.x);
  RingView view{size, middle};
  // With the ends 12 units apart and a safe width of 3, a size of 3.3 grows to 4; a larger size is
  // kept.
  if (safeWidth > 0) view.size = std::max(size, (hi - lo) / safeWidth);
  const float half = view.size * aspect;
  // The centres that keep both ends inside the safe part: from hi - safeRight to lo - safeLeft.
  const float fromX = hi - half * (2 * max.x - 1);
  const float toX = lo - half * (2 * min.x - 1);
  // With half 10, ends at -5 and 5 and a safe part from 0 to 0.6, the range is 3 to 5, so a middle
  // of 0 moves to 3. When the size was just grown to fit, both limits meet, and the inner max
  // keeps rounding from turning the range around.
  view.x = engine::Clamp(middle, fromX, std::max(fromX, toX));
  return view;
}

// Frames at once, so the rig does not wait for the next Update.
void CameraInfluence::OnEnable() { Update(); }

void CameraInfluence::Update() {
  engine::CameraRig* rig = Rig();
  if (rig == nullptr) return;
  SafeFrame(engine::Screen::width(), engine::Screen::height(), rig->frameMin, rig->frameMax);
  rig->subjectMin = subjectMin;
  rig->subjectMax = subjectMax;
  rig->pull = NearestEnemy();
}

// The rig would otherwise keep the pull and frame set by the last Update.
void CameraInfluence::OnDisable() {
  if (engine::CameraRig* rig = Rig()) rig->ClearFraming();
}

}  // namespace game
