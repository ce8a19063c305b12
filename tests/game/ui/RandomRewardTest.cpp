// The random reward of the shop's pack tab: the draw's bands, what each kind of row pays, the
// day's five, and the video that was closed early.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIPack.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/ui/MenuFixture.hpp"

using namespace game;

namespace {

// Drives the pack tab's random reward from the draw to the payout, then checks balances, item
// stock, the day's count and the pooled burst. Offer puts a chosen table row straight into the
// pack and opens the panel, so a payout needs no roll; a press on ClaimRandom then pays that row
// and raises the day's count. The reward table and the saved state are reached through the shared
// ControlGame and GameManager instances, so a test that edits a row does it before Offer reads the
// table.
class RandomRewardTest : public gametest::MenuFixture {
 protected:
  UIPack* OpenPack() {
    menu->Change(static_cast<int>(MainMenuField::Shop));
    Step();
    return menu->shop->pack;
  }
  // A watched video that drew the row at `position`.
  UIRandomReward* Offer(UIPack* pack, int position) {
    pack->rewardInfo = ControlGame::ins->randomRewardData.randomRewardData[static_cast<std::size_t>(position)];
    pack->randomReward->Show(true);
    Step();
    return pack->randomReward;
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static int Stock(int slot) { return GameManager::ins->Items()[static_cast<std::size_t>(slot)].number; }
  // A despawned effect can stay among the children with its object switched off, so a child counts
  // only when it is active and carries the effect component.
  int Bursts(const UIRandomReward* panel) {
    int n = 0;
    for (engine::Transform* child : panel->transform().children()) {
      if (child->gameObject()->activeSelf() && child->gameObject()->GetComponent<ControlEffectUI>() != nullptr) ++n;
    }
    return n;
  }
};

TEST_F(RandomRewardTest, TheRollBandsDrawTheirRows) {
  // The edges are the running totals of the weights: 20 and then 7 put row 0 on rolls 0 to 19 and
  // row 1 on 20 to 26. Changing one weight therefore moves the edges after it.
  struct Band {
    int roll;
    int row;
  } bands[] = {{0, 0},  {19, 0}, {20, 1}, {26, 1}, {27, 2}, {29, 2},  {30, 3},  {31, 4},  {45, 4},
               {46, 5}, {57, 5}, {58, 6}, {59, 6}, {60, 7}, {61, 8},  {63, 8},  {64, 9},  {96, 19},
               {97, 20}, {99, 20}};
  const int rows = static_cast<int>(ControlGame::ins->randomRewardData.randomRewardData.size());
  for (const Band& b : bands) EXPECT_EQ(UIPack::Draw(b.roll, UIPack::weights, rows), b.row) << "roll " << b.roll;
  // A total of 100 gives each roll from 0 to 99 a row; with less, the top rolls would fall past
  // the last band.
  int total = 0;
  for (int w : UIPack::weights) total += w;
  EXPECT_EQ(total, 100);
}

TEST_F(RandomRewardTest, EachKindOfRowPaysWhatItNames) {
  const auto& rows = ControlGame::ins->randomRewardData.randomRewardData;
  UIPack* pack = OpenPack();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    SetBalance(0, 0);
    // The count goes back to zero for each row, because the table is longer than the five claims a
    // day allows and the sixth row would be refused.
    GameManager::ins->SetRandomReward(0);
    auto items = GameManager::ins->Items();
    for (ItemBuff& item : items) item.number = 0;
    GameManager::ins->SetItems(items);
    UIRandomReward* panel = Offer(pack, static_cast<int>(i));
    EXPECT_EQ(panel->value->text, std::to_string(rows[i].value));
    EXPECT_EQ(panel->rewardImage->sprite, UIRandomReward::pictures[static_cast<std::size_t>(rows[i].id)]);
    ASSERT_TRUE(Click("ClaimRandom"));
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(GameManager::ins->RandomReward(), 1);
    // Coin and gem rows have no stock slot: ItemSlotOf gives a negative number, which matches no s
    // below, so the loop then expects each stock to stay at 0.
    const int slot = ItemSlotOf(rows[i].reward);
    EXPECT_EQ(GameManager::ins->Coin(), rows[i].reward == GameReward::Coin ? rows[i].value : 0);
    EXPECT_EQ(GameManager::ins->Gem(), rows[i].reward == GameReward::Gem ? rows[i].value : 0);
    for (int s = 0; s < static_cast<int>(items.size()); ++s) EXPECT_EQ(Stock(s), s == slot ? rows[i].value : 0) << s;
  }
}

TEST_F(RandomRewardTest, AnItemRowPaysTheItemItNamesWhateverItsId) {
  // Row 12 (Cinderplate, stock slot 4) with two: the slot follows the name, not the id.
  auto& rows = ControlGame::ins->randomRewardData.randomRewardData;
  rows[12] = RandomRewardInfo{12, GameReward::Cinderplate, 2};
  rows[13] = RandomRewardInfo{40, GameReward::Flashhh, 1};
  UIPack* pack = OpenPack();
  Offer(pack, 12);
  ASSERT_TRUE(Click("ClaimRandom"));
  EXPECT_EQ(Stock(ItemSlotOf(GameReward::Cinderplate)), 2);
  UIRandomReward* panel = Offer(pack, 13);  // an id past the pictures: the picture stays as it was
  ASSERT_TRUE(Click("ClaimRandom"));
  EXPECT_EQ(Stock(ItemSlotOf(GameReward::Flashhh)), 1);
  (void)panel;
}

TEST_F(RandomRewardTest, FiveADayThenTheEntryHides) {
  UIPack* pack = OpenPack();
  ASSERT_TRUE(pack->random->activeSelf());
  for (int i = 0; i < UIPack::kRewardsADay; ++i) {
    ASSERT_TRUE(Click("RandomRewardVideo")) << i;  // the desktop build's video pays at once
    ASSERT_TRUE(Shown(pack->randomReward)) << i;
    ASSERT_TRUE(Click("ClaimRandom")) << i;
  }
  EXPECT_EQ(GameManager::ins->RandomReward(), UIPack::kRewardsADay);
  EXPECT_FALSE(pack->random->activeSelf());
  pack->OnVideo(true);
  EXPECT_FALSE(Shown(pack->randomReward)) << "no sixth offer";
  // The panel is opened by hand, past the hidden entry, so the refusal has to come from the claim
  // itself.
  pack->randomReward->Show(true);
  pack->randomReward->Claim();
  EXPECT_EQ(GameManager::ins->RandomReward(), UIPack::kRewardsADay) << "no sixth claim";
}

TEST_F(RandomRewardTest, AVideoClosedEarlyOrAPanelClosedUnclaimedPaysNothing) {
  UIPack* pack = OpenPack();
  pack->OnVideo(false);
  EXPECT_FALSE(Shown(pack->randomReward));
  UIRandomReward* panel = Offer(pack, 0);
  pack->UpdateInformation();  // the tab refreshed: the offer is gone
  panel->Claim();
  EXPECT_EQ(GameManager::ins->Coin(), 0);
  EXPECT_EQ(GameManager::ins->RandomReward(), 0);
}

TEST_F(RandomRewardTest, TheOpeningBurstLeavesWithThePanel) {
  UIPack* pack = OpenPack();
  UIRandomReward* panel = Offer(pack, 0);
  EXPECT_EQ(Bursts(panel), 1);
  menu->Change(static_cast<int>(MainMenuField::Change));  // the shop left at once
  Step();
  menu->Change(static_cast<int>(MainMenuField::Shop));
  Step();
  // Nothing is offered after the return, so a burst counted here would be the old one left on the
  // panel.
  EXPECT_EQ(Bursts(panel), 0);
  EXPECT_EQ(UIPool::pool->Count(), 0);
}

TEST_F(RandomRewardTest, TheRewardAndTheDaysCountLandInOneWrite) {
  // Starts as a text that is no balance, so the comparison fails if the day's count is not written
  // at all.
  std::string coinsWhileCounting = "(not written)";
  WatchWhile(GameManager::kRandomRewardKey, std::string(GameManager::kCoinKey), coinsWhileCounting);
  UIPack* pack = OpenPack();
  Offer(pack, 0);
  ASSERT_TRUE(Click("ClaimRandom"));
  EXPECT_EQ(coinsWhileCounting, "0");
  EXPECT_EQ(Committed(std::string(GameManager::kRandomRewardKey)), "1");
}

}  // namespace
