// Camera registry and the world <-> screen mapping.
#include "engine/render/Camera.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

namespace {
// Cameras register themselves here on construction and leave on destruction, so main() can search
// them without owning any. The mapping functions all derive from pixelsPerUnit and the camera's
// position, reading the screen size on each call, so results follow a resize.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
  auto& all = Cameras();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::main() {
  Camera* any = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (any == nullptr) any = c;
  }
  return any;
}

// The view is twice orthographicSize tall: at 720 pixels and size 5 this gives 72. The floor keeps
// a zero or negative size from dividing by zero or flipping the view.
float Camera::pixelsPerUnit() const {
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(Screen::height()) / (2.0f * size);
}

Vector2 Camera::halfExtents() const {
  float ppu = pixelsPerUnit();
  return {static_cast<float>(Screen::width()) * 0.5f / ppu, static_cast<float>(Screen::height()) * 0.5f / ppu};
}

Vector2 Camera::centre() const { return transform().position(); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  float ppu = pixelsPerUnit();
  Vector2 c = centre();
  return {(world.x - c.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
          (world.y - c.y) * ppu + static_cast<float>(Screen::height()) * 0.5f};
}

// Inverse of WorldToScreenPoint in x and y; the world z is lost and comes back as 0.
Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  float ppu = pixelsPerUnit();
  Vector2 c = centre();
  return {(screen.x - static_cast<float>(Screen::width()) * 0.5f) / ppu + c.x,
          (screen.y - static_cast<float>(Screen::height()) * 0.5f) / ppu + c.y, 0};
}

}  // namespace engine
