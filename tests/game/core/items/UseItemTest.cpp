// The item button: what each item does to the user's hero and for how long, the StopWatch rule,
// the cleanse, and the stock a use consumes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "tests/game/core/items/ItemFixture.hpp"

using namespace game;

namespace {

// Passed to Quest() to read the count of item uses: an accepted use raises it by one, and a
// refused press leaves it as it was.
constexpr int kQuestItemUsed = 1;

// The usual order in these tests is Equip for the item and its stock, PlayCampaign to start a
// match, then any state the case needs on the hero, then UseItem. Effects are checked right after
// UseItem with no Step between, so they must apply within the call itself.
class UseItemTest : public gametest::ItemFixture {};

// --- What each item does and for how long ------------------------------------------------------

TEST_F(UseItemTest, GodOfWarTradesDamageForHPForFourSeconds) {
  // Starting from 100 HP, the use adds 400 to both HP and maximum (100 to 500, 1000 to 1400) and
  // takes 20 from damage (50 to 30). The end takes the same amounts back.
  Equip(Item::GodOfWar, 3);
  PlayCampaign();
  PlayerAnim& hero = Hero();
  hero.hp = 100;
  cg->UseItem();
  const UIGameplay& hud = *UIGameplay::ins;
  EXPECT_EQ(hero.hp, 500);
  EXPECT_EQ(hero.maxHP, 1400);
  EXPECT_EQ(hero.damage, 30);
  // The bar is read without a frame in between, so the use has to refresh its maximum and value
  // itself, and so does the end of the effect.
  EXPECT_EQ(hud.HPBar->maxValue, 1400);
  EXPECT_EQ(hud.HPBar->value, 500);
  // Stopping one frame short and then taking a single Step pins the end to an exact frame: an
  // effect that ends early fails the first check, one that ends late fails the next.
  Step(Frames(4) - 1);
  EXPECT_EQ(hero.maxHP, 1400);
  Step();
  EXPECT_EQ(hero.hp, 100);
  EXPECT_EQ(hero.maxHP, 1000);
  EXPECT_EQ(hero.damage, 50);
  EXPECT_EQ(hud.HPBar->maxValue, 1000);
  EXPECT_EQ(hud.HPBar->value, 100);
}

TEST_F(UseItemTest, GodOfWarRunningOutNeverLeavesTheHeroAliveAtZeroHP) {
  Equip(Item::GodOfWar, 1);
  PlayCampaign();
  PlayerAnim& hero = Hero();
  cg->UseItem();
  hero.hp = 250;  // hits took most of the bonus: taking back 400 would leave -150
  Step(Frames(4));
  // The result is held at 1 rather than 0 or below, so a hero whose isDie is false never stands
  // there without HP.
  EXPECT_EQ(hero.hp, 1);
  EXPECT_FALSE(hero.isDie);
  EXPECT_EQ(hero.maxHP, 1000);
}

TEST_F(UseItemTest, EachItemLastsItsTimeAndIsThenUndone) {
  // The hero starts at speed 2, move speed 1, damage reduction 0.05, no dodge, no armour.
  using Read = std::function<float(const PlayerAnim&)>;
  // Turns the hurtbox's active state into 1 or 0, so that it fits the same float comparison as the
  // numeric fields.
  const Read shown = [](const PlayerAnim& h) { return h.body->activeSelf() ? 1.0f : 0.0f; };
  // One row follows one field of one item: its value from the use until the last frame before
  // `seconds`, and its value on the frame after. An item that changes two fields, such as
  // DispelSash, takes two rows.
  struct Case {
    Item item;
    const char* field;
    Read read;
    float during, after, seconds;
  };
  // The numeric rows give the resulting value, not the gain: DispelSash turns speed 2 into 3 and
  // move speed 1 into 1.5, and Undaunted lifts the reduction from 0.05 to 0.45.
  const Case cases[] = {
      {Item::StopWatch, "isStopWatch", [](const PlayerAnim& h) { return float(h.isStopWatch); }, 1, 0, 2.5f},
      {Item::DispelSash, "speed", [](const PlayerAnim& h) { return h.speed; }, 3, 2, 1.25f},
      {Item::DispelSash, "moveSpeed", [](const PlayerAnim& h) { return h.moveSpeed; }, 1.5f, 1, 1.25f},
      {Item::BloodScent, "isBloodScent", [](const PlayerAnim& h) { return float(h.isBloodScent); }, 1, 0, 5},
      {Item::AubrelShield, "armor", [](const PlayerAnim& h) { return float(h.armor); }, 100, 0, 5},
      // The guard takes over from the hero's hurtbox once no hit came in 1.5 s.
      {Item::Wardsoul, "body shown", shown, 1, 0, 1.5f},
      {Item::Excalibur, "damage", [](const PlayerAnim& h) { return float(h.damage); }, 60, 50, 4},
      {Item::Gorewhet, "isGorewhet", [](const PlayerAnim& h) { return float(h.isGorewhet); }, 1, 0, 5},
      {Item::Barbcloak, "isBarbcloak", [](const PlayerAnim& h) { return float(h.isBarbcloak); }, 1, 0, 5},
      // Lasts until three basic hits use it up: time takes nothing away.
      {Item::Furyfang, "isFuryfang", [](const PlayerAnim& h) { return float(h.isFuryfang); }, 1, 1, 5},
      {Item::GodOfWar, "maxHP", [](const PlayerAnim& h) { return float(h.maxHP); }, 1400, 1000, 4},
      {Item::Undaunted, "reduceDamageRate", [](const PlayerAnim& h) { return h.reduceDamageRate; }, 0.45f,
       0.05f, 3},
      {Item::Flashhh, "rateDodge", [](const PlayerAnim& h) { return h.rateDodge; }, 0.83f, 0, 3},
  };
  // A new match starts for each row, so the starting values hold again and no effect of the
  // previous row is measured.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " of item " + std::to_string(static_cast<int>(c.item)));
    Equip(c.item, 2);
    PlayCampaign();
    const PlayerAnim& hero = Hero();
    cg->UseItem();
    EXPECT_FLOAT_EQ(c.read(hero), c.during) << "at once";
    Step(Frames(c.seconds) - 1);
    EXPECT_FLOAT_EQ(c.read(hero), c.during) << "just before the end";
    Step();
    EXPECT_FLOAT_EQ(c.read(hero), c.after) << "just after the end";
  }
}

