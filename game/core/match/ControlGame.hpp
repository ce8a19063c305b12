// The match controller: one long-lived object holding the designer tables, the music, the
// templates of the heroes and of the match objects, the on-screen controls of a match and the
// state of the current match. The mode starts are in ControlGameStart.cpp, the spawners and the
// stat formulas in ControlGameSpawn.cpp, the match end in ControlGameEnd.cpp and the in-match
// items in ControlGameItems.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/match/GameMode.hpp"

namespace engine {
class Button;
class CameraRig;
class GameObject;
class Image;
class InputField;
class Joystick;
class Template;
class Transform;
}  // namespace engine

namespace game {

class PlayerAnim;
class Wardsoul;

// The tables are inherited so that every reader reaches them as the designers name them:
// ControlGame::ins->heroData.heroData, ControlGame::ins->campaignData.campaignData, ...
class ControlGame final : public engine::Component, public GameTables {
 public:
  static inline ControlGame* ins = nullptr;

  // Rules of the match starts.
  static constexpr float kStartWaitSeconds = 0.7f;  // real time, so a start after a loss completes
  static constexpr float kMusicVolume = 0.7f;
  static constexpr float kFieldCameraSize = 3.6f;
  static constexpr float kTournamentCameraSize = 3.3f;
  static constexpr float kVersusSeconds = 2.625f;  // as long as a computer hero's opening lock
  // Rules of the spawners.
  static constexpr float kFieldHalfWidth = 16.2f;
  static constexpr float kMinEnemyDistance = 7.0f;
  static constexpr int kBossEvery = 5;
  static constexpr int kSurvivalWaves = 30;
  static constexpr int kSurvivalSlots = 4;
  static constexpr int kEnemiesBeforeSkip = 2;
  static constexpr int kPlayerLayer = 10;
  static constexpr int kEnemyLayer = 11;
  static constexpr int kEmptySlot = -1;
  static constexpr engine::Vector3 kPlayerStart{0, -0.15f, 0};
  static constexpr engine::Vector3 kTournamentPlayerStart{-4.7f, -0.4f, 0};
  static constexpr engine::Vector3 kTournamentEnemyStart{4.7f, -0.4f, 0};
  static constexpr engine::Vector3 kTournamentRigPosition{0, 0, -10};
  // Rules of the match end.
  static constexpr float kWinDelaySeconds = 2.2f;  // scaled: the last kill plays out first
  static constexpr int kTournamentRounds = 4;

  // The in-match items, in their stock-slot order (the rows of the item table and the entries of
  // the saved stock).
  enum class Item {
    StopWatch,
    DispelSash,
    BloodScent,
    AubrelShield,
    Cinderplate,
    Wardsoul,
    Excalibur,
    Gorewhet,
    Barbcloak,
    Furyfang,
    GodOfWar,
    Undaunted,
    Flashhh,
    Count
  };

  engine::Vector2 leftDown{-8, -3};
  engine::Vector2 upRight{8, 0};
  engine::GameObject* oskav = nullptr;
  // skillData ... randomRewardData: inherited from GameTables.
  GameMode gameMode = GameMode::Campaign;
  engine::CameraRig* camera = nullptr;
  // A full battlefield: a boss level's pairs and a survival wave on top of the enemies left.
  // Lists of the heroes on the field are made this large up front.
  static constexpr std::size_t kEnemyListReserve = 16;
  std::vector<PlayerAnim*> activeEnemys;
  std::vector<int> heroesSurvival = std::vector<int>(kSurvivalSlots, kEmptySlot);
  PlayerAnim* player = nullptr;
  // Templates per hero id - 1; null while that hero is not built.
  std::vector<const engine::Template*> players;
  std::vector<const engine::Template*> enemies;
  int idPlayer = 0;
  int idEnemy = 0;
  int curLevel = 0;
  engine::RoutineHandle countCoroutine;
  int curEnemy = 0;
  bool isLastestEnemy = false;
  const engine::Template* cinderplate = nullptr;
  const engine::Template* shield = nullptr;
  engine::GameObject* Bomb = nullptr;
  const engine::Template* merrithImprint = nullptr;
  game::Wardsoul* wardsoul = nullptr;  // the guard shown now, or none
  const engine::Template* decreaseHP = nullptr;
  int heroIndexSurvival = 0;
  engine::GameObject* startTour = nullptr;
  engine::Transform* taggetCam = nullptr;
  engine::GameObject* influTrigger = nullptr;
  engine::GameObject* panel18 = nullptr;
  engine::InputField* age = nullptr;
  std::vector<engine::Image*> skillImages;
  std::vector<engine::Button*> skillButtons;   // 0 attack, 1 to 4 skills, 5 dash
  std::vector<engine::Image*> cooldownImages;  // 0 to 3 skills, 4 dash
  engine::Joystick* joystick = nullptr;
  int totalDamage = 0;
  int totalHP = 0;
  int totalCritRate = 0;
  int totalLifeSteel = 0;
  std::vector<const engine::Template*> receiveDamageEffect;
  std::vector<EnemyCampaign> enemysCampaign;
  std::vector<int> enemySurvival;
  std::shared_ptr<engine::AudioClip> mainMusic;
  std::shared_ptr<engine::AudioClip> campaign;
  std::shared_ptr<engine::AudioClip> survival;
  std::shared_ptr<engine::AudioClip> tournament;
  std::shared_ptr<engine::AudioClip> win;
  std::shared_ptr<engine::AudioClip> lose;
  const engine::Template* itemEffect = nullptr;
  std::vector<engine::Button*> fight;
  // A win was called by the death of a computer hero and waits for the win path.
  bool winPending = false;

