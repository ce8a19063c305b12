// List containers: they place their active children by sibling index every layout pass.
// Vertical stacks rows from the top down, horizontal puts columns from the left, and the grid
// fills rows of cells left to right, top to bottom. Rows are centred across the other axis.
#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.hpp"

namespace engine {

class LayoutGroup : public UIBehaviour {
 public:
  float spacing = 0;
  float padding = 0;  // on every side
  // Non-zero on an axis: every child gets that size on it (the grid always uses it).
  Vector2 cellSize{};
  // Grows or shrinks the container along its stacking axis to fit the children (a scroll
  // area's content).
  bool resizeToContent = false;

  [[nodiscard]] uint32_t LayoutState() const override;

 protected:
  // The active children in sibling order, with their sizes as the layout will use them.
  void Gather();
  struct Child {
    Transform* transform;
    RectTransform* rect;
    Vector2 size;
  };
  static void Place(const Child& c, float left, float top);
  std::vector<Child> children_;
};

class VerticalLayout final : public LayoutGroup {
 public:
  void OnLayout() override;
};

class HorizontalLayout final : public LayoutGroup {
 public:
  void OnLayout() override;
};

class GridLayout final : public LayoutGroup {
 public:
  GridLayout() { cellSize = {100, 100}; }
  int columns = 0;  // 0: as many as fit the width
  void OnLayout() override;
  [[nodiscard]] uint32_t LayoutState() const override;
};

}  // namespace engine
