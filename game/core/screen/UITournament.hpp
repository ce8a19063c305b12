// The tournament mode screen of the main menu: the 16-entrant bracket drawn from the saved round
// lists, with the player's hero first in every round, crosses on the losers, and three moments
// animated: a new bracket's entrants appearing one by one, the crosses of the round just won
// being stamped, and the champion's cup.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Image;
class TemplateValues;
class Transform;
}  // namespace engine

namespace game {

// The designer values of the tournament screen (the "Tournament" section of the scene file); the
// portraits are the game's hero portraits, index hero id - 1.
struct TournamentSettings final {
  std::vector<std::string> portraits;
  std::string placeholder, cross, cup, marker, backCup, backChampion, noChampion;
  float speed = 0;   // degrees a frame of the round markers
  float speed2 = 0;  // degrees a frame of the two champion backgrounds
  std::string title, backText, fightText, resetText, championText;

  [[nodiscard]] static TournamentSettings Read(const engine::TemplateValues& values,
                                               std::vector<std::string> portraits);
};

// Shown with the champion.
class UIWinTournament final : public ControlUI {};

class UITournament final : public ControlUI {
 public:
  static inline TournamentSettings settings;

  static constexpr int kRounds = 4;
  static constexpr std::array<int, kRounds> kPlaces{16, 8, 4, 2};
  static constexpr int kWon = 4;                    // the round value once the final is won
  static constexpr int kQuestNewBracket = 4;        // daily quest counted by each new bracket
  static constexpr std::array<int, 4> kNotDrawn{2, 4, 5, 11};  // never drawn as an opponent
  static constexpr engine::Color kWhite{1, 1, 1, 1};
  static constexpr engine::Color kLoser{0.5f, 0.5f, 0.5f, 1};
  // The reveal: each place dips to 0.8 of its size and grows by 0.2 steps, one a frame.
  static constexpr float kRevealDip = 0.8f;
  static constexpr float kRevealStep = 0.2f;
  // The stamp: a cross falls from 8 times its size, shrinking by 0.25 k in frame k.
  static constexpr float kStampStart = 8;
  static constexpr float kStampStep = 0.25f;
  static constexpr int kStampFrames = 7;
  // The cup grows from 0.37 of its size by 0.07 a frame for 11 frames, then settles in 2.
  static constexpr float kCupStart = 0.37f;
  static constexpr float kCupStep = 0.07f;
  static constexpr int kCupGrowFrames = 11;
  static constexpr int kCupSettleFrames = 2;

  engine::Button* backBtn = nullptr;
  std::vector<std::string> heroIcon;  // portraits by hero id - 1, then the undecided place
  // The places of each round, in list order.
  std::vector<engine::Image*> round1Img, round2Img, round3Img, round4Img;
  std::vector<engine::Image*> playerImg;  // one marker a round, 0 to 4
  // The loser's cross of each place.
  std::vector<engine::Image*> round1X, round2X, round3X, round4X;
  engine::Button* fight = nullptr;
  float speed = 0;
  float speed2 = 0;
  // The next refresh stamps the crosses of the round just won; every won round sets it.
  bool firstTime = false;
  engine::Button* resetBtn = nullptr;
  engine::Image* champion = nullptr;
  engine::Image* backChampion = nullptr;
  engine::Image* cup = nullptr;
  engine::Image* backCup = nullptr;
  std::string noChampion;
  UIWinTournament* win = nullptr;

  // Creates a bracket when none runs, draws it and starts the moment's animation.
  void UpdateInformation() override;
  // No bracket any more: the next refresh creates a new one.
  void ResetTournament();
  // Starts the match of the round to play.
  void Play();

  // Entry i of `round` won its pair: it is entry i / 2 of `next`, and of two equal entries the
  // second one counts.
  [[nodiscard]] static bool IsWinner(const std::vector<int>& round, const std::vector<int>& next, std::size_t i);
  // The saved list of round r, from 0.
  [[nodiscard]] static const std::vector<int>* RoundList(int r);
  [[nodiscard]] bool Animating() const;
  // The places and the crosses of round r, from 0.
  [[nodiscard]] std::vector<engine::Image*>& RoundImg(int r);
  [[nodiscard]] std::vector<engine::Image*>& RoundX(int r);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  static UITournament* Build(engine::Transform* parent);

 private:
  void StopAnimations();
  void SetButtons(bool value);
  void NewBracket();
  void Draw(int round, int stampRound);
  [[nodiscard]] const std::string& Portrait(int id) const;
  engine::Routine Reveal();
  engine::Routine Stamp(int round);
  engine::Routine Champion();

  std::array<std::vector<engine::Vector3>, kRounds> placeScale_;
  std::array<std::vector<engine::Vector3>, kRounds> crossScale_;
  engine::Vector3 cupScale_{1, 1, 1};
  std::array<bool, 16> revealed_{};
  engine::RoutineHandle animation_;
};

}  // namespace game
