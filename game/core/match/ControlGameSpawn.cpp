// Bringing heroes onto the battlefield: the stat formulas, the campaign queue and survival
// waves, and the spawners of the three modes. Every stat is rounded half to even.
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UIGameplay.hpp"

namespace game {

namespace {

// Row and level both count from 0, while hero ids and saved levels count from 1, so callers
// subtract one first. An id of 0 becomes row -1 and gives null. The pointer leads into the table's
// own vector, so it must not be kept across a change to the table.
const HeroLevel* LevelEntry(const HeroData& table, int row, int level) {
  if (row < 0 || row >= static_cast<int>(table.heroData.size())) return nullptr;
  const std::vector<HeroLevel>& levels = table.heroData[static_cast<std::size_t>(row)].levels;
  if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(level)];
}

// The selected hero's row and saved level, checked against the save.
const HeroLevel* SelectedHeroLevel(const HeroData& table) {
  const GameManager* gm = GameManager::ins;
  if (gm == nullptr) return nullptr;
  const int row = gm->HeroID() - 1;
  // The save's hero list and the stat table may differ in length, so the row is checked here
  // against the save and again in LevelEntry against the table.
  if (row < 0 || row >= static_cast<int>(gm->Heroes().size())) return nullptr;
  return LevelEntry(table, row, gm->Heroes()[static_cast<std::size_t>(row)].level - 1);
}

// An exact half goes to the even neighbour: 1.5 times 99 is 148.5 and gives 148, while 1.5 times
// 101 is 151.5 and gives 152.
int Scaled(float factor, int value) { return engine::Round(factor * static_cast<float>(value)); }

// The maximum is taken from the current hp, so this suits only a hero at full health, as
// SpawnEnemy calls it.
void SetHPBar(PlayerAnim& hero) {
  if (hero.hpBar == nullptr) return;
  hero.hpBar->maxValue = static_cast<float>(hero.hp);
  hero.hpBar->value = static_cast<float>(hero.hp);
}

void RefreshHeroIcon() {
  if (UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHeroIcon();
}

}  // namespace

int ControlGame::CalculateHeroDamage() const {
  const HeroLevel* level = SelectedHeroLevel(heroData);
  return level != nullptr ? level->damage : 0;
}

int ControlGame::CalculateHeroHP() const {
  const HeroLevel* level = SelectedHeroLevel(heroData);
  return level != nullptr ? level->health : 0;
}

// Here id is a row counted from 0, not a hero id. An enemy's stats come from the first level of
// its row; the campaign then applies its own factor.
int ControlGame::CalculateEnemyDamage(int id) const {
  const HeroLevel* level = LevelEntry(heroData, id, 0);
  return level != nullptr ? level->damage : 0;
}

int ControlGame::CalculateEnemyHP(int id) const {
  const HeroLevel* level = LevelEntry(heroData, id, 0);
  return level != nullptr ? level->health : 0;
}

const engine::Template* ControlGame::HeroTemplate(const std::vector<const engine::Template*>& list, int id) {
  if (id >= 1 && id <= static_cast<int>(list.size()) && list[static_cast<std::size_t>(id - 1)] != nullptr) {
    return list[static_cast<std::size_t>(id - 1)];
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != nullptr) {
      engine::Log::Info("hero ", id, " is not built yet: hero ", i + 1, " (", list[i]->name(), ") fights in its place");
      return list[i];
    }
  }
  engine::Log::Warning("hero ", id, " is not built yet and no hero stands in for it");
  return nullptr;
}

