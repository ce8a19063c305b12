// The in-match item table: one row per item, in the stock-slot order the match and the save use.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"
#include "game/core/data/TableLookup.hpp"

namespace game {

struct ItemInfo final {
  int itemID = 0;  // equals the row index, which is the item's stock slot
  std::string itemName;
  std::string description;
  std::string image;  // asset path of the icon
  int coin = 0;       // unit price
  int gem = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("itemID", &ItemInfo::itemID),
                      engine::JsonField("itemName", &ItemInfo::itemName),
                      engine::JsonField("description", &ItemInfo::description),
                      engine::JsonField("image", &ItemInfo::image),
                      engine::JsonField("coin", &ItemInfo::coin),
                      engine::JsonField("gem", &ItemInfo::gem)};
  }
};

struct ItemData final {
  static constexpr std::string_view kAssetName = "ItemData";

  std::vector<ItemInfo> itemData;

  [[nodiscard]] const ItemInfo* Find(int itemID) const {
    return FirstRowWith(itemData, &ItemInfo::itemID, itemID);
  }

  static constexpr auto Fields() { return std::tuple{engine::JsonField("itemData", &ItemData::itemData)}; }
};

}  // namespace game
