/*
 * Builds screen controls as game objects and returns the component a screen goes on to use. Node
 * makes the placed object; Panel, Picture and Label each put one drawing component on such an
 * object. The two button builders stack on these and finish in Wire, which attaches the click
 * handler. LayOutRow works on controls that already exist and only moves them.
 */
#include "game/core/look/Widgets.hpp"

#include <algorithm>

#include "engine/ui/RectTransform.hpp"
#include "game/core/screen/UI.hpp"

namespace game::widgets {

using engine::GameObject;
using engine::Vector2;

GameObject* Node(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform* rt = o->AddComponent<engine::RectTransform>();
  rt->size = size;
  o->transform().localPosition = {centre.x, centre.y, 0};
  return o;
}

GameObject* FullScreen(engine::Transform* parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<engine::RectTransform>()->Stretch();
  return o;
}

engine::Image* Panel(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size,
                     engine::Color color) {
  engine::Image* img = Node(parent, name, centre, size)->AddComponent<engine::Image>();
  img->color = color;
  return img;
}

engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite, Vector2 centre,
                       Vector2 size) {
  engine::Image* img = Node(parent, name, centre, size)->AddComponent<engine::Image>();
  img->sprite = sprite;
  // A picture is decoration, so it stays out of hit tests; IconButton turns this back on for its
  // own image.
  img->raycastTarget = false;
  return img;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 centre,
                    Vector2 size, float fontSize, engine::Color color) {
  engine::Text* t = Node(parent, name, centre, size)->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

namespace {
// An empty onClick leaves a button without a listener, because calling an empty std::function
// would throw.
engine::Button* Wire(GameObject* o, std::function<void()> onClick) {
  engine::Button* b = o->AddComponent<engine::Button>();
  if (onClick) {
    b->onClick.AddListener([fn = std::move(onClick)] {
      // Looked up at the click, not when the button is built, so a button made before the screen
      // root still gets its sound.
      if (UI::ins != nullptr) UI::ins->PlayClick();
      fn();
    });
  }
  return b;
}
}  // namespace

engine::Button* TextButton(engine::Transform* parent, const std::string& name, const std::string& label, Vector2 centre,
                           Vector2 size, std::function<void()> onClick, engine::Color color) {
  engine::Image* bg = Panel(parent, name, centre, size, color);
  bg->sprite = "images/ui/button.png";
  // Long labels shrink to stay inside the button.
  float fit = 1.05f * size.x / static_cast<float>(label.empty() ? 1 : label.size());
  // The smaller of two limits wins. On a 200 by 60 button the height allows 25.2; ten characters
  // fit at 21, so 21 is used, while four would fit at 52.5 and get 25.2. An empty label counts as
  // one character to avoid dividing by zero.
  engine::Text* t = Label(&bg->transform(), "Label", label, {0, 0}, size, std::min(size.y * 0.42f, fit));
  t->bold = true;
  return Wire(bg->gameObject(), std::move(onClick));
}

engine::Button* IconButton(engine::Transform* parent, const std::string& name, const std::string& sprite, Vector2 centre,
                           Vector2 size, std::function<void()> onClick) {
  engine::Image* img = Picture(parent, name, sprite, centre, size);
  img->raycastTarget = true;
  return Wire(img->gameObject(), std::move(onClick));
}

void LayOutRow(std::span<engine::Component* const> controls, float y, float spacing) {
  int shown = 0;
  // Tests the control's own active flag, so a row can be laid out while its panel is still hidden.
  for (const engine::Component* c : controls) shown += c != nullptr && c->gameObject()->activeSelf() ? 1 : 0;
  // Three shown controls 200 apart land at -200, 0 and 200, two at -100 and 100. Hidden ones take
  // no place, so the row closes up without gaps.
  float x = -spacing * static_cast<float>(shown - 1) * 0.5f;
  for (engine::Component* c : controls) {
    if (c == nullptr || !c->gameObject()->activeSelf()) continue;
    c->transform().localPosition = {x, y, 0};
    x += spacing;
  }
}

}  // namespace game::widgets