  // A pairing set by hand on the tournament's start (the autoplay's duel): the computer hero of
  // the round fights at this behaviour level (0-based), and the round's factors scale its own
  // stats at this hero level instead of the user's hero's. Unset, the bracket decides both.
  struct SetOpponent final {
    int behaviour = 0;
    int level = 1;
  };
  std::optional<SetOpponent> setOpponent;

  ControlGame();

  // Singleton set-up, called first by the start-up component.
  void OnStart();
  // Restarts the online-time countdown after an online reward was claimed.
  void StartCount();

  // The three mode starts and the routines that finish them.
  void StartCampaign();
  void StartSurvival();
  void StartTournament();
  engine::Routine StartCampaign2();
  engine::Routine StartSurvival2();
  engine::Routine StartTournament2();
  engine::Routine StartTournament3();

  // Stat formulas. The user's hero always takes the selected hero's stats at its saved level;
  // a computer hero takes the first-level stats of its row (`id` counted from 0).
  [[nodiscard]] int CalculateHeroDamage() const;
  [[nodiscard]] int CalculateHeroHP() const;
  [[nodiscard]] int CalculateTotalDamage() const { return CalculateHeroDamage(); }
  [[nodiscard]] int CalculateTotalHP() const { return CalculateHeroHP(); }
  [[nodiscard]] int CalculateEnemyDamage(int id) const;
  [[nodiscard]] int CalculateEnemyHP(int id) const;

  // Enemy queues of a match start.
  void RandomListEnemy();
  void RandomListEnemySurvival();
  // Spawners.
  void SpawnPlayer();
  void SpawnPlayerSurvival();
  void SpawnPLayerTournament();
  void SpawnEnemyCampaign();
  void SpawnEnemySurvival();
  void SpawnEnemyTournament();

  // The template of a hero id (1-based) from `list`. A hero that is not built yet is stood in for
  // by the first one that is, with a log line naming both; null when none is built.
  [[nodiscard]] static const engine::Template* HeroTemplate(const std::vector<const engine::Template*>& list,
                                                            int id);

  // The wallet: a spend larger than the balance is refused and calls nothing; otherwise the
  // callback hears true before the balance changes. What the callback writes, the balance and
  // what a spend counts land in the save together.
  void UpdateCoin(int value, const std::function<void(bool)>& callback = {});
  void UpdateGem(int value, const std::function<void(bool)>& callback = {});
  // A match's payout, coins and gems saved together (inside whatever group the caller has open).
  void Payout(int coins, int gems);

  // The match end (ControlGameEnd.cpp). A match ends once: a win is cancelled by the user's
  // hero dying during its wait with no hero of a survival line-up left to come, by a loss and by
  // leaving the match; once a win or a loss has shown its panel, nothing else ends the match
  // again.
  void StartWin();
  engine::Routine Win();
  void Lose();
  void Pause();
  void Continue();
  // From the win panel: the next campaign level, or back to the tournament bracket.
  void Next();
  // Back to the menus from a match: the main-menu set (and the shop for `toShop`), the skill,
  // enemy and player pools emptied, the time scale at 1.
  void LeaveMatch(bool toShop = false);
  // True from the moment a win or loss shows its panel until the next match starts.
  [[nodiscard]] bool MatchEnded() const { return end_ == MatchEnd::Won || end_ == MatchEnd::Lost; }
  // True from StartWin until the win shows its panel or is cancelled.
  [[nodiscard]] bool Winning() const { return end_ == MatchEnd::Winning; }

