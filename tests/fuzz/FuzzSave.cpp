// The saved progress opened from any bytes. The first byte picks how they are laid down: 0 as the
// store's database file itself, anything else as one value a line for the save's keys in turn
// (a whole number stored as a number, anything else as text). The store then opens (a damaged
// file is put aside) and the game's manager loads it: the selected hero and item must name
// entries of their lists (the item one in stock), every list must hold its table's rows by id,
// with no stock below 0 and no progress past its target, the online countdown must be within its
// five minutes, and a second start must read back exactly what the first one left (the repairs
// were written).
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/save/GameManager.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

namespace {

using game::GameManager;

constexpr std::string_view kKeys[] = {
    "FirstPlay",
    GameManager::kHeroesKey,
    GameManager::kWeaponsKey,
    GameManager::kArmorsKey,
    GameManager::kItemsKey,
    GameManager::kQuestsKey,
    GameManager::kAchievementsKey,
    GameManager::kRound1Key,
    GameManager::kRound2Key,
    GameManager::kRound3Key,
    GameManager::kRound4Key,
    GameManager::kRoundKey,
    GameManager::kRandomRewardKey,
    GameManager::kTimeResetQuestKey,
    GameManager::kTimeLastDailyRewardKey,
    GameManager::kTimeLast7DaysRewardKey,
    GameManager::kCountOnlineKey,
    GameManager::kOnlineRewardKey,
    GameManager::kItemIDKey,
    GameManager::kHeroIDKey,
    GameManager::kCoinKey,
    GameManager::kGemKey,
    GameManager::kLevelCampaignKey,
    GameManager::kDailyRewardKey,
    GameManager::kFirstTimeRewardKey,
};

engine::Engine* engineInstance = nullptr;
game::GameTables* tables = nullptr;

// What a start leaves in memory, to compare two starts.
struct Loaded {
  std::vector<game::Hero> heroes;
  std::vector<game::ItemBuff> items;
  std::vector<game::DailyQuest> quests;
  std::vector<game::Achievement> achievements;
  int heroID = 0, itemID = 0, coin = 0, gem = 0, round = 0;
  bool operator==(const Loaded&) const = default;
};

Loaded Start() {
  engine::GameObject* object = engine::GameObject::Create("GameManager");
  auto* gm = object->AddComponent<GameManager>();
  gm->SetTables(tables);
  gm->OnStart();
  Loaded loaded{gm->Heroes(), gm->Items(), gm->Quests(), gm->Achievements(), gm->HeroID(), gm->ItemID(),
                gm->Coin(),   gm->Gem(),   gm->RoundTounament()};
  const auto heroes = static_cast<int>(gm->Heroes().size());
  const auto items = static_cast<int>(gm->Items().size());
  if (gm->HeroID() < GameManager::kFirstHeroID || gm->HeroID() > heroes) std::abort();
  if (gm->ItemID() < GameManager::kNoItem || gm->ItemID() >= items) std::abort();
  if (gm->ItemID() != GameManager::kNoItem && gm->Items()[static_cast<std::size_t>(gm->ItemID())].number <= 0) {
    std::abort();
  }
  // Every list holds one entry per table row, in table order, with the row's id.
  const auto& heroRows = tables->heroData.heroData;
  const auto& questRows = tables->questData.questData;
  const auto& achievementRows = tables->achievementData.achievementData;
  if (gm->Heroes().size() != heroRows.size() || gm->Items().size() != tables->itemData.itemData.size() ||
      gm->Quests().size() != questRows.size() || gm->Achievements().size() != achievementRows.size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < heroRows.size(); ++i) {
    if (gm->Heroes()[i].heroID != heroRows[i].heroID) std::abort();
  }
  for (std::size_t i = 0; i < gm->Items().size(); ++i) {
    if (gm->Items()[i].itemID != static_cast<int>(i) || gm->Items()[i].number < 0) std::abort();
  }
  for (std::size_t i = 0; i < questRows.size(); ++i) {
    if (gm->Quests()[i].id != questRows[i].questID || gm->Quests()[i].value > questRows[i].number) std::abort();
  }
  for (std::size_t i = 0; i < achievementRows.size(); ++i) {
    const game::Achievement& entry = gm->Achievements()[i];
    if (entry.id != achievementRows[i].achievementID || entry.value > achievementRows[i].number) std::abort();
  }
  if (gm->CountOnline() < game::TimeSpan{} || gm->CountOnline() > GameManager::kOnlineCountdown) std::abort();
  engine::GameObject::Destroy(object);
  engineInstance->Step();
  return loaded;
}

void LayDown(std::string_view bytes, const std::filesystem::path& dir) {
  if (!bytes.empty() && bytes.front() == 0) {
    fuzzsupport::WriteFile(dir / engine::PlayerPrefs::kFileName, bytes.substr(1));
    return;
  }
  if (!bytes.empty()) bytes.remove_prefix(1);
  if (!engine::PlayerPrefs::Open(dir)) return;
  for (std::string_view key : kKeys) {
    if (bytes.empty()) break;
    const std::size_t end = bytes.find('\n');
    const std::string_view value = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    int number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec == std::errc() && ptr == value.data() + value.size()) {
      engine::PlayerPrefs::SetInt(key, number);
    } else {
      engine::PlayerPrefs::SetString(key, value);
    }
  }
  engine::PlayerPrefs::Close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  tables = new game::GameTables();
  std::string error;
  if (!tables->Load(fuzzsupport::AssetsDirectory(), error)) std::abort();
  engineInstance = new engine::Engine();
  engine::Clock::SetToday(engine::Date{2026, 1, 1});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path dir = fuzzsupport::ScratchDirectory() / "save";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  LayDown(fuzzsupport::Text(data, size), dir);
  if (!engine::PlayerPrefs::Open(dir)) return 0;
  const Loaded first = Start();
  const Loaded second = Start();
  if (!(first == second)) {
    if (std::getenv("GAME_FUZZ_LOG") != nullptr) {
      std::fprintf(stderr, "second start differs: heroes %d items %d quests %d achievements %d hero %d/%d item %d/%d coin %d/%d gem %d/%d round %d/%d\n",
                   first.heroes == second.heroes, first.items == second.items, first.quests == second.quests,
                   first.achievements == second.achievements, first.heroID, second.heroID, first.itemID, second.itemID,
                   first.coin, second.coin, first.gem, second.gem, first.round, second.round);
    }
    std::abort();
  }
  engine::PlayerPrefs::Close();
  return 0;
}
