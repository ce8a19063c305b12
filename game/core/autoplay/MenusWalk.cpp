#include "game/core/autoplay/MenusWalk.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/RewardedVideo.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/autoplay/AutoplayHand.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "game/core/autoplay/AutoplayTouch.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/ui/ControlCounterRow.hpp"
#include "game/ui/ControlDailyReward.hpp"
#include "game/ui/ControlRewardOnline.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIBuyHero2.hpp"
#include "game/ui/UIBuyItem.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UICounterList.hpp"
#include "game/ui/UIDailyReward.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UIPack.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/ui/UIShop.hpp"

namespace game {

namespace {

constexpr int kNotShown = -1;

bool Shown(const engine::Component* control) {
  return control != nullptr && control->gameObject()->activeInHierarchy();
}

// The shown control of that name that takes presses, or null.
engine::Button* Control(const std::string& name) {
  engine::Button* button = engine::UISystem::FindButton(name);
  return button != nullptr && button->interactable && Shown(button) ? button : nullptr;
}

// The whole number a label shows, its last run of digits ("Level 12" shows 12); kNotShown for a
// hidden label or one without digits.
int Number(const engine::Text* label) {
  if (!Shown(label)) return kNotShown;
  const std::string& text = label->text;
  const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  // Read from the end: the last digit, then the character before the run it ends.
  const auto lastDigit = std::find_if(text.rbegin(), text.rend(), digit);
  if (lastDigit == text.rend()) return kNotShown;
  const auto beforeRun = std::find_if_not(lastDigit, text.rend(), digit);
  long long value = 0;
  for (auto it = beforeRun.base(); it != lastDigit.base(); ++it) {
    value = value * 10 + (*it - '0');
    if (value > 1'000'000'000) return kNotShown;
  }
  return static_cast<int>(value);
}

// The seconds a countdown label shows as "MM:SS", or kNotShown.
int ClockSeconds(const engine::Text* label) {
  if (!Shown(label)) return kNotShown;
  const std::string& text = label->text;
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 3 != text.size()) return kNotShown;
  int minutes = 0;
  for (std::size_t i = 0; i < colon; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0 || minutes > 100000) return kNotShown;
    minutes = minutes * 10 + (text[i] - '0');
  }
  if (std::isdigit(static_cast<unsigned char>(text[colon + 1])) == 0 ||
      std::isdigit(static_cast<unsigned char>(text[colon + 2])) == 0) {
    return kNotShown;
  }
  return minutes * 60 + (text[colon + 1] - '0') * 10 + (text[colon + 2] - '0');
}

template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// The first of the images that shows, or kNotShown.
int FirstShown(const std::vector<engine::Image*>& images) {
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (Shown(images[i])) return static_cast<int>(i);
  }
  return kNotShown;
}

int CountShown(const std::vector<engine::Image*>& images) {
  return static_cast<int>(std::count_if(images.begin(), images.end(), [](const engine::Image* i) { return Shown(i); }));
}

// The rows of a list or calendar that show now, in their order; older rows the pool took back
// stay among the children, switched off.
template <class Row>
std::vector<Row*> ShownRows(const engine::Transform* content) {
  std::vector<Row*> rows;
  if (content == nullptr) return rows;
  for (engine::Transform* child : content->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* row = child->gameObject()->GetComponent<Row>()) rows.push_back(row);
  }
  return rows;
}

UIMainMenu& Menu() { return *UIMainMenu::ins; }

}  // namespace

MenusWalk::MenusWalk(engine::Engine& engine, const AutoplaySettings& settings)
    : engine_(engine),
      levels_(settings.menusLevels),
      // The most items one purchase takes.
      items_(std::min(settings.menusItems, UIBuyItem::kMaxQuantity + 1)),
      onlineWait_(settings.menusOnlineWaitSeconds) {}

