// The hero screen: level ups for coins and gems up to the last level, the item area, the hero
// chooser and the figure on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIChangeHero.hpp"
#include "game/ui/UIPlayerAnim.hpp"
#include "tests/game/ui/MenuFixture.hpp"

using namespace game;

namespace {

// Only the object's own flag is read, so a control whose parent is hidden still counts as shown
// here. A null pointer counts as not shown, so a missing control fails the EXPECT_TRUE checks
// instead of crashing them.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// Hero ids start at 1 while the save's hero list and the price tables start at 0, so these helpers
// subtract one: hero 3 is entry 2. None of them checks its range, and an id or level of 0 would
// wrap to a huge index.
class HeroScreenTest : public gametest::MenuFixture {
 protected:
  [[nodiscard]] static int Level(int heroID) { return GameManager::ins->Heroes()[static_cast<std::size_t>(heroID - 1)].level; }
  // The price of leaving `level`, not of reaching it: going from 49 to 50 is paid with entry 48.
  [[nodiscard]] static int CoinPrice(int level) { return ControlGame::ins->heroData.coinToUpgrade[static_cast<std::size_t>(level - 1)]; }
  [[nodiscard]] static int GemPrice(int level) { return ControlGame::ins->heroData.gemToUpgrade[static_cast<std::size_t>(level - 1)]; }
};

// The rows run one after another in the same game. Each sets its own level and both balances, but
// the achievement count carries over from row to row, so it is compared with its value before the
// press.
TEST_F(HeroScreenTest, LevelUpsPayExactlyAndStopAtTheLastLevel) {
  enum class Pay { Coins, Gems };
  struct Case {
    const char* what;
    Pay pay;
    int level;
    // With offset -1 the wallet holds one coin less than the price, and -GemPrice(1) cancels the
    // price to leave 0. At level 50 the price is taken as 0, so 1000000 is the whole balance.
    int balanceOffset;  // added to the price of the level (or a plain balance at the last level)
    int expectLevel;
  } cases[] = {
      {"exact coin price", Pay::Coins, 1, 0, 2},
      {"one coin short", Pay::Coins, 1, -1, 1},
      {"49 to 50 for coins", Pay::Coins, 49, 0, 50},
      {"no coin level past 50", Pay::Coins, 50, 1000000, 50},
      {"exact gem price", Pay::Gems, 1, 0, 2},
      {"a gem price with no gems", Pay::Gems, 1, -GemPrice(1), 1},
      {"49 to 50 for gems", Pay::Gems, 49, 0, 50},
      {"no gem level past 50", Pay::Gems, 50, 1000000, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(1, c.level);
    // The last level has no next price, so the tables are not read for it; CoinPrice(50) would
    // index entry 49.
    const bool last = c.level >= UICharacter::kMaxLevel;
    const int price = last ? 0 : (c.pay == Pay::Coins ? CoinPrice(c.level) : GemPrice(c.level));
    const int balance = price + c.balanceOffset;
    // The other currency is set to 0, so a level up that charged the wrong wallet could not pass
    // for a correct one.
    SetBalance(c.pay == Pay::Coins ? balance : 0, c.pay == Pay::Gems ? balance : 0);
    // This has to be read before the press. Both the coin row and the gem row from 49 reach level
    // 50, so the second of them does not start from the same count as the first.
    const int achievement50 = Achievement(UICharacter::kAchievementLevel50);
    UICharacter* screen = OpenCharacter();
    // The methods are called directly instead of clicking the buttons. At level 50 the coin button
    // is hidden and the gem button is disabled, so this proves that the methods refuse by
    // themselves.
    if (c.pay == Pay::Coins) {
      screen->UpLevel();
    } else {
      screen->UpLevelGem();
    }
    const bool raised = c.expectLevel > c.level;
    EXPECT_EQ(Level(1), c.expectLevel);
    // The rows that succeed hold exactly the price, so 0 must remain; a refused row must keep its
    // whole balance.
    EXPECT_EQ(c.pay == Pay::Coins ? GameManager::ins->Coin() : GameManager::ins->Gem(), raised ? 0 : balance);
    // The stored value is checked next to the one in memory, so a payment that changed only one of
    // them is caught.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.pay == Pay::Coins ? GameManager::kCoinKey : GameManager::kGemKey),
              raised ? 0 : balance);
    EXPECT_EQ(screen->levelHeroText->text, "Level " + std::to_string(c.expectLevel));
    // This looks at the level after the press, so a row going from 49 to 50 already expects the
    // last-level look. The two buttons differ there: the coin button gives way to `maxLevel`,
    // while the gem button stays visible but cannot be pressed.
    const bool atLast = c.expectLevel == UICharacter::kMaxLevel;
    EXPECT_EQ(Shown(screen->upCoinBtn), !atLast);
    EXPECT_EQ(Shown(screen->maxLevel), atLast);
    EXPECT_TRUE(Shown(screen->upGemBtn));
    EXPECT_EQ(screen->upGemBtn->interactable, !atLast);
    const int target = ControlGame::ins->achievementData.achievementData[UICharacter::kAchievementLevel50].number;
    // The count rises by one only when this press reached level 50, and it stops at the target.
    // With a target of 1, the second row to reach 50 would still expect 1.
    EXPECT_EQ(Achievement(UICharacter::kAchievementLevel50), std::min(target, achievement50 + (raised && atLast ? 1 : 0)));
    if (raised && atLast) {
      // The prices stay those of the level just bought.
      EXPECT_EQ(screen->upgradeText->text, std::to_string(CoinPrice(49)));
      EXPECT_EQ(screen->upgradeGemText->text, std::to_string(GemPrice(49)));
    }
  }
}

// The quest starts at its target, so one more upgrade must leave the value where it is and not
// push it past.
TEST_F(HeroScreenTest, ALevelUpCountsItsQuestAndTheLevelTwentyAchievementWithinTheirTargets) {
  const int questTarget = ControlGame::ins->questData.questData[UICharacter::kQuestUpgrades].number;
  auto quests = GameManager::ins->Quests();
  quests[UICharacter::kQuestUpgrades].value = questTarget;
  GameManager::ins->SetQuests(quests);
  // Level 19 is one step below the achievement's level, so a single upgrade has to trigger it.
  SetLevel(1, 19);
  SetBalance(CoinPrice(19), 0);
  OpenCharacter()->UpLevel();
  EXPECT_EQ(Level(1), 20);
  EXPECT_EQ(GameManager::ins->Quests()[UICharacter::kQuestUpgrades].value, questTarget);
  EXPECT_EQ(Achievement(UICharacter::kAchievementLevel20), 1);
  // Achievement() returns -1 for an unknown id, so 0 also proves that the entry exists and was
  // left alone.
  EXPECT_EQ(Achievement(UICharacter::kAchievementLevel50), 0);
}

// The write observer looks into the store file at the moment the coins are written. A new level
// committed on its own ahead of the payment would show up there as a changed heroes value.
TEST_F(HeroScreenTest, ALevelAndItsPriceLandInOneWrite) {
  SetLevel(1, 4);
  SetBalance(CoinPrice(4), 0);
  // Committed() flushes the store first, so the level 4 set above is already part of this
  // baseline.
  const std::string heroesBefore = Committed(std::string(GameManager::kHeroesKey));
  std::string heroesWhilePaying;
  // The observer keeps a reference to `heroesWhilePaying`, so the string must outlive it. If the
  // coins are never written, the string stays empty and the comparison with the baseline fails.
  WatchWhile(GameManager::kCoinKey, std::string(GameManager::kHeroesKey), heroesWhilePaying);
  OpenCharacter()->UpLevel();
  // The observer is removed before the checks, as it refers to a local of this test and would
  // otherwise run on later coin writes too.
  GameManager::ins->SetWriteObserver({});
  ASSERT_EQ(Level(1), 5);
  // A crash as the coins were written would have left the old level with them.
  EXPECT_EQ(heroesWhilePaying, heroesBefore);
  // Once the level up is done both halves must be in the file: a changed heroes value and, as the
  // wallet held exactly the price, 0 coins.
  EXPECT_NE(Committed(std::string(GameManager::kHeroesKey)), heroesBefore);
  EXPECT_EQ(Committed(std::string(GameManager::kCoinKey)), "0");
}

// A pulse that took the current scale as its resting size would leave the button smaller each time
// it was interrupted. The test interrupts one pulse with a second level up and another by hiding
// the screen.
TEST_F(HeroScreenTest, TheLevelUpPulseNeverLeavesTheControlShrunk) {
  SetBalance(100000, 0);
  UICharacter* screen = OpenCharacter();
  engine::Transform& button = screen->upCoinBtn->transform();
  // The resting scale is taken before the first pulse, and all later checks are relative to it, so
  // the test does not assume that it is 1.
  const engine::Vector3 base = button.localScale;
  ASSERT_NE(screen->efx, nullptr);
  EXPECT_FALSE(Shown(screen->efx));
  screen->UpLevel();
  EXPECT_TRUE(Shown(screen->efx)) << "the level-up burst plays";
  EXPECT_TRUE(screen->efx->isPlaying());
  Step();
  screen->UpLevel();  // a second pulse starts while the first is shrinking
  Step();
  // Below the base shows that the second pulse is running; above 80 percent of it shows that the
  // two shrinks did not multiply.
  EXPECT_LT(button.localScale.x, base.x);
  EXPECT_GT(button.localScale.x, base.x * 0.8f);
  // The screen is hidden in the middle of a pulse, and the scale must be back at once, without
  // another step.
  screen->Show(false);
  EXPECT_FLOAT_EQ(button.localScale.x, base.x);
  OpenCharacter()->UpLevel();
  // Six steps let an uninterrupted pulse run to its end, which must be the resting scale again.
  Step(6);
  EXPECT_FLOAT_EQ(button.localScale.x, base.x);
}

// Slot 0 has no stock while slots 1 and 2 do, which covers an item that can only be looked at, one
// that gets equipped and one that is inspected while another is equipped.
TEST_F(HeroScreenTest, TheItemAreaOffersOnlyWhatTheStockAllows) {
  auto items = GameManager::ins->Items();
  items[0].number = 0;
  items[1].number = 2;
  items[2].number = 5;
  GameManager::ins->SetItems(items);
  GameManager::ins->SetItemID(GameManager::kNoItem);
  UICharacter* screen = OpenCharacter();
  EXPECT_FALSE(Shown(screen->itemUseImage));
  screen->EquipItem();  // nothing inspected
  EXPECT_EQ(GameManager::ins->ItemID(), GameManager::kNoItem);

  struct Case {
    const char* slot;
    bool equip, unequip;
  } before[] = {{"ItemSlot0", false, false}, {"ItemSlot1", true, false}};
  // The order of the rows matters: ItemSlot1 comes last and stays inspected, and the name check
  // and the EquipItem press below rely on that.
  for (const Case& c : before) {
    ASSERT_TRUE(Click(c.slot)) << c.slot;
    EXPECT_TRUE(Shown(screen->itemName)) << c.slot;
    EXPECT_TRUE(Shown(screen->itemChangeImage)) << c.slot;
    EXPECT_EQ(Shown(screen->equipBtn), c.equip) << c.slot;
    EXPECT_EQ(Shown(screen->unequipBtn), c.unequip) << c.slot;
  }
  EXPECT_EQ(screen->itemName->text, ControlGame::ins->itemData.itemData[1].itemName);
  ASSERT_TRUE(Click("EquipItem"));
  EXPECT_EQ(GameManager::ins->ItemID(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kItemIDKey), 1);
  EXPECT_TRUE(Shown(screen->itemUseImage));
  EXPECT_EQ(screen->itemUseImage->sprite, ControlGame::ins->itemData.itemData[1].image);
  EXPECT_FALSE(Shown(screen->equipBtn));
  EXPECT_TRUE(Shown(screen->unequipBtn));
  // The two buttons follow the inspected item, not whether something is equipped: item 1 is in
  // use, yet item 2 can still be equipped and has nothing to take off.
  ASSERT_TRUE(Click("ItemSlot2"));
  EXPECT_TRUE(Shown(screen->equipBtn));
  EXPECT_FALSE(Shown(screen->unequipBtn));
  // An item with no stock cannot be equipped, even when asked directly.
  screen->curItem = 0;
  screen->EquipItem();
  // The refusal must also leave the earlier choice in place, not clear it.
  EXPECT_EQ(GameManager::ins->ItemID(), 1);
  ASSERT_TRUE(Click("ItemSlot1"));
  ASSERT_TRUE(Click("UnequipItem"));
  EXPECT_EQ(GameManager::ins->ItemID(), GameManager::kNoItem);
  EXPECT_FALSE(Shown(screen->itemUseImage));
  // Closing and opening the screen empties the item area.
  screen = OpenCharacter();
  // -1 means that no item is inspected; 0 would be the first item.
  EXPECT_EQ(screen->curItem, -1);
  EXPECT_FALSE(Shown(screen->itemName));
}

TEST_F(HeroScreenTest, TheChooserOffersOwnedHeroesOnlyAndTheScreenFollowsTheChoice) {
  // SetLevel also unlocks the hero, which makes hero 3 an owned choice next to hero 1.
  SetLevel(3, 7);
  UICharacter* screen = OpenCharacter();
  EXPECT_EQ(screen->critText->text, "0");
  EXPECT_EQ(screen->lifeSteelText->text, "0");
  ASSERT_TRUE(Click("ChangeHeroOpen"));
  ASSERT_TRUE(Shown(screen->changeHero));
  for (const ControlChangeHero* row : screen->changeHero->heroes) {
    // Ownership is read from the save for each row, so the loop holds whichever heroes start out
    // locked.
    const bool owned = !GameManager::ins->Heroes()[static_cast<std::size_t>(row->heroID - 1)].locked;
    EXPECT_EQ(Shown(row->changeButton), owned) << row->heroID;
    EXPECT_EQ(row->heroName->text, ControlGame::ins->heroData.Find(row->heroID)->heroName);
  }
  // Calling the method directly gets past the hidden button, so the method itself must refuse a
  // locked hero and keep hero 1.
  screen->ChangeHero(2);  // locked
  EXPECT_EQ(GameManager::ins->HeroID(), 1);
  ASSERT_TRUE(Click("ChangeHero3"));
  EXPECT_EQ(GameManager::ins->HeroID(), 3);
  EXPECT_FALSE(Shown(screen->changeHero));
  EXPECT_EQ(screen->heroNameText->text, ControlGame::ins->heroData.Find(3)->heroName);
  EXPECT_EQ(screen->levelHeroText->text, "Level 7");
  // The expected damage is computed after the change, so it is the total for hero 3, and a text
  // left over from hero 1 would differ if their totals do.
  EXPECT_EQ(screen->damageText->text, std::to_string(ControlGame::ins->CalculateTotalDamage()));
  const SkillImageInformation* art = ControlGame::ins->skillImageData.Find(3);
  // The pictures are offset by one against the buttons, so button 0 shows images[1]. The names are
  // not: Skill4 reads skillName[3].
  EXPECT_EQ(screen->skillsButton[0]->GetComponent<engine::Image>()->sprite, art->images[1]);
  ASSERT_TRUE(Click("Skill4"));
  EXPECT_TRUE(Shown(screen->skill));
  EXPECT_EQ(screen->skillName->text, art->skillName[3]);
  EXPECT_TRUE(Shown(screen->skillChooseImage[3]));
  EXPECT_FALSE(Shown(screen->skillChooseImage[0]));
}

// The menu's first screen shows no figure: the hero figures (and the skeletons their checks read)
// load when the hero screen first opens, and it shows its hero's figure at once.
TEST_F(HeroScreenTest, TheHeroFiguresLoadWhenTheHeroScreenFirstOpens) {
  // The count covers only loaded templates whose name is among the previews, so other templates
  // loaded with the menu do not disturb it.
  auto loadedFigures = [] {
    int loaded = 0;
    engine::TemplateLibrary::ForEachLoaded([&loaded](const engine::Template& recipe) {
      const auto& names = UICharacter::settings.previews;
      if (std::find(names.begin(), names.end(), recipe.name()) != names.end()) ++loaded;
    });
    return loaded;
  };
  // Entries with an empty name have no template to load, so they are left out of the expected
  // count.
  const auto built = std::count_if(UICharacter::settings.previews.begin(), UICharacter::settings.previews.end(),
                                   [](const std::string& name) { return !name.empty(); });
  // With a single figure, loading all of them and loading just the one on show would look the
  // same.
  ASSERT_GT(built, 1);
  // This must come before OpenCharacter(), which is what loads the figures.
  EXPECT_EQ(loadedFigures(), 0);
  UICharacter* screen = OpenCharacter();
  EXPECT_EQ(loadedFigures(), built);
  const UIPlayerAnim* shown = nullptr;
  for (engine::Transform* child : screen->heroPos->children()) {
    if (child->gameObject()->activeSelf()) shown = child->gameObject()->GetComponent<UIPlayerAnim>();
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->animation->skeletonDataAsset, "skeletons/pellis.json");
}

TEST_F(HeroScreenTest, OneFigureStandsOnShowPlayingItsIdleAndAHeroWithoutAFigureUsesTheMatchStandIn) {
  // ChangeHero refuses locked heroes, so they are unlocked before the loop below goes through
  // them.
  for (int id = 2; id <= 12; ++id) SetLevel(id, 1);
  UICharacter* screen = OpenCharacter();
  // Showing a screen that is already open must not add a second active figure.
  for (int round = 0; round < 3; ++round) screen->Show(true);
  // Hidden figures may stay among the children, so only active ones are counted. Every call checks
  // that there is exactly one and returns its UIPlayerAnim, or null if it has none.
  auto figures = [&] {
    int active = 0;
    UIPlayerAnim* shown = nullptr;
    for (engine::Transform* child : screen->heroPos->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      ++active;
      shown = child->gameObject()->GetComponent<UIPlayerAnim>();
    }
    EXPECT_EQ(active, 1);
    return shown;
  };
  UIPlayerAnim* first = figures();
  ASSERT_NE(first, nullptr);
  Step(3);
  const engine::TrackEntry* track = first->animation->state().GetCurrent(0);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->animationName(), first->idle);
  EXPECT_TRUE(track->loop);
  // Every hero shows its own figure.
  for (int id = 2; id <= static_cast<int>(screen->heroes.size()); ++id) {
    SCOPED_TRACE(testing::Message() << "hero " << id);
    screen->ChangeHero(id);
    UIPlayerAnim* own = figures();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->animation->skeletonDataAsset, first->animation->skeletonDataAsset);
  }
  // A hero whose figure is missing (its template failed to load) gets the one a match would use.
  screen->heroes[2] = nullptr;
  // Index 2 belongs to hero 3. With its entry gone, the figure must have the same skeleton as hero
  // 1's.
  screen->ChangeHero(3);
  UIPlayerAnim* standIn = figures();
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->animation->skeletonDataAsset, first->animation->skeletonDataAsset);
}

