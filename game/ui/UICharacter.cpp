/*
 * Drives the hero screen: preview figure, stats, level upgrades, skills and the equipped item.
 * UpdateInformation is the full repaint; it takes curHero from the save, and the preview, level,
 * prices and skill pictures all follow from that. The changes to level and hero write to
 * GameManager first and then call it, while equipping repaints only the item part through
 * UpdateItem. Two item values must be kept apart: curItem is the one selected for viewing, and
 * GameManager's ItemID is the one equipped.
 */
#include "game/ui/UICharacter.hpp"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/ButtonChangeItem.hpp"
#include "game/ui/MenuMotion.hpp"
#include "game/ui/TextLines.hpp"
#include "game/ui/UIChangeHero.hpp"
#include "game/ui/UIPlayerAnim.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

// The level-up pulse of the coin control and the equip pulse of the equipped item's picture.
constexpr float kUpLevelPulseStep = 0.07f;
constexpr int kUpLevelPulseFrames = 2;
constexpr float kEquipPulseStep = 0.04f;
constexpr int kEquipPulseFrames = 4;
constexpr engine::Color kRefusedColour{0.45f, 0.45f, 0.5f, 1};

// Finds the hero by position, so the saved list has to stay in ID order: ID 1 is entry 0. The
// pointer leads into that list, so a write through it changes the saved hero itself.
Hero* HeroEntry(int heroID) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr || heroID < 1 || heroID > static_cast<int>(gm->Heroes().size())) return nullptr;
  return &gm->Heroes()[static_cast<std::size_t>(heroID - 1)];
}

// Items count from 0, unlike heroes, so the item number is the index itself. The -1 that means
// nothing selected gives null.
const ItemInfo* ItemRow(int item) {
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || item < 0 || item >= static_cast<int>(cg->itemData.itemData.size())) return nullptr;
  return &cg->itemData.itemData[static_cast<std::size_t>(item)];
}

// An item number outside the saved list counts as none in stock.
int Stock(int item) {
  const GameManager* gm = GameManager::ins;
  if (gm == nullptr || item < 0 || item >= static_cast<int>(gm->Items().size())) return 0;
  return gm->Items()[static_cast<std::size_t>(item)].number;
}

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SoundManager::ins != nullptr && clip != nullptr) SoundManager::ins->PlayEffect(clip, 1, 0, false);
}

template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Cleared before the base call, so that any refresh made while opening starts with no item
// selected.
void UICharacter::Show(bool value) {
  curItem = -1;
  ControlUI::Show(value);
}

// Returns 0 when the save has no entry for the hero; UpdateUpLevelText and Upgrade both refuse
// levels below 1.
int UICharacter::ShownLevel() const {
  const Hero* hero = HeroEntry(curHero);
  return hero != nullptr ? hero->level : 0;
}

// Loads the figures once, on first need. An empty name still takes a slot as null, which keeps the
// position of every later hero right.
void UICharacter::LoadFigures() {
  if (!heroes.empty()) return;
  for (const std::string& name : settings.previews) {
    heroes.push_back(name.empty() ? nullptr : engine::TemplateLibrary::Get(name));
  }
}

void UICharacter::ShowPreview() {
  SpawnPool* pool = UIPool::pool;
  if (heroPos == nullptr || pool == nullptr) return;
  LoadFigures();
  // The figures are collected first and despawned after, because returning one to the pool may
  // change the child list being walked.
  std::vector<engine::Transform*> shown;
  for (engine::Transform* child : heroPos->children()) {
    if (child->gameObject()->activeSelf()) shown.push_back(child);
  }
  for (engine::Transform* child : shown) {
    if (auto* pooled = child->gameObject()->GetComponent<PoolPrefab>()) pool->Despawn(pooled);
  }
  // A hero not built yet stands in with the figure a match would use for it.
  const engine::Template* figure = ControlGame::HeroTemplate(heroes, curHero);
  if (figure == nullptr) return;
  UIPlayerAnim* preview = pool->SpawnAs<UIPlayerAnim>(*figure, heroPos);
  if (preview == nullptr) return;
  // A pooled figure can come back with the placement of its last use, so position, rotation and
  // scale are all set again.
  preview->transform().localPosition = {0, 0, 0};
  preview->transform().localRotation = 0;
  preview->transform().localScale = {preview->scale, preview->scale, 1};
}

