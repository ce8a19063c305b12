// A screen canvas on the headless scene, and builders for the controls the tests put on it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/SceneFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace enginetest {

class UITest : public SceneTest {
 public:
  explicit UITest(int width = 1280, int height = 720) : SceneTest(width, height) {
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }

  // A control with a rectangle at a canvas position under a parent (the canvas by default).
  engine::GameObject* Control(const std::string& name, Vector2 at, Vector2 size, engine::Transform* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent != nullptr ? parent : &canvasObject->transform());
    o->transform().localPosition = at;
    o->AddComponent<engine::RectTransform>()->size = size;
    return o;
  }

  engine::Image* Panel(const std::string& name, Vector2 at, Vector2 size, Color color,
                       engine::Transform* parent = nullptr) {
    auto* img = Control(name, at, size, parent)->AddComponent<engine::Image>();
    img->color = color;
    return img;
  }

  // A button whose down, up and click listeners write "<name>.down" and so on into events.
  engine::Button* MakeButton(const std::string& name, Vector2 at, Vector2 size = {160, 80},
                             engine::Transform* parent = nullptr) {
    engine::GameObject* o = Control(name, at, size, parent);
    o->AddComponent<engine::Image>()->color = kWhite;
    auto* b = o->AddComponent<engine::Button>();
    b->onDown.AddListener([this, name] { events.push_back(name + ".down"); });
    b->onUp.AddListener([this, name] { events.push_back(name + ".up"); });
    b->onClick.AddListener([this, name] { events.push_back(name + ".click"); });
    return b;
  }

  std::string Events() const {
    std::string out;
    for (const std::string& e : events) out += (out.empty() ? "" : " ") + e;
    return out;
  }

  engine::GameObject* canvasObject;
  engine::Canvas* canvas;
  std::vector<std::string> events;
};

}  // namespace enginetest