// Writes out each group as single enemies, then moves them over in random order, so group amounts
// are kept exactly: groups of 2 and 3 give five entries. An unknown level leaves the queue empty,
// and SpawnEnemyCampaign then returns at once.
void ControlGame::RandomListEnemy() {
  queueBuild_.clear();
  if (curLevel >= 0 && curLevel < static_cast<int>(campaignData.campaignData.size())) {
    for (const CampaignInfor& group : campaignData.campaignData[static_cast<std::size_t>(curLevel)].campaignInfor) {
      for (int i = 0; i < group.amount; ++i) queueBuild_.push_back({group.heroID, group.type, group.factor});
    }
  }
  enemysCampaign.clear();
  while (!queueBuild_.empty()) {
    // The result is used as an index unchecked, so this relies on the integer Range leaving out
    // its upper bound.
    const int i = engine::Random::Range(0, static_cast<int>(queueBuild_.size()));
    enemysCampaign.push_back(queueBuild_[static_cast<std::size_t>(i)]);
    queueBuild_.erase(queueBuild_.begin() + i);
  }
}

// Draws one table row per wave, so all enemies of a wave are the same hero and a hero may return
// in later waves. These are rows from 0, unlike the ids in the campaign queue.
void ControlGame::RandomListEnemySurvival() {
  enemySurvival.clear();
  for (int i = 0; i < kSurvivalWaves; ++i) {
    enemySurvival.push_back(engine::Random::Range(0, static_cast<int>(heroData.heroData.size())));
  }
}

// Leaves the position and the player pointer to the caller, which sets them after OnSpawn has run.
// On null the callers return and keep the previous player.
PlayerAnim* ControlGame::SetUpPlayer(const engine::Template* prefab) {
  if (prefab == nullptr || PlayerPool::pool == nullptr) return nullptr;
  auto* hero = PlayerPool::pool->SpawnAs<PlayerAnim>(*prefab);
  if (hero == nullptr) return nullptr;
  hero->damage = CalculateHeroDamage();
  hero->hp = CalculateHeroHP();
  hero->maxHP = CalculateHeroHP();
  // A new life: an item of an earlier one, ended with its match or its hero, leaves nothing.
  hero->armor = 0;
  // The pool can hand out the same object again, so a pointer cannot tell two lives apart; this
  // count can.
  ++playerLife_;
  // Tagged before the spawn step, which binds a "Player" hero to the HUD buttons.
  hero->gameObject()->tag = std::string(Tags::player);
  if (hero->body != nullptr) hero->body->tag = std::string(Tags::player);
  hero->gameObject()->layer = kPlayerLayer;
  hero->OnSpawn();
  return hero;
}

void ControlGame::FollowWithCamera(PlayerAnim& hero) {
  if (camera == nullptr) return;
  // The added entry makes sure front() exists even in an empty list; the hero then replaces the
  // first target.
  camera->targets.push_back(nullptr);
  camera->targets.front() = &hero.transform();
}

void ControlGame::SpawnPlayer() {
  const int heroId = GameManager::ins != nullptr ? GameManager::ins->HeroID() : 0;
  PlayerAnim* hero = SetUpPlayer(HeroTemplate(players, heroId));
  if (hero == nullptr) return;
  hero->transform().SetPosition(kPlayerStart);
  player = hero;
  FollowWithCamera(*hero);
  RefreshHeroIcon();
}

