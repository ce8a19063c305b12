/*
 * Repaints the hero rows from the hero table and the save, matching by heroID, so the order of the
 * rows does not matter.
 */
#include "game/ui/UIChangeHero.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"

namespace game {

void UIChangeHero::UpdateInformation() {
  ControlUI::UpdateInformation();
  const ControlGame* cg = ControlGame::ins;
  const GameManager* gm = GameManager::ins;
  for (ControlChangeHero* row : heroes) {
    if (row == nullptr) continue;
    if (const HeroInfor* info = cg != nullptr ? cg->heroData.Find(row->heroID) : nullptr; info && row->heroName) {
      row->heroName->text = info->heroName;
    }
    // A hero that the save does not list, or a missing GameManager, leaves this false, so the row
    // shows its lock and no change control.
    bool owned = false;
    if (gm != nullptr) {
      for (const Hero& hero : gm->Heroes()) {
        if (hero.heroID == row->heroID) {
          owned = !hero.locked;
          break;
        }
      }
    }
    SetShown(row->changeButton, owned);
    SetShown(row->lockImage, !owned);
    const bool inUse = gm != nullptr && row->heroID == gm->HeroID();
    SetShown(row->inUse, inUse);
    // Both colours are set on each refresh, so the row of the hero used before loses its
    // highlight.
    if (row->card != nullptr) row->card->color = inUse ? kCardInUse : kCard;
  }
}

}  // namespace game
