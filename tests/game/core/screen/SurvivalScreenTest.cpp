// The survival line-up screen: the slots and the fight button, the chooser's edits, and the drag
// that swaps two slots, at the reference screen and on a phone-shaped one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UIChangeHeroSurvival.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "tests/game/core/screen/ModeScreenFixture.hpp"

using namespace game;

namespace {

using LineUp = std::vector<int>;

// Checks the survival screen through the line-up in ControlGame::ins->heroesSurvival: four slots
// holding hero ids, with -1 for an empty one. OpenWith writes a line-up and opens the screen, a
// test then edits it by tapping, dragging or dropping an icon, and Current reads back the result.
// SetUp unlocks heroes 1, 3 and 6 on top of the menu fixture, and the chooser tests count on
// exactly those three being owned. Slots count from 0 in the code but from 1 in the control names,
// and hero n uses heroesSprite[n - 1].
class SurvivalScreenTest : public gametest::ModeScreenFixture {
 protected:
  void SetUp() override {
    ModeScreenFixture::SetUp();
    Own({1, 3, 6});
  }

  // Adds to what is owned: a hero outside ids keeps its lock as it was, so a later Own({2}) leaves
  // 1, 3 and 6 unlocked. The changes are made on a local copy and reach the game when SetHeroes
  // hands the whole list back.
  static void Own(std::initializer_list<int> ids) {
    auto heroes = GameManager::ins->Heroes();
    for (Hero& h : heroes) {
      for (int id : ids) {
        if (h.heroID == id) {
          h.locked = false;
          h.level = 1;
        }
      }
    }
    GameManager::ins->SetHeroes(heroes);
  }

  // The line-up goes in before the screen opens, because the tests read the slot icons and the
  // fight button straight afterwards.
  UISurvival* OpenWith(const LineUp& lineUp) {
    ControlGame::ins->heroesSurvival = lineUp;
    Open(MainMenuField::Survival);
    return menu->survival;
  }

