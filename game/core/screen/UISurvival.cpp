/*
 * Builds and runs the survival line-up screen: four slots, a chooser that covers the hint, and the
 * fight button. The line-up itself lives in the match controller; UpdateInformation2 redraws the
 * slots and the fight button from it, so whatever changes the line-up must call it afterwards. A
 * tap on a slot gives the chooser the slot's index and opens it, unless isDrag says the tap ended
 * a drag.
 */
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/UISurvival.hpp"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/screen/ModeScreen.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIChangeHeroSurvival.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

// Layout in the 1280 x 720 reference.
constexpr float kSlotsY = 120;
constexpr float kSlotPitch = 220;
constexpr engine::Vector2 kSlotFrame{176, 176};
constexpr engine::Vector2 kSlotIcon{150, 150};
constexpr engine::Vector2 kChooserCentre{0, -105};
constexpr engine::Vector2 kChooserSize{1000, 250};
constexpr int kChooserColumns = 6;
constexpr float kChooserPitch = 140;
constexpr float kChooserRowGap = 124;
constexpr engine::Vector2 kHeroButton{88, 88};
constexpr engine::Vector2 kHeroName{136, 26};
constexpr engine::Vector2 kBadge{40, 40};
// Opaque, so the hint beneath never shows through the open chooser.
constexpr engine::Color kChooserColor{0.06f, 0.07f, 0.11f, 1};

}  // namespace

// A key the scene file lacks becomes an empty string; the portraits come from the caller.
SurvivalSettings SurvivalSettings::Read(const engine::TemplateValues& v, std::vector<std::string> portraits) {
  SurvivalSettings s;
  s.plus = v.String("plus", "");
  s.slotFrame = v.String("slotFrame", "");
  s.portraits = std::move(portraits);
  s.title = v.String("title", "");
  s.backText = v.String("backText", "");
  s.fightText = v.String("fightText", "");
  s.hintText = v.String("hintText", "");
  s.closeText = v.String("closeText", "");
  return s;
}

// Build sets fight after adding the component, so this must run once the screen is complete.
void UISurvival::Awake() { modescreen::RegisterFight(fight); }
void UISurvival::OnDestroy() { modescreen::UnregisterFight(fight); }

void UISurvival::OnDisable() {
  // The frame that clears the flag after a drop never comes once the screen is hidden.
  isDrag = false;
}

void UISurvival::UpdateInformation() {
  ControlUI::UpdateInformation();
  SetShown(backBtn, true);
  if (changeHero != nullptr) changeHero->Show(false);
  UpdateInformation2();
}

void UISurvival::UpdateInformation2() {
  const std::vector<int>* lineUp = SurvivalLineUp();
  for (std::size_t slot = 0; slot < heroesIcon.size(); ++slot) {
    if (heroesIcon[slot] == nullptr) continue;
    // A missing line-up, or one shorter than the slots, counts as empty slots.
    const int id = lineUp != nullptr && slot < lineUp->size() ? (*lineUp)[slot] : ControlGame::kEmptySlot;
    // Hero ids count from 1 and the portraits from 0, so id 3 shows heroesSprite[2]. An id without
    // a portrait shows the plus.
    const bool known = id >= 1 && static_cast<std::size_t>(id) <= heroesSprite.size();
    heroesIcon[slot]->sprite = known ? heroesSprite[static_cast<std::size_t>(id - 1)] : plus;
  }
  const bool any = Check();
  // One test decides both whether fight takes presses and how it is tinted.
  modescreen::SetFight(fight, any, any ? kFightOn : kFightOff);
}

bool UISurvival::Check() const {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return false;
  for (int id : cg->heroesSurvival) {
    if (id != ControlGame::kEmptySlot) return true;
  }
  return false;
}

// After a drag this passes false, so a chooser that is already open closes instead.
void UISurvival::ShowHeroSurvival() {
  if (changeHero != nullptr) changeHero->Show(!isDrag);
}

void UISurvival::Play() {
  // Check runs again here, so an empty line-up starts nothing however Play is reached.
  if (ControlGame::ins != nullptr && Check()) ControlGame::ins->StartSurvival();
}