TEST_F(UseItemTest, FuryfangStartsItsCountOver) {
  Equip(Item::Furyfang, 1);
  PlayCampaign();
  Hero().furyfangCount = 2;  // left over from an earlier life
  cg->UseItem();
  EXPECT_TRUE(Hero().isFuryfang);
  EXPECT_EQ(Hero().furyfangCount, 0);
}

TEST_F(UseItemTest, TheItemFlashShowsOverTheHero) {
  Equip(Item::BloodScent, 1);
  PlayCampaign();
  cg->UseItem();
  PoolPrefab* flash = nullptr;
  for (engine::Transform* child : Hero().transform().children()) {
    auto* pooled = child->gameObject()->GetComponent<PoolPrefab>();
    // The null check has to come first, since a child without a PoolPrefab yields null here. The
    // other two conditions leave out inactive pooled objects and those owned by a different pool.
    if (pooled != nullptr && child->gameObject()->activeSelf() && pooled->owningPool() == EffectPool::pool) {
      flash = pooled;
    }
  }
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(flash->transform().localPosition.y, 1.1f);
}

// --- The StopWatch rule --------------------------------------------------------------------------

TEST_F(UseItemTest, TheStopWatchWaitsForTheSkillLockUnlessTheHeroAllowsIt) {
  struct Case {
    bool locked, allowed, used;
  };
  // The press is refused only when the skill lock is on and the hero does not allow it: locked
  // without permission is false, locked with permission is true.
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(std::string(c.locked ? "locked" : "free") + (c.allowed ? ", allowed" : ""));
    Equip(Item::StopWatch, 1);
    PlayCampaign();
    gametest::TestHeroAnim& hero = Hero();
    hero.stopWatchWhileLocked = c.allowed;
    hero.lockedSkill = c.locked;
    // Gives the main track a clip to lose; without one, the later check that the track is empty
    // would prove nothing.
    hero.anim->state().SetAnimation(EntityAnim::main, "attack", false);
    const int quest = Quest(kQuestItemUsed);
    cg->UseItem();
    // A refused press must leave no trace: hurtbox, move lock, skin, stock, equipped item and
    // quest count all stay as they were before it.
    if (!c.used) {
      EXPECT_FALSE(hero.isStopWatch);
      EXPECT_TRUE(hero.body->activeSelf());
      EXPECT_FALSE(hero.lockedMove);
      EXPECT_EQ(hero.anim->skeleton().skinName(), "default");
      EXPECT_EQ(Stock(Item::StopWatch), 1);
      EXPECT_EQ(gm->ItemID(), static_cast<int>(Item::StopWatch));
      EXPECT_EQ(Quest(kQuestItemUsed), quest);
      EXPECT_TRUE(ItemButtonShown()) << "a refused press can be tried again";
      continue;
    }
    EXPECT_TRUE(hero.isStopWatch);
    EXPECT_FALSE(hero.body->activeSelf()) << "nothing can hit the hero";
    EXPECT_TRUE(hero.lockedSkill && hero.lockedAttack && hero.lockedMove);
    EXPECT_EQ(hero.anim->skeleton().skinName(), "yellow");
    EXPECT_EQ(hero.anim->state().GetCurrent(EntityAnim::main), nullptr) << "the running clip stops";
    EXPECT_EQ(Stock(Item::StopWatch), 0);
    EXPECT_FALSE(ItemButtonShown());
    // Counted after the use, so the later idles + 1 covers only the call made when the effect
    // ends.
    const int idles = hero.idleCalls;
    Step(Frames(2.5f) - 1);
    EXPECT_TRUE(hero.isStopWatch);
    Step();
    EXPECT_FALSE(hero.isStopWatch);
    EXPECT_TRUE(hero.body->activeSelf());
    // In the locked and allowed case the skill lock was already on before the press, and the end
    // of the StopWatch clears that one too.
    EXPECT_FALSE(hero.lockedSkill || hero.lockedAttack || hero.lockedMove);
    EXPECT_EQ(hero.anim->skeleton().skinName(), "black");
    EXPECT_EQ(hero.idleCalls, idles + 1);
  }
}

