// The hero table: each hero's name, shop prices and the stats of its fifty levels, with the shared
// price lists of a level up.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"
#include "game/core/data/TableLookup.hpp"

namespace game {

struct HeroLevel final {
  int damage = 0;
  int health = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("damage", &HeroLevel::damage),
                      engine::JsonField("health", &HeroLevel::health)};
  }
};

struct HeroInfor final {
  int heroID = 0;  // row index + 1: readers index the table by id - 1
  std::string heroName;
  int gemBuy = 0;
  int coinBuy = 0;
  std::vector<HeroLevel> levels;  // index level - 1

  static constexpr auto Fields() {
    return std::tuple{
        engine::JsonField("heroID", &HeroInfor::heroID), engine::JsonField("heroName", &HeroInfor::heroName),
        engine::JsonField("gemBuy", &HeroInfor::gemBuy), engine::JsonField("coinBuy", &HeroInfor::coinBuy),
        engine::JsonField("levels", &HeroInfor::levels)};
  }
};

struct HeroData final {
  static constexpr std::string_view kAssetName = "HeroData";

  std::vector<HeroInfor> heroData;
  std::vector<int> coinToUpgrade;  // index L - 1: the price of level L to L + 1
  std::vector<int> gemToUpgrade;

  [[nodiscard]] const HeroInfor* Find(int heroID) const {
    return FirstRowWith(heroData, &HeroInfor::heroID, heroID);
  }

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("heroData", &HeroData::heroData),
                      engine::JsonField("coinToUpgrade", &HeroData::coinToUpgrade),
                      engine::JsonField("gemToUpgrade", &HeroData::gemToUpgrade)};
  }
};

}  // namespace game
