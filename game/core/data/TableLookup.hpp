// The one search the tables share: the first row whose key field holds a value.
#pragma once

#include <vector>

namespace game {

template <class Row, class Key>
[[nodiscard]] const Row* FirstRowWith(const std::vector<Row>& rows, Key Row::*field, Key value) {
  for (const Row& row : rows) {
    if (row.*field == value) return &row;
  }
  return nullptr;
}

}  // namespace game
