// The shape the game's code assumes of its designer tables: roster size, level count, row counts
// read by index. The loader refuses tables of another shape, so nothing indexes past a list.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

inline constexpr int kHeroCount = 12;             // hero ids 1 to 12, one template each
inline constexpr std::size_t kHeroLevels = 50;    // a hero's levels 1 to 50
inline constexpr std::size_t kUpgradeSteps = 49;  // prices of level L to L + 1, L from 1 to 49
inline constexpr int kBehaviourLevels = 5;        // behaviour types 1 to 5
inline constexpr std::size_t kSkillCount = 4;
inline constexpr std::size_t kSkillButtons = 5;  // the match HUD's attack button, then skills 1 to 4

inline constexpr std::size_t kItemRows = 13;
inline constexpr std::size_t kCampaignLevels = 50;
inline constexpr int kLevelsPerBossLevel = 5;  // every fifth level is a boss level
inline constexpr std::size_t kSurvivalWaves = 30;
inline constexpr std::size_t kTournamentRounds = 4;
inline constexpr std::size_t kCalendarDays = 30;
inline constexpr std::size_t kFirstTimeDays = 7;
inline constexpr std::size_t kOnlineRewards = 4;
inline constexpr std::size_t kRandomRewards = 21;
inline constexpr std::size_t kRandomItemRowsStart = 8;  // random rows 8 to 20 pay item slots 0 to 12

// The counters of the match and the menus raise quest ids 0 to 9 and achievement ids 0 to 14.
inline constexpr std::size_t kCountedQuests = 10;
inline constexpr std::size_t kCountedAchievements = 15;

// Upper bound of any price, reward or stat in a table: a few of them added or multiplied by a small
// count stay far inside a 32-bit int.
inline constexpr std::int32_t kMaxTableAmount = 10'000'000;

}  // namespace game
