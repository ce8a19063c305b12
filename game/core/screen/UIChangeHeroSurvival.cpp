/*
 * Edits the survival line-up, a list of hero ids by slot that ControlGame owns. The chooser writes
 * a pressed hero into its chosen slot, and a dragged slot icon swaps two entries. Both get the
 * list through SurvivalLineUp, change it in place and then have the survival screen redraw from
 * it.
 */
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/UIChangeHeroSurvival.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ModeScreen.hpp"
#include "game/core/screen/UISurvival.hpp"

namespace game {

// Returns a pointer to the live list, so writes through it change the line-up directly; null when
// there is no ControlGame.
std::vector<int>* SurvivalLineUp() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return nullptr;
  // The screens need exactly one entry a slot; a short list gets empty slots.
  if (cg->heroesSurvival.size() < static_cast<std::size_t>(ControlGame::kSurvivalSlots)) {
    // Growing keeps the existing entries: {3, 7} becomes {3, 7, empty, empty}.
    cg->heroesSurvival.resize(static_cast<std::size_t>(ControlGame::kSurvivalSlots), ControlGame::kEmptySlot);
  }
  return &cg->heroesSurvival;
}

void UIChangeHeroSurvival::UpdateInformation() {
  ControlUI::UpdateInformation();
  const GameManager* gm = GameManager::ins;
  const ControlGame* cg = ControlGame::ins;
  std::size_t cell = 0;
  for (ControlChangeHeroSurvival* button : heroes) {
    if (button == nullptr) continue;
    // A hero missing from the save counts as not owned, and so does every hero when there is no
    // game manager.
    bool owned = false;
    if (gm != nullptr) {
      for (const Hero& hero : gm->Heroes()) {
        if (hero.heroID == button->heroID) {
          owned = !hero.locked;
          break;
        }
      }
    }
    button->gameObject()->SetActive(owned);
    if (!owned) continue;
    // The cell advances for owned heroes only: with heroes 1 and 3 owned and 2 locked, hero 3
    // takes places[1]. Owned heroes beyond the last cell keep their position.
    if (cell < places.size()) button->transform().localPosition = places[cell];
    ++cell;
    if (const HeroInfor* row = cg != nullptr ? cg->heroData.Find(button->heroID) : nullptr; row && button->heroName) {
      button->heroName->text = row->heroName;
    }
    button->Refresh();
  }
}

int ControlChangeHeroSurvival::Check() const {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return -1;
  for (std::size_t s = 0; s < cg->heroesSurvival.size(); ++s) {
    if (cg->heroesSurvival[s] == heroID) return static_cast<int>(s);
  }
  return -1;
}

void ControlChangeHeroSurvival::Refresh() {
  const int slot = Check();
  SetShown(numberImage, slot >= 0);
  if (numberText != nullptr && slot >= 0) numberText->text = std::to_string(slot + 1);
}

void ControlChangeHeroSurvival::Choose() {
  if (chooser == nullptr) return;
  vt = chooser->vt;
  std::vector<int>* lineUp = SurvivalLineUp();
  if (lineUp == nullptr || vt < 0 || vt >= static_cast<int>(lineUp->size())) return;
  const int slot = Check();
  // The old occupant must move before its slot is overwritten. With {3, 7} and vt = 1, choosing 3
  // gives {7, 3}; choosing 5, which holds no slot, gives {3, 5} and drops 7.
  if (slot >= 0) (*lineUp)[static_cast<std::size_t>(slot)] = (*lineUp)[static_cast<std::size_t>(vt)];
  (*lineUp)[static_cast<std::size_t>(vt)] = heroID;
  chooser->UpdateInformation();
  if (chooser->survival != nullptr) chooser->survival->UpdateInformation2();
}

void MoveHeroSwitch::Awake() {
  if (index >= 0 && static_cast<std::size_t>(index) < transforms.size() && transforms[static_cast<std::size_t>(index)]) {
    pos = transforms[static_cast<std::size_t>(index)]->localPosition;
  }
}

void MoveHeroSwitch::Move(engine::Vector2 pointer) {
  if (survival != nullptr) survival->isDrag = true;
  const engine::Canvas* canvas = engine::Canvas::RootOf(*gameObject());
  engine::Transform* parent = transform().parent();
  if (canvas == nullptr || parent == nullptr) return;
  const engine::Vector2 local = canvas->CanvasToLocal(*parent, pointer);
  // Only x and y follow the pointer; depth stays that of the home place.
  transform().localPosition = {local.x, local.y, pos.z};
}

void MoveHeroSwitch::OnBeginDrag(engine::Vector2 pointer) {
  transform().SetAsLastSibling();  // over the other slots while it moves
  Move(pointer);
}

void MoveHeroSwitch::OnEndDrag(engine::Vector2 /*pointer*/) {
  Switch();
  // The drag flag is cleared a frame later, so code that reads it during the release still sees a
  // drag.
  StartRoutine(EndDrag());
}

// The first other place in slot order closer than 74 wins; a drop at exactly 74 swaps nothing.
void MoveHeroSwitch::Switch() {
  std::vector<int>* lineUp = SurvivalLineUp();
  const engine::Vector2 at = transform().localPosition;
  for (std::size_t i = 0; lineUp != nullptr && i < transforms.size(); ++i) {
    if (static_cast<int>(i) == index || transforms[i] == nullptr) continue;
    if (engine::Vector2::Distance(at, transforms[i]->localPosition) < kSwapDistance) {
      if (i < lineUp->size() && static_cast<std::size_t>(index) < lineUp->size()) {
        std::swap((*lineUp)[i], (*lineUp)[static_cast<std::size_t>(index)]);
      }
      break;
    }
  }
  // The icon returns home even after a swap, since the ids changed places, not the icons; the
  // redraw then shows the new heroes.
  transform().localPosition = pos;
  if (survival != nullptr) survival->UpdateInformation2();
}

engine::Routine MoveHeroSwitch::EndDrag() {
  co_await engine::NextFrame{};
  if (survival != nullptr) survival->isDrag = false;
}

void MoveHeroSwitch::OnDisable() { transform().localPosition = pos; }

}  // namespace game
