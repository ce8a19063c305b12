// The daily quest and achievement lists: progress as the counters stand, the claim shown only at
// the target, a claim that pays once, and the lists a quick second show or a grown table leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UISystem.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/ControlCounterRow.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICounterList.hpp"
#include "tests/game/ui/MenuFixture.hpp"

using namespace game;

namespace {

class CounterListTest : public gametest::MenuFixture {
 protected:
  // Any field other than DailyQuest returns the achievement list, so only those two fit here. The
  // casts give both branches the common base type that the conditional needs.
  UICounterList* Open(Change field) {
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(field));
    Step(80);  // the rows' fill
    return field == Change::DailyQuest ? static_cast<UICounterList*>(menu->change->dailyQuest)
                                       : static_cast<UICounterList*>(menu->change->achievement);
  }
  // The shown rows, in list order.
  static std::vector<ControlCounterRow*> Rows(const UICounterList* list) {
    std::vector<ControlCounterRow*> rows;
    for (engine::Transform* child : list->content->children()) {
      // Inactive children are left out, so a hidden row does not count as listed.
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* row = child->gameObject()->GetComponent<ControlCounterRow>()) rows.push_back(row);
    }
    return rows;
  }
  // Null when no shown row has the id. Tests that use the result without a check rely on the list
  // having been filled by Open.
  static ControlCounterRow* Row(const UICounterList* list, int id) {
    for (ControlCounterRow* row : Rows(list)) {
      if (row->questID == id) return row;
    }
    return nullptr;
  }
  static void SetQuest(int id, int value, bool claimed = false) {
    // Quests() is copied, so the edit reaches the game only through SetQuests. The id doubles as
    // the index, and leaving out claimed clears an earlier mark.
    auto quests = GameManager::ins->Quests();
    quests[static_cast<std::size_t>(id)].value = value;
    quests[static_cast<std::size_t>(id)].isClaimed = claimed;
    GameManager::ins->SetQuests(quests);
  }
  static void SetAchievement(int id, int value, bool claimed = false) {
    auto list = GameManager::ins->Achievements();
    list[static_cast<std::size_t>(id)].value = value;
    list[static_cast<std::size_t>(id)].isClaimed = claimed;
    GameManager::ins->SetAchievements(list);
  }
  static int Quest(int id) { return GameManager::ins->Quests()[static_cast<std::size_t>(id)].value; }
  // A reference into the live table, so expected targets and rewards are taken from the data and
  // not written out here.
  static const QuestInfo& QuestRow(int id) {
    return ControlGame::ins->questData.questData[static_cast<std::size_t>(id)];
  }
  // Looks at the object's own flag, not its parents': a control in a closed panel can still count
  // as shown. Null counts as hidden.
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  // A control's rectangle in its parent's space.
  static engine::Rect RectIn(const engine::Component& c) {
    // Scale and rotation are left out, so results compare only between controls that share a
    // parent and are neither scaled nor turned.
    engine::Rect r = engine::RectTransform::LocalRectOf(*c.gameObject());
    r.x += c.transform().localPosition.x;
    r.y += c.transform().localPosition.y;
    return r;
  }
};

TEST_F(CounterListTest, EveryQuestShowsItsProgressAndItsReward) {
  SetQuest(3, 2);
  UICounterList* list = Open(Change::DailyQuest);
  const auto rows = Rows(list);
  ASSERT_EQ(rows.size(), ControlGame::ins->questData.questData.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->questID, static_cast<int>(i));
  const ControlCounterRow* row = Row(list, 3);
  EXPECT_EQ(row->processing->text, "2/" + std::to_string(QuestRow(3).number));
  EXPECT_FLOAT_EQ(row->processSlider->value, 2);
  EXPECT_FLOAT_EQ(row->processSlider->maxValue, static_cast<float>(QuestRow(3).number));
  EXPECT_EQ(row->rewardValue->text, std::to_string(QuestRow(3).rewardValue));
  // Coin has its own picture; any other reward kind is expected to show the gem.
  EXPECT_EQ(row->reward->sprite, QuestRow(3).GameReward == GameReward::Coin ? row->coin : row->gem);
  EXPECT_NE(row->description->text.find("Win"), std::string::npos);
}

