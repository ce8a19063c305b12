// The hero screen: the selected hero's figure, portrait, name, level, stats and skills, its two
// upgrade prices, and the in-match item with the stock of every item kind. From here the player
// levels the hero for coins or gems up to the last level, equips or unequips an item, and opens
// the chooser of owned heroes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/ui/Purchase.hpp"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Template;
class TemplateValues;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIChangeHero;

// The designer values of the hero screen and its chooser (the "Character" section of the scene
// file); the portraits are the game's hero portraits, index hero id - 1.
struct CharacterSettings final {
  std::vector<std::string> previews;  // the figure's template per hero, "" for a hero not built yet
  std::vector<std::string> portraits;
  std::string levelPrefix, maxLevelText, upgradeText, changeHeroText, equipText, unequipText;
  std::string equippedText, damageText, healthText, critText, lifeStealText, closeText, chooserTitle, selectText;
  std::string inUseText;
  std::string itemHint, skillHint;
  std::string coinIcon, gemIcon, skillMark, heroDecoration, slotFrame, lockIcon;
  std::string equipAudio, upLevelAudio, levelUpEffect;
  float speedRotateHero = 0;
  float speedRotateSkill = 0;
  const GameTables* tables = nullptr;  // the hero and item rows the screen is built from

  [[nodiscard]] static CharacterSettings Read(const engine::TemplateValues& values, std::vector<std::string> portraits);
};

class UICharacter final : public ControlUI {
 public:
  static inline CharacterSettings settings;

  // The last level a hero can reach.
  static constexpr int kMaxLevel = 50;
  // Quest and achievements a level up counts towards, and the levels that count.
  static constexpr int kQuestUpgrades = 0;
  static constexpr int kAchievementLevel20 = 1;
  static constexpr int kAchievementLevel50 = 2;
  static constexpr int kCountedLevel = 20;

  engine::Text* heroNameText = nullptr;
  engine::Text* levelHeroText = nullptr;
  engine::Text* damageText = nullptr;
  engine::Text* HPText = nullptr;
  engine::Text* critText = nullptr;
  engine::Text* lifeSteelText = nullptr;
  std::vector<std::string> heroIcons;
  engine::Image* heroIcon = nullptr;
  // The figure's template per hero, loaded (with the skeletons its check reads) when the screen
  // first shows a figure: the menu's first screen shows none.
  std::vector<const engine::Template*> heroes;
  engine::Transform* heroPos = nullptr;
  std::vector<engine::Button*> skillsButton;
  std::vector<engine::Image*> skillChooseImage;
  engine::Image* skillImage = nullptr;
  engine::Text* skillName = nullptr;
  engine::Text* skillDes = nullptr;
  ControlUI* skill = nullptr;
  engine::Text* upgradeText = nullptr;
  engine::Text* upgradeGemText = nullptr;
  engine::Button* upCoinBtn = nullptr;
  engine::Button* upGemBtn = nullptr;
  engine::Text* maxLevel = nullptr;
  engine::ParticleSystem* efx = nullptr;
  std::vector<engine::Text*> numOfItem;
  std::vector<engine::Button*> itemsBuff;
  engine::Image* itemChangeImage = nullptr;
  engine::Text* itemName = nullptr;
  engine::Text* itemDescription = nullptr;
  engine::Button* equipBtn = nullptr;
  engine::Button* unequipBtn = nullptr;
  engine::Image* itemUseImage = nullptr;
  engine::Text* itemHintText = nullptr;  // shown while no item is inspected
  engine::Image* changeHeroImage = nullptr;
  float speedRotateHero = 0;
  float speedRotateSkill = 0;
  UIChangeHero* changeHero = nullptr;
  std::shared_ptr<engine::AudioClip> equipAudio;
  std::shared_ptr<engine::AudioClip> upLevelAudio;
  int curItem = -1;
  int curHero = 1;

  void Show(bool value) override;
  void UpdateInformation() override;
  // Selects a skill (0 to 3) for the detail panel, or none with -1.
  void UpdateSkill(int skillIndex);
  void UpdateUpLevelText();
  void UpdateItem();
  void EquipItem();
  void UnequipItem();
  // Level up of the shown hero, refused silently when the balance is short or at the last level.
  void UpLevel();
  void UpLevelGem();
  // Selects another hero by its id; only an owned hero is taken.
  void ChangeHero(int id);
  void AddID();
  [[nodiscard]] int CalculateTotalCrit() const { return 0; }
  [[nodiscard]] int CalculateTotalLifeSteel() const { return 0; }

  void Update() override;
  void OnDisable() override;

  static UICharacter* Build(engine::Transform* parent);

 private:
  void Upgrade(purchase::Currency currency);
  void LoadFigures();
  void ShowPreview();
  // The shown hero's saved level, or 0 when the save has no entry for it.
  [[nodiscard]] int ShownLevel() const;

  engine::Vector3 upCoinScale_{1, 1, 1};
  engine::Vector3 itemUseScale_{1, 1, 1};
  engine::RoutineHandle pulse_;
};

}  // namespace game
