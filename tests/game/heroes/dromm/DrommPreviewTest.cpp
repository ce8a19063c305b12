// The hero screen shows the shadow ninja himself, not the archer, when she is the chosen hero.
#include <gtest/gtest.h>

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

class DrommPreviewTest : public gametest::ModeScreenFixture {};

TEST_F(DrommPreviewTest, TheHeroScreenShowsHisFigure) {
  GameManager* gm = GameManager::ins;
  ASSERT_NE(gm, nullptr);
  auto heroes = gm->Heroes();
  // Hero ids count from 1 and this list from 0, so entry 11 is hero 12, the id chosen below. The
  // list is a copy: the unlock and the level count only once SetHeroes hands it back.
  heroes[11].locked = false;
  heroes[11].level = 1;
  gm->SetHeroes(heroes);
  gm->SetHeroID(12);
  // The choice is already made when the screen opens; the outer panel comes first, then the
  // character page inside it.
  menu->Change(static_cast<int>(MainMenuField::Change));
  menu->change->ChangeField(static_cast<int>(Change::Character));
  Step(5);
  UICharacter* screen = menu->change->character;
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->heroPos, nullptr);
  // Stays empty if no active child carries a skeleton, which fails the check below; of several
  // active figures the last one decides.
  std::string shown;
  for (engine::Transform* child : screen->heroPos->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    if (const auto* figure = child->gameObject()->GetComponent<engine::SkeletonAnimation>()) shown = figure->skeletonDataAsset;
  }
  EXPECT_NE(shown.find("dromm"), std::string::npos) << shown;
  Shot("dromm_hero_screen");
}