bool MenusWalk::Run(std::string& error) {
  const UIMainMenu* menu = UIMainMenu::ins;
  const bool built = menu != nullptr && menu->change != nullptr && menu->shop != nullptr && menu->general != nullptr &&
                     ControlGame::ins != nullptr;
  // The rewards first, so the purchases can spend them; the lists last, as the levels, the
  // spending and the claims before them raise their counters.
  const bool walked =
      (built || Fail("the menus are not built")) && ClaimCalendar() && ClaimFirstWeek() && ClaimOnline() &&
      ClaimPacks() && BuyHero() && BuyItems() && Press("ShopBack") && LevelAndEquip() &&
      ClaimCounters("DailyQuestTab", menu->change->dailyQuest, ControlGame::ins->questData.questData.size(),
                    record_.quest) &&
      ClaimCounters("AchievementTab", menu->change->achievement,
                    ControlGame::ins->achievementData.achievementData.size(), record_.achievement);
  if (!walked) error = error_;
  return walked;
}

// --- the rewards ---------------------------------------------------------------------------------

bool MenusWalk::ClaimCalendar() {
  if (!Press("DailyRewardTab")) return false;
  const UIDailyReward* page = Menu().change->dailyReward;
  const std::size_t days = ControlGame::ins->dailyRewardData.dailyRewardData.size();
  // The cards arrive one after another; the last day's ends the fill.
  const std::string last = "Day" + std::to_string(days);
  if (page == nullptr || !StepUntil(engine_, [&last] { return Control(last) != nullptr; })) {
    return Fail("the calendar's cards did not arrive");
  }
  // The current day wears its frame; it pays when nothing was claimed today, which the card
  // does not tell beforehand: the tap shows it.
  for (ControlDailyReward* card : ShownRows<ControlDailyReward>(page->content)) {
    if (!Shown(card->changeImage) || card->claimBtn == nullptr) continue;
    const int value = Number(card->rewardValueTxt);
    const Paid kind = PaidIn(card->rewardImage, card->coin, card->gem);
    const bool claimedBefore = Shown(card->checkImage);
    Tap(engine_, *card->claimBtn);
    if (!claimedBefore && Shown(card->checkImage)) {
      ++record_.calendar;
      Credit(kind, value);
    }
    break;
  }
  return Press("HubBack");
}

bool MenusWalk::ClaimFirstWeek() {
  // All seven claimed: the home panel has no control for the first week any more.
  engine::Button* open = Control("FirstWeekReward");
  if (open == nullptr) return true;
  Tap(engine_, *open);
  const UI7DaysReward* page = Menu().daysReward;
  if (!Shown(page)) return Fail("FirstWeekReward opened no first-week page");
  if (engine::Button* claim = Control("ClaimFirstWeek")) {
    const int day = FirstShown(page->changeImage);
    const auto i = static_cast<std::size_t>(std::max(day, 0));
    const int value = Number(At(page->valueText, i));
    const Paid kind = PaidIn(At(page->rewardImage, i), page->coin, page->gem);
    Tap(engine_, *claim);
    if (day != kNotShown && Shown(At(page->checkImage, i))) {
      ++record_.firstWeek;
      Credit(kind, value);
    } else {
      Refused("ClaimFirstWeek");
    }
  }
  return Press("DaysRewardBack");
}

bool MenusWalk::ClaimOnline() {
  if (!Press("OnlineRewardTab")) return false;
  const UIOnlineReward* page = Menu().change->onlineReward;
  // The rewards come in one after another; the checks of those claimed today show with them.
  const auto revealed = [page] {
    return std::all_of(page->rewards.begin(), page->rewards.end(), [](const ControlRewardOnline* r) { return Shown(r); });
  };
  if (!Shown(page) || !StepUntil(engine_, revealed)) return Fail("OnlineRewardTab opened no online reward page");
  float wait = onlineWait_;
  for (int claims = 0; claims < UIOnlineReward::kRewardsADay; ++claims) {
    // The rewards claimed today carry their check; the next one shows its countdown.
    const int n = CountShown(page->checkImages);
    if (n >= static_cast<int>(page->rewardValues.size())) break;
    const auto i = static_cast<std::size_t>(n);
    if (Control("ClaimOnline") == nullptr) {
      // The game stays open on the panel while the countdown runs out, when it ends soon enough.
      const int left = ClockSeconds(At(page->time, i));
      if (left == kNotShown || static_cast<float>(left) > wait) break;
      // A second more: the countdown steps once a second on the clock.
      if (!StepUntil(engine_, [] { return Control("ClaimOnline") != nullptr; }, static_cast<float>(left) + 1)) {
        Refused("ClaimOnline");
        break;
      }
      wait -= static_cast<float>(left);
    }
    engine::Button* claim = Control("ClaimOnline");
    const int value = Number(At(page->rewardValues, i));
    const Paid kind = PaidIn(At(page->rewardImages, i), page->coin, page->gem);
    Tap(engine_, *claim);
    if (!Shown(At(page->checkImages, i))) {
      Refused("ClaimOnline");
      break;
    }
    ++record_.online;
    Credit(kind, value);
  }
  return Press("HubBack");
}

