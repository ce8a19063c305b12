// A save to play with: an engine, a preference store in a fresh temporary folder, a fixed today,
// and small designer tables built in code (three heroes, two items, two quests, three
// achievements) whose ids differ from their row indexes where the save must copy the row's id.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/save/GameManager.hpp"
#include "tests/support/TempDir.hpp"

namespace savetest {

namespace fs = std::filesystem;

using testsupport::TempDir;

inline game::GameTables MakeTables(int heroes, int items, int quests, int achievements) {
  game::GameTables t;
  for (int i = 0; i < heroes; ++i) {
    game::HeroInfor row;
    row.heroID = i + 1;
    row.heroName = "Hero" + std::to_string(i + 1);
    t.heroData.heroData.push_back(row);
  }
  for (int i = 0; i < items; ++i) {
    game::ItemInfo row;
    row.itemID = i;
    t.itemData.itemData.push_back(row);
  }
  for (int i = 0; i < quests; ++i) {
    game::QuestInfo row;
    row.questID = 10 + i;
    row.number = 5;
    t.questData.questData.push_back(row);
  }
  for (int i = 0; i < achievements; ++i) {
    game::AchievementInfo row;
    row.achievementID = 20 + i;
    row.number = 100;
    t.achievementData.achievementData.push_back(row);
  }
  return t;
}

// Every key of the store as "int:5", "float:0.5" or "text:...".
inline std::map<std::string, std::string> StoreContents() {
  using engine::PlayerPrefs;
  std::map<std::string, std::string> all;
  for (const std::string& key : PlayerPrefs::Keys()) {
    switch (PlayerPrefs::KindOf(key)) {
      case engine::PrefKind::Int: all[key] = "int:" + std::to_string(PlayerPrefs::GetInt(key)); break;
      case engine::PrefKind::Float: all[key] = "float:" + std::to_string(PlayerPrefs::GetFloat(key)); break;
      case engine::PrefKind::String: all[key] = "text:" + PlayerPrefs::GetString(key); break;
      case engine::PrefKind::None: break;
    }
  }
  return all;
}

class SaveFixture : public testing::Test {
 public:
  static constexpr engine::Date kToday{2024, 5, 10};

  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir_.Path()));
    engine::Clock::SetToday(kToday);
  }
  void TearDown() override {
    engine_.reset();
    game::GameManager::ins = nullptr;
    engine::PlayerPrefs::Close();
    engine::Clock::ClearToday();
  }

  // A start of the game: the previous manager (if any) goes away with its run, a new one loads.
  game::GameManager& Start() {
    if (current_ != nullptr) {
      engine::GameObject::Destroy(current_->gameObject());
      engine_->Step();
    }
    writes.clear();
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    current_ = object->AddComponent<game::GameManager>();
    current_->SetTables(&tables);
    current_->SetWriteObserver([this](std::string_view key) { writes.emplace_back(key); });
    current_->OnStart();
    return *current_;
  }

  game::GameTables tables = MakeTables(3, 2, 2, 3);
  std::vector<std::string> writes;  // keys written by the last start, in order

 protected:
  TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
  game::GameManager* current_ = nullptr;
};

}  // namespace savetest
