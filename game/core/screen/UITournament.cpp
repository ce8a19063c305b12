/*
 * Draws the tournament bracket from the round lists that the game manager holds, and plays short
 * moments on top of it. UpdateInformation is the way in: it cuts off a running moment, puts the
 * controls back to rest, makes a new bracket if none runs, has Draw set the whole board, and then
 * starts at most one routine: Reveal for a new bracket, Stamp for the losers of the round just
 * played, or Champion for a won one. An empty first round means that no bracket runs, which is how
 * a reset and the champion's moment end it.
 */
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/UITournament.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ModeScreen.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

// Layout in the 1280 x 720 reference: round 1 at the outer edges, the final beside the champion
// in the middle; the left half holds the first half of each round's list.
constexpr float kBracketY = -30;
constexpr std::array<float, UITournament::kRounds> kColumnX{540, 420, 300, 185};
constexpr float kFirstRoundPitch = 60;
constexpr engine::Vector2 kPlace{54, 54};
constexpr float kMarkerSize = 84;
// A loser's cross sits on the lower corner of its place, so the greyed portrait stays readable.
constexpr engine::Vector2 kCross{34, 34};
constexpr engine::Vector2 kCrossOffset{16, -14};
constexpr engine::Color kGlow{1, 1, 1, 0.45f};  // the champion's turning backgrounds
constexpr float kLineThickness = 4;
constexpr engine::Color kLine{0.65f, 0.68f, 0.75f, 0.6f};
constexpr engine::Vector2 kCupAt{0, 150};
constexpr float kCupSize = 110;
constexpr float kBackCupSize = 190;
constexpr engine::Vector2 kChampionAt{0, -40};
constexpr float kChampionScale = 0.6f;  // the portrait is drawn at its own size in a smaller frame
constexpr float kBackChampionSize = 260;
constexpr float kChampionMarkerSize = 200;

// Where place i of a round is drawn. Each later round has fewer places and a wider pitch, so a
// place sits level with the middle of the pair that feeds it. With 16 places in round 1 and 8 in
// round 2, the first pair lies at y 180 and 120, and its winner at -30 + 1.5 x 120 = 150.
[[nodiscard]] engine::Vector2 PlaceCentre(int round, int i) {
  const int places = UITournament::kPlaces[static_cast<std::size_t>(round)];
  const int half = places / 2;
  const bool right = i >= half;
  const int k = right ? i - half : i;
  const float pitch = kFirstRoundPitch * static_cast<float>(UITournament::kPlaces[0] / places);
  const float y = kBracketY + (static_cast<float>(half - 1) * 0.5f - static_cast<float>(k)) * pitch;
  const float x = kColumnX[static_cast<std::size_t>(round)];
  return {right ? x : -x, y};
}

void SetScale(engine::Component* c, engine::Vector3 scale) {
  if (c != nullptr) c->transform().localScale = scale;
}

}  // namespace

TournamentSettings TournamentSettings::Read(const engine::TemplateValues& v, std::vector<std::string> portraits) {
  TournamentSettings s;
  s.portraits = std::move(portraits);
  s.placeholder = v.String("placeholder", "");
  s.cross = v.String("cross", "");
  s.cup = v.String("cup", "");
  s.marker = v.String("marker", "");
  s.backCup = v.String("backCup", "");
  s.backChampion = v.String("backChampion", "");
  s.noChampion = v.String("noChampion", "");
  s.speed = v.Float("speed", s.speed);
  s.speed2 = v.Float("speed2", s.speed2);
  s.title = v.String("title", "");
  s.backText = v.String("backText", "");
  s.fightText = v.String("fightText", "");
  s.resetText = v.String("resetText", "");
  s.championText = v.String("championText", "");
  return s;
}

bool UITournament::IsWinner(const std::vector<int>& round, const std::vector<int>& next, std::size_t i) {
  if (i >= round.size() || i / 2 >= next.size()) return false;
  const int winner = next[i / 2];
  if (round[i] != winner) return false;
  // Both places of a pair can hold the same hero id. Then only the odd one counts as the winner,
  // so that one of the two still gets a cross: for 3, 3 with winner 3, place 0 gives false and
  // place 1 true.
  return i % 2 == 1 || i + 1 >= round.size() || round[i + 1] != winner;
}

// Points at the manager's own list for round index r, not at a copy, so it changes when the
// bracket does. Null without a manager or past the last round; Draw relies on that when it asks
// for the round after the last.
const std::vector<int>* UITournament::RoundList(int r) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return nullptr;
  switch (r) {
    case 0: return &gm->Round1HeroesTournament();
    case 1: return &gm->Round2HeroesTournament();
    case 2: return &gm->Round3HeroesTournament();
    case 3: return &gm->Round4HeroesTournament();
    default: return nullptr;
  }
}

