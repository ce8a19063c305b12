// The in-match items: the item button's use, the flash it shows, and what each item does to the
// user's hero. Most items raise a stat or a flag for a few seconds through a routine of the
// controller; each routine is bound to the hero, match and life it was used in, and once any of
// them is over it ends without its undo, so nothing lands on a survival replacement or a later
// match.
#include <algorithm>
#include <vector>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/items/Cinderplate.hpp"
#include "game/combat/items/Wardsoul.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/screen/UIIngame.hpp"

namespace game {

namespace {

// Rules of the items: how long each lasts and what it adds, as shares taken in single precision
// and rounded half to even.
constexpr float kStopWatchSeconds = 2.5f;
constexpr float kDispelSashSeconds = 1.25f;
constexpr float kDispelSashSpeedRate = 0.5f;  // of the hero's speed
constexpr float kDispelSashMoveSpeed = 0.5f;
constexpr float kBloodScentSeconds = 5.0f;
constexpr float kAubrelShieldSeconds = 5.0f;
constexpr float kAubrelShieldRate = 0.1f;     // armour, of the maximum HP
constexpr float kWardsoulWaitSeconds = 1.5f;  // the guard comes only if no hit landed by then
constexpr float kExcaliburSeconds = 4.0f;
constexpr float kExcaliburRate = 0.2f;  // of the damage
constexpr float kGorewhetSeconds = 5.0f;
constexpr float kBarbcloakSeconds = 5.0f;
constexpr float kGodOfWarSeconds = 4.0f;
constexpr float kGodOfWarHPRate = 0.4f;      // of the maximum HP, added
constexpr float kGodOfWarDamageRate = 0.4f;  // of the damage, taken away
constexpr float kUndauntedSeconds = 3.0f;
constexpr float kUndauntedReduce = 0.4f;
constexpr float kFlashhhSeconds = 3.0f;
constexpr float kFlashhhDodge = 0.83f;
// The StopWatch shows the hero in gold while time stands still for it, and dark after.
constexpr const char* kStopWatchSkin = "yellow";
constexpr const char* kStopWatchEndSkin = "black";
// The flash over the hero, and where the guard stands on it.
constexpr engine::Vector3 kItemEffectPosition{0, 1.1f, 0};
constexpr engine::Vector3 kGuardPosition{0, 0.7f, 0};
constexpr engine::Vector3 kAuraPosition{0, 0, 0};
// When the GodOfWar's bonus runs out it takes back its HP, but never the hero's last point: a
// hero is alive only above 0 HP, and only a hit kills.
constexpr int kLeastHPAfterGodOfWar = 1;
// The daily quest every item use counts.
constexpr int kQuestItemUsed = 1;

int Share(int value, float rate) {
  return engine::Round(static_cast<float>(value) * rate);
}

void RefreshHPBars() {
  if (UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
}

void HideItemButton() {
  UIIngame* ingame = UI::ins != nullptr ? UI::ins->ingame : nullptr;
  if (ingame != nullptr && ingame->itemBtn != nullptr) ingame->itemBtn->gameObject()->SetActive(false);
}

void SetBody(PlayerAnim& hero, bool shown) {
  if (hero.body != nullptr) hero.body->SetActive(shown);
}

void Unlock(PlayerAnim& hero) {
  hero.lockedSkill = false;
  hero.lockedAttack = false;
  hero.lockedMove = false;
}

}  // namespace

void ControlGame::UseItem() {
  PlayerAnim* hero = player;
  GameManager* gm = GameManager::ins;
  if (hero == nullptr || gm == nullptr || hero->isDie) return;
  const int i = gm->ItemID();
  if (i == GameManager::kNoItem) return;
  std::vector<ItemBuff>& stock = gm->Items();
  // The hero screen equips only an item in stock; a save that says otherwise uses nothing.
  if (i < 0 || i >= static_cast<int>(Item::Count) || i >= static_cast<int>(stock.size()) ||
      stock[static_cast<std::size_t>(i)].number < 1) {
    engine::Log::Warning("item ", i, " is equipped but not in stock; nothing used");
    return;
  }
  const auto item = static_cast<Item>(i);
  if (item == Item::StopWatch && hero->lockedSkill && !hero->StopWatchAllowedWhileLocked()) return;
  ShowItemEffect(*hero);
  ApplyItem(item, ItemUse{hero, matchSerial_, playerLife_});
  // The stock, the item taken off with its last one and the use counted land together.
  const engine::PlayerPrefs::Group oneWrite;
  stock[static_cast<std::size_t>(i)].number -= 1;
  gm->SetItems(stock);
  if (gm->Items()[static_cast<std::size_t>(i)].number == 0) gm->SetItemID(GameManager::kNoItem);
  HideItemButton();
  // The armour shows on the HUD as the part of the armour bar beyond the HP.
  if (item == Item::AubrelShield) RefreshHPBars();
  AddQuestValue(kQuestItemUsed, 1);
}

bool ControlGame::ItemHolds(const ItemUse& use) const {
  // The pointer is compared before it is read: a hero of an earlier match may be gone.
  if (use.hero == nullptr || use.hero != player) return false;
  if (use.match != matchSerial_ || use.life != playerLife_) return false;
  if (end_ == MatchEnd::Losing || end_ == MatchEnd::Lost) return false;
  return !use.hero->isDie && use.hero->gameObject()->activeInHierarchy();
}

void ControlGame::ShowItemEffect(PlayerAnim& hero) {
  if (itemEffect == nullptr || EffectPool::pool == nullptr) return;
  PoolPrefab* effect = EffectPool::pool->Spawn(*itemEffect, &hero.transform());
  if (effect == nullptr) return;
  effect->OnSpawn();
  effect->transform().localPosition = kItemEffectPosition;
}

void ControlGame::ApplyItem(Item item, const ItemUse& use) {
  PlayerAnim& hero = *use.hero;
  switch (item) {
    case Item::StopWatch:
      StartRoutine(StopWatch(use));
      break;
    case Item::DispelSash:
      StartRoutine(DispelSash(use));
      break;
    case Item::BloodScent:
      StartRoutine(BloodScent(use));
      break;
    case Item::AubrelShield:
      StartRoutine(AubrelShield(use));
      break;
    case Item::Cinderplate:
      ApplyCinderplate(hero);
      break;
    case Item::Wardsoul:
      StartRoutine(Wardsoul(use));
      break;
    case Item::Excalibur:
      StartRoutine(Excalibur(use));
      break;
    case Item::Gorewhet:
      StartRoutine(Gorewhet(use));
      break;
    case Item::Barbcloak:
      StartRoutine(Barbcloak(use));
      break;
    case Item::Furyfang:
      ApplyFuryfang(hero);
      break;
    case Item::GodOfWar:
      StartRoutine(GodOfWar(use));
      break;
    case Item::Undaunted:
      StartRoutine(Undaunted(use));
      break;
    case Item::Flashhh:
      StartRoutine(Flashhh(use));
      break;
    case Item::Count:
      break;
  }
}

void ControlGame::ApplyCinderplate(PlayerAnim& hero) {
  // The aura burns on its own and leaves by itself.
  if (cinderplate == nullptr || SkillPool::pool == nullptr) return;
  auto* aura = SkillPool::pool->SpawnAs<game::Cinderplate>(*cinderplate, &hero.transform());
  if (aura == nullptr) return;
  aura->transform().localPosition = kAuraPosition;
  aura->OnSpawn();
}

void ControlGame::ApplyFuryfang(PlayerAnim& hero) {
  // Lasts until the hero's basic hits use it up or its next spawn.
  hero.furyfangCount = 0;
  hero.isFuryfang = true;
}

engine::Routine ControlGame::StopWatch(ItemUse use) {
  PlayerAnim& hero = *use.hero;
  engine::SkeletonAnimation* anim = hero.anim;
  if (anim != nullptr) anim->skeleton().SetSkin(kStopWatchSkin);
  hero.isStopWatch = true;
  SetBody(hero, false);
  if (anim != nullptr) {
    anim->state().ClearTrack(EntityAnim::main);
    anim->skeleton().SetToSetupPose();
  }
  hero.lockedSkill = true;
  hero.lockedAttack = true;
  hero.lockedMove = true;
  co_await engine::WaitSeconds{kStopWatchSeconds};
  if (!ItemHolds(use)) co_return;
  if (anim != nullptr) anim->skeleton().SetSkin(kStopWatchEndSkin);
  SetBody(hero, true);
  Unlock(hero);
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
  hero.isStopWatch = false;
  hero.Idle();
}

engine::Routine ControlGame::DispelSash(ItemUse use) {
  PlayerAnim& hero = *use.hero;
  if (hero.isKnockBack) {
    hero.isKnockBack = false;
    Unlock(hero);
    hero.Idle();
  }
  if (hero.isSlow) hero.StopSlow();
  if (hero.isStun) {
    hero.StopRoutine(hero.stunCoroutine);
    hero.stunCoroutine = {};
    hero.isStun = false;
    Unlock(hero);
    hero.Idle();
  }
  if (hero.isTied) {
    hero.isTied = false;
    if (!hero.lockedSkill) hero.lockedMove = false;
  }
  const float inc = hero.speed * kDispelSashSpeedRate;
  hero.speed += inc;
  hero.moveSpeed += kDispelSashMoveSpeed;
  co_await engine::WaitSeconds{kDispelSashSeconds};
  if (!ItemHolds(use)) co_return;
  hero.speed -= inc;
  hero.moveSpeed -= kDispelSashMoveSpeed;
}

engine::Routine ControlGame::FlagFor(ItemUse use, bool PlayerAnim::*flag, float seconds) {
  use.hero->*flag = true;
  co_await engine::WaitSeconds{seconds};
  if (!ItemHolds(use)) co_return;
  use.hero->*flag = false;
}

engine::Routine ControlGame::RaiseFor(ItemUse use, float PlayerAnim::*rate, float amount, float seconds) {
  use.hero->*rate += amount;
  co_await engine::WaitSeconds{seconds};
  if (!ItemHolds(use)) co_return;
  use.hero->*rate -= amount;
}

engine::Routine ControlGame::BloodScent(ItemUse use) {
  return FlagFor(use, &PlayerAnim::isBloodScent, kBloodScentSeconds);
}

engine::Routine ControlGame::AubrelShield(ItemUse use) {
  use.hero->armor = Share(use.hero->maxHP, kAubrelShieldRate);
  co_await engine::WaitSeconds{kAubrelShieldSeconds};
  if (!ItemHolds(use)) co_return;
  use.hero->armor = 0;
  RefreshHPBars();
}

engine::Routine ControlGame::Wardsoul(ItemUse use) {
  PlayerAnim& hero = *use.hero;
  hero.isReceiveDamage = false;
  co_await engine::WaitSeconds{kWardsoulWaitSeconds};
  // A hit within the wait spends the item.
  if (!ItemHolds(use) || hero.isReceiveDamage) co_return;
  if (shield == nullptr || SkillPool::pool == nullptr) co_return;
  auto* guard = SkillPool::pool->SpawnAs<game::Wardsoul>(*shield, &hero.transform());
  if (guard == nullptr) co_return;
  wardsoul = guard;
  guard->transform().localPosition = kGuardPosition;
  guard->OnSpawn();
  // The guard is the one target on the user's side until it ends, which shows the body again.
  SetBody(hero, false);
}

engine::Routine ControlGame::Excalibur(ItemUse use) {
  const int inc = Share(use.hero->damage, kExcaliburRate);
  use.hero->damage += inc;
  co_await engine::WaitSeconds{kExcaliburSeconds};
  if (!ItemHolds(use)) co_return;
  use.hero->damage -= inc;
}

engine::Routine ControlGame::Gorewhet(ItemUse use) { return FlagFor(use, &PlayerAnim::isGorewhet, kGorewhetSeconds); }

engine::Routine ControlGame::Barbcloak(ItemUse use) {
  return FlagFor(use, &PlayerAnim::isBarbcloak, kBarbcloakSeconds);
}

engine::Routine ControlGame::GodOfWar(ItemUse use) {
  PlayerAnim& hero = *use.hero;
  const int inc = Share(hero.maxHP, kGodOfWarHPRate);
  const int dec = Share(hero.damage, kGodOfWarDamageRate);
  hero.maxHP += inc;
  hero.hp += inc;
  hero.damage -= dec;
  RefreshHPBars();
  co_await engine::WaitSeconds{kGodOfWarSeconds};
  if (!ItemHolds(use)) co_return;
  hero.maxHP -= inc;
  hero.hp = std::max(hero.hp - inc, kLeastHPAfterGodOfWar);
  hero.damage += dec;
  RefreshHPBars();
}

engine::Routine ControlGame::Undaunted(ItemUse use) {
  return RaiseFor(use, &PlayerAnim::reduceDamageRate, kUndauntedReduce, kUndauntedSeconds);
}

engine::Routine ControlGame::Flashhh(ItemUse use) {
  return RaiseFor(use, &PlayerAnim::rateDodge, kFlashhhDodge, kFlashhhSeconds);
}

}  // namespace game