bool MenusWalk::ClaimPacks() {
  // The shop opens on its pack tab.
  if (!Press("Shop")) return false;
  const UIPack* pack = Menu().shop->pack;
  if (!Shown(pack) || pack->randomReward == nullptr) return Fail("the shop did not open on its packs");
  const UIRandomReward* offer = pack->randomReward;
  // The desktop build's video pays at once; the phone build's stand-in plays for its seconds.
  const auto video = static_cast<float>(
      engine::Settings::GetDouble("videoSeconds", engine::RewardedVideo::kDefaultVideoSeconds));
  for (int claims = 0; claims < UIPack::kRewardsADay; ++claims) {
    engine::Button* watch = Control("RandomRewardVideo");
    if (watch == nullptr) break;  // the day's packs are taken
    Tap(engine_, *watch);
    if (!StepUntil(engine_, [] { return Control("ClaimRandom") != nullptr; }, video + kAutoplayGuardSeconds)) {
      Refused("RandomRewardVideo");
      break;
    }
    const int value = Number(offer->value);
    const GameReward reward = offer->reward.reward;
    const Paid kind = reward == GameReward::Coin ? Paid::Coins : reward == GameReward::Gem ? Paid::Gems : Paid::Items;
    // A claimed reward closes its panel.
    if (!Press("ClaimRandom")) return false;
    if (Shown(offer)) {
      Refused("ClaimRandom");
      break;
    }
    ++record_.pack;
    Credit(kind, value);
  }
  return true;
}

bool MenusWalk::ClaimCounters(const std::string& tab, UICounterList* list, std::size_t rows, int& claims) {
  if (list == nullptr) return Fail("the hub has no list behind " + tab);
  // A claim can raise another counter (the quest of claimed quests) that the open list shows
  // only when it is filled again.
  for (std::size_t pass = 0; pass <= rows; ++pass) {
    if (!Press(tab)) return false;
    if (!StepUntil(engine_, [list, rows] { return ShownRows<ControlCounterRow>(list->content).size() >= rows; })) {
      return Fail("the rows of the list behind " + tab + " did not arrive");
    }
    bool claimed = false;
    for (ControlCounterRow* row : ShownRows<ControlCounterRow>(list->content)) {
      if (!Shown(row->claimBtn)) continue;
      if (list->scroll != nullptr) BringIntoView(*list->scroll, *row->claimBtn);
      const int value = Number(row->rewardValue);
      const Paid kind = PaidIn(row->reward, row->coin, row->gem);
      const std::string name = row->claimBtn->gameObject()->name;
      Tap(engine_, *row->claimBtn);
      if (Shown(row->claimBtn) || !Shown(row->checkImg)) {
        Refused(name);
        continue;
      }
      ++claims;
      Credit(kind, value);
      claimed = true;
    }
    if (!Press("HubBack")) return false;
    if (!claimed) break;
  }
  return true;
}

// --- the purchases -------------------------------------------------------------------------------

bool MenusWalk::BuyHero() {
  if (!Press("HeroTab")) return false;
  const UIShop* shop = Menu().shop;
  const UIHero* tab = shop->hero;
  if (!Shown(tab) || tab->buyHero2 == nullptr) return Fail("HeroTab opened no hero tab");
  // The cheapest hero not owned yet whose price the bar covers, in coins first.
  for (const ControlHeroShop* card : tab->heroesInShop) {
    if (card == nullptr || !Shown(card->coinBtn)) continue;  // owned
    const int coinPrice = Number(card->coinTxt);
    const int gemPrice = Number(card->gemTxt);
    const bool coins = coinPrice != kNotShown && coinPrice <= BarCoins();
    if (!coins && (gemPrice == kNotShown || gemPrice > BarGems() || !Shown(card->gemBtn))) continue;
    // A price opens the confirm dialog, which shows the price again.
    Tap(engine_, coins ? *card->coinBtn : *card->gemBtn);
    const UIBuyHero2* dialog = tab->buyHero2;
    if (!Shown(dialog)) return Fail("a hero's price opened no confirm dialog");
    const int price = Number(coins ? dialog->coinBuy : dialog->gemBuy);
    const std::string buy = coins ? "BuyHeroCoin" : "BuyHeroGem";
    if (!Press(buy)) return false;
    // A purchase closes the dialog for its celebration and marks the card owned.
    if (!Shown(shop->buyHero) || Shown(card->coinBtn)) {
      Refused(buy);
      if (Shown(dialog) && !Press("BuyHero2Close")) return false;
    } else {
      record_.heroes.push_back(card->heroID);
      Spend(coins, price);
    }
    if (Shown(shop->buyHero) && !Press("BuyHeroClose")) return false;
    break;
  }
  return true;
}

