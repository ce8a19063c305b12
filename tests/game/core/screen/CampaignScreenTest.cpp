// The campaign map: which levels are open, where the marker and the cleared path are, which page
// it opens on, the slide, the level popup and the fight button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ContentCampaign.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UIPopupCampaign.hpp"
#include "tests/game/core/screen/ModeScreenFixture.hpp"

using namespace game;

namespace {

// Opens the campaign map at a chosen progress, then clicks named buttons and steps frames while
// reading the widgets' state. OpenAt stores the cleared count in GameManager before it opens the
// screen, so each test sees the map drawn for that count. From the screen the tests reach its
// pager, which slides between the pages, and its popup, which shows one level. The picked level
// and the game mode are read from ControlGame. Animations move by frames, so the number and order
// of clicks and steps matter.
class CampaignScreenTest : public gametest::ModeScreenFixture {
 protected:
  UICampaign* OpenAt(int cleared) {
    GameManager::ins->SetLevelCampaign(cleared);
    Open(MainMenuField::Campaign);
    return menu->campaign;
  }
};

TEST_F(CampaignScreenTest, MapDrawsOpenLevelsMarkerPathAndPageForTheClearedCount) {
  struct Case {
    int cleared;
    int page;  // from 0
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {14, 1}, {49, 4}, {50, 4}};
  // The page is cleared / 10, held at 4: with 9 cleared the next level is 10, on page 0; with 10
  // it is 11, on page 1; 50 / 10 = 5 would pass the last page.
  for (const Case& c : cases) {
    UICampaign* screen = OpenAt(c.cleared);
    ASSERT_EQ(screen->levels.size(), 50u);
    ASSERT_EQ(screen->connections.size(), 49u);
    for (int i = 0; i < 50; ++i) {
      const int n = i + 1;
      // The level after the last cleared one is open too: 14 cleared opens levels 1 to 15.
      const bool open = n <= c.cleared + 1;
      const bool boss = n % 5 == 0;
      const std::string& want = open ? (boss ? screen->playedBoss : screen->playedNormal)
                                     : (boss ? screen->notPlayBoss : screen->notPlayNormal);
      EXPECT_EQ(screen->levels[i]->GetComponent<engine::Image>()->sprite, want) << c.cleared << " level " << n;
      EXPECT_EQ(Shown(screen->levelsText[i]), open) << c.cleared << " level " << n;
      EXPECT_EQ(screen->levelsText[i]->text, std::to_string(n));
      // With all 50 cleared the next would be 51, so no level carries the marker.
      EXPECT_EQ(Shown(screen->change[i]), n == c.cleared + 1) << c.cleared << " level " << n;
      // 49 paths join 50 levels. Path i leaves level i + 1 and changes colour once that level is
      // cleared, so with 14 cleared the path leading to 15 is the last coloured one.
      if (i < 49) {
        EXPECT_EQ(screen->connections[i]->color, n <= c.cleared ? UICampaign::kPathCleared : UICampaign::kPathAhead)
            << c.cleared << " path " << n;
      }
    }
    ContentCampaign* pager = screen->content;
    EXPECT_EQ(pager->vt, c.page) << c.cleared;
    // The strip moves left as the page grows, hence the minus sign.
    EXPECT_FLOAT_EQ(pager->transform().localPosition.x, -c.page * pager->pageWidth) << c.cleared;
    EXPECT_EQ(pager->stageText->text, "STAGE " + std::to_string(c.page + 1)) << c.cleared;
    EXPECT_EQ(Shown(pager->left), c.page > 0) << c.cleared;
    EXPECT_EQ(Shown(pager->right), c.page < 4) << c.cleared;
    EXPECT_FALSE(Shown(screen->popupCampaign));
  }
}

TEST_F(CampaignScreenTest, OnlyAnOpenLevelOpensThePopupWithItsRoundAndRewards) {
  UICampaign* screen = OpenAt(14);
  UIPopupCampaign* popup = screen->popupCampaign;
  // A value that neither click would set, so the refused press on locked level 17 can be seen to
  // leave it alone.
  ControlGame::ins->curLevel = 3;
  ASSERT_TRUE(Click("Level17"));
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(ControlGame::ins->curLevel, 3);

  ASSERT_TRUE(Click("Level15"));
  ASSERT_TRUE(Shown(popup));
  // Rows and curLevel count from 0 while button names and titles count from 1, so level 15 is row
  // 14.
  const CampaignLevelInfor& row = ControlGame::ins->campaignData.campaignData[14];
  EXPECT_EQ(popup->levelText->text, "ROUND 15");
  EXPECT_EQ(popup->coinText->text, std::to_string(row.coinReward));
  EXPECT_EQ(popup->gemText->text, std::to_string(row.gemReward));
  EXPECT_EQ(ControlGame::ins->curLevel, 14);
  EXPECT_TRUE(popup->fight->interactable);

  // The mode start stops every fight button; the popup's is one of them.
  ASSERT_TRUE(Click("CampaignFight"));
  EXPECT_EQ(ControlGame::ins->gameMode, GameMode::Campaign);
  EXPECT_FALSE(popup->fight->interactable);
  // Showing the popup again must re-enable the button, or no second fight could be started from
  // it.
  popup->Show(true);
  EXPECT_TRUE(popup->fight->interactable);
}

TEST_F(CampaignScreenTest, SlideChangesTheTitleAtOnceIgnoresASecondPressAndArrivesAfterElevenFrames) {
  UICampaign* screen = OpenAt(0);
  ContentCampaign* pager = screen->content;
  const float target = -pager->pageWidth;
  ASSERT_TRUE(Click("CampaignRight"));  // first step in the press's frame
  EXPECT_EQ(pager->stageText->text, "STAGE 2");
  EXPECT_TRUE(Shown(pager->left));
  EXPECT_TRUE(pager->isMove);
  // Ignored while the slide runs: the page stays 1 instead of going on to 2.
  ASSERT_TRUE(Click("CampaignRight"));
  EXPECT_EQ(pager->vt, 1);
  // The two presses took a frame each, so these eight end frame ten, still short of the target;
  // the next step is the eleventh and lands on it.
  Step(8);
  EXPECT_GT(pager->transform().localPosition.x, target + 1);
  Step();
  EXPECT_FLOAT_EQ(pager->transform().localPosition.x, target);
  // isMove falls one frame after the arrival, so a new press has to wait for it.
  Step();
  EXPECT_FALSE(pager->isMove);
  ASSERT_TRUE(Click("CampaignLeft"));
  Step(11);
  EXPECT_EQ(pager->vt, 0);
  EXPECT_FLOAT_EQ(pager->transform().localPosition.x, 0);
  EXPECT_FALSE(Shown(pager->left));
}

TEST_F(CampaignScreenTest, LeavingDuringASlideLeavesThePagerWorking) {
  UICampaign* screen = OpenAt(0);
  ASSERT_TRUE(Click("CampaignRight"));
  // Leaves the slide unfinished, with isMove still set when the screen is left.
  Step(3);
  menu->Change(static_cast<int>(MainMenuField::Change));
  Step();
  Open(MainMenuField::Campaign);
  ContentCampaign* pager = screen->content;
  EXPECT_FALSE(pager->isMove);
  EXPECT_EQ(pager->vt, 0);
  EXPECT_FLOAT_EQ(pager->transform().localPosition.x, 0);
  // A leftover isMove would swallow this press, so the page change shows that the pager really was
  // reset.
  ASSERT_TRUE(Click("CampaignRight"));
  EXPECT_EQ(pager->vt, 1);
}

TEST_F(CampaignScreenTest, PopupPopInStartsFromItsSetSizeEvenWhenCutShort) {
  UICampaign* screen = OpenAt(3);
  UIPopupCampaign* popup = screen->popupCampaign;
  engine::Transform& body = popup->content->transform();
  const float start = UICampaign::settings.popStart;
  // With a start size of 1 or more there would be no growth for the checks below to see.
  ASSERT_LT(start, 1.0f);
  // The second round opens a body left at some size in between. If the pop-in began from the
  // current size, this round would not find the set start.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(Click("Level2"));
    EXPECT_NEAR(body.localScale.x, start, 1e-5) << attempt;
    Step(2);  // the second press cuts the first pop-in short
    popup->Show(false);
  }
  ASSERT_TRUE(Click("Level2"));
  Step(UICampaign::settings.popFrames);
  EXPECT_NEAR(body.localScale.x, 1.0f, 1e-5);
  EXPECT_NEAR(body.localScale.y, 1.0f, 1e-5);
}

