// Layout of list containers.
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.hpp"

namespace engine {

// Collects the children afresh in sibling order. Inactive ones are skipped and so leave no gap.
void LayoutGroup::Gather() {
  children_.clear();
  for (Transform* t : transform().children()) {
    GameObject& o = *t->gameObject();
    if (!o.activeSelf()) continue;
    RectTransform* rt = o.GetComponent<RectTransform>();
    Vector2 size = rt != nullptr ? rt->size : Vector2{100, 100};
    // Each axis is forced separately: a cellSize of (0, 40) keeps the child's width and makes it
    // 40 high. The result is written back to the child's RectTransform, so its rectangle matches
    // the space reserved for it.
    if (cellSize.x > 0) size.x = cellSize.x;
    if (cellSize.y > 0) size.y = cellSize.y;
    if (rt != nullptr) rt->size = size;
    children_.push_back(Child{t, rt, size});
  }
}

// Takes the child's left and top edges and sets its pivot position, with y up. A child 100 x 20
// with a centred pivot, placed at left 10 and top 50, gets (60, 40). Depth is left alone.
void LayoutGroup::Place(const Child& c, float left, float top) {
  Vector2 pivot = c.rect != nullptr ? c.rect->pivot : Vector2{0.5f, 0.5f};
  c.transform->localPosition.x = left + pivot.x * c.size.x;
  c.transform->localPosition.y = top - (1 - pivot.y) * c.size.y;
}

namespace {
// The exact bits are hashed, so even a fractional change of a setting counts.
uint32_t Bits(float v) {
  uint32_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
uint32_t Mix(uint32_t h, uint32_t v) { return (h ^ v) * 16777619u; }
}  // namespace

// The canvas lays out again when this digest changes, so a new setting that OnLayout reads must be
// mixed in here too.
uint32_t LayoutGroup::LayoutState() const {
  uint32_t h = 2166136261u;
  for (float v : {spacing, padding, cellSize.x, cellSize.y}) h = Mix(h, Bits(v));
  return Mix(h, resizeToContent ? 1u : 0u);
}

uint32_t GridLayout::LayoutState() const {
  return LayoutGroup::LayoutState() ^ static_cast<uint32_t>(columns) * 2654435761u;
}

void VerticalLayout::OnLayout() {
  Gather();
  if (resizeToContent) {
    float total = 2 * padding;
    for (const Child& c : children_) total += c.size.y;
    if (children_.size() > 1) total += spacing * static_cast<float>(children_.size() - 1);
    // Must precede reading the rectangle below, whose top edge depends on this height. Three
    // children 40 high with spacing 10 and padding 5 give 10 + 120 + 20 = 150.
    RectTransform::Ensure(*gameObject()).size.y = total;
  }
  Rect own = RectTransform::LocalRectOf(*gameObject());
  float y = own.yMax() - padding;
  for (const Child& c : children_) {
    Place(c, own.centre().x - c.size.x * 0.5f, y);
    y -= c.size.y + spacing;
  }
}

void HorizontalLayout::OnLayout() {
  Gather();
  if (resizeToContent) {
    float total = 2 * padding;
    for (const Child& c : children_) total += c.size.x;
    if (children_.size() > 1) total += spacing * static_cast<float>(children_.size() - 1);
    RectTransform::Ensure(*gameObject()).size.x = total;
  }
  Rect own = RectTransform::LocalRectOf(*gameObject());
  float x = own.x + padding;
  for (const Child& c : children_) {
    // Half the child's height above the middle is its top edge, which centres it vertically.
    Place(c, x, own.centre().y + c.size.y * 0.5f);
    x += c.size.x + spacing;
  }
}

void GridLayout::OnLayout() {
  Gather();
  Rect own = RectTransform::LocalRectOf(*gameObject());
  int cols = columns;
  if (cols <= 0) {
    float inner = own.width - 2 * padding;
    // A row has one gap fewer than columns, hence the added spacing: an inner width of 300 with
    // cells of 90 and spacing 10 gives 310 / 100, so 3 columns. At least one is kept.
    cols = std::max(1, static_cast<int>(std::floor((inner + spacing) / (cellSize.x + spacing))));
  }
  if (resizeToContent) {
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = static_cast<int>((children_.size() + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols));
    float total = 2 * padding + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing;
    RectTransform::Ensure(*gameObject()).size.y = total;
    // Read again because the new height moves the top edge that rows are placed from.
    own = RectTransform::LocalRectOf(*gameObject());
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Place(children_[i], own.x + padding + static_cast<float>(col) * (cellSize.x + spacing),
          own.yMax() - padding - static_cast<float>(row) * (cellSize.y + spacing));
  }
}

}  // namespace engine
