// The autoplay's walk through the menus between matches. The bot goes over the hub, the shop and
// the hero screen the way a player does: it presses the screens' own controls with a finger
// (engine input, never a call into a screen, the save or the wallet) and reads what they show:
// the balances on the currency bar, the prices, rewards, levels and stocks on their labels. It
// claims what is due (the calendar's day, the first week's, the online rewards, the packs after
// their videos, the quests and achievements), buys a hero and items when the bar covers their
// prices, levels the selected hero and equips an item, and keeps a record of what it did and of
// what the screens said each press would pay or cost.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
class Component;
class Engine;
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

class UICounterList;
struct AutoplaySettings;

// What a walk did, as the screens showed it.
struct MenusWalkRecord final {
  // Claims by kind.
  int calendar = 0;
  int firstWeek = 0;
  int online = 0;
  int pack = 0;
  int quest = 0;
  int achievement = 0;
  // What the claims showed they pay: coins, gems and items.
  int claimedCoins = 0;
  int claimedGems = 0;
  int claimedItems = 0;
  // Levels bought for the selected hero, items bought, the heroes bought (their ids).
  int levels = 0;
  int items = 0;
  std::vector<int> heroes;
  // The item equipped, or kNoItem.
  static constexpr int kNoItem = -1;
  int equipped = kNoItem;
  // What the purchases showed they cost.
  int spentCoins = 0;
  int spentGems = 0;
  // The controls whose press the screen offered (a claim shown as due, a price the bar covered)
  // and that changed nothing.
  std::vector<std::string> refused;
};

class MenusWalk final {
 public:
  // The walk's levels, items and online wait come from `settings`.
  MenusWalk(engine::Engine& engine, const AutoplaySettings& settings);
  MenusWalk(const MenusWalk&) = delete;
  MenusWalk& operator=(const MenusWalk&) = delete;

  // The whole walk, from the hub's home panel back to it. False, with the reason, when a control
  // the walk goes through is missing or a page does not come up.
  [[nodiscard]] bool Run(std::string& error);
  [[nodiscard]] const MenusWalkRecord& record() const { return record_; }

 private:
  enum class Paid { Coins, Gems, Items };

  bool ClaimCalendar();
  bool ClaimFirstWeek();
  bool ClaimOnline();
  bool ClaimPacks();
  bool BuyHero();
  bool BuyItems();
  bool BuyFromCard(int row);
  bool BuyFromPicture(int row, int quantity);
  bool LevelAndEquip();
  void LevelUp();
  void Equip();
  // Opens the list from its hub tab as often as a claim raises another counter to its target.
  bool ClaimCounters(const std::string& tab, UICounterList* list, std::size_t rows, int& claims);

  // Taps the shown control of that name that takes presses; false (the walk's error) when none.
  bool Press(const std::string& name);
  // Drags the list until the control stands inside its view, where a finger can reach it.
  void BringIntoView(const engine::ScrollRect& list, const engine::Component& control);
  bool Fail(std::string why);
  void Refused(const std::string& control) { record_.refused.push_back(control); }
  void Credit(Paid kind, int value);
  void Spend(bool coins, int price);
  // The balances on the currency bar.
  [[nodiscard]] int BarCoins() const;
  [[nodiscard]] int BarGems() const;
  [[nodiscard]] static Paid PaidIn(const engine::Image* picture, const std::string& coin, const std::string& gem);

  engine::Engine& engine_;
  int levels_;
  int items_;
  float onlineWait_;
  MenusWalkRecord record_;
  // The item bought from its card this walk, the first the walk equips.
  int cardItem_ = MenusWalkRecord::kNoItem;
  std::string error_;
};

}  // namespace game