TEST_F(CampaignScreenTest, ALockedBossLevelShowsItsOwnLockedPictureAtBothShapes) {
  UICampaign* screen = OpenAt(14);
  // Four looks, none the same: a locked boss is neither a played one nor a plain locked level.
  const std::string looks[] = {screen->playedNormal, screen->notPlayNormal, screen->playedBoss, screen->notPlayBoss};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(looks[i].empty()) << i;
    EXPECT_TRUE(std::filesystem::exists(AssetsDir() + "/" + looks[i])) << looks[i];
    // Starting at i + 1 compares each pair once and never a look with itself.
    for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(looks[i], looks[j]) << i << " " << j;
  }
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    // Opened anew for each shape, so the checks and pictures below use the screen as built for the
    // current one.
    screen = OpenAt(14);
    EXPECT_EQ(screen->levels[14]->GetComponent<engine::Image>()->sprite, screen->playedBoss) << "level 15, next to play";
    // 20 is a multiple of five and beyond the open 15, so it is both boss and locked.
    EXPECT_EQ(screen->levels[19]->GetComponent<engine::Image>()->sprite, screen->notPlayBoss) << "level 20, locked";
    EXPECT_FALSE(Shown(screen->levelsText[19]));
    Shot(std::string("campaign") + shape);
    ASSERT_TRUE(Click("Level15"));
    // Lets the pop-in finish, so the picture shows the popup at full size.
    Step(UICampaign::settings.popFrames);
    EXPECT_TRUE(Shown(screen->popupCampaign));
    Shot(std::string("campaign_popup") + shape);
    screen->popupCampaign->Show(false);
  }
}

}  // namespace
