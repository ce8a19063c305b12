// The hero screen, reached through the menus, shows the chosen hero's own figure, never the
// archer's, for every hero of the roster.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/core/screen/ModeScreenFixture.hpp"

using namespace game;

// Runs through hero ids 1 to 12. For each one it restarts the game, unlocks and selects that hero,
// opens the character field through the main menu, and then compares the skeleton asset of the
// active child under heroPos with the file named after the hero.
class HeroFigureScreenTest : public gametest::ModeScreenFixture {};

TEST_F(HeroFigureScreenTest, TheHeroScreenShowsEachChosenHerosOwnFigure) {
  const char* const names[] = {"pellis", "omrik",   "corvel", "merrith", "tovrik", "selvane",
                               "brisova", "halvira", "dunna",  "kaerno",  "oskav",  "dromm"};
  for (int id = 1; id <= 12; ++id) {
    const std::string name = names[id - 1];
    SCOPED_TRACE(name);
    // The framework has already run SetUp before the body, so each pass tears that game down
    // first. The pairs stay balanced, and no hero unlocked in one pass carries over to the next.
    TearDown();
    SetUp();
    GameManager* gm = GameManager::ins;
    ASSERT_NE(gm, nullptr);
    auto heroes = gm->Heroes();
    heroes[static_cast<std::size_t>(id - 1)].locked = false;
    heroes[static_cast<std::size_t>(id - 1)].level = 1;
    gm->SetHeroes(heroes);
    gm->SetHeroID(id);
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::Character));
    Step(5);
    UICharacter* screen = menu->change->character;
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->heroPos, nullptr);
    std::string shown;
    // If no active child holds a skeleton, shown stays empty and the comparison fails.
    for (engine::Transform* child : screen->heroPos->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      if (const auto* figure = child->gameObject()->GetComponent<engine::SkeletonAnimation>()) {
        shown = figure->skeletonDataAsset;
      }
    }
    EXPECT_EQ(shown, "skeletons/" + name + ".json");
    Shot(name + "_hero_screen");
  }
}
