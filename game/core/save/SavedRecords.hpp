// The plain records of the saved lists. Members are written under their own names in this order,
// which is the save format: {"heroID":1,"locked":false,"level":1}.
#pragma once

#include <tuple>

#include "engine/json/JsonHelper.hpp"

namespace game {

// One hero of the roster, in hero-table order.
struct Hero final {
  int heroID = 0;       // the hero table row's id
  bool locked = false;  // true while the player does not own the hero
  int level = 0;        // from 1; 0 while locked

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("heroID", &Hero::heroID), engine::JsonField("locked", &Hero::locked),
                      engine::JsonField("level", &Hero::level)};
  }
  bool operator==(const Hero&) const = default;
};

// The stock of one in-match item; entry i is item table row i.
struct ItemBuff final {
  int itemID = 0;
  int number = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("itemID", &ItemBuff::itemID), engine::JsonField("number", &ItemBuff::number)};
  }
  bool operator==(const ItemBuff&) const = default;
};

// Today's progress on one daily quest.
struct DailyQuest final {
  int id = 0;  // the quest row's questID
  int value = 0;
  bool isClaimed = false;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("id", &DailyQuest::id), engine::JsonField("value", &DailyQuest::value),
                      engine::JsonField("isClaimed", &DailyQuest::isClaimed)};
  }
  bool operator==(const DailyQuest&) const = default;
};

// Progress on one achievement; never reset.
struct Achievement final {
  int id = 0;  // the achievement row's achievementID
  int value = 0;
  bool isClaimed = false;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("id", &Achievement::id), engine::JsonField("value", &Achievement::value),
                      engine::JsonField("isClaimed", &Achievement::isClaimed)};
  }
  bool operator==(const Achievement&) const = default;
};

// Equipment records: the save keeps their (always empty) lists, nothing else reads them.
struct WeaponItem final {
  int WeaponID = 0;
  bool level = false;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("WeaponID", &WeaponItem::WeaponID),
                      engine::JsonField("level", &WeaponItem::level)};
  }
  bool operator==(const WeaponItem&) const = default;
};

struct ArmorItem final {
  int armorID = 0;
  bool level = false;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("armorID", &ArmorItem::armorID), engine::JsonField("level", &ArmorItem::level)};
  }
  bool operator==(const ArmorItem&) const = default;
};

}  // namespace game