// Each case: the counter's value against its target and its claimed mark, and what the row shows.
struct RowState {
  const char* name;
  int belowTarget;  // how far the value stands below the target
  bool claimed;
  bool button;
  bool claimedLabel;
};

TEST_F(CounterListTest, TheClaimShowsOnlyAtTheTargetAndNotYetClaimed) {
  const RowState states[] = {
      {"one short", 1, false, false, false},
      {"at the target", 0, false, true, false},
      {"claimed", 0, true, false, true},
  };
  for (const RowState& s : states) {
    SCOPED_TRACE(s.name);
    // One short stores the target minus 1, the other two cases the target itself. The same row is
    // reopened for each case, so the test also needs a reopened list to show the new state.
    SetAchievement(8, ControlGame::ins->achievementData.achievementData[8].number - s.belowTarget, s.claimed);
    UICounterList* list = Open(Change::Achievement);
    const ControlCounterRow* row = Row(list, 8);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->claimBtn), s.button);
    EXPECT_EQ(Shown(row->claimed), s.claimedLabel);
    EXPECT_EQ(Shown(row->checkImg), s.claimed);
  }
}

TEST_F(CounterListTest, AQuestClaimPaysOnceAndCountsTowardTheClaimedQuests) {
  const QuestInfo& quest = QuestRow(3);
  SetQuest(3, quest.number);
  UICounterList* list = Open(Change::DailyQuest);
  ASSERT_TRUE(Click("ClaimQuest3"));
  // The whole balance is compared with the reward, which works because the purse starts at 0.
  const int paid = quest.GameReward == GameReward::Coin ? GameManager::ins->Coin() : GameManager::ins->Gem();
  EXPECT_EQ(paid, quest.rewardValue);
  EXPECT_TRUE(GameManager::ins->Quests()[3].isClaimed);
  EXPECT_EQ(Quest(ControlQuest::kClaimedQuests), 1);
  EXPECT_EQ(Row(list, ControlQuest::kClaimedQuests)->processing->text,
            "1/" + std::to_string(QuestRow(ControlQuest::kClaimedQuests).number))
      << "the claimed quests' row follows the claim at once";
  EXPECT_FALSE(Shown(Row(list, 3)->claimBtn));
  EXPECT_TRUE(Shown(Row(list, 3)->claimed));
  Row(list, 3)->Claim();  // a second claim of the same row, past its hidden button
  // A second payment would double the balance and raise the counter to 2.
  EXPECT_EQ(quest.GameReward == GameReward::Coin ? GameManager::ins->Coin() : GameManager::ins->Gem(), paid);
  EXPECT_EQ(Quest(ControlQuest::kClaimedQuests), 1);
}

// This quest counts claims, its own included. Starting at the target, an uncapped count would end
// at target + 1.
TEST_F(CounterListTest, ClaimingTheClaimedQuestsQuestRaisesItselfUpToItsTarget) {
  const int target = QuestRow(ControlQuest::kClaimedQuests).number;
  SetQuest(ControlQuest::kClaimedQuests, target);
  UICounterList* list = Open(Change::DailyQuest);
  Row(list, ControlQuest::kClaimedQuests)->Claim();
  EXPECT_EQ(Quest(ControlQuest::kClaimedQuests), target);
  EXPECT_TRUE(GameManager::ins->Quests()[static_cast<std::size_t>(ControlQuest::kClaimedQuests)].isClaimed);
}

TEST_F(CounterListTest, AClaimNotDuePaysNothing) {
  SetQuest(2, QuestRow(2).number - 1);
  UICounterList* list = Open(Change::DailyQuest);
  // Called on the row directly, as no button shows one below the target; the refusal has to come
  // from Claim itself.
  Row(list, 2)->Claim();
  EXPECT_EQ(GameManager::ins->Coin() + GameManager::ins->Gem(), 0);
  EXPECT_FALSE(GameManager::ins->Quests()[2].isClaimed);
}