UISurvival* UISurvival::Build(engine::Transform* parent) {
  using namespace widgets;
  // The settings are shared by the class and have to be filled before Build, which takes its
  // pictures and texts from them.
  const SurvivalSettings& s = settings;
  engine::GameObject* page = FullScreen(parent, "Survival");
  auto* screen = page->AddComponent<UISurvival>();
  screen->heroesSprite = s.portraits;
  screen->plus = s.plus;
  engine::Transform* t = &page->transform();
  Panel(t, "Backdrop", {0, -20}, {1240, 600});
  Label(t, "Title", s.title, {0, 250}, {600, 70}, 48, colors::kAccent)->bold = true;
  screen->backBtn = BackOf(*page, TextButton(t, "SurvivalBack", s.backText, {-520, 250}, {170, 64}, [] {
                             if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(MainMenuField::Change));
                           }));
  // Under the chooser, which covers it while open.
  Label(t, "Hint", s.hintText, kChooserCentre, {kChooserSize.x, 50}, 28, colors::kMuted);

  // The chooser is built first so the slots can open it; it is drawn over them all the same.
  engine::GameObject* slots = Node(t, "Slots", {0, kSlotsY}, {4 * kSlotPitch, kSlotFrame.y});
  // The frames stay put while icons are dragged, so they serve as the slots' fixed places. Making
  // all of them before the first icon also lets every icon draw over every frame.
  std::vector<engine::Transform*> homes;
  for (int i = 0; i < ControlGame::kSurvivalSlots; ++i) {
    // Centred on the row: slots 0 to 3 land at x -330, -110, 110 and 330.
    const engine::Vector2 at{(static_cast<float>(i) - 1.5f) * kSlotPitch, 0};
    engine::Image* frame = Picture(&slots->transform(), "SlotFrame" + std::to_string(i + 1), s.slotFrame, at, kSlotFrame);
    Label(&frame->transform(), "Number", std::to_string(i + 1), {-kSlotFrame.x * 0.5f + 22, kSlotFrame.y * 0.5f - 22},
          {36, 36}, 24, colors::kAccent)
        ->bold = true;
    homes.push_back(&frame->transform());
  }
  engine::GameObject* chooserObject = Node(t, "ChangeHeroSurvival", kChooserCentre, kChooserSize);
  auto* chooser = chooserObject->AddComponent<UIChangeHeroSurvival>();
  chooser->survival = screen;
  screen->changeHero = chooser;
  for (int i = 0; i < ControlGame::kSurvivalSlots; ++i) {
    // The icon is a sibling of its frame, not a child, so the frame's local position fits it
    // unchanged.
    engine::Button* icon = IconButton(&slots->transform(), "Slot" + std::to_string(i + 1), s.plus,
                                      homes[static_cast<std::size_t>(i)]->localPosition, kSlotIcon,
                                      [screen, chooser, i] {
                                        chooser->Change(i);
                                        screen->ShowHeroSurvival();
                                      });
    auto* drag = icon->gameObject()->AddComponent<MoveHeroSwitch>();
    drag->index = i;
    // Each drag gets all the homes, as its icon may be dropped on any other slot.
    drag->transforms = homes;
    drag->survival = screen;
    screen->heroesIcon.push_back(icon->GetComponent<engine::Image>());
  }

  engine::Transform* ct = &chooserObject->transform();
  Panel(ct, "Panel", {0, 0}, kChooserSize, kChooserColor);
  const std::size_t heroCount = s.portraits.size();
  for (std::size_t h = 0; h < heroCount; ++h) {
    // Row by row, six to a row: hero index 7 has column 1 and row 1, centred at x -210, y -49.
    // Half the name's height is added so that portrait and name together sit in the middle of the
    // row. Two rows span y 119 to -119 and so fill the chooser's height of 250.
    const int column = static_cast<int>(h) % kChooserColumns;
    const int row = static_cast<int>(h) / kChooserColumns;
    // A cell: the portrait, its name beneath it.
    const engine::Vector2 at{(static_cast<float>(column) - (kChooserColumns - 1) * 0.5f) * kChooserPitch,
                             kChooserRowGap * 0.5f - static_cast<float>(row) * kChooserRowGap + kHeroName.y * 0.5f};
    chooser->places.push_back({at.x, at.y, 0});
    const int heroID = static_cast<int>(h) + 1;
    engine::Button* button = IconButton(ct, "SurvivalHero" + std::to_string(heroID), s.portraits[h], at, kHeroButton, {});
    auto* control = button->gameObject()->AddComponent<ControlChangeHeroSurvival>();
    control->t = button;
    control->heroID = heroID;
    control->chooser = chooser;
    // The control exists only after its button, so the listener is added here instead of being
    // given to IconButton, and plays the click itself.
    button->onClick.AddListener([control] {
      if (UI::ins != nullptr) UI::ins->PlayClick();
      control->Choose();
    });
    control->numberImage = Panel(&button->transform(), "Badge", {kHeroButton.x * 0.5f - 8, kHeroButton.y * 0.5f - 8},
                                 kBadge, colors::kAccent);
    // The badge overlaps the portrait's corner; as a target it would take presses meant for the
    // button.
    control->numberImage->raycastTarget = false;
    control->numberText = Label(&control->numberImage->transform(), "Number", "", {0, 0}, kBadge, 24);
    control->numberText->bold = true;
    control->numberImage->gameObject()->SetActive(false);
    control->heroName = Label(&button->transform(), "Name", "", {0, -(kHeroButton.y + kHeroName.y) * 0.5f}, kHeroName, 20);
    chooser->heroes.push_back(control);
  }
  BackOf(*chooserObject, TextButton(ct, "SurvivalChooserClose", s.closeText,
                                    {kChooserSize.x * 0.5f - 40, kChooserSize.y * 0.5f - 30}, {64, 48},
                                    [chooser] { chooser->Show(false); }));
  chooserObject->SetActive(false);

  screen->fight = TextButton(t, "SurvivalFight", s.fightText, {0, -268}, {240, 70}, [screen] { screen->Play(); });
  page->SetActive(false);
  return screen;
}

}  // namespace game