// --- The cleanse ---------------------------------------------------------------------------------

TEST_F(UseItemTest, DispelSashEndsASlowAndATieAndSpeedsTheHeroUp) {
  Equip(Item::DispelSash, 1);
  PlayCampaign();
  PlayerAnim& hero = Hero();
  hero.Slow(0.5f, 10);
  hero.Tied(10);
  ASSERT_FLOAT_EQ(hero.speed, 1);
  ASSERT_TRUE(hero.isSlow && hero.isTied && hero.lockedMove);
  cg->UseItem();
  EXPECT_FALSE(hero.isSlow);
  EXPECT_FALSE(hero.isTied);
  EXPECT_FALSE(hero.lockedMove);
  // The slow halved speed from 2 to 1. Ending it gives 2 again, and the boost of one half makes 3;
  // boosting the slowed value alone would give 1.5.
  EXPECT_FLOAT_EQ(hero.speed, 3) << "the slow's speed back, then half as much again";
  EXPECT_FLOAT_EQ(hero.moveSpeed, 1.5f);
  EXPECT_EQ(Stock(Item::DispelSash), 0);
  EXPECT_FALSE(ItemButtonShown());
  Step(Frames(1.25f));
  EXPECT_FLOAT_EQ(hero.speed, 2);
  EXPECT_FLOAT_EQ(hero.moveSpeed, 1);
  // Together with the 1.25 s before, this runs past the slow's own 10 s, when a timer still alive
  // would restore speed again.
  Step(Frames(10));
  EXPECT_FLOAT_EQ(hero.speed, 2) << "the slow it ended gives nothing back a second time";
}

TEST_F(UseItemTest, DispelSashFreesAStunnedOrKnockedBackHero) {
  for (const bool stunned : {true, false}) {
    SCOPED_TRACE(stunned ? "stunned" : "knocked back");
    Equip(Item::DispelSash, 1);
    PlayCampaign();
    gametest::TestHeroAnim& hero = Hero();
    if (stunned) {
      hero.Stun(10);
    } else {
      // The knock-back is set up by hand through its flag and the three locks, while the stun goes
      // through Stun() and so has a coroutine to stop.
      hero.isKnockBack = true;
      hero.lockedSkill = hero.lockedAttack = hero.lockedMove = true;
    }
    const int idles = hero.idleCalls;
    cg->UseItem();
    EXPECT_FALSE(hero.isStun);
    EXPECT_FALSE(hero.isKnockBack);
    EXPECT_FALSE(hero.lockedSkill || hero.lockedAttack || hero.lockedMove);
    EXPECT_GT(hero.idleCalls, idles);
    // Clearing isStun is not enough: the 10 s stun routine itself must have been stopped.
    EXPECT_FALSE(hero.stunCoroutine.Running());
  }
}