bool UITournament::Animating() const { return animation_.Running(); }

std::vector<engine::Image*>& UITournament::RoundImg(int r) {
  std::vector<engine::Image*>* rounds[] = {&round1Img, &round2Img, &round3Img, &round4Img};
  return *rounds[engine::Clamp(r, 0, kRounds - 1)];
}

std::vector<engine::Image*>& UITournament::RoundX(int r) {
  std::vector<engine::Image*>* rounds[] = {&round1X, &round2X, &round3X, &round4X};
  return *rounds[engine::Clamp(r, 0, kRounds - 1)];
}

// Records the set sizes of the places, the crosses and the cup for the routines that scale them.
// Must run after Build has filled the lists and before the first StopAnimations, which reads one
// size for each place and cross.
void UITournament::Awake() {
  for (int r = 0; r < kRounds; ++r) {
    const auto at = static_cast<std::size_t>(r);
    for (engine::Image* place : RoundImg(r)) placeScale_[at].push_back(place->transform().localScale);
    for (engine::Image* cross : RoundX(r)) crossScale_[at].push_back(cross->transform().localScale);
  }
  if (cup != nullptr) cupScale_ = cup->transform().localScale;
  modescreen::RegisterFight(fight);
}

void UITournament::OnDestroy() { modescreen::UnregisterFight(fight); }

void UITournament::Update() {
  // Turned by a fixed number of degrees each frame, not by time; fmod keeps the angle from growing
  // without end.
  for (engine::Image* marker : playerImg) {
    marker->transform().localRotation = std::fmod(marker->transform().localRotation + speed, 360.0f);
  }
  for (engine::Image* back : {backCup, backChampion}) {
    if (back != nullptr) back->transform().localRotation = std::fmod(back->transform().localRotation + speed2, 360.0f);
  }
}

void UITournament::StopAnimations() {
  // A moment cut short (the screen left halfway) must leave every control at its own size.
  StopRoutine(animation_);
  for (int r = 0; r < kRounds; ++r) {
    const auto at = static_cast<std::size_t>(r);
    const auto& places = RoundImg(r);
    for (std::size_t i = 0; i < places.size(); ++i) {
      SetScale(places[i], placeScale_[at][i]);
      // A Reveal cut short leaves places hidden. Crosses are not switched here, as Draw decides on
      // each of them.
      places[i]->gameObject()->SetActive(true);
    }
    const auto& crosses = RoundX(r);
    for (std::size_t i = 0; i < crosses.size(); ++i) SetScale(crosses[i], crossScale_[at][i]);
  }
  SetScale(cup, cupScale_);
}

void UITournament::SetButtons(bool value) {
  if (fight != nullptr) fight->interactable = value;
  if (backBtn != nullptr) backBtn->interactable = value;
}

const std::string& UITournament::Portrait(int id) const {
  // heroIcon holds the portraits and then the placeholder, hence < and not <=: with 10 portraits,
  // ids 1 to 10 read entries 0 to 9, while 0 and 11 fall through to the placeholder at the back.
  if (id >= 1 && static_cast<std::size_t>(id) < heroIcon.size()) return heroIcon[static_cast<std::size_t>(id - 1)];
  return heroIcon.empty() ? noChampion : heroIcon.back();
}

void UITournament::UpdateInformation() {
  ControlUI::UpdateInformation();
  // Comes before the rest is set up: a routine left running would go on changing it.
  StopAnimations();
  SetShown(backChampion, false);
  if (win != nullptr) win->Show(false);
  if (champion != nullptr) {
    champion->sprite = noChampion;
    champion->SetNativeSize();
  }
  SetShown(resetBtn, false);
  SetShown(fight, true);
  SetShown(backBtn, true);
  // Both buttons take presses again, even after a moment that was cut short.
  SetButtons(true);
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;

  // Whether a bracket runs is decided once: the champion's moment empties the list itself.
  const bool running = !gm->Round1HeroesTournament().empty();
  // NewBracket puts the round back to 0, so the round is read only after it.
  if (!running) NewBracket();
  const int round = engine::Clamp(gm->RoundTounament(), 0, kWon);
  const bool stamp = running && round != kWon && firstTime;
  // Draw leaves out the crosses of the round named in its second argument; 0 leaves out none, as r
  // + 1 is at least 1.
  Draw(round, stamp ? round : 0);
  if (!running) {
    // Hidden until Reveal brings them in one at a time; it needs revealed_ to start all false.
    for (engine::Image* place : round1Img) place->gameObject()->SetActive(false);
    revealed_.fill(false);
    animation_ = StartRoutine(Reveal());
  } else if (round == kWon) {
    animation_ = StartRoutine(Champion());
  } else if (firstTime) {
    // Cleared so that the next refresh shows the crosses at once instead of stamping them again.
    firstTime = false;
    animation_ = StartRoutine(Stamp(round));
  }
}

