// All sixteen designer tables of the game, and their loader. The loader is strict: a table that
// loads is one the game can index as it does, so a broken asset stops the start with one message
// naming the file, the row and the field instead of surfacing later as a wrong index in a match.
#pragma once

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/core/data/CampaignData.hpp"
#include "game/core/data/EquipmentData.hpp"
#include "game/core/data/HeroData.hpp"
#include "game/core/data/ItemData.hpp"
#include "game/core/data/QuestData.hpp"
#include "game/core/data/RewardData.hpp"
#include "game/core/data/SkillData.hpp"
#include "game/core/data/SurvivalData.hpp"
#include "game/core/data/TournamentData.hpp"

namespace game {

template <class T>
concept DataTable = std::default_initializable<T> && requires {
  { T::kAssetName } -> std::convertible_to<std::string_view>;
  T::Fields();
};

// Reads one table from its JSON text with the checks of a full load that concern that table alone
// (a hero table of three rows loads; the full load wants twelve). On failure `out` is unchanged,
// `error` holds the message and it is logged.
template <DataTable Table>
[[nodiscard]] bool LoadTable(std::string_view jsonText, Table& out, std::string& error);

// The same from a file.
template <DataTable Table>
[[nodiscard]] bool LoadTableFile(const std::filesystem::path& file, Table& out, std::string& error);

// <assets>/tables/<AssetName>.json
[[nodiscard]] std::filesystem::path TablePath(const std::filesystem::path& assetsDir,
                                              std::string_view assetName);

// The tables, named and ordered as the match controller holds them.
struct GameTables {
  SkillData skillData;
  CooldownData cooldownSkillData;
  SkillImageData skillImageData;
  HeroData heroData;
  ArmorData armorData;
  WeaponData weaponData;
  ItemData itemData;
  CampaignData campaignData;
  SurvivalData survivalData;
  TournamentData tournamentData;
  QuestData questData;
  DailyRewardData dailyRewardData;
  OnlineData onlineData;
  AchievementData achievementData;
  FirstTimeRewardData firstTimeRewardData;
  RandomRewardData randomRewardData;

  // Loads every table from <assetsDir>/tables/ and checks them against each other (a full roster,
  // a skill row for every hero). On failure nothing here changes, `error` holds the first problem
  // and it is logged; the caller stops the start.
  [[nodiscard]] bool Load(const std::filesystem::path& assetsDir, std::string& error);
};

}  // namespace game
