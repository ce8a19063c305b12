// The hero screen's controls, its chooser and its designer values.
#include <cstddef>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/ui/ButtonChangeItem.hpp"
#include "game/ui/CurrencyButton.hpp"
#include "game/ui/MenuLayout.hpp"
#include "game/ui/UIChangeHero.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

using engine::Vector2;
using namespace widgets;

// An empty path gives a null clip, so a sound can be left out of the designer values; whoever
// plays the result has to expect null.
std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
  return path.empty() ? nullptr : engine::AudioClip::Load(path);
}

// Layout in the 1280 x 720 reference, relative to the page centre.
constexpr Vector2 kHeroCard{-395, -20};
constexpr Vector2 kHeroCardSize{330, 450};
// Shares the card's x and lies 80 above its lower edge: the card is 450 high around y -20, so it
// ends at -245, and -245 + 80 = -165.
constexpr Vector2 kFigureFeet{-395, -165};
constexpr float kStatTop = 180;
constexpr float kStatPitch = 40;
constexpr float kSkillY = -40;
constexpr float kSkillPitch = 100;
constexpr Vector2 kSkillButton{84, 84};
// Larger than the button by 28, so a rim of 14 shows around a skill when the mark lies behind it.
constexpr Vector2 kSkillMark{112, 112};
constexpr Vector2 kUpgradeSize{190, 86};
constexpr float kUpgradeY = -190;
// The five columns stand at x 276, 348, 420, 492 and 564, centred on 420 like the item card below
// them.
constexpr float kSlotLeft = 276;
constexpr float kSlotTop = 110;
constexpr float kSlotPitch = 72;
constexpr int kSlotColumns = 5;
constexpr Vector2 kSlot{64, 64};
constexpr std::size_t kChooserColumns = 6;
constexpr float kChooserPitchX = 190;
// Row centres of the chooser. They are 240 apart for cards 230 high, which leaves a gap of 10; the
// column pitch of 190 leaves 14 between cards 176 wide.
const std::vector<float> kChooserRows{95, -145};
constexpr engine::Color kOpaque{0.07f, 0.08f, 0.12f, 1};

// Makes one card per row of the hero table and collects the card components in chooser->heroes.
// The names start empty, to be filled when the chooser refreshes.
UIChangeHero* BuildChooser(engine::Transform* page, UICharacter* screen) {
  const CharacterSettings& s = UICharacter::settings;
  engine::Image* back = Panel(page, "ChangeHero", {0, -20}, {1240, 600}, kOpaque);
  auto* chooser = back->gameObject()->AddComponent<UIChangeHero>();
  engine::Transform* t = &back->transform();
  Label(t, "Title", s.chooserTitle, {0, 270}, {700, 60}, 40, colors::kAccent)->bold = true;
  BackOf(*back->gameObject(),
         TextButton(t, "ChangeHeroClose", s.closeText, {560, 270}, {64, 64}, [chooser] { chooser->Show(false); }));
  // Without tables the count is 0 and the chooser is still built, with its title and close button
  // but no cards.
  const int count = s.tables != nullptr ? static_cast<int>(s.tables->heroData.heroData.size()) : 0;
  for (int i = 0; i < count; ++i) {
    // Hero ids start at 1 while the table and the portrait list start at 0, so the first row is
    // hero 1. Mixing the two would select the neighbouring hero.
    const int id = i + 1;
    const Vector2 at = menu::CardAt(static_cast<std::size_t>(i), static_cast<std::size_t>(count), kChooserColumns,
                                    kChooserPitchX, kChooserRows);
    engine::GameObject* cell = Node(t, "Hero" + std::to_string(id), at, {176, 230});
    engine::Image* card = Panel(&cell->transform(), "Card", {0, 0}, {176, 230}, UIChangeHero::kCard);
    // The portrait list may be shorter than the hero table; a hero beyond its end gets an empty
    // path instead of a read past the end.
    const std::string portrait = static_cast<std::size_t>(i) < s.portraits.size() ? s.portraits[static_cast<std::size_t>(i)] : "";
    Picture(&cell->transform(), "Portrait", portrait, {0, 45}, {130, 130});
    auto* row = cell->AddComponent<ControlChangeHero>();
    row->heroID = id;
    row->card = card;
    // A ribbon across the bottom of the portrait of the hero in use.
    row->inUse = Panel(&cell->transform(), "InUse", {0, -8}, {128, 26}, colors::kAccent);
    row->inUse->raycastTarget = false;
    Label(&row->inUse->transform(), "Text", s.inUseText, {0, 0}, {120, 26}, 19, colors::kPanel)->bold = true;
    row->lockImage = Picture(&cell->transform(), "Lock", s.lockIcon, {0, 45}, {70, 70});
    row->heroName = Label(&cell->transform(), "Name", "", {0, -40}, {170, 34}, 26);
    // The id is captured by value, since the loop is long over when the button is pressed.
    row->changeButton = TextButton(&cell->transform(), "ChangeHero" + std::to_string(id), s.selectText,
                                   {0, -85}, {150, 46}, [screen, id] { screen->ChangeHero(id); });
    chooser->heroes.push_back(row);
  }
  // Stays hidden until the ChangeHeroOpen button on the page shows it.
  back->gameObject()->SetActive(false);
  return chooser;
}