void UITournament::NewBracket() {
  GameManager* gm = GameManager::ins;
  ControlGame* cg = ControlGame::ins;
  // The draw is saved whole: a crash half-way leaves no bracket rather than a short one.
  const engine::PlayerPrefs::Group draw;
  if (cg != nullptr) cg->AddQuestValue(kQuestNewBracket, 1);
  gm->SetRoundTounament(0);
  const int heroes = cg != nullptr ? static_cast<int>(cg->players.size()) : 0;
  std::vector<int>& first = gm->Round1HeroesTournament();
  first.clear();
  // The user's hero takes place 0, where the round markers stand.
  first.push_back(gm->HeroID());
  while (first.size() < static_cast<std::size_t>(kPlaces[0])) {
    int id = 1;
    do {
      // The upper end is left out, so ids run from 1 to heroes. An id in kNotDrawn is drawn again,
      // so that range must hold at least one id outside it. Nothing stops a hero from being drawn
      // twice.
      id = engine::Random::Range(1, heroes + 1);
    } while (std::find(kNotDrawn.begin(), kNotDrawn.end(), id) != kNotDrawn.end());
    first.push_back(id);
  }
  gm->SetRound1HeroesTournament(first);
}

// Sets the places, crosses and markers for the state at round, without any movement. With round 2,
// rounds 1 to 3 show portraits, the crosses stand in rounds 1 and 2, and later places show the
// placeholder. With stampRound 2 as well, round 2 keeps its portraits white and uncrossed for
// Stamp.
void UITournament::Draw(int round, int stampRound) {
  // Portraits of every round decided so far, the next one included.
  for (int r = 0; r < std::min(round + 1, kRounds); ++r) {
    const std::vector<int>* list = RoundList(r);
    const auto& places = RoundImg(r);
    for (std::size_t i = 0; i < places.size(); ++i) {
      places[i]->sprite = list != nullptr && i < list->size() ? Portrait((*list)[i]) : Portrait(0);
      places[i]->color = kWhite;
    }
  }
  // Crosses on the losers of the rounds played; the round about to be stamped gets its crosses
  // one by one from the stamp.
  for (int r = 0; r < kRounds; ++r) {
    const auto& crosses = RoundX(r);
    const std::vector<int>* list = RoundList(r);
    const std::vector<int>* next = RoundList(r + 1);
    // The last round has no list after it to compare with, so its crosses stay hidden.
    const bool played = r < std::min(round, kRounds - 1) && list != nullptr && next != nullptr;
    for (std::size_t i = 0; i < crosses.size(); ++i) {
      const bool loser = played && r + 1 != stampRound && !IsWinner(*list, *next, i);
      crosses[i]->gameObject()->SetActive(loser);
      if (loser) RoundImg(r)[i]->color = kLoser;
    }
  }
  // Places not decided yet.
  for (int r = round + 1; r < kRounds; ++r) {
    for (engine::Image* place : RoundImg(r)) place->sprite = Portrait(0);
  }
  for (std::size_t i = 0; i < playerImg.size(); ++i) {
    // The markers all stay in place and keep turning; alpha alone picks the one at the current
    // round.
    playerImg[i]->color = {1, 1, 1, static_cast<int>(i) == round ? 1.0f : 0.0f};
  }
}

void UITournament::ResetTournament() {
  if (GameManager::ins != nullptr) GameManager::ins->SetRound1HeroesTournament({});
}

void UITournament::Play() {
  GameManager* gm = GameManager::ins;
  ControlGame* cg = ControlGame::ins;
  if (gm == nullptr || cg == nullptr) return;
  // A match needs a round to play and its pairing. A bracket that has none is no use to
  // anybody: it goes, and a new one is drawn in its place.
  const std::vector<int>* list = RoundList(gm->RoundTounament());
  std::string why = "no round is left to play";
  if (!gm->TournamentPlayable(&why) || list == nullptr || list->size() < 2) {
    engine::Log::Warning("tournament: the bracket cannot be played (", why, "); a new one is drawn");
    // The reset must come first, as the refresh makes a new bracket only for an empty first round.
    // The press starts no match; the user sees the new bracket revealed.
    ResetTournament();
    UpdateInformation();
    return;
  }
  cg->StartTournament();
}

