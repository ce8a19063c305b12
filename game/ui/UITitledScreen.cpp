/*
 * Lays out a hidden page: a full-screen object with a backdrop, a bold title and, on request, a
 * back control that closes the page through its ControlUI, or by deactivating the object when it
 * has none.
 */
#include "game/ui/UITitledScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

engine::GameObject* UITitledScreen::BuildFrame(engine::Transform* parent, const std::string& name,
                                               const std::string& title, bool ownBackButton) {
  using namespace widgets;
  engine::GameObject* page = FullScreen(parent, name);
  Panel(&page->transform(), "Backdrop", {0, -20}, {1240, 600});
  Label(&page->transform(), "Title", title, {0, 250}, {800, 70}, 48, colors::kAccent)->bold = true;
  if (ownBackButton) {
    // The page lies over the screen it was opened from; closing it goes back there.
    BackOf(*page, TextButton(&page->transform(), name + "Back", "BACK", {-520, 250}, {170, 64}, [page] {
             // Looked up on each press, so a screen component added after this function has
             // returned is still found.
             if (auto* screen = page->GetComponent<ControlUI>()) {
               screen->Show(false);
             } else {
               page->SetActive(false);
             }
           }));
  }
  page->SetActive(false);
  return page;
}

}  // namespace game