void UICharacter::UpdateInformation() {
  ControlUI::UpdateInformation();
  SetShown(efx, false);
  ShowIf(skill, false);
  ShowIf(changeHero, false);
  GameManager* gm = GameManager::ins;
  const ControlGame* cg = ControlGame::ins;
  // Has to come before the preview, the level and the skill pictures, which all read curHero.
  curHero = gm != nullptr ? gm->HeroID() : GameManager::kFirstHeroID;
  ShowPreview();
  if (heroIcon != nullptr && curHero >= 1 && curHero <= static_cast<int>(heroIcons.size())) {
    heroIcon->sprite = heroIcons[static_cast<std::size_t>(curHero - 1)];
  }
  const int level = ShownLevel();
  if (levelHeroText != nullptr) levelHeroText->text = settings.levelPrefix + std::to_string(level);
  const bool last = level >= kMaxLevel;
  SetShown(upCoinBtn, !last);
  SetShown(maxLevel, last);
  // The gem control stays on screen at the last level, greyed and refusing.
  if (upGemBtn != nullptr) {
    upGemBtn->interactable = !last;
    if (auto* face = upGemBtn->GetComponent<engine::Image>()) face->color = last ? kRefusedColour : widgets::colors::kButtonCool;
  }
  if (cg == nullptr) return;
  if (const HeroInfor* row = cg->heroData.Find(curHero); row != nullptr && heroNameText != nullptr) {
    heroNameText->text = row->heroName;
  }
  if (damageText != nullptr) damageText->text = std::to_string(cg->CalculateTotalDamage());
  if (HPText != nullptr) HPText->text = std::to_string(cg->CalculateTotalHP());
  if (critText != nullptr) critText->text = std::to_string(CalculateTotalCrit());
  if (lifeSteelText != nullptr) lifeSteelText->text = std::to_string(CalculateTotalLifeSteel());
  if (const SkillImageInformation* art = cg->skillImageData.Find(curHero)) {
    for (std::size_t i = 0; i < skillsButton.size(); ++i) {
      // Button i takes images[i + 1], so the first picture of the list is not used for a button.
      // With four pictures, buttons 0 to 2 are filled and a further one keeps its sprite.
      if (skillsButton[i] == nullptr || i + 1 >= art->images.size()) continue;
      if (auto* image = skillsButton[i]->GetComponent<engine::Image>()) image->sprite = art->images[i + 1];
    }
  }
  for (std::size_t i = 0; i < numOfItem.size(); ++i) {
    if (numOfItem[i] != nullptr) numOfItem[i]->text = std::to_string(Stock(static_cast<int>(i)));
  }
  // An index of -1 clears every selection mark and leaves the skill's name, text and picture
  // alone.
  UpdateSkill(-1);
  UpdateUpLevelText();
  UpdateItem();
  const int equipped = gm != nullptr ? gm->ItemID() : GameManager::kNoItem;
  const ItemInfo* item = ItemRow(equipped);
  // Depends on the equipped item having a table row, not on its stock or on which item is
  // selected.
  SetShown(itemUseImage, item != nullptr);
  if (item != nullptr && itemUseImage != nullptr) {
    itemUseImage->sprite = item->image;
    UpdateItem();
  }
}

void UICharacter::UpdateSkill(int skillIndex) {
  const ControlGame* cg = ControlGame::ins;
  const SkillImageInformation* art = cg != nullptr ? cg->skillImageData.Find(curHero) : nullptr;
  // Name and description are read at the skill's own index but the picture one further on, the
  // same offset the skill buttons use. Each list is checked separately, so a short one leaves just
  // its own widget unchanged.
  if (art != nullptr && skillIndex >= 0) {
    const auto i = static_cast<std::size_t>(skillIndex);
    if (skillName != nullptr && i < art->skillName.size()) skillName->text = art->skillName[i];
    if (i < art->skillDescription.size()) SetFitted(skillDes, art->skillDescription[i]);
    if (skillImage != nullptr && i + 1 < art->images.size()) skillImage->sprite = art->images[i + 1];
  }
  for (std::size_t i = 0; i < skillChooseImage.size(); ++i) SetShown(skillChooseImage[i], static_cast<int>(i) == skillIndex);
}

