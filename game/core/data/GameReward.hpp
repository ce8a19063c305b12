// The kind of a reward, as stored in the reward, quest and achievement tables, and the link
// between the kinds that name an in-match item and the item's stock slot.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Stored as its integer in the assets, so the values are fixed for good.
enum class GameReward : std::int32_t {
  Coin = 0,
  Gem = 1,
  StopWatch = 2,
  DispelSash = 3,
  BloodScent = 4,
  AubrelShield = 5,
  Cinderplate = 6,
  Wardsoul = 7,
  Excalibur = 8,
  Gorewhet = 9,
  Bomb = 10,
  Barbcloak = 11,
  Furyfang = 12,
  GodOfWar = 13,
  Undaunted = 14,
  MagicHand = 15,
  Flashhh = 16,
};

inline constexpr std::int32_t kFirstGameReward = 0;
inline constexpr std::int32_t kLastGameReward = 16;

// The kind naming each in-match item, by stock slot. Bomb and MagicHand sit between the items in
// the enumeration but name none, so "kind - 2" only finds the right slot for the first eight.
inline constexpr std::array<GameReward, 13> kItemRewards{
    GameReward::StopWatch,   GameReward::DispelSash, GameReward::BloodScent, GameReward::AubrelShield,
    GameReward::Cinderplate, GameReward::Wardsoul,   GameReward::Excalibur,  GameReward::Gorewhet,
    GameReward::Barbcloak,   GameReward::Furyfang,   GameReward::GodOfWar,   GameReward::Undaunted,
    GameReward::Flashhh,
};

// The stock slot of the item a kind names, or -1 for the currencies and the two kinds that name
// no item.
[[nodiscard]] constexpr int ItemSlotOf(GameReward kind) {
  for (std::size_t slot = 0; slot < kItemRewards.size(); ++slot) {
    if (kItemRewards[slot] == kind) return static_cast<int>(slot);
  }
  return -1;
}

[[nodiscard]] constexpr bool IsCurrency(GameReward kind) {
  return kind == GameReward::Coin || kind == GameReward::Gem;
}

// What a reward table may pay: a currency or an item. Bomb and MagicHand would credit nothing.
[[nodiscard]] constexpr bool IsPayableReward(GameReward kind) {
  return IsCurrency(kind) || ItemSlotOf(kind) >= 0;
}

[[nodiscard]] constexpr const char* GameRewardName(GameReward kind) {
  switch (kind) {
    case GameReward::Coin:
      return "Coin";
    case GameReward::Gem:
      return "Gem";
    case GameReward::StopWatch:
      return "StopWatch";
    case GameReward::DispelSash:
      return "DispelSash";
    case GameReward::BloodScent:
      return "BloodScent";
    case GameReward::AubrelShield:
      return "AubrelShield";
    case GameReward::Cinderplate:
      return "Cinderplate";
    case GameReward::Wardsoul:
      return "Wardsoul";
    case GameReward::Excalibur:
      return "Excalibur";
    case GameReward::Gorewhet:
      return "Gorewhet";
    case GameReward::Bomb:
      return "Bomb";
    case GameReward::Barbcloak:
      return "Barbcloak";
    case GameReward::Furyfang:
      return "Furyfang";
    case GameReward::GodOfWar:
      return "GodOfWar";
    case GameReward::Undaunted:
      return "Undaunted";
    case GameReward::MagicHand:
      return "MagicHand";
    case GameReward::Flashhh:
      return "Flashhh";
  }
  return "?";
}

}  // namespace game