// --- The stock -----------------------------------------------------------------------------------

TEST_F(UseItemTest, AUseConsumesOneUnitSavedAtOnceAndCountsOnce) {
  struct Case {
    Item item;
    int stock;
  };
  for (const Case c : {Case{Item::StopWatch, 1}, Case{Item::BloodScent, 1}, Case{Item::Excalibur, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.item));
    // The other stocks are full: only the used one decides whether the item stays equipped.
    std::vector<ItemBuff>& items = gm->Items();
    // The fill comes before Equip, which then sets the used item's own stock; in the other order
    // the 5 would overwrite it.
    for (ItemBuff& entry : items) entry.number = 5;
    gm->SetItems(items);
    Equip(c.item, c.stock);
    PlayCampaign();
    ASSERT_TRUE(ItemButtonShown());
    // The quest's target (2 uses) is not reached by this use.
    std::vector<DailyQuest>& quests = gm->Quests();
    for (DailyQuest& q : quests) q.value = 0;
    gm->SetQuests(quests);
    const int quest = Quest(kQuestItemUsed);
    cg->UseItem();
    const int left = c.stock - 1;
    // Using the last unit also unequips: a stock of 1 leaves 0 and kNoItem, while Excalibur's 3
    // leaves 2 and stays equipped.
    const int equipped = left == 0 ? GameManager::kNoItem : static_cast<int>(c.item);
    EXPECT_EQ(Stock(c.item), left);
    EXPECT_EQ(gm->ItemID(), equipped);
    // The fallback 99 comes back only if the key is absent, so a save that was never written does
    // not pass for the expected ID.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kItemIDKey, 99), equipped);
    const std::string saved = engine::PlayerPrefs::GetString(GameManager::kItemsKey);
    // Looks for the pair exactly as the saved text writes it, with number directly after itemID
    // and no spaces. Changing the field order or the spacing of the save breaks this check.
    EXPECT_NE(saved.find("\"itemID\":" + std::to_string(static_cast<int>(c.item)) +
                         ",\"number\":" + std::to_string(left)),
              std::string::npos)
        << saved;
    EXPECT_EQ(Quest(kQuestItemUsed), quest + 1);
    EXPECT_FALSE(ItemButtonShown());
    // Six seconds outlast the three items tried here, the longest being BloodScent at 5 s, so
    // their endings are covered too.
    Step(Frames(6));
    EXPECT_EQ(Quest(kQuestItemUsed), quest + 1) << "the item's routine counts nothing more";
  }
}

TEST_F(UseItemTest, AnItemNotInStockOrADeadHeroUsesNothing) {
  Equip(Item::Excalibur, 0);
  PlayCampaign();
  cg->UseItem();
  EXPECT_EQ(Hero().damage, kDamage);
  EXPECT_EQ(Stock(Item::Excalibur), 0);

  // Now the item is in stock, so only the hero's death can be what refuses the next use.
  Equip(Item::Excalibur, 1);
  Hero().ReceiveDamage(1000000, Effect::None, 0, 0, {}, false, false, nullptr);
  ASSERT_TRUE(Hero().isDie);
  const int quest = Quest(kQuestItemUsed);
  cg->UseItem();
  EXPECT_EQ(Hero().damage, kDamage);
  EXPECT_EQ(Stock(Item::Excalibur), 1);
  EXPECT_EQ(Quest(kQuestItemUsed), quest);
}

TEST_F(UseItemTest, PressingTheItemButtonUsesTheItem) {
  Equip(Item::BloodScent, 2);
  PlayCampaign();
  ASSERT_TRUE(ItemButtonShown());
  // Goes through the button on the screen instead of calling UseItem directly, which checks that
  // the two are connected.
  ASSERT_TRUE(Click("ItemButton"));
  EXPECT_TRUE(Hero().isBloodScent);
  EXPECT_EQ(Stock(Item::BloodScent), 1);
  // The button goes away even though one unit is left: a successful use hides it, not an empty
  // stock.
  EXPECT_FALSE(ItemButtonShown());
}

}  // namespace
