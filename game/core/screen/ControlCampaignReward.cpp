/*
 * Fills a pooled reward row on each spawn and registers the builder that assembles it. The builder
 * stores both icon names and the two widgets on the row; OnSpawn then picks from them by `value`
 * and `GameRewardType`, which must therefore be set before the spawn.
 */
#include "game/core/screen/ControlCampaignReward.hpp"

#include <string>

#include "engine/core/Template.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void ControlCampaignReward::OnSpawn() {
  PoolPrefab::OnSpawn();
  if (valueTxt != nullptr) valueTxt->text = std::to_string(value);
  if (rewardImg != nullptr) {
    // A type other than these two leaves the icon from the row's last use.
    if (GameRewardType == GameReward::Coin) rewardImg->sprite = coin;
    if (GameRewardType == GameReward::Gem) rewardImg->sprite = gem;
  }
  transform().localScale = {1, 1, 1};
  transform().localPosition = {0, 0, 0};
}

void ControlCampaignReward::RegisterBuilder() {
  engine::TemplateLibrary::RegisterBuilder(kBuilder, [](engine::GameObject& root, const engine::Template& t) {
    const engine::TemplateValues v = t.values();
    const engine::Vector2 size = v.Vec2("size", {220, 70});
    engine::RectTransform::Ensure(root).size = size;
    auto* row = root.AddComponent<ControlCampaignReward>();
    row->coin = v.String("coin", "");
    row->gem = v.String("gem", "");
    const float icon = size.y;
    // With the default 220 by 70, the icon is 70 square centred at x -75, and the label is 150
    // wide centred at 35, so they meet at -40.
    row->rewardImg = widgets::Picture(&root.transform(), "Icon", row->coin, {-size.x / 2 + icon / 2, 0}, {icon, icon});
    row->valueTxt = widgets::Label(&root.transform(), "Value", "0", {icon / 2, 0}, {size.x - icon, size.y},
                                   v.Float("fontSize", 40), widgets::colors::kAccent);
  });
}

}  // namespace game
