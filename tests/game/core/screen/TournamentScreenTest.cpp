// The tournament bracket: a new bracket and its reveal, the winner test, the stamps of a won
// round, the champion's cup, animations cut short, and the fight button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UITournament.hpp"
#include "tests/game/core/screen/ModeScreenFixture.hpp"

using namespace game;

namespace {

using List = std::vector<int>;

// A bracket whose second round has been played: the winners are places 0, 3, 4, 6, 9, 10, 12, 15
// of the first round, then 0, 3, 5, 7 of the second, then 0 and 3 of the third.
const List kRound1{1, 3, 6, 7, 8, 9, 10, 12, 1, 3, 6, 7, 8, 9, 10, 12};
// Places 2i and 2i + 1 of one round meet for place i of the next. Place 1 here is hero 7, who came
// from place 3 of the first round by beating hero 6 at place 2.
const List kRound2{1, 7, 8, 10, 3, 6, 8, 12};
const List kRound3{1, 10, 6, 12};
// Heroes 1 and 10 met for the first place, 6 and 12 for the second.
const List kRound4{1, 12};

// Checks the tournament screen against the bracket kept in GameManager: four round lists and a
// round counter. A test either opens the screen with the first list empty, which draws a new
// bracket and reveals it, or plants a played bracket with SetBracket first. It then steps frames
// and compares images, crosses, scales and buttons with what the animation should have reached.
// Show lets one frame pass and ShowNow none, which matters where a moment's starting values are
// read. Rounds and places count from 0, and hero n uses heroIcon[n - 1].
class TournamentScreenTest : public gametest::ModeScreenFixture {
 protected:
  UITournament* Show() {
    Open(MainMenuField::Tournament);
    return menu->tournament;
  }
  // Shown in this frame: the moment's first step has run, no frame yet.
  UITournament* ShowNow() {
    menu->Change(static_cast<int>(MainMenuField::Tournament));
    return menu->tournament;
  }
  void Leave() {
    menu->Change(static_cast<int>(MainMenuField::Change));
    Step();
  }
  // Fills the lists up to the round being played and empties the later ones, so nothing is left
  // from an earlier case: round 2 gives lists of 16, 8 and 4 entries and an empty fourth. It also
  // writes the counter, so a test that needs kWon has to set it after this call.
  static void SetBracket(int round) {
    GameManager* gm = GameManager::ins;
    gm->SetRound1HeroesTournament(kRound1);
    gm->SetRound2HeroesTournament(round >= 1 ? kRound2 : List{});
    gm->SetRound3HeroesTournament(round >= 2 ? kRound3 : List{});
    gm->SetRound4HeroesTournament(round >= 3 ? kRound4 : List{});
    gm->SetRoundTounament(round);
  }
  // Gives -1 when the quest is not in the list, which the caller rules out before it compares
  // counts.
  [[nodiscard]] static int Quest4() {
    for (const DailyQuest& q : GameManager::ins->Quests()) {
      if (q.id == UITournament::kQuestNewBracket) return q.value;
    }
    return -1;
  }
  // Counts the first round alone, the one whose places the reveal brings up one by one.
  [[nodiscard]] static int ShownPlaces(const UITournament* screen) {
    return static_cast<int>(std::count_if(screen->round1Img.begin(), screen->round1Img.end(),
                                          [](const engine::Image* p) { return Shown(p); }));
  }
};

TEST_F(TournamentScreenTest, NewBracketHasThePlayerFirstNoBarredHeroAndCountsItsQuestOnce) {
  GameManager::ins->SetHeroID(4);  // a hero no opponent may be, still the player's own
  const int before = Quest4();
  ASSERT_GE(before, 0);
  UITournament* screen = Show();
  const List& first = GameManager::ins->Round1HeroesTournament();
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(first[0], 4);
  // Starts at 1 because place 0 is the player's own, and hero 4 is allowed there.
  for (std::size_t i = 1; i < first.size(); ++i) {
    EXPECT_GE(first[i], 1);
    EXPECT_LE(first[i], 12);
    for (int barred : UITournament::kNotDrawn) EXPECT_NE(first[i], barred) << i;
  }
  EXPECT_EQ(GameManager::ins->RoundTounament(), 0);
  EXPECT_EQ(Quest4(), before + 1);
  // Sixteen places at three frames each let the reveal run out before leaving. The second visit
  // must then keep the same bracket and leave the quest count alone.
  Step(3 * 16);
  Leave();
  Show();
  EXPECT_EQ(GameManager::ins->Round1HeroesTournament(), first);
  EXPECT_EQ(Quest4(), before + 1);
  EXPECT_EQ(ShownPlaces(screen), 16);
}

TEST_F(TournamentScreenTest, BarredDrawsAreDrawnAgainAndPlacesAppearInRandomOrderOnePerThreeFrames) {
  // Opponents: 2, 4, 5 and 11 are drawn again, then fourteen more; then the reveal's places.
  engine::Random::QueueInts({2, 4, 5, 11, 7, 1, 3, 6, 8, 9, 10, 12, 1, 3, 6, 7, 8, 9, 10, 5, 5, 0});
  // Of the queued numbers, the four barred ones are thrown away and the next fifteen fill places 1
  // to 15. The last three, 5, 5 and 0, serve the reveal: place 5 comes up first, the second 5 is
  // already showing and is drawn again, and 0 follows.
  UITournament* screen = Show();
  const List& first = GameManager::ins->Round1HeroesTournament();
  EXPECT_EQ(first, (List{1, 7, 1, 3, 6, 8, 9, 10, 12, 1, 3, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ShownPlaces(screen), 1);
  EXPECT_TRUE(Shown(screen->RoundImg(0)[5]));
  EXPECT_FALSE(screen->fight->interactable);
  EXPECT_FALSE(screen->backBtn->interactable);
  Step(3);
  EXPECT_EQ(ShownPlaces(screen), 2);
  EXPECT_TRUE(Shown(screen->RoundImg(0)[0]));
  ASSERT_TRUE(Click("TournamentBack"));
  EXPECT_TRUE(Shown(screen));  // no way out while it runs
  // Two places are up, and fourteen more at three frames each make sixteen. The buttons are still
  // off at that point and come on within three further frames.
  Step(3 * 14 - 1);
  EXPECT_EQ(ShownPlaces(screen), 16);
  EXPECT_FALSE(screen->fight->interactable);
  Step(3);
  EXPECT_TRUE(screen->fight->interactable);
  EXPECT_TRUE(screen->backBtn->interactable);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(screen->RoundImg(0)[i]->sprite, screen->heroIcon[static_cast<std::size_t>(first[i] - 1)]);
    EXPECT_EQ(screen->RoundImg(0)[i]->transform().localScale.x, 1.0f);
  }
}

TEST_F(TournamentScreenTest, WinnerIsTheEntryThatWentOnAndOfTwoEqualEntriesTheSecond) {
  struct Case {
    List round, next;
    std::size_t i;
    bool winner;
  } cases[] = {
      {{1, 2}, {1}, 0, true},  {{1, 2}, {1}, 1, false}, {{1, 2}, {2}, 0, false},
      {{1, 2}, {2}, 1, true},  {{3, 3}, {3}, 0, false}, {{3, 3}, {3}, 1, true},
      {{1, 2, 5, 6}, {1}, 2, false},  // its pair has no entry in the next round yet
  };
  // Place i is checked against place i / 2 of the next round. For i = 2 that is place 1, which the
  // list {1} does not have yet, so the answer is false. With {3, 3} both entries match the 3 that
  // went on, and the second counts as the winner.
  for (const Case& c : cases) {
    EXPECT_EQ(UITournament::IsWinner(c.round, c.next, c.i), c.winner) << c.i;
  }
}

TEST_F(TournamentScreenTest, SecondRoundWonDrawsThreeRoundsAndStampsItsLosersOneAfterTheOther) {
  SetBracket(2);
  // With firstTime set, this showing plays the stamping of the round just won; the flag must be
  // down again by the end.
  menu->tournament->firstTime = true;
  // No frame may pass here, since the first cross is checked at its starting size of 7.75.
  UITournament* screen = ShowNow();
  // The places of kRound2 whose hero is missing from kRound3: 0, 3, 5 and 7 went on.
  const List round2Losers{1, 2, 4, 6};
  for (int r = 0; r < 3; ++r) {
    const List& list = r == 0 ? kRound1 : (r == 1 ? kRound2 : kRound3);
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(screen->RoundImg(r)[i]->sprite, screen->heroIcon[static_cast<std::size_t>(list[i] - 1)]) << r << i;
    }
  }
  // The fourth list is empty, so its places fall back to the last icon in heroIcon.
  for (engine::Image* place : screen->RoundImg(3)) EXPECT_EQ(place->sprite, screen->heroIcon.back());
  for (std::size_t i = 0; i < 16; ++i) {
    // The first round's crosses stand from the first frame without being stamped, because that
    // round is older than the one just won.
    const bool loser = !UITournament::IsWinner(kRound1, kRound2, i);
    EXPECT_EQ(Shown(screen->RoundX(0)[i]), loser) << i;
    EXPECT_EQ(screen->RoundImg(0)[i]->color, loser ? UITournament::kLoser : UITournament::kWhite) << i;
  }
  for (engine::Image* cross : screen->RoundX(2)) EXPECT_FALSE(Shown(cross));
  // The three-way state is kept in the alpha, not in whether the object is active: the image
  // matching round counter 2 is opaque and the others are fully clear.
  for (std::size_t i = 0; i < screen->playerImg.size(); ++i) {
    EXPECT_EQ(screen->playerImg[i]->color.a, i == 2 ? 1.0f : 0.0f) << i;
  }
  // The stamping, loser by loser: 7.75 times its size at once, its own size 7 frames later.
  for (std::size_t n = 0; n < round2Losers.size(); ++n) {
    const auto at = static_cast<std::size_t>(round2Losers[n]);
    engine::Image* cross = screen->RoundX(1)[at];
    ASSERT_TRUE(Shown(cross)) << at;
    EXPECT_NEAR(cross->transform().localScale.x, 7.75f, 1e-4) << at;
    EXPECT_EQ(screen->RoundImg(1)[at]->color, UITournament::kWhite) << at;
    // The next loser's cross must still be hidden, so the stamps run in sequence and not together.
    if (n + 1 < round2Losers.size()) {
      EXPECT_FALSE(Shown(screen->RoundX(1)[static_cast<std::size_t>(round2Losers[n + 1])]));
    }
    EXPECT_FALSE(screen->backBtn->interactable);
    // These frames finish this cross and also start the next one: the following pass finds it at
    // 7.75 without another step.
    Step(UITournament::kStampFrames);
    EXPECT_NEAR(cross->transform().localScale.x, 1.0f, 1e-4) << at;
    EXPECT_EQ(screen->RoundImg(1)[at]->color, UITournament::kLoser) << at;
  }
  EXPECT_TRUE(screen->fight->interactable);
  EXPECT_TRUE(screen->backBtn->interactable);
  for (engine::Image* place : screen->RoundImg(0)) EXPECT_EQ(place->transform().localScale.x, 1.0f);
  EXPECT_FALSE(screen->firstTime);
}

TEST_F(TournamentScreenTest, WonFinalShowsTheChampionGrowsTheCupAndTheNextVisitStartsANewBracket) {
  SetBracket(3);
  // Set after SetBracket, which would otherwise put the counter back to 3 and leave the final
  // unplayed.
  GameManager::ins->SetRoundTounament(UITournament::kWon);
  UITournament* screen = ShowNow();
  EXPECT_TRUE(Shown(screen->win));
  EXPECT_TRUE(Shown(screen->resetBtn));
  EXPECT_FALSE(Shown(screen->fight));
  EXPECT_FALSE(screen->backBtn->interactable);
  EXPECT_EQ(screen->champion->sprite, screen->heroIcon[0]);
  // The first list is emptied as soon as the win is shown, while the champion stays on screen. The
  // later Show therefore finds no bracket and draws a new one.
  EXPECT_TRUE(GameManager::ins->Round1HeroesTournament().empty());
  // The cup grows from 0.37 past its full size to 1.14, then settles back to 1. The way back opens
  // after the settling, not at the peak.
  EXPECT_NEAR(screen->cup->transform().localScale.x, 0.37f, 1e-5);
  Step(UITournament::kCupGrowFrames);
  EXPECT_NEAR(screen->cup->transform().localScale.x, 1.14f, 1e-5);
  Step(UITournament::kCupSettleFrames);
  EXPECT_NEAR(screen->cup->transform().localScale.x, 1.0f, 1e-5);
  EXPECT_TRUE(screen->backBtn->interactable);
  Leave();
  Show();
  EXPECT_EQ(GameManager::ins->Round1HeroesTournament().size(), 16u);
  EXPECT_EQ(GameManager::ins->RoundTounament(), 0);
  EXPECT_FALSE(Shown(screen->win));
  EXPECT_TRUE(Shown(screen->fight));
}

TEST_F(TournamentScreenTest, AMomentCutShortLeavesEveryControlAtItsSizeAndTheButtonsWorking) {
  struct Case {
    const char* moment;
    // A negative round stands for no bracket at all, which makes the first Show start a reveal.
    int round;
    bool firstTime;
  } cases[] = {{"reveal", -1, false}, {"stamp", 1, true}, {"cup", UITournament::kWon, false}};
  for (const Case& c : cases) {
    if (c.round < 0) {
      GameManager::ins->SetRound1HeroesTournament({});
    } else {
      // The lists are filled for round 3 at most, then the next line writes the case's own counter
      // value. For the stamp case that is the same 1 again.
      SetBracket(std::min(c.round, 3));
      GameManager::ins->SetRoundTounament(c.round);
    }
    menu->tournament->firstTime = c.firstTime;
    UITournament* screen = Show();
    // Four frames on top of the one in Show stop each moment partway: the reveal, for one, has two
    // of its sixteen places up by then.
    Step(4);
    Leave();
    Show();
    // The won case emptied the first list, so coming back draws a new bracket whose reveal has to
    // finish first. The other two cases must be at rest as soon as they are shown again.
    if (c.round == UITournament::kWon) Step(3 * 16);  // the new bracket's reveal
    EXPECT_TRUE(screen->backBtn->interactable) << c.moment;
    EXPECT_TRUE(screen->fight->interactable) << c.moment;
    EXPECT_EQ(ShownPlaces(screen), 16) << c.moment;
    EXPECT_EQ(screen->cup->transform().localScale.x, 1.0f) << c.moment;
    for (int r = 0; r < UITournament::kRounds; ++r) {
      for (engine::Image* cross : screen->RoundX(r)) EXPECT_EQ(cross->transform().localScale.x, 1.0f) << c.moment;
      for (engine::Image* place : screen->RoundImg(r)) EXPECT_EQ(place->transform().localScale.x, 1.0f) << c.moment;
    }
    Leave();
  }
}

TEST_F(TournamentScreenTest, FightStartsTheRoundsMatch) {
  SetBracket(1);
  UITournament* screen = Show();
  ASSERT_TRUE(screen->fight->interactable);
  ASSERT_TRUE(Click("TournamentFight"));
  EXPECT_EQ(ControlGame::ins->gameMode, GameMode::Tournament);
  EXPECT_FALSE(screen->fight->interactable);
}

TEST_F(TournamentScreenTest, AFightOnABracketThatLostItsNextRoundDrawsANewOneInsteadOfDoingNothing) {
  SetBracket(1);
  UITournament* screen = Show();
  // The list is removed while the screen is open, so the counter says 1 but its eight heroes are
  // gone and Play is what comes upon it.
  GameManager::ins->SetRound2HeroesTournament(List{});  // as a save cut short once left it
  // The capture wraps Play alone, so the message found below comes from that call.
  engine::Log::StartCapture();
  screen->Play();
  const std::string log = engine::Log::StopCapture();
  EXPECT_NE(log.find("round 2 holds 0 heroes, not 8"), std::string::npos) << log;
  EXPECT_EQ(GameManager::ins->RoundTounament(), 0);
  EXPECT_EQ(GameManager::ins->Round1HeroesTournament().size(), 16u);
  EXPECT_NE(GameManager::ins->Round1HeroesTournament(), kRound1) << "a new bracket";
  EXPECT_TRUE(screen->Animating()) << "its entrants appear";
}

TEST_F(TournamentScreenTest, TheBracketPlacesEveryEntrantApartOnTheScreenAtBothShapes) {
  // Each place's rectangle on the screen, in pixels.
  const auto onScreen = [](const engine::Image& place) {
    const engine::Vector2 c = engine::UISystem::ScreenCentre(place);
    const engine::Rect r = engine::RectTransform::LocalRectOf(*place.gameObject());
    // ScreenCentre is already in pixels, but the rectangle's size is in units of a 720-high screen
    // and has to be scaled. At a height of 1080, a width of 100 would become 150.
    const float scale = static_cast<float>(engine::Screen::height()) / 720;
    return engine::Rect{c.x - r.width * scale / 2, c.y - r.height * scale / 2, r.width * scale, r.height * scale};
  };
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    // On the phone pass the champion from the first pass is still showing, so the screen is left
    // before its bracket is replaced.
    Leave();
    GameManager::ins->SetRound1HeroesTournament({});
    UITournament* screen = Show();
    // The first place is up at once and eighteen frames bring six more, making seven.
    Step(3 * 6);
    EXPECT_EQ(ShownPlaces(screen), 7) << "the reveal's seventh place";
    Shot(std::string("tournament_reveal") + shape);
    Leave();
    SetBracket(2);
    screen->firstTime = true;
    Show();
    // Four losers in the second round are stamped one after another, so four stamp lengths finish
    // them all before places and crosses are checked.
    Step(4 * UITournament::kStampFrames);
    // Every place of the three rounds played so far shows its entrant, on the screen and clear of
    // the others; the losers are crossed.
    std::vector<engine::Rect> taken;
    for (int r = 0; r < 3; ++r) {
      const List& list = r == 0 ? kRound1 : (r == 1 ? kRound2 : kRound3);
      const List& next = r == 0 ? kRound2 : (r == 1 ? kRound3 : kRound4);
      for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Image* place = screen->RoundImg(r)[i];
        ASSERT_TRUE(Shown(place)) << r << " " << i;
        EXPECT_EQ(place->sprite, screen->heroIcon[static_cast<std::size_t>(list[i] - 1)]) << r << " " << i;
        const engine::Rect box = onScreen(*place);
        EXPECT_GE(box.x, 0) << r << " " << i;
        EXPECT_LE(box.xMax(), static_cast<float>(engine::Screen::width())) << r << " " << i;
        // Each box is held against those taken before it, from its own round and earlier ones, so
        // every pair is compared once. Boxes that just touch along an edge count as apart.
        for (const engine::Rect& other : taken) {
          const bool apart = box.xMax() <= other.x || other.xMax() <= box.x || box.yMax() <= other.y || other.yMax() <= box.y;
          EXPECT_TRUE(apart) << "round " << r << " place " << i << " lies over another place";
        }
        taken.push_back(box);
        // The third round has not been played in this bracket, so no crosses are checked there.
        if (r < 2) {
          EXPECT_EQ(Shown(screen->RoundX(r)[i]), !UITournament::IsWinner(list, next, i)) << r << " " << i;
        }
      }
    }
    Shot(std::string("tournament") + shape);
    Leave();
    SetBracket(3);
    GameManager::ins->SetRoundTounament(UITournament::kWon);
    Show();
    Step(UITournament::kCupGrowFrames + UITournament::kCupSettleFrames);
    EXPECT_TRUE(Shown(screen->champion));
    EXPECT_EQ(screen->champion->sprite, screen->heroIcon[0]);
    EXPECT_NEAR(screen->cup->transform().localScale.x, 1.0f, 1e-4f);
    Shot(std::string("tournament_champion") + shape);
  }
}

}  // namespace
