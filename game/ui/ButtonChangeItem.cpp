/*
 * Start ties the button's press to Change, which stores the slot number before asking for the
 * update, since UpdateItem takes no argument.
 */
#include "game/ui/ButtonChangeItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/UICharacter.hpp"

namespace game {

void ButtonChangeItem::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { Change(); });
}

void ButtonChangeItem::Change() {
  if (character == nullptr) return;
  character->curItem = itemID;
  character->UpdateItem();
}

}  // namespace game