  [[nodiscard]] static LineUp Current() { return ControlGame::ins->heroesSurvival; }
  [[nodiscard]] static MoveHeroSwitch* Icon(UISurvival* screen, int slot) {
    return screen->heroesIcon[static_cast<std::size_t>(slot)]->GetComponent<MoveHeroSwitch>();
  }
};

TEST_F(SurvivalScreenTest, EmptyLineUpShowsFourPlusesAndAGreyFightThatOneHeroTurnsOn) {
  UISurvival* screen = OpenWith({-1, -1, -1, -1});
  for (engine::Image* icon : screen->heroesIcon) EXPECT_EQ(icon->sprite, screen->plus);
  EXPECT_FALSE(screen->fight->interactable);
  EXPECT_EQ(screen->fight->GetComponent<engine::Image>()->color, UISurvival::kFightOff);
  // The click itself has to succeed even on the grey button; the unchanged game mode on the next
  // line is what shows that it did nothing.
  ASSERT_TRUE(Click("SurvivalFight"));
  EXPECT_NE(ControlGame::ins->gameMode, GameMode::Survival);
  // One hero is enough whichever slot it stands in, so hero 6 is tried alone in each of the four.
  for (int slot = 0; slot < 4; ++slot) {
    LineUp lineUp(4, -1);
    lineUp[static_cast<std::size_t>(slot)] = 6;
    screen = OpenWith(lineUp);
    EXPECT_TRUE(screen->fight->interactable) << slot;
    EXPECT_EQ(screen->fight->GetComponent<engine::Image>()->color, UISurvival::kFightOn) << slot;
    EXPECT_EQ(screen->heroesIcon[static_cast<std::size_t>(slot)]->sprite, screen->heroesSprite[5]) << slot;
  }
  // The last pass left hero 6 in the fourth slot, so the button is on and this same click now
  // starts the mode.
  ASSERT_TRUE(Click("SurvivalFight"));
  EXPECT_EQ(ControlGame::ins->gameMode, GameMode::Survival);
  EXPECT_FALSE(screen->fight->interactable);  // every mode start stops the fight buttons
}

TEST_F(SurvivalScreenTest, ChooserPutsTheHeroIntoTheSlotItWasOpenedFor) {
  struct Case {
    LineUp before;
    int slot;  // from 1, as named on screen
    int hero;
    LineUp after;
  } cases[] = {
      {{1, -1, 3, -1}, 3, 1, {3, -1, 1, -1}},    // trades places with the hero there
      {{1, -1, -1, -1}, 3, 1, {-1, -1, 1, -1}},  // moves, leaving its old slot empty
      {{1, -1, -1, -1}, 1, 1, {1, -1, -1, -1}},  // already there: nothing changes
      {{-1, -1, -1, -1}, 4, 6, {-1, -1, -1, 6}},
  };
  for (const Case& c : cases) {
    UISurvival* screen = OpenWith(c.before);
    ASSERT_TRUE(Click("Slot" + std::to_string(c.slot)));
    ASSERT_TRUE(Shown(screen->changeHero));
    ASSERT_TRUE(Click("SurvivalHero" + std::to_string(c.hero)));
    EXPECT_EQ(Current(), c.after) << c.slot << " " << c.hero;
    EXPECT_TRUE(Shown(screen->changeHero));
    // Check gives the hero's slot from 0, or a negative number when it is not in the line-up, and
    // the badge prints one more. After the first case, {3, -1, 1, -1}, hero 1 has slot 2 and reads
    // "3", hero 3 reads "1", and hero 6 has no badge.
    for (ControlChangeHeroSurvival* button : screen->changeHero->heroes) {
      if (!Shown(button)) continue;
      const int slot = button->Check();
      EXPECT_EQ(Shown(button->numberImage), slot >= 0) << button->heroID;
      if (slot >= 0) {
        EXPECT_EQ(button->numberText->text, std::to_string(slot + 1));
      }
    }
  }
}

TEST_F(SurvivalScreenTest, ChooserHasAButtonForOwnedHeroesOnly) {
  UISurvival* screen = OpenWith({-1, -1, -1, -1});
  ASSERT_TRUE(Click("Slot1"));
  std::vector<int> shown;
  for (ControlChangeHeroSurvival* button : screen->changeHero->heroes) {
    if (Shown(button)) shown.push_back(button->heroID);
  }
  // Comparing whole vectors checks the order of the buttons as well as which heroes have one.
  EXPECT_EQ(shown, (std::vector<int>{1, 3, 6}));
}

TEST_F(SurvivalScreenTest, DropSwapsOnlyWithinReachOfAnotherSlotAndTheIconGoesHome) {
  struct Case {
    // The offset is the distance from slot 3's home in local units: 73.9 still swaps, while 74.0
    // is already out of reach and leaves the line-up alone.
    float offset;
    LineUp after;
  } cases[] = {{73.9f, {-1, -1, 1, 3}}, {74.0f, {1, -1, -1, 3}}, {200.0f, {1, -1, -1, 3}}};
  for (const Case& c : cases) {
    UISurvival* screen = OpenWith({1, -1, -1, 3});
    MoveHeroSwitch* icon = Icon(screen, 0);
    const engine::Vector3 home = icon->transform().localPosition;
    const engine::Vector3 target = icon->transforms[2]->localPosition;
    // The icon is placed by hand and Switch called directly, without the pointer, so the distance
    // is exact. With x equal to the target's, the offset alone makes up the distance.
    icon->transform().localPosition = {target.x, target.y - c.offset, 0};
    icon->Switch();
    EXPECT_EQ(Current(), c.after) << c.offset;
    EXPECT_EQ(icon->transform().localPosition, home);
    // Slot 3 shows hero 1 after a swap and the plus otherwise, so the picture must follow the
    // line-up and not the place where the icon was dropped.
    EXPECT_EQ(screen->heroesIcon[2]->sprite, c.after[2] == 1 ? screen->heroesSprite[0] : screen->plus) << c.offset;
  }
}

TEST_F(SurvivalScreenTest, DraggingAHeroOntoAnotherSlotSwapsOnAnyScreenAndTheEndingTapOpensNothing) {
  for (bool phone : {false, true}) {
    if (phone) UsePhoneScreen();
    UISurvival* screen = OpenWith({1, -1, -1, 3});
    // Onto the empty slot 3: the hero moves there; then slot 4's hero onto slot 1.
    Drag(*screen->heroesIcon[0], engine::UISystem::ScreenCentre(*screen->heroesIcon[2]));
    EXPECT_EQ(Current(), (LineUp{-1, -1, 1, 3})) << phone;
    EXPECT_FALSE(Shown(screen->changeHero)) << phone;
    // Drag has already run one frame after letting go, and the flag is still up; this is what
    // keeps the tap that ends a drag from opening the chooser. One more frame, stepped after the
    // second drag, clears it.
    EXPECT_TRUE(screen->isDrag);
    EXPECT_EQ(Icon(screen, 0)->transform().localPosition, Icon(screen, 0)->pos);
    Drag(*screen->heroesIcon[3], engine::UISystem::ScreenCentre(*screen->heroesIcon[0]));
    EXPECT_EQ(Current(), (LineUp{3, -1, 1, -1})) << phone;
    Step();
    EXPECT_FALSE(screen->isDrag);
    ASSERT_TRUE(Click("Slot2"));
    EXPECT_TRUE(Shown(screen->changeHero)) << phone;
    // vt holds the slot the chooser was opened for, counted from 0, so Slot2 gives 1.
    EXPECT_EQ(screen->changeHero->vt, 1);
  }
}

TEST_F(SurvivalScreenTest, LeavingRightAfterADropStillLetsTheNextTapOpenTheChooser) {
  UISurvival* screen = OpenWith({1, -1, -1, -1});
  Drag(*screen->heroesIcon[0], engine::UISystem::ScreenCentre(*screen->heroesIcon[1]));
  // The screen is left while isDrag is still set, since Drag steps just one frame after the
  // release. A flag that survived the visit would swallow the tap on Slot1 below.
  menu->Change(static_cast<int>(MainMenuField::Change));
  Step();
  Open(MainMenuField::Survival);
  ASSERT_TRUE(Click("Slot1"));
  EXPECT_TRUE(Shown(screen->changeHero));
}

TEST_F(SurvivalScreenTest, TheChooserNamesEachOwnedHeroSideBySideWithNoGapsForTheOthers) {
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    UISurvival* screen = OpenWith({1, -1, 6, -1});
    for (std::size_t slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(screen->heroesIcon[slot]->sprite, slot == 0   ? screen->heroesSprite[0]
                                                  : slot == 2 ? screen->heroesSprite[5]
                                                              : screen->plus)
          << slot;
    }
    Shot(std::string("survival") + shape);
    ASSERT_TRUE(Click("Slot2"));
    UIChangeHeroSurvival* chooser = screen->changeHero;
    ASSERT_TRUE(Shown(chooser));
    // Heroes 1, 3 and 6 are owned: they take the first three cells, in hero order, named.
    std::size_t cell = 0;
    // cell moves on for owned heroes and stays put for the rest, so hero 6 is expected in
    // places[2], right after hero 3, and not in a cell matching its id.
    for (const ControlChangeHeroSurvival* button : chooser->heroes) {
      const bool owned = button->heroID == 1 || button->heroID == 3 || button->heroID == 6;
      EXPECT_EQ(Shown(button), owned) << button->heroID;
      if (!owned) continue;
      ASSERT_LT(cell, chooser->places.size());
      EXPECT_EQ(button->transform().localPosition, chooser->places[cell]) << button->heroID;
      ++cell;
      ASSERT_NE(button->heroName, nullptr);
      EXPECT_TRUE(Shown(button->heroName));
      EXPECT_EQ(button->heroName->text, ControlGame::ins->heroData.Find(button->heroID)->heroName);
      EXPECT_EQ(Shown(button->numberImage), button->heroID != 3) << "a badge on the heroes in the line-up";
    }
    Shot(std::string("survival_chooser") + shape);
    // A hero bought later takes the next cell.
    Own({2});
    // The chooser is already open, so it has to lay its buttons out again. The owned order becomes
    // 1, 2, 3, 6: hero 2 takes places[1] and hero 6 moves from places[2] to places[3].
    chooser->UpdateInformation();
    for (const ControlChangeHeroSurvival* button : chooser->heroes) {
      if (button->heroID == 2) {
        EXPECT_EQ(button->transform().localPosition, chooser->places[1]);
      } else if (button->heroID == 6) {
        EXPECT_EQ(button->transform().localPosition, chooser->places[3]);
      }
    }
    // Hero 2 is locked again because the phone pass expects 1, 3 and 6 as the owned heroes once
    // more.
    auto heroes = GameManager::ins->Heroes();
    heroes[1].locked = true;
    GameManager::ins->SetHeroes(heroes);
    chooser->Show(false);
  }
}

}  // namespace