void UICharacter::UpdateUpLevelText() {
  const ControlGame* cg = ControlGame::ins;
  const int level = ShownLevel();
  if (cg == nullptr || level < 1 || level >= kMaxLevel) return;
  // The entry at level - 1 is the price of the next level: a hero at level 3 pays entry 2 to reach
  // level 4. At kMaxLevel there is no next price, and the return above leaves the texts alone.
  const auto i = static_cast<std::size_t>(level - 1);
  if (upgradeText != nullptr && i < cg->heroData.coinToUpgrade.size()) {
    upgradeText->text = std::to_string(cg->heroData.coinToUpgrade[i]);
  }
  if (upgradeGemText != nullptr && i < cg->heroData.gemToUpgrade.size()) {
    upgradeGemText->text = std::to_string(cg->heroData.gemToUpgrade[i]);
  }
}

void UICharacter::UpdateItem() {
  const ItemInfo* row = ItemRow(curItem);
  SetShown(itemHintText, row == nullptr);
  // A selection that names no item is set back to -1, and the hint stands in for the item's
  // details.
  if (row == nullptr) {
    curItem = -1;
    SetShown(itemDescription, false);
    SetShown(itemName, false);
    SetShown(itemChangeImage, false);
    SetShown(equipBtn, false);
    SetShown(unequipBtn, false);
    return;
  }
  const int equipped = GameManager::ins != nullptr ? GameManager::ins->ItemID() : GameManager::kNoItem;
  // Without stock neither equip nor unequip is offered, but the item's picture, name and
  // description still show.
  const bool stocked = Stock(curItem) != 0;
  SetShown(equipBtn, stocked && curItem != equipped);
  SetShown(unequipBtn, stocked && curItem == equipped);
  SetShown(itemDescription, true);
  SetShown(itemName, true);
  SetShown(itemChangeImage, true);
  if (itemChangeImage != nullptr) itemChangeImage->sprite = row->image;
  SetFitted(itemDescription, row->description);
  if (itemName != nullptr) itemName->text = row->itemName;
}

void UICharacter::EquipItem() {
  GameManager* gm = GameManager::ins;
  const ItemInfo* row = ItemRow(curItem);
  // The equipped item must have stock, so a match can use it.
  if (gm == nullptr || row == nullptr || Stock(curItem) <= 0) return;
  SetShown(itemUseImage, true);
  if (itemUseImage != nullptr) itemUseImage->sprite = row->image;
  // Set before UpdateItem, which compares curItem with the saved ID to swap the equip control for
  // the unequip one.
  gm->SetItemID(curItem);
  UpdateItem();
  PlayEffect(equipAudio);
  // The pulse is started only while the screen is active; an earlier one is stopped first so that
  // two do not drive the same scale.
  if (itemUseImage != nullptr && gameObject()->activeInHierarchy()) {
    StopRoutine(pulse_);
    pulse_ = StartRoutine(motion::Pulse(itemUseImage->transform(), itemUseScale_, kEquipPulseStep, kEquipPulseFrames));
  }
}

// The selection stays as it is, so UpdateItem can offer the same item for equipping again.
void UICharacter::UnequipItem() {
  SetShown(itemUseImage, false);
  if (GameManager::ins != nullptr) GameManager::ins->SetItemID(GameManager::kNoItem);
  UpdateItem();
  PlayEffect(equipAudio);
}

void UICharacter::UpLevel() { Upgrade(purchase::Currency::Coin); }
void UICharacter::UpLevelGem() { Upgrade(purchase::Currency::Gem); }