TEST_F(CounterListTest, AnItemKindPaysItsRewardInGems) {
  // A reference, so the change lands in the game's own table; it must come before Open, which
  // fills the rows from it.
  auto& achievement = ControlGame::ins->achievementData.achievementData[1];
  achievement.GameReward = GameReward::Wardsoul;
  achievement.rewardValue = 7;
  SetAchievement(1, achievement.number);
  UICounterList* list = Open(Change::Achievement);
  EXPECT_EQ(Row(list, 1)->reward->sprite, Row(list, 1)->gem);
  ASSERT_TRUE(Click("ClaimAchievement1"));
  EXPECT_EQ(GameManager::ins->Gem(), 7);
  // The reward kind names an item, yet its slot stays at 0: the 7 went to the gems alone.
  EXPECT_EQ(GameManager::ins->Items()[static_cast<std::size_t>(ItemSlotOf(GameReward::Wardsoul))].number, 0);
}

TEST_F(CounterListTest, ASecondShowWhileTheListFillsListsEveryCounterOnce) {
  menu->Change(static_cast<int>(MainMenuField::Change));
  menu->change->ChangeField(static_cast<int>(Change::Achievement));
  // Six steps stop well short of the 80 allowed for a fill, so the second show meets a list still
  // being filled. Rows from both fills would make the count exceed the table's size.
  Step(6);
  menu->change->ChangeField(static_cast<int>(Change::Achievement));  // the open panel's own tab
  Step(80);
  const auto rows = Rows(menu->change->achievement);
  ASSERT_EQ(rows.size(), ControlGame::ins->achievementData.achievementData.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->questID, static_cast<int>(i));
}

TEST_F(CounterListTest, AchievementsAddedAfterTheSaveWasMadeShowInTheList) {
  SetAchievement(0, 42);
  auto& table = ControlGame::ins->achievementData.achievementData;
  AchievementInfo added;
  // Taken before the push, so the id equals the new entry's index, as the lookups by id in these
  // tests expect.
  added.achievementID = static_cast<int>(table.size());
  added.description = "Play one more match";
  added.GameReward = GameReward::Gem;
  added.rewardValue = 5;
  added.number = 1;
  table.push_back(added);
  GameManager::ins->FirstTimePlayer();  // the next start, on the grown table
  UICounterList* list = Open(Change::Achievement);
  ASSERT_EQ(Rows(list).size(), table.size());
  const ControlCounterRow* row = Row(list, added.achievementID);
  ASSERT_NE(row, nullptr);
  // The save had no entry for the new achievement, so it begins at 0, and 0 of 1 offers no claim.
  EXPECT_EQ(row->processing->text, "0/1");
  EXPECT_FALSE(Shown(row->claimBtn));
  EXPECT_EQ(Row(list, 0)->processing->text, "42/" + std::to_string(table[0].number)) << "the old progress stays";
}

TEST_F(CounterListTest, TheClaimedMarkAndTheRewardLandInOneWrite) {
  const AchievementInfo& row = ControlGame::ins->achievementData.achievementData[6];
  // The watched key holds coins, so an achievement that paid anything else would prove nothing.
  ASSERT_EQ(row.GameReward, GameReward::Coin);
  SetAchievement(6, row.number);
  // A value no balance can have, so a watch that never fires fails the check as surely as a wrong
  // order does.
  std::string coinsWhileMarking = "(not written)";
  WatchWhile(GameManager::kAchievementsKey, std::string(GameManager::kCoinKey), coinsWhileMarking);
  UICounterList* list = Open(Change::Achievement);
  Row(list, 6)->Claim();
  EXPECT_EQ(coinsWhileMarking, "0") << "nothing is committed before the reward is";
  EXPECT_EQ(Committed(std::string(GameManager::kCoinKey)), std::to_string(row.rewardValue));
  EXPECT_NE(Committed(std::string(GameManager::kAchievementsKey)).find("\"isClaimed\":true"), std::string::npos);
}