  // The counting steps of daily quests and achievements: add to the entry with this id, clamp to
  // its table row's target, save the list at once. An id the save does not hold counts nothing.
  void AddQuestValue(int id, int amount);
  void AddAchievementValue(int id, int amount);

  // The item button (ControlGameItems.cpp): applies the equipped item to the user's hero once,
  // consumes one unit of its stock and hides the button. Refused, changing nothing, for a dead
  // hero, an item the save does not hold or has none of, and the StopWatch while the hero is
  // locked in a skill (unless the hero allows it).
  void UseItem();

  // A computer hero out of the enemy pool, with its stats and place, started at behaviour level
  // `type` (0-based) and registered.
  PlayerAnim* SpawnEnemy(const engine::Template* prefab, int hpValue, int damageValue, engine::Vector3 position,
                         int type);

  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The tournament pair of the round being played (the user's hero first), or null.
  [[nodiscard]] const std::vector<int>* RoundHeroes() const;

 private:
  engine::Routine Count();
  // The steps every mode start shares after its wait, up to the spawning.
  void ResetMatch();
  // Fills the player and enemy pools with the heroes of the line-up just drawn, as many of each
  // as the mode may have out at once (ControlGameHeroPools.cpp).
  void FillHeroPools();
  // After the spawning: the in-match screens and the time scale.
  void ShowMatch();
  void DisableFight();
  void SetCameraSize(float size);
  // The tournament's camera: the size and fixed point that show its ring clear of the HUD.
  void HoldOnRing();
  void ActivateSkillButtons();
  // Set-up of the user's hero from a template: out of the player pool, stats, tag and layer,
  // spawn step. Null when there is nothing to spawn.
  PlayerAnim* SetUpPlayer(const engine::Template* prefab);
  void FollowWithCamera(PlayerAnim& hero);
  [[nodiscard]] engine::Vector3 DrawEnemyPosition() const;
  [[nodiscard]] bool HasSurvivalHero() const;

  enum class MatchEnd { None, Winning, Won, Losing, Lost };
  // A win holds while the user's hero stands, or, in survival, while the line-up still has a
  // hero to bring in for a fallen one; with nobody left the fallen hero's death loses instead.
  [[nodiscard]] bool UserHeroStands() const;
  [[nodiscard]] bool SurvivalHeroToCome() const;
  void CancelWin();
  // A new match: whatever the last one left pending ends here.
  void MatchStarts();
  void WinCompleted();
  void LoseCompleted();
  void AdvanceBracket(int round);
  void ReleaseJoystick();

  // The hero an item was used on, with the match and the life of the user's hero it was used in.
  // An item's undo lands only while all three still hold.
  struct ItemUse {
    PlayerAnim* hero = nullptr;
    int match = 0;
    int life = 0;
  };
  [[nodiscard]] bool ItemHolds(const ItemUse& use) const;
  void ShowItemEffect(PlayerAnim& hero);
  void ApplyItem(Item item, const ItemUse& use);
  void ApplyCinderplate(PlayerAnim& hero);
  void ApplyFuryfang(PlayerAnim& hero);
  // The item routines: each applies its item, waits in scaled time and undoes exactly what it
  // applied, unless the use no longer holds (the match or the hero's life is over).
  engine::Routine StopWatch(ItemUse use);
  engine::Routine DispelSash(ItemUse use);
  engine::Routine BloodScent(ItemUse use);
  engine::Routine AubrelShield(ItemUse use);
  engine::Routine Wardsoul(ItemUse use);
  engine::Routine Excalibur(ItemUse use);
  engine::Routine Gorewhet(ItemUse use);
  engine::Routine Barbcloak(ItemUse use);
  engine::Routine GodOfWar(ItemUse use);
  engine::Routine Undaunted(ItemUse use);
  engine::Routine Flashhh(ItemUse use);
  // The shapes most of them share: a flag of the hero on for a while, or a rate raised by an
  // amount for a while.
  engine::Routine FlagFor(ItemUse use, bool PlayerAnim::*flag, float seconds);
  engine::Routine RaiseFor(ItemUse use, float PlayerAnim::*rate, float amount, float seconds);

  MatchEnd end_ = MatchEnd::None;
  // Counts matches: a completion that waited for the interstitial runs only for its own match.
  int matchSerial_ = 0;
  engine::RoutineHandle winRoutine_;
  // Counts the lives of the user's hero: every spawn of one starts a new life.
  int playerLife_ = 0;
  std::vector<EnemyCampaign> queueBuild_;
  engine::RoutineHandle countRoutine_;
};

}  // namespace game
