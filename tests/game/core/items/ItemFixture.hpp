// A match to use items in: test heroes 1 and 2 (the user plays hero 1 with 50 damage and 1000 HP),
// an equipped item with its stock, and the ways a match is played, left and replayed.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

namespace gametest {

class ItemFixture : public MatchFixture {
 protected:
  using Item = game::ControlGame::Item;

  static constexpr int kDamage = 50;
  static constexpr int kHP = 1000;

  void SetUp() override {
    MatchFixture::SetUp();
    BuildHeroes({1, 2});
    SelectHero(1, 1, kDamage, kHP);
  }

  // Frames of a wait of that many seconds.
  [[nodiscard]] static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

  // Equips the item with this stock (saved, as the hero screen does).
  void Equip(Item item, int stock) {
    std::vector<game::ItemBuff>& items = gm->Items();
    items[static_cast<std::size_t>(item)].number = stock;
    gm->SetItems(items);
    gm->SetItemID(static_cast<int>(item));
  }

  // A campaign match of `level` against its groups (one computer hero 2 by default), run until the
  // in-match screens show; a match on screen is left first.
  void PlayCampaign(int level = 0, std::vector<game::CampaignInfor> groups = {{2, 1, 1, 1}}) {
    if (game::UI::ins->field == game::UIField::Ingame) cg->LeaveMatch();
    CampaignLevel(level, std::move(groups));
    cg->StartCampaign();
    RunUntilIngame();
  }
  void PlaySurvival(std::vector<int> lineUp) {
    if (game::UI::ins->field == game::UIField::Ingame) cg->LeaveMatch();
    cg->heroesSurvival = std::move(lineUp);
    cg->StartSurvival();
    RunUntilIngame();
  }
  void RunUntilIngame() {
    for (int i = 0; i < 120 && game::UI::ins->field != game::UIField::Ingame; ++i) Step();
    ASSERT_EQ(game::UI::ins->field, game::UIField::Ingame);
    ASSERT_NE(cg->player, nullptr);
    Step();
  }

  // Kills the user's hero and brings in the next hero of the survival line-up where the death
  // fade of a hero kit would: the newcomer first, then the fallen hero back to its pool.
  void ReplaceFallenHero() {
    game::PlayerAnim* fallen = cg->player;
    fallen->ReceiveDamage(1000000, game::Effect::None, 0, 0, {}, false, false, nullptr);
    ASSERT_TRUE(fallen->isDie);
    cg->SpawnPlayerSurvival();
    game::PlayerPool::pool->Despawn(fallen);
    ASSERT_NE(cg->player, fallen);
  }

  [[nodiscard]] TestHeroAnim& Hero() const { return *dynamic_cast<TestHeroAnim*>(cg->player); }
  [[nodiscard]] int Stock(Item item) const { return gm->Items()[static_cast<std::size_t>(item)].number; }
  [[nodiscard]] static bool ItemButtonShown() {
    return game::UI::ins->ingame->itemBtn->gameObject()->activeInHierarchy();
  }
  [[nodiscard]] int Quest(int id) const {
    for (const game::DailyQuest& q : gm->Quests()) {
      if (q.id == id) return q.value;
    }
    ADD_FAILURE() << "no quest " << id;
    return -1;
  }
};

}  // namespace gametest