bool MenusWalk::BuyItems() {
  if (items_ <= 0) return true;
  if (!Press("ItemTab")) return false;
  const UIItem* tab = Menu().shop->item;
  if (!Shown(tab) || tab->items.empty()) return Fail("ItemTab opened no item tab");
  // The item of the day from its card, so the walks of a run of days go through every item;
  // the rest together from the next item's picture.
  const std::size_t count = tab->items.size();
  const auto day = static_cast<std::size_t>(std::max(engine::Clock::Today().DaysSinceEpoch(), 0L));
  const int first = static_cast<int>(day % count);
  if (!BuyFromCard(first)) return false;
  if (items_ > 1 && !BuyFromPicture(static_cast<int>((day + 1) % count), items_ - 1)) return false;
  return true;
}

bool MenusWalk::BuyFromCard(int row) {
  const ControlShopItem* card = Menu().shop->item->items[static_cast<std::size_t>(row)];
  if (card == nullptr) return true;
  const int coinPrice = Number(card->coinTxt);
  const int gemPrice = Number(card->gemTxt);
  const bool coins = coinPrice != kNotShown && coinPrice <= BarCoins();
  if (!coins && (gemPrice == kNotShown || gemPrice > BarGems())) return true;
  engine::Button* buy = coins ? card->coinBtn : card->gemBtn;
  if (!Shown(buy)) return true;
  // The card says nothing of a purchase; the bar shows the balance it took.
  const int balance = coins ? BarCoins() : BarGems();
  Tap(engine_, *buy);
  if ((coins ? BarCoins() : BarGems()) == balance) {
    Refused(buy->gameObject()->name);
    return true;
  }
  ++record_.items;
  Spend(coins, coins ? coinPrice : gemPrice);
  cardItem_ = card->index;
  return true;
}

bool MenusWalk::BuyFromPicture(int row, int quantity) {
  const UIItem* tab = Menu().shop->item;
  const ControlShopItem* card = tab->items[static_cast<std::size_t>(row)];
  const UIBuyItem* panel = tab->buyItem;
  if (card == nullptr || panel == nullptr) return true;
  if (!Press("ItemOffer" + std::to_string(card->index))) return false;
  if (!Shown(panel)) return Fail("an item's picture opened no panel");
  for (int i = 1; i < quantity; ++i) {
    if (!Press("ItemPlus")) return false;
  }
  const int count = Number(panel->value);
  const int coinTotal = Number(panel->buyCoin);
  const int gemTotal = Number(panel->buyGem);
  const bool coins = coinTotal != kNotShown && coinTotal <= BarCoins();
  if (count < 1 || (!coins && (gemTotal == kNotShown || gemTotal > BarGems()))) return Press("BuyItemClose");
  const std::string buy = coins ? "BuyItemCoin" : "BuyItemGem";
  if (!Press(buy)) return false;
  // A purchase closes the panel.
  if (Shown(panel)) {
    Refused(buy);
    return Press("BuyItemClose");
  }
  record_.items += count;
  Spend(coins, coins ? coinTotal : gemTotal);
  return true;
}

bool MenusWalk::LevelAndEquip() {
  if (!Press("CharacterTab")) return false;
  if (!Shown(Menu().change->character)) return Fail("CharacterTab opened no hero screen");
  LevelUp();
  Equip();
  return Press("HubBack");
}

