// What a save costs the thread that makes it: one Set of an int and of a list text (a committed
// transaction each, made by the store's writer thread), with the allocations it makes, SQLite's
// included. The writer is let finish between two timed sets, as between the saves of a game's
// frames. Run long enough for the log to fill and be copied back, so the figure holds the
// checkpoints as they come.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "bench/FrameSpread.hpp"
#include "engine/store/PlayerPrefs.hpp"

namespace {

using engine::PlayerPrefs;

class Folder final {
 public:
  Folder() {
    path_ = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(path_.data()) == nullptr) path_.clear();
  }
  ~Folder() {
    PlayerPrefs::Close();
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_SetInt(benchmark::State& state) {
  Folder folder;
  if (folder.path().empty() || !PlayerPrefs::Open(folder.path())) {
    state.SkipWithError("no store");
    return;
  }
  for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("Coin", i);
  int value = 0;
  bench::TimeFrameSpread(state, 20000, [&] { PlayerPrefs::SetInt("Coin", ++value); }, [] { PlayerPrefs::Flush(); });
}
BENCHMARK(BM_SetInt)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SetListText(benchmark::State& state) {
  Folder folder;
  if (folder.path().empty() || !PlayerPrefs::Open(folder.path())) {
    state.SkipWithError("no store");
    return;
  }
  std::string list = R"({"Items":[)";
  for (int i = 0; i < 20; ++i) list += R"({"id":)" + std::to_string(i) + R"(,"value":12,"claimed":false},)";
  list += "]}";
  for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("Quests", list);
  bench::TimeFrameSpread(state, 20000, [&] { PlayerPrefs::SetString("Quests", list); }, [] { PlayerPrefs::Flush(); });
}
BENCHMARK(BM_SetListText)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