// Checks the hero, the level and the price table, then lets purchase::Spend take the price; the
// level rises only inside its callback.
void UICharacter::Upgrade(purchase::Currency currency) {
  const ControlGame* cg = ControlGame::ins;
  Hero* hero = HeroEntry(curHero);
  // Every refusal comes before the wallet: once it has called back, it takes the price.
  if (cg == nullptr || hero == nullptr || hero->locked) return;
  const int level = hero->level;
  if (level < 1 || level >= kMaxLevel) return;
  const bool coins = currency == purchase::Currency::Coin;
  const std::vector<int>& prices = coins ? cg->heroData.coinToUpgrade : cg->heroData.gemToUpgrade;
  // The price list may be shorter than the range of levels; a level without a price cannot be
  // bought.
  if (static_cast<std::size_t>(level - 1) >= prices.size()) return;
  // The callback keeps the ID rather than the hero pointer and looks the entry up again, so it
  // does not depend on the list staying where it was.
  const int heroID = curHero;
  purchase::Spend(currency, prices[static_cast<std::size_t>(level - 1)], [this, heroID, coins] {
    GameManager* gm = GameManager::ins;
    ControlGame* game = ControlGame::ins;
    PlayEffect(upLevelAudio);
    Hero* raised = HeroEntry(heroID);
    raised->level += 1;
    // Kept as a number because raised points into the list that the next line passes to SetHeroes;
    // the achievement checks below use this copy.
    const int reached = raised->level;
    gm->SetHeroes(gm->Heroes());
    UpdateInformation();
    // Comes after UpdateInformation, which hides efx. Switching it off and on again starts the
    // burst afresh.
    if (coins && efx != nullptr) {
      SetShown(efx, false);
      SetShown(efx, true);
      efx->Play();
    }
    game->AddQuestValue(kQuestUpgrades, 1);
    // The level rises by one at a time, so a test for equality cannot skip the mark, and later
    // upgrades do not count the same hero again.
    if (reached == kCountedLevel) game->AddAchievementValue(kAchievementLevel20, 1);
    if (reached == kMaxLevel) game->AddAchievementValue(kAchievementLevel50, 1);
    if (coins && upCoinBtn != nullptr && gameObject()->activeInHierarchy()) {
      StopRoutine(pulse_);
      pulse_ = StartRoutine(motion::Pulse(upCoinBtn->transform(), upCoinScale_, kUpLevelPulseStep, kUpLevelPulseFrames));
    }
  });
}

// A locked hero or an unknown ID changes nothing. On success the full repaint closes the chooser
// and brings in the new figure, level and stats.
void UICharacter::ChangeHero(int id) {
  GameManager* gm = GameManager::ins;
  const Hero* hero = HeroEntry(id);
  // HeroID always names an owned hero.
  if (gm == nullptr || hero == nullptr || hero->locked) return;
  gm->SetHeroID(id);
  UpdateInformation();
}

// Gives slot i the item number i, the same index that numOfItem and the saved stock use, so a slot
// and the count shown for it mean the same item.
void UICharacter::AddID() {
  for (std::size_t i = 0; i < numOfItem.size() && i < itemsBuff.size(); ++i) {
    if (itemsBuff[i] == nullptr) continue;
    if (auto* slot = itemsBuff[i]->GetComponent<ButtonChangeItem>()) slot->itemID = static_cast<int>(i);
  }
}

void UICharacter::Update() {
  const float dt = engine::Time::deltaTime;
  // Scaled by the frame time, so the speeds are per second and do not depend on the frame rate.
  if (changeHeroImage != nullptr) changeHeroImage->transform().localRotation += speedRotateHero * dt;
  for (engine::Image* mark : skillChooseImage) {
    if (mark != nullptr) mark->transform().localRotation += speedRotateSkill * dt;
  }
}

void UICharacter::OnDisable() {
  // A pulse the closing screen cut short leaves its control at its own size.
  if (upCoinBtn != nullptr) upCoinBtn->transform().localScale = upCoinScale_;
  if (itemUseImage != nullptr) itemUseImage->transform().localScale = itemUseScale_;
  // Drops the selection here too, for a screen that is disabled without a call to Show.
  curItem = -1;
}

}  // namespace game
