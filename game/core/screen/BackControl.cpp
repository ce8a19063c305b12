#include "game/core/screen/BackControl.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"

namespace game {

namespace {

// Every page with a BackControl, alive, in creation order.
std::vector<BackControl*>& Pages() {
  static std::vector<BackControl*> pages;
  return pages;
}

// Deep enough for any menu; a tree deeper still is compared by its first levels from the root.
constexpr std::size_t kMaxDepth = 64;

// The chain from the root down to `t` (down to its kMaxDepth-th level at most); its length.
std::size_t ChainOf(const engine::Transform* t, std::array<const engine::Transform*, kMaxDepth>& out) {
  std::size_t depth = 0;
  for (const engine::Transform* at = t; at != nullptr; at = at->parent()) ++depth;
  for (; depth > kMaxDepth; --depth) t = t->parent();
  for (std::size_t i = depth; i > 0; --i, t = t->parent()) out[i - 1] = t;
  return depth;
}

// Whether page a lies over page b: nested within it, or drawn after it.
bool Over(const engine::Transform& a, const engine::Transform& b) {
  std::array<const engine::Transform*, kMaxDepth> ca{}, cb{};
  const std::size_t na = ChainOf(&a, ca), nb = ChainOf(&b, cb);
  std::size_t i = 0;
  while (i < na && i < nb && ca[i] == cb[i]) ++i;
  if (i == nb) return na > nb;  // a within b
  if (i == na) return false;    // b within a
  if (i == 0) return false;     // separate trees: the first made stays on top
  return ca[i]->GetSiblingIndex() > cb[i]->GetSiblingIndex();
}

}  // namespace

BackControl::BackControl() { Pages().push_back(this); }

BackControl::~BackControl() {
  auto& pages = Pages();
  pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

bool BackControl::Up() const {
  return isActiveAndEnabled() && (button == nullptr || button->gameObject()->activeInHierarchy());
}

BackControl* BackControl::Top() {
  BackControl* top = nullptr;
  for (BackControl* page : Pages()) {
    if (!page->Up()) continue;
    if (top == nullptr || Over(page->transform(), top->transform())) top = page;
  }
  return top;
}

bool BackControl::PressTop() {
  BackControl* top = Top();
  if (top == nullptr || top->button == nullptr || !top->button->interactable || !top->button->isActiveAndEnabled()) {
    return false;
  }
  top->button->onClick.Invoke();
  return true;
}

bool BackControl::KeyDown() {
  return engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Input::GetKeyDown(engine::KeyCode::Back);
}

engine::Button* BackOf(engine::GameObject& page, engine::Button* button) {
  page.AddComponent<BackControl>()->button = button;
  return button;
}

}  // namespace game
