// The game at its main menu, for the screens between matches: the wallet set directly, saved
// values read back as another program would read the store, and the hero screen opened.
#pragma once

#include <sqlite3.h>

#include <string>

#include "engine/store/PlayerPrefs.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/support/MainMenuFixture.hpp"

namespace gametest {

class MenuFixture : public MainMenuFixture {
 protected:
  static void SetBalance(int coins, int gems) {
    game::GameManager::ins->SetCoin(coins);
    game::GameManager::ins->SetGem(gems);
  }
  static void SetLevel(int heroID, int level) {
    auto heroes = game::GameManager::ins->Heroes();
    heroes[static_cast<std::size_t>(heroID - 1)].locked = false;
    heroes[static_cast<std::size_t>(heroID - 1)].level = level;
    game::GameManager::ins->SetHeroes(heroes);
  }
  static int Achievement(int id) {
    for (const game::Achievement& a : game::GameManager::ins->Achievements()) {
      if (a.id == id) return a.value;
    }
    return -1;
  }

  game::UICharacter* OpenCharacter() {
    menu->Change(static_cast<int>(game::MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(game::Change::Character));
    Step();
    return menu->change->character;
  }

  // The value of a key as committed to the store file: what a crash at this moment would leave.
  [[nodiscard]] std::string Committed(const std::string& key) const {
    // What the store's writer thread still holds is what it will have written a moment later.
    engine::PlayerPrefs::Flush();
    const std::string file = (dataDir / engine::PlayerPrefs::kFileName).string();
    sqlite3* db = nullptr;
    std::string result = "(missing)";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
          const unsigned char* text = sqlite3_column_text(statement, 0);
          result = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
  }

  // While `key` is written, what the store file holds under `watched` (the write itself is not
  // committed yet when it belongs to a group).
  void WatchWhile(std::string_view key, const std::string& watched, std::string& seen) {
    game::GameManager::ins->SetWriteObserver([this, key, watched, &seen](std::string_view written) {
      if (written == key) seen = Committed(watched);
    });
  }
};

}  // namespace gametest