// heroIndexSurvival is the next slot to try. With slots empty, 4, empty, the first call skips to
// index 1, spawns hero 4 and leaves the index at 2; the next call finds no one and loses the
// match.
void ControlGame::SpawnPlayerSurvival() {
  for (engine::Button* button : skillButtons) {
    if (button != nullptr) button->gameObject()->SetActive(true);
  }
  const int slots = static_cast<int>(heroesSurvival.size());
  // The bounds test comes first, so the slot is never read past the end of the list.
  while (heroIndexSurvival >= slots || heroesSurvival[static_cast<std::size_t>(heroIndexSurvival)] == kEmptySlot) {
    if (heroIndexSurvival >= kSurvivalSlots - 1 || heroIndexSurvival >= slots - 1) {
      Lose();
      return;
    }
    heroIndexSurvival += 1;
  }
  const int heroId = heroesSurvival[static_cast<std::size_t>(heroIndexSurvival)];
  PlayerAnim* hero = SetUpPlayer(HeroTemplate(players, heroId));
  if (hero == nullptr) return;
  // The newcomer takes the place of the hero it replaces: the fallen one during a match, the
  // last match's hero at its start.
  engine::Vector3 position = kPlayerStart;
  // The pool may return the very object player still points to, with its position already reset to
  // the origin by Spawn. The start position is used then.
  if (player != nullptr && player != hero) position = player->transform().position();
  hero->transform().SetPosition(position);
  player = hero;
  FollowWithCamera(*hero);
  // Moved on only after a successful spawn, so a failed one leaves the same slot to be tried
  // again.
  heroIndexSurvival += 1;
  if (UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
  RefreshHeroIcon();
}

// The first entry of a round's list is the user's hero and the second the opponent. Rounds outside
// 0 to 3 give null, and both tournament spawners then do nothing.
const std::vector<int>* ControlGame::RoundHeroes() const {
  const GameManager* gm = GameManager::ins;
  if (gm == nullptr) return nullptr;
  switch (gm->RoundTounament()) {
    case 0: return &gm->Round1HeroesTournament();
    case 1: return &gm->Round2HeroesTournament();
    case 2: return &gm->Round3HeroesTournament();
    case 3: return &gm->Round4HeroesTournament();
    default: return nullptr;
  }
}

void ControlGame::SpawnPLayerTournament() {
  const std::vector<int>* bracket = RoundHeroes();
  if (bracket == nullptr || bracket->empty()) return;
  PlayerAnim* hero = SetUpPlayer(HeroTemplate(players, bracket->front()));
  if (hero == nullptr) return;
  hero->transform().localScale = {-1, 1, 1};  // faces the opponent on the right
  hero->transform().SetPosition(kTournamentPlayerStart);
  // Must be set before SpawnEnemyTournament runs, which reads this hero's maxHP and damage. The
  // camera is not touched, since the tournament start has aimed it at a fixed point.
  player = hero;
  RefreshHeroIcon();
}

PlayerAnim* ControlGame::SpawnEnemy(const engine::Template* prefab, int hpValue, int damageValue,
                                    engine::Vector3 position, int type) {
  if (prefab == nullptr || EnemyPool::pool == nullptr) return nullptr;
  auto* hero = EnemyPool::pool->SpawnAs<PlayerAnim>(*prefab);
  if (hero == nullptr) return nullptr;
  hero->hp = hpValue;
  hero->maxHP = hpValue;
  SetHPBar(*hero);
  hero->damage = damageValue;
  hero->transform().SetPosition(position);
  // The behaviour level takes effect in the spawn step, which runs before the "Enemy" tag.
  hero->typeAI = type;
  hero->OnSpawn();
  hero->gameObject()->tag = std::string(Tags::enemy);
  hero->gameObject()->layer = kEnemyLayer;
  if (hero->body != nullptr) hero->body->tag = std::string(Tags::enemy);
  // SpawnEnemySurvival reads the length of this list to decide whether a wave comes.
  activeEnemys.push_back(hero);
  return hero;
}

engine::Vector3 ControlGame::DrawEnemyPosition() const {
  // Far enough from the user's hero that no enemy drops onto it.
  const float playerX = player != nullptr ? player->transform().position().x : 0.0f;
  // The starting 0 is tested too, so no x is drawn when the user's hero already stands far enough
  // from the centre. The field's half width must exceed the minimum distance, or a hero at the
  // centre would keep this loop running forever.
  float x = 0;
  while (std::abs(x - playerX) < kMinEnemyDistance) x = engine::Random::Range(-kFieldHalfWidth, kFieldHalfWidth);
  const float y = engine::Random::Range(leftDown.y, upRight.y);
  return {x, y, 0};
}

void ControlGame::SpawnEnemyCampaign() {
  const int length = static_cast<int>(enemysCampaign.size());
  if (curEnemy == length) return;
  // Levels count from 0: if kBossEvery were 5, levels 4, 9 and 14 would bring two enemies at a
  // time.
  const int count = curLevel % kBossEvery == kBossEvery - 1 ? 2 : 1;
  for (int n = 0; n < count; ++n) {
    const engine::Vector3 position = DrawEnemyPosition();
    if (curEnemy >= length) continue;
    const EnemyCampaign& e = enemysCampaign[static_cast<std::size_t>(curEnemy)];
    // The template lookup takes the id from 1, the stat lookups take the row from 0, and the
    // behaviour type is also shifted down by one.
    SpawnEnemy(HeroTemplate(enemies, e.id), Scaled(e.factor, CalculateEnemyHP(e.id - 1)),
               Scaled(e.factor, CalculateEnemyDamage(e.id - 1)), position, e.type - 1);
    curEnemy += 1;
    // Set when the last queued enemy is brought in, not when it dies.
    if (curEnemy == length) isLastestEnemy = true;
  }
}

// Here curEnemy counts waves, not enemies, and indexes both the drawn heroes and the wave table.
void ControlGame::SpawnEnemySurvival() {
  if (curEnemy == static_cast<int>(enemySurvival.size())) return;
  // The dying enemy is still listed: a wave comes only while at most one other stands.
  if (static_cast<int>(activeEnemys.size()) <= kEnemiesBeforeSkip &&
      curEnemy < static_cast<int>(survivalData.survivalData.size()) && curEnemy < static_cast<int>(enemySurvival.size())) {
    const int k = enemySurvival[static_cast<std::size_t>(curEnemy)];
    const SurvivalInfo& w = survivalData.survivalData[static_cast<std::size_t>(curEnemy)];
    for (int n = 0; n < w.number; ++n) {
      const engine::Vector3 position = DrawEnemyPosition();
      SpawnEnemy(HeroTemplate(enemies, k + 1), CalculateEnemyHP(k), CalculateEnemyDamage(k), position,
                 w.typeEnemy - 1);
    }
  }
  // Advances even when the wave was held back, so a skipped wave is lost rather than delayed: if
  // wave 3 finds too many enemies standing, the next call brings wave 4.
  curEnemy += 1;
  // The last wave, come or skipped: the death of the last enemy standing wins the match.
  if (curEnemy == static_cast<int>(enemySurvival.size())) isLastestEnemy = true;
}

void ControlGame::SpawnEnemyTournament() {
  const std::vector<int>* bracket = RoundHeroes();
  const GameManager* gm = GameManager::ins;
  if (bracket == nullptr || bracket->size() < 2 || gm == nullptr) return;
  const int round = gm->RoundTounament();
  if (round < 0 || round >= static_cast<int>(tournamentData.tournamentData.size())) return;
  const TournamentInformaton& t = tournamentData.tournamentData[static_cast<std::size_t>(round)];
  // The opponent is a multiple of the user's hero as it stands, or of its own stats at a set level.
  int baseHP = player != nullptr ? player->maxHP : 0;
  // Uses the hero's spawn values, with maxHP rather than hp, so wounds would not weaken the
  // opponent.
  int baseDamage = player != nullptr ? player->damage : 0;
  int behaviour = round + 1;
  const int enemyId = (*bracket)[1];
  // A set opponent replaces both base stats and the behaviour, but the round's factors still apply
  // below. Without one, rounds 0 to 3 give behaviours 1 to 4.
  if (setOpponent) {
    const HeroLevel* own = LevelEntry(heroData, enemyId - 1, setOpponent->level - 1);
    baseHP = own != nullptr ? own->health : 0;
    baseDamage = own != nullptr ? own->damage : 0;
    behaviour = setOpponent->behaviour;
  }
  // A base health of 250 with a factor of 1.25 is 312.5, which rounds to 312. The behaviour is
  // passed on as it is, without the shift by one used in the other modes.
  SpawnEnemy(HeroTemplate(enemies, enemyId), Scaled(t.hp, baseHP), Scaled(t.damage, baseDamage),
             kTournamentEnemyStart, behaviour);
  curEnemy += 1;
}

}  // namespace game