TEST_F(CounterListTest, ARowKeepsItsControlsInsideItsFrameAndTheCentredListScrollsByTheWheel) {
  // Quest 0 is due and achievement 2 is claimed, so between them the rows cover the claim button
  // and the tick.
  SetQuest(0, QuestRow(0).number);
  SetAchievement(2, 1, true);
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    // Achievements come last so that their panel is the open one when the wheel is tried below.
    for (const Change field : {Change::DailyQuest, Change::Achievement}) {
      UICounterList* list = Open(field);
      const int id = field == Change::DailyQuest ? 0 : 2;
      const ControlCounterRow* row = Row(list, id);
      ASSERT_NE(row, nullptr);
      const engine::TemplateValues values =
          engine::TemplateLibrary::Get(field == Change::DailyQuest ? "quest_row" : "achievement_row")->values();
      const float padding = values.Float("padding", 0);
      // A missing value falls back to 0 and would loosen the frame check without notice, hence the
      // stop here.
      ASSERT_GT(padding, 0);
      const engine::Rect card = engine::RectTransform::LocalRectOf(*row->gameObject());
      // Hidden controls are measured too, so a label or tick that is off now must still fit once
      // it shows.
      const engine::Component* controls[] = {row->description, row->processing, row->processSlider, row->reward,
                                             row->rewardValue, row->claimBtn,   row->claimed,       row->checkImg};
      for (const engine::Component* c : controls) {
        const engine::Rect r = RectIn(*c);
        EXPECT_GE(r.x, card.x + padding - 0.01f) << c->gameObject()->name;
        EXPECT_LE(r.xMax(), card.xMax() - padding + 0.01f) << c->gameObject()->name;
      }
      // Side by side, nothing over anything else: the texts, the reward, the claim.
      EXPECT_LE(RectIn(*row->description).xMax(), RectIn(*row->reward).x);
      EXPECT_LE(RectIn(*row->processing).xMax(), RectIn(*row->reward).x);
      EXPECT_LE(RectIn(*row->processSlider).xMax(), RectIn(*row->processing).x);
      EXPECT_LE(RectIn(*row->rewardValue).xMax(), RectIn(*row->claimBtn).x);
      EXPECT_EQ(Shown(row->claimBtn), field == Change::DailyQuest);
      EXPECT_EQ(Shown(row->checkImg), field == Change::Achievement);
      // The columns stand in the middle of the page.
      EXPECT_FLOAT_EQ(RectIn(*list->scroll).centre().x, 0);
      Shot(std::string(field == Change::DailyQuest ? "daily_quests" : "achievements") + shape);
    }
    // The achievements overflow their view: the wheel goes down the list and the bar follows.
    engine::ScrollRect* scroll = menu->change->achievement->scroll;
    ASSERT_NE(scroll->verticalHandle, nullptr);
    const engine::GameObject* track = scroll->verticalHandle->transform().parent()->gameObject();
    EXPECT_TRUE(track->activeInHierarchy());
    const float handleTop = scroll->verticalHandle->transform().localPosition.y;
    // A handle shorter than its track is the sign that the content is taller than the view.
    EXPECT_LT(scroll->verticalHandle->size.y, engine::RectTransform::LocalRectOf(*track).height);
    engine::UISystem::WheelAt(engine::UISystem::ScreenCentre(*scroll), -30);
    Step();
    // Position 1 is the end of the list, and the handle's y falls because y grows upwards. In the
    // phone pass the reopened list must start above its end, or the handle could not move.
    EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1);
    EXPECT_LT(scroll->verticalHandle->transform().localPosition.y, handleTop);
    const auto rows = Rows(menu->change->achievement);
    ASSERT_FALSE(rows.empty());
    // The content moves as the list scrolls, so its offset is added to the row's to place the row
    // in the view's space.
    const engine::Vector3 lastInView =
        scroll->content->transform().localPosition + rows.back()->transform().localPosition;
    EXPECT_TRUE(engine::RectTransform::LocalRectOf(*scroll->gameObject()).Contains({lastInView.x, lastInView.y}))
        << "the last row is in view";
    Shot(std::string("achievements_scrolled") + shape);
    // The quests fit: no bar.
    Open(Change::DailyQuest);
    EXPECT_FALSE(menu->change->dailyQuest->scroll->verticalHandle->transform().parent()->gameObject()->activeSelf());
  }
}

}  // namespace