// Creates the popup and hands its icon, name and text to the screen's fields, which UpdateSkill
// works with. They start empty, so a skill has to be selected before the popup is shown.
ControlUI* BuildSkillPanel(engine::Transform* page, UICharacter* screen) {
  const CharacterSettings& s = UICharacter::settings;
  // The shade over the whole page takes the presses meant for what lies beneath the popup.
  engine::GameObject* shade = FullScreen(page, "SkillDetail");
  shade->AddComponent<engine::Image>()->color = colors::kShade;
  // The control sits on the shade, not on the window inside it, so hiding this one object takes
  // away both the window and the layer that catches presses.
  auto* panel = shade->AddComponent<ControlUI>();
  engine::Image* back = Panel(&shade->transform(), "SkillWindow", {0, -60}, {470, 250}, kOpaque);
  engine::Transform* t = &back->transform();
  screen->skillImage = Picture(t, "SkillIcon", "", {-170, 55}, {90, 90});
  screen->skillName = Label(t, "SkillName", "", {50, 70}, {320, 40}, 30);
  screen->skillName->bold = true;
  screen->skillDes = Label(t, "SkillText", "", {0, -35}, {440, 110}, 21);
  BackOf(*shade, TextButton(t, "SkillClose", s.closeText, {205, 95}, {48, 48}, [panel] { panel->Show(false); }));
  shade->SetActive(false);
  return panel;
}

}  // namespace

// Takes the portraits by value and moves them in. The tables pointer isn't read from the values
// and stays null here; it has to be set before Build, which makes no hero cards or item slots
// without it.
CharacterSettings CharacterSettings::Read(const engine::TemplateValues& v, std::vector<std::string> portraits) {
  CharacterSettings s;
  s.previews = menu::ReadList(v, "heroes");
  s.portraits = std::move(portraits);
  // Pairs each key with the address of the field that receives its text; a new text field needs an
  // entry here as well as in the struct.
  menu::ReadTexts(v, {{"levelPrefix", &s.levelPrefix}, {"maxLevelText", &s.maxLevelText}, {"upgradeText", &s.upgradeText},
        {"changeHeroText", &s.changeHeroText}, {"equipText", &s.equipText}, {"unequipText", &s.unequipText},
        {"equippedText", &s.equippedText}, {"damageText", &s.damageText}, {"healthText", &s.healthText},
        {"critText", &s.critText}, {"lifeStealText", &s.lifeStealText}, {"closeText", &s.closeText},
        {"chooserTitle", &s.chooserTitle}, {"selectText", &s.selectText}, {"inUseText", &s.inUseText}, {"skillHint", &s.skillHint}, {"itemHint", &s.itemHint},
        {"coinIcon", &s.coinIcon}, {"gemIcon", &s.gemIcon}, {"skillMark", &s.skillMark},
        {"heroDecoration", &s.heroDecoration}, {"slotFrame", &s.slotFrame}, {"lockIcon", &s.lockIcon},
        {"equipAudio", &s.equipAudio}, {"upLevelAudio", &s.upLevelAudio}, {"levelUpEffect", &s.levelUpEffect}});
  s.speedRotateHero = v.Float("speedRotateHero", 0);
  s.speedRotateSkill = v.Float("speedRotateSkill", 0);
  return s;
}

