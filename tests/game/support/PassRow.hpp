// A row of a ranged hero's pass table: at `level`, `distance` from the user's hero (which stays
// put), with `rolls` queued from the spawn on, the hero notes `pass` in order: its shots, skills
// and dash, and its walks away ("back") or in.
#pragma once

#include <string>
#include <vector>

namespace gametest {

struct PassRow {
  int level;
  float distance;
  std::vector<int> rolls;
  std::vector<std::string> pass;
};

}  // namespace gametest
