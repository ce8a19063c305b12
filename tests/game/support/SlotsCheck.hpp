// A hero's tuning check of its weapon slots, run on changed copies of its shipped tuning: each
// change is accepted or refused, and a refusal names the tuning it refused.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Template.hpp"

namespace gametest {

// A change to the shipped "weapons" list, and whether the check accepts what it leaves.
struct SlotsChange {
  const char* what;
  void (*change)(nlohmann::json& weapons);
  bool accepted;
};

// Each change on a copy of the shipped tuning `name`, the copy named `variant`.
inline void ExpectSlotsChecked(const char* name, const char* variant,
                               bool (*check)(const engine::Template&, std::string&),
                               const std::vector<SlotsChange>& changes) {
  const engine::Template* shipped = engine::TemplateLibrary::Get(name);
  ASSERT_NE(shipped, nullptr);
  for (const SlotsChange& c : changes) {
    SCOPED_TRACE(c.what);
    nlohmann::json values = shipped->json();
    c.change(values["weapons"]);
    engine::Template recipe(variant, nullptr, values);
    std::string error;
    EXPECT_EQ(check(recipe, error), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_NE(error.find(variant), std::string::npos) << error;
    }
  }
}

}  // namespace gametest