// Brings the first round's places in one by one, in random order, three frames each: 16 places
// take 48 frames. The buttons stay off until the end.
engine::Routine UITournament::Reveal() {
  SetButtons(false);
  auto& places = round1Img;
  const int count = static_cast<int>(places.size());
  for (int shown = 0; shown < count; ++shown) {
    int i = 0;
    do {
      // Draws again until it hits a place still hidden. The outer loop runs once for each place,
      // so one is always left.
      i = engine::Random::Range(0, count);
    } while (revealed_[static_cast<std::size_t>(i)]);
    revealed_[static_cast<std::size_t>(i)] = true;
    engine::Image* place = places[static_cast<std::size_t>(i)];
    const engine::Vector3 s = placeScale_[0][static_cast<std::size_t>(i)];
    place->gameObject()->SetActive(true);
    place->color = kWhite;
    engine::Transform& t = place->transform();
    t.localScale = s * kRevealDip;
    t.localScale = s;
    co_await engine::NextFrame{};
    t.localScale = s * (1 + kRevealStep);
    co_await engine::NextFrame{};
    t.localScale = s;
    co_await engine::NextFrame{};
  }
  SetButtons(true);
}

// Crosses the losers of the round before the given one, one after the other. Round 0 has none
// before it, so then the buttons go off and straight back on.
engine::Routine UITournament::Stamp(int round) {
  SetButtons(false);
  const std::vector<int>* list = RoundList(round - 1);
  const std::vector<int>* next = RoundList(round);
  if (round >= 1 && round < kRounds && list != nullptr && next != nullptr) {
    const auto r = static_cast<std::size_t>(round - 1);
    const auto& crosses = RoundX(round - 1);
    for (std::size_t i = 0; i < crosses.size(); ++i) {
      if (IsWinner(*list, *next, i)) continue;
      engine::Image* cross = crosses[i];
      const engine::Vector3 s = crossScale_[r][i];
      cross->gameObject()->SetActive(true);
      engine::Transform& t = cross->transform();
      t.localScale = s * kStampStart;
      for (int k = 1; k <= kStampFrames; ++k) {
        // Each frame takes off one step more than the last, so the cross shrinks faster and
        // faster: after 4 frames it has lost 1 + 2 + 3 + 4 = 10 steps.
        t.localScale -= s * (kStampStep * static_cast<float>(k));
        co_await engine::NextFrame{};
      }
      t.localScale = s;
      RoundImg(round - 1)[i]->color = kLoser;
    }
  }
  SetButtons(true);
}

engine::Routine UITournament::Champion() {
  if (win != nullptr) win->Show(true);
  SetShown(resetBtn, true);
  // Usable during the moment too: its handler refreshes the screen, which stops this routine.
  if (resetBtn != nullptr) resetBtn->interactable = true;
  if (fight != nullptr) fight->interactable = false;
  SetShown(fight, false);
  if (backBtn != nullptr) backBtn->interactable = false;
  SetShown(backChampion, true);
  const std::vector<int>* final = RoundList(kRounds - 1);
  if (champion != nullptr) {
    champion->sprite = final != nullptr && !final->empty() ? Portrait(final->front()) : noChampion;
    champion->SetNativeSize();
  }
  // Comes after the portrait is read from the last round's list. The bracket ends here, before the
  // cup moves, so a moment cut short still leaves the next refresh to draw a new one.
  ResetTournament();
  if (cup != nullptr) {
    engine::Transform& t = cup->transform();
    t.localScale = cupScale_ * kCupStart;
    for (int i = 0; i < kCupGrowFrames; ++i) {
      co_await engine::NextFrame{};
      t.localScale += cupScale_ * kCupStep;
    }
    for (int i = 0; i < kCupSettleFrames; ++i) {
      co_await engine::NextFrame{};
      t.localScale -= cupScale_ * kCupStep;
    }
    t.localScale = cupScale_;
  }
  if (backBtn != nullptr) backBtn->interactable = true;
  if (resetBtn != nullptr) resetBtn->interactable = true;
}

