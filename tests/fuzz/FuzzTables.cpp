// The designer-table loader from any text. The first byte picks the table; below 16 the rest is
// read as that table alone, from 16 on it replaces that table's file in a copy of the game's
// tables for a whole load with its checks across tables. A table is refused with a message or
// loads in the shape the game's code counts on.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "game/core/data/GameTables.hpp"
#include "game/core/data/TableLimits.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

namespace {

using Tables = std::tuple<game::SkillData, game::CooldownData, game::SkillImageData, game::HeroData, game::ArmorData,
                          game::WeaponData, game::ItemData, game::CampaignData, game::SurvivalData,
                          game::TournamentData, game::QuestData, game::DailyRewardData, game::OnlineData,
                          game::AchievementData, game::FirstTimeRewardData, game::RandomRewardData>;
constexpr std::size_t kTables = std::tuple_size_v<Tables>;

std::filesystem::path copyDir;

template <std::size_t I = 0>
void LoadOne(std::size_t which, std::string_view text) {
  if constexpr (I < kTables) {
    if (which != I) return LoadOne<I + 1>(which, text);
    std::tuple_element_t<I, Tables> table;
    std::string error;
    if (!game::LoadTable(text, table, error) && error.empty()) std::abort();
  }
}

template <std::size_t I = 0>
std::string_view AssetName(std::size_t which) {
  if constexpr (I < kTables) {
    if (which != I) return AssetName<I + 1>(which);
    return std::tuple_element_t<I, Tables>::kAssetName;
  }
  return {};
}

void LoadAll(std::size_t which, std::string_view text) {
  const std::filesystem::path file = game::TablePath(copyDir, AssetName(which));
  const std::filesystem::path original = game::TablePath(fuzzsupport::AssetsDirectory(), AssetName(which));
  fuzzsupport::WriteFile(file, text);
  game::GameTables tables;
  std::string error;
  const bool loaded = tables.Load(copyDir, error);
  std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
  if (!loaded) {
    if (error.empty()) std::abort();
    return;
  }
  if (tables.heroData.heroData.size() != static_cast<std::size_t>(game::kHeroCount) ||
      tables.campaignData.campaignData.size() != game::kCampaignLevels ||
      tables.tournamentData.tournamentData.size() != game::kTournamentRounds) {
    std::abort();
  }
  for (const auto& hero : tables.heroData.heroData) {
    if (hero.levels.size() != game::kHeroLevels) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  copyDir = fuzzsupport::ScratchDirectory() / "assets";
  std::filesystem::create_directories(copyDir);
  std::filesystem::copy(std::filesystem::path(fuzzsupport::AssetsDirectory()) / "tables", copyDir / "tables",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = fuzzsupport::Text(data + 1, size - 1);
  const std::size_t which = data[0] % (2 * kTables);
  if (which < kTables) {
    LoadOne(which, text);
  } else {
    LoadAll(which - kTables, text);
  }
  return 0;
}