// Reads the shared settings once, so they must be filled in beforehand; changing them later
// doesn't alter a screen already built. The texts that depend on the hero or item are created
// empty, and the popups are added at the end.
UICharacter* UICharacter::Build(engine::Transform* parent) {
  const CharacterSettings& s = settings;
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "Character", "HEROES", false);
  auto* screen = page->AddComponent<UICharacter>();
  engine::Transform* t = &page->transform();
  screen->heroIcons = s.portraits;
  screen->speedRotateHero = s.speedRotateHero;
  screen->speedRotateSkill = s.speedRotateSkill;
  screen->equipAudio = Clip(s.equipAudio);
  screen->upLevelAudio = Clip(s.upLevelAudio);

  // The hero: portrait, name, level, figure and the chooser's control.
  Panel(t, "HeroCard", kHeroCard, kHeroCardSize, colors::kShade);
  screen->heroIcon = Picture(t, "HeroIcon", "", {-505, 150}, {80, 80});
  screen->heroNameText = Label(t, "HeroName", "", {-355, 168}, {200, 40}, 32);
  screen->heroNameText->bold = true;
  screen->levelHeroText = Label(t, "HeroLevel", "", {-355, 132}, {200, 30}, 24, colors::kMuted);
  // A bare node without a picture of its own, marking where the figure stands.
  screen->heroPos = &Node(t, "HeroPos", kFigureFeet, {10, 10})->transform();
  // With no effect named, or none found under that name, efx stays null and the screen works
  // without the burst.
  if (const engine::Template* effect = s.levelUpEffect.empty() ? nullptr : engine::TemplateLibrary::Get(s.levelUpEffect)) {
    engine::GameObject* burst = engine::Instantiate(*effect);
    burst->transform().SetParent(t, false);
    // Set after the parent, because the position is relative to the page: 90 above the feet, at y
    // -75, around the middle of the figure.
    burst->transform().localPosition = {kFigureFeet.x, kFigureFeet.y + 90, 0};
    screen->efx = burst->GetComponent<engine::ParticleSystem>();
    burst->SetActive(false);
  }
  screen->changeHeroImage = Picture(t, "ChangeHeroMark", s.heroDecoration, {-518, -212}, {54, 54});
  // Reads screen->changeHero at the press, not now: the chooser is built at the end of Build, and
  // the pointer is still null here.
  TextButton(t, "ChangeHeroOpen", s.changeHeroText, {-375, -212}, {220, 54}, [screen] {
    ShowIf(screen->changeHero, true);
  }, colors::kButtonCool);

  // Stats.
  Panel(t, "StatsCard", {0, kStatTop - 1.5f * kStatPitch}, {400, 4 * kStatPitch + 16}, colors::kShade);
  // The two arrays run in parallel: a caption and the field for its value must have the same
  // index, or a number appears beside the wrong name.
  const std::string* statNames[] = {&s.damageText, &s.healthText, &s.critText, &s.lifeStealText};
  engine::Text** statValues[] = {&screen->damageText, &screen->HPText, &screen->critText, &screen->lifeSteelText};
  for (int i = 0; i < 4; ++i) {
    // Rows at y 180, 140, 100 and 60. The card behind them is centred on 120 and 176 high, so it
    // reaches from 32 to 208.
    const float y = kStatTop - static_cast<float>(i) * kStatPitch;
    auto* name = Label(t, "StatName" + std::to_string(i), *statNames[i], {-85, y}, {200, 34}, 24, colors::kMuted);
    name->alignment = engine::TextAnchor::MiddleLeft;
    *statValues[i] = Label(t, "StatValue" + std::to_string(i), "", {110, y}, {140, 34}, 28);
    (*statValues[i])->alignment = engine::TextAnchor::MiddleRight;
    (*statValues[i])->bold = true;
  }

  // Skills: the mark turns behind the selected one.
  for (int i = 0; i < 4; ++i) {
    // Subtracting 1.5 centres four buttons on the page: x is -150, -50, 50 and 150.
    const Vector2 at{(static_cast<float>(i) - 1.5f) * kSkillPitch, kSkillY};
    // Created before its button at the same place, so that it lies beneath it. Both lists are
    // filled in step and share the skill index 0 to 3, while the node names count from 1.
    screen->skillChooseImage.push_back(Picture(t, "SkillMark" + std::to_string(i + 1), s.skillMark, at, kSkillMark));
    // The skill is selected first, so the popup opens with its details already updated. As with
    // the chooser, the popup pointer is read at the press because it is set later.
    screen->skillsButton.push_back(IconButton(t, "Skill" + std::to_string(i + 1), "", at, kSkillButton, [screen, i] {
      screen->UpdateSkill(i);
      ShowIf(screen->skill, true);
    }));
  }
  Label(t, "SkillHint", s.skillHint, {0, kSkillY - 62}, {400, 28}, 20, colors::kMuted);

  // Level up for coins (the last level shows its marker instead) and for gems.
  screen->maxLevel = Label(t, "MaxLevel", s.maxLevelText, {-100, kUpgradeY}, kUpgradeSize, 30, colors::kAccent);
  screen->maxLevel->bold = true;
  // One entry per currency. The button and price members point at the screen's own fields, which
  // the loop fills in, and up is the method that the press calls.
  struct Upgrade {
    const char* name;
    const std::string* icon;
    float x;
    engine::Button** button;
    engine::Text** price;
    void (UICharacter::*up)();
    engine::Color colour;
  } upgrades[] = {
      {"UpgradeCoin", &s.coinIcon, -100, &screen->upCoinBtn, &screen->upgradeText, &UICharacter::UpLevel, colors::kButton},
      {"UpgradeGem", &s.gemIcon, 100, &screen->upGemBtn, &screen->upgradeGemText, &UICharacter::UpLevelGem,
       colors::kButtonCool}};
  for (const Upgrade& u : upgrades) {
    // Copied out of the entry for the lambda: the table is local to Build and is gone by the time
    // the button is pressed.
    auto up = u.up;
    *u.button = CurrencyButton(t, u.name, *u.icon, {u.x, kUpgradeY}, {kUpgradeSize, 34, 26, u.colour, -18},
                               [screen, up] { (screen->*up)(); }, *u.price);
    Label(&(*u.button)->transform(), "Title", s.upgradeText, {0, 18}, {kUpgradeSize.x - 16, 30}, 24)->bold = true;
  }
  // Has to follow the loop, which sets upCoinBtn. It records the button's scale as built, before
  // any animation has changed it.
  screen->upCoinScale_ = screen->upCoinBtn->transform().localScale;

  // Items: the equipped one, the slots with their stock, and the inspected one.
  Label(t, "EquippedTitle", s.equippedText, {385, 190}, {200, 30}, 22, colors::kMuted)->alignment =
      engine::TextAnchor::MiddleRight;
  Picture(t, "EquippedFrame", s.slotFrame, {530, 190}, {76, 76});
  screen->itemUseImage = Picture(t, "EquippedItem", "", {530, 190}, {62, 62});
  screen->itemUseScale_ = screen->itemUseImage->transform().localScale;
  const int items = s.tables != nullptr ? static_cast<int>(s.tables->itemData.itemData.size()) : 0;
  for (int i = 0; i < items; ++i) {
    const ItemInfo& row = s.tables->itemData.itemData[static_cast<std::size_t>(i)];
    // Fills from the left, then down. Item 7 has column 7 % 5 = 2 and row 7 / 5 = 1, so it lands
    // at x 276 + 144 = 420 and y 110 - 72 = 38. Three rows, 15 items, fit above the item card,
    // whose top edge is at -80.
    const Vector2 at{kSlotLeft + static_cast<float>(i % kSlotColumns) * kSlotPitch,
                     kSlotTop - static_cast<float>(i / kSlotColumns) * kSlotPitch};
    Picture(t, "SlotFrame" + std::to_string(i), s.slotFrame, at, {kSlot.x + 6, kSlot.y + 6});
    // Gets no press action here; the ButtonChangeItem added to the same object is given the screen
    // instead.
    engine::Button* slot = IconButton(t, "ItemSlot" + std::to_string(i), row.image, at, kSlot, {});
    auto* chooser = slot->gameObject()->AddComponent<ButtonChangeItem>();
    chooser->character = screen;
    Panel(&slot->transform(), "CountBack", {20, -22}, {30, 22}, colors::kShade)->raycastTarget = false;
    // numOfItem and itemsBuff grow together, so an index in either is the item's row in the table.
    screen->numOfItem.push_back(Label(&slot->transform(), "Count", "0", {20, -22}, {30, 22}, 18));
    screen->numOfItem.back()->bold = true;
    screen->itemsBuff.push_back(slot);
  }
  // Comes after the loop, when itemsBuff holds the button of every item row.
  screen->AddID();
  Panel(t, "ItemCard", {420, -190}, {370, 220}, colors::kShade);
  // Shares the card with the icon, name and text of the inspected item, so the hint and those
  // details take turns.
  screen->itemHintText = Label(t, "ItemHint", s.itemHint, {420, -190}, {360, 28}, 20, colors::kMuted);
  screen->itemChangeImage = Picture(t, "ItemIcon", "", {280, -118}, {60, 60});
  screen->itemName = Label(t, "ItemName", "", {450, -118}, {230, 34}, 26);
  screen->itemName->bold = true;
  screen->itemDescription = Label(t, "ItemText", "", {420, -192}, {350, 70}, 18);
  // Equip and unequip have the same spot and size, like two faces of one control: move them
  // together and show one at a time.
  screen->equipBtn = TextButton(t, "EquipItem", s.equipText, {420, -266}, {170, 46}, [screen] { screen->EquipItem(); });
  screen->unequipBtn = TextButton(t, "UnequipItem", s.unequipText, {420, -266}, {170, 46},
                                  [screen] { screen->UnequipItem(); }, colors::kButtonCool);

  // Both popups come last among the page's children so that they lie over the other controls.
  screen->skill = BuildSkillPanel(t, screen);
  screen->changeHero = BuildChooser(t, screen);
  return screen;
}

}  // namespace game
