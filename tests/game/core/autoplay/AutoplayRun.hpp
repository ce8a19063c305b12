// The built game run as its own process for the autoplay's tests, each run on a save folder of
// its own, and the one line a run prints.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempDir.hpp"

namespace autoplaytest {

// The line keeps its members in their written order.
using json = nlohmann::ordered_json;
using testsupport::TempDir;
using GameRun = testsupport::ProcessRun;

inline GameRun RunGame(const std::vector<std::string>& args) { return testsupport::RunProcess(GAME_EXECUTABLE, args); }

// One autoplay run on the save in `data`.
inline GameRun AutoplayIn(const TempDir& data, std::vector<std::string> args) {
  args.insert(args.begin(), {"--headless", "--data-dir", data.Path().string()});
  return RunGame(args);
}

// One autoplay run from a fresh save.
inline GameRun Autoplay(std::vector<std::string> args) {
  TempDir data("autoplay-data");
  return AutoplayIn(data, std::move(args));
}

// The one line on stdout, parsed; a failure for anything else.
inline json Line(const GameRun& run) {
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(run.out.empty()) << run.err;
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line, ending the output: " << run.out;
  json line = json::parse(run.out, nullptr, false);
  EXPECT_TRUE(line.is_object()) << run.out;
  return line.is_object() ? line : json::object();
}

}  // namespace autoplaytest
