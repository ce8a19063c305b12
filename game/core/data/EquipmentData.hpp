// The weapon and armour tables. The game keeps them loaded for the equipment the save still
// records, but no screen or match reads them.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"

namespace game {

// One upgrade level of a weapon. The row carries no level number, so its position in weaponLevels
// is the only thing that tells the level.
struct WeaponInforLevel final {
  int damage = 0;
  float critRate = 0;
  float lifeSteal = 0;
  int gemToUpgrade = 0;
  int coinToUpgrade = 0;

  // The strings are the JSON keys. The table loader requires each of them and refuses others, so a
  // field added, renamed or dropped here needs the same change in the table file.
  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("damage", &WeaponInforLevel::damage),
                      engine::JsonField("critRate", &WeaponInforLevel::critRate),
                      engine::JsonField("lifeSteal", &WeaponInforLevel::lifeSteal),
                      engine::JsonField("gemToUpgrade", &WeaponInforLevel::gemToUpgrade),
                      engine::JsonField("coinToUpgrade", &WeaponInforLevel::coinToUpgrade)};
  }
};

struct WeaponInfor final {
  int weaponID = 0;
  std::string weaponName;
  float fallRate = 0;
  // The loader accepts a list of any length here, even an empty one.
  std::vector<WeaponInforLevel> weaponLevels;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("weaponID", &WeaponInfor::weaponID),
                      engine::JsonField("weaponName", &WeaponInfor::weaponName),
                      engine::JsonField("fallRate", &WeaponInfor::fallRate),
                      engine::JsonField("weaponLevels", &WeaponInfor::weaponLevels)};
  }
};

struct WeaponData final {
  // Also gives the file name: the loader appends ".json" and looks in the "tables" folder of the
  // assets.
  static constexpr std::string_view kAssetName = "WeaponData";

  // Neither the order nor the uniqueness of weaponID is checked on loading, so a row's index says
  // nothing certain about its id.
  std::vector<WeaponInfor> weaponData;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("weaponData", &WeaponData::weaponData)};
  }
};

// The armour counterpart of a weapon level: health in place of the three combat values, with the
// same two prices.
struct ArmorInforLevel final {
  int health = 0;
  int gemToUpgrade = 0;
  int coinToUpgrade = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("health", &ArmorInforLevel::health),
                      engine::JsonField("gemToUpgrade", &ArmorInforLevel::gemToUpgrade),
                      engine::JsonField("coinToUpgrade", &ArmorInforLevel::coinToUpgrade)};
  }
};

struct ArmorInfor final {
  int armorID = 0;
  std::string armorName;
  float fallRate = 0;
  std::vector<ArmorInforLevel> armorLevels;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("armorID", &ArmorInfor::armorID),
                      engine::JsonField("armorName", &ArmorInfor::armorName),
                      engine::JsonField("fallRate", &ArmorInfor::fallRate),
                      engine::JsonField("armorLevels", &ArmorInfor::armorLevels)};
  }
};

// The top object of the armour file. Its single key holds the list, and any other key beside it
// makes the load fail.
struct ArmorData final {
  static constexpr std::string_view kAssetName = "ArmorData";

  std::vector<ArmorInfor> armorData;

  static constexpr auto Fields() { return std::tuple{engine::JsonField("armorData", &ArmorData::armorData)}; }
};

}  // namespace game