UITournament* UITournament::Build(engine::Transform* parent) {
  using namespace widgets;
  const TournamentSettings& s = settings;
  engine::GameObject* page = FullScreen(parent, "Tournament");
  auto* screen = page->AddComponent<UITournament>();
  screen->heroIcon = s.portraits;
  screen->heroIcon.push_back(s.placeholder);
  screen->speed = s.speed;
  screen->speed2 = s.speed2;
  screen->noChampion = s.noChampion;
  engine::Transform* t = &page->transform();
  Panel(t, "Backdrop", {0, -20}, {1240, 600});
  Label(t, "Title", s.title, {0, 250}, {600, 70}, 48, colors::kAccent)->bold = true;
  screen->backBtn = BackOf(*page, TextButton(t, "TournamentBack", s.backText, {-520, 250}, {170, 64}, [] {
                             if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Change));
                           }));

  // The lines of the bracket, from each place to the place its pair's winner takes.
  for (int r = 0; r + 1 < kRounds; ++r) {
    for (int i = 0; i < kPlaces[static_cast<std::size_t>(r)]; ++i) {
      const engine::Vector2 a = PlaceCentre(r, i);
      const engine::Vector2 b = PlaceCentre(r + 1, i / 2);
      const engine::Vector2 d = b - a;
      // A thin panel centred between the two places, as long as their distance and turned to their
      // slope. From (-540, 180) to (-420, 150) that is about 124 long at -14 degrees.
      engine::Image* line = Panel(t, "Line", (a + b) * 0.5f, {std::sqrt(d.x * d.x + d.y * d.y), kLineThickness}, kLine);
      line->raycastTarget = false;
      line->transform().localRotation = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    }
  }
  // The final's two places meet under the champion.
  Panel(t, "FinalLine", {0, kBracketY}, {2 * kColumnX[kRounds - 1], kLineThickness}, kLine)->raycastTarget = false;

  // The centre: the cup over the champion.
  screen->backCup = Picture(t, "BackCup", s.backCup, kCupAt, {kBackCupSize, kBackCupSize});
  screen->backCup->color = kGlow;
  screen->cup = Picture(t, "Cup", s.cup, kCupAt, {kCupSize, kCupSize});
  screen->backChampion = Picture(t, "BackChampion", s.backChampion, kChampionAt, {kBackChampionSize, kBackChampionSize});
  screen->backChampion->color = kGlow;
  engine::GameObject* frame = Node(t, "ChampionFrame", kChampionAt, {0, 0});
  frame->transform().localScale = {kChampionScale, kChampionScale, 1};

  // A marker behind the player's place of each round, and behind the champion.
  for (int r = 0; r < kRounds; ++r) {
    screen->playerImg.push_back(
        Picture(t, "Marker" + std::to_string(r + 1), s.marker, PlaceCentre(r, 0), {kMarkerSize, kMarkerSize}));
  }
  // Children of the frame are scaled by 0.6, so the size is divided by it first: 200 / 0.6 is
  // about 333, drawn 200 wide.
  screen->playerImg.push_back(Picture(&frame->transform(), "MarkerChampion", s.marker, {0, 0},
                                      {kChampionMarkerSize / kChampionScale, kChampionMarkerSize / kChampionScale}));
  screen->champion = Picture(&frame->transform(), "Champion", s.noChampion, {0, 0}, {0, 0});

  for (int r = 0; r < kRounds; ++r) {
    for (int i = 0; i < kPlaces[static_cast<std::size_t>(r)]; ++i) {
      const std::string id = std::to_string(r + 1) + "_" + std::to_string(i + 1);
      screen->RoundImg(r).push_back(Picture(t, "Place" + id, s.placeholder, PlaceCentre(r, i), kPlace));
    }
  }
  // A loop of its own after the places, so every cross draws over every place. The order is the
  // same as theirs: RoundX(r)[i] and RoundImg(r)[i] belong together.
  for (int r = 0; r < kRounds; ++r) {
    for (int i = 0; i < kPlaces[static_cast<std::size_t>(r)]; ++i) {
      engine::Image* cross = Picture(t, "Cross" + std::to_string(r + 1) + "_" + std::to_string(i + 1), s.cross,
                                     PlaceCentre(r, i) + kCrossOffset, kCross);
      cross->gameObject()->SetActive(false);
      screen->RoundX(r).push_back(cross);
    }
  }

  engine::GameObject* winObject = Node(t, "WinTournament", {0, -200}, {500, 60});
  Label(&winObject->transform(), "Champion", s.championText, {0, 0}, {500, 60}, 44, colors::kAccent)->bold = true;
  screen->win = winObject->AddComponent<UIWinTournament>();
  winObject->SetActive(false);

  screen->fight = TextButton(t, "TournamentFight", s.fightText, {0, -270}, {240, 70}, [screen] { screen->Play(); });
  // Takes the same spot as fight; UpdateInformation and Champion show one and hide the other.
  screen->resetBtn = TextButton(t, "TournamentReset", s.resetText, {0, -270}, {240, 70}, [screen] {
    screen->ResetTournament();
    screen->UpdateInformation();
  });
  screen->resetBtn->gameObject()->SetActive(false);
  page->SetActive(false);
  return screen;
}

}  // namespace game