void MenusWalk::LevelUp() {
  const UICharacter* screen = Menu().change->character;
  for (int i = 0; i < levels_; ++i) {
    const int level = Number(screen->levelHeroText);
    // At the last level the coin control goes and the gem control greys out.
    const int coinPrice = Shown(screen->upCoinBtn) ? Number(screen->upgradeText) : kNotShown;
    const int gemPrice = Control("UpgradeGem") != nullptr ? Number(screen->upgradeGemText) : kNotShown;
    const bool coins = coinPrice != kNotShown && coinPrice <= BarCoins();
    if (level == kNotShown || (!coins && (gemPrice == kNotShown || gemPrice > BarGems()))) return;
    const std::string name = coins ? "UpgradeCoin" : "UpgradeGem";
    engine::Button* upgrade = Control(name);
    if (upgrade == nullptr) return;
    Tap(engine_, *upgrade);
    if (Number(screen->levelHeroText) != level + 1) {
      Refused(name);
      return;
    }
    ++record_.levels;
    Spend(coins, coins ? coinPrice : gemPrice);
  }
}

void MenusWalk::Equip() {
  const UICharacter* screen = Menu().change->character;
  // The item bought from its card first, then the slots in their order: the first one in stock
  // that is not the equipped one.
  std::vector<int> slots;
  if (cardItem_ != MenusWalkRecord::kNoItem) slots.push_back(cardItem_);
  for (int i = 0; i < static_cast<int>(screen->numOfItem.size()); ++i) slots.push_back(i);
  for (int slot : slots) {
    if (Number(At(screen->numOfItem, static_cast<std::size_t>(slot))) <= 0) continue;
    engine::Button* item = Control("ItemSlot" + std::to_string(slot));
    if (item == nullptr) continue;
    Tap(engine_, *item);
    engine::Button* equip = Control("EquipItem");
    if (equip == nullptr) continue;  // the equipped one already
    Tap(engine_, *equip);
    if (Control("UnequipItem") == nullptr) {
      Refused("EquipItem");
      return;
    }
    record_.equipped = slot;
    return;
  }
}

// --- the hand and the eyes ----------------------------------------------------------------------

bool MenusWalk::Press(const std::string& name) {
  engine::Button* button = Control(name);
  if (button == nullptr) return Fail("the walk found no control " + name + " to press");
  Tap(engine_, *button);
  return true;
}

void MenusWalk::BringIntoView(const engine::ScrollRect& list, const engine::Component& control) {
  const engine::GameObject& view = *list.gameObject();
  const engine::Canvas* canvas = engine::Canvas::RootOf(view);
  if (canvas == nullptr) return;
  engine::Vector2 corners[4];
  engine::RectTransform::WorldCorners(view, corners);
  float bottom = canvas->DrawSpaceToScreen(corners[0]).y;
  float top = bottom;
  for (const engine::Vector2& corner : corners) {
    const float y = canvas->DrawSpaceToScreen(corner).y;
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  const engine::Vector2 at = AutoplayTouch::PressPoint(control);
  if (at.y > bottom && at.y < top) return;
  // The finger drags the list from its middle by as much as brings the control there.
  const engine::Vector2 from = AutoplayTouch::PressPoint(list);
  const engine::Vector2 to{from.x, from.y + (from.y - at.y)};
  engine::UISystem::PressAt(from);
  engine::UISystem::MoveTo(to);
  engine::UISystem::ReleaseAt(to);
  engine_.Step();
}

bool MenusWalk::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  return false;
}

void MenusWalk::Credit(Paid kind, int value) {
  const int amount = std::max(value, 0);
  switch (kind) {
    case Paid::Coins:
      record_.claimedCoins += amount;
      break;
    case Paid::Gems:
      record_.claimedGems += amount;
      break;
    case Paid::Items:
      record_.claimedItems += amount;
      break;
  }
}

void MenusWalk::Spend(bool coins, int price) {
  (coins ? record_.spentCoins : record_.spentGems) += std::max(price, 0);
}

int MenusWalk::BarCoins() const { return Number(Menu().general->coinText); }
int MenusWalk::BarGems() const { return Number(Menu().general->gemText); }

MenusWalk::Paid MenusWalk::PaidIn(const engine::Image* picture, const std::string& coin, const std::string& gem) {
  if (picture == nullptr) return Paid::Items;
  if (picture->sprite == coin) return Paid::Coins;
  if (picture->sprite == gem) return Paid::Gems;
  return Paid::Items;
}

}  // namespace game