TEST_F(HeroScreenTest, TheChooserMarksTheHeroInUse) {
  SetLevel(3, 7);
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    // Hero 3 is followed by hero 1, so the mark has to move when the chooser is opened again and
    // not just be set once.
    for (const int inUse : {3, 1}) {
      // The hero is set before the screen opens, since nothing refreshes the rows between here and
      // the checks.
      GameManager::ins->SetHeroID(inUse);
      UICharacter* screen = OpenCharacter();
      ASSERT_TRUE(Click("ChangeHeroOpen"));
      for (const ControlChangeHero* row : screen->changeHero->heroes) {
        EXPECT_EQ(Shown(row->inUse), row->heroID == inUse) << row->heroID;
        EXPECT_EQ(row->card->color, row->heroID == inUse ? UIChangeHero::kCardInUse : UIChangeHero::kCard) << row->heroID;
      }
      if (inUse == 3) Shot(std::string("hero_chooser") + shape);
    }
  }
}

// The stock and the balance are large enough for the presses to work, so a press that got through
// the popup would leave a visible trace.
TEST_F(HeroScreenTest, TheSkillPopupTakesThePressesMeantForTheControlsBeneathIt) {
  auto items = GameManager::ins->Items();
  items[1].number = 3;
  GameManager::ins->SetItems(items);
  SetBalance(100000, 1000);
  UICharacter* screen = OpenCharacter();
  ASSERT_TRUE(Click("Skill2"));
  ASSERT_TRUE(Shown(screen->skill));
  for (const char* beneath : {"ItemSlot1", "UpgradeCoin", "ChangeHeroOpen", "Skill3"}) {
    // Click returns true here even though the popup takes the press, so the result proves only
    // that the button was found. What the press did is checked after the loop.
    ASSERT_TRUE(Click(beneath));
    EXPECT_TRUE(Shown(screen->skill)) << beneath;
  }
  EXPECT_EQ(screen->curItem, -1) << "no item was picked through the popup";
  EXPECT_EQ(Level(1), 1) << "no level was bought through the popup";
  EXPECT_FALSE(Shown(screen->changeHero));
  // The popup was opened by Skill2, which is index 1. The press on Skill3 must not have switched
  // it to index 2.
  EXPECT_EQ(screen->skillName->text, ControlGame::ins->skillImageData.Find(1)->skillName[1]);
  ASSERT_TRUE(Click("SkillClose"));
  EXPECT_FALSE(Shown(screen->skill));
  ASSERT_TRUE(Click("ItemSlot1"));
  EXPECT_EQ(screen->curItem, 1) << "closed, the controls beneath take presses again";
}

}  // namespace
