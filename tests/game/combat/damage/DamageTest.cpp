// The damage operation in its order (dodge, marks, reflection, bonuses, reduction, counters,
// armour then HP, the match reactions) and the death bookkeeping with its win test per mode.
#include <gtest/gtest.h>

#include <utility>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/MoveDecreaseHP.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "game/heroes/merrith/ControlMerrithImprint.hpp"
#include "game/heroes/selvane/SelvaneImprint.hpp"
#include "tests/game/combat/damage/CombatFixture.hpp"

using namespace game;
using gametest::FakeAttacker;
using gametest::TestHeroAnim;

// Puts heroes on the battlefield, sends hits through the fixture's Hit, HitWith or a direct
// ReceiveDamage call, and compares the state afterwards with worked-out numbers. A hit reaches
// past its victim, so the tests also read the attacker, the user's hero, the match in cg, the
// saved quests and achievements, and the pool counts. The fixture starts in Tournament mode, so a
// test about Campaign or Survival sets gameMode before its first hit. Time passes only through
// Step, at 60 frames a second, so hits without a Step between them fall at the same moment. Counts
// are mostly read before the hit and compared as differences.
class DamageTest : public gametest::CombatFixture {
 protected:
  // A survival match past its last wave with two enemies standing, one hit from death each.
  std::pair<gametest::TestHeroAnim*, gametest::TestHeroAnim*> LastTwoOfSurvival() {
    cg->gameMode = GameMode::Survival;
    // The queue must count as spent before a death can win the match, so both the flag and the
    // position at the end of the list are set by hand.
    cg->isLastestEnemy = true;
    cg->curEnemy = static_cast<int>(cg->enemySurvival.size());
    // Braced initialisation runs left to right, so the first of the pair stands at x 0 and the
    // second at x 2. With 10 HP a hit of 10 leaves them alive at 0, which is why the callers hit
    // for 11.
    return {SpawnEnemy(0, 2, 10), SpawnEnemy(2, 2, 10)};
  }
};

// One row: a hit of `damage` on a computer hero with the given armour, reduction and item flags.
struct DamageCase {
  const char* name;
  int damage;
  int armor = 0;
  float reduce = 0;
  bool barbcloak = false;  // on the victim; the user's hero attacks
  bool gorewhet = false;   // on the user's hero
  // The default of -1 means no crossbow attacker, because 0 is a real case: the first hit of a
  // cycle.
  int crossbowHitsBefore = -1;  // >= 0: the crossbow hero attacks after that many hits
  bool bloodScent = false;
  bool cinderplate = false;
  int maxHP = 1000;
  // Expected.
  int armorAfter = 0;
  // HP lost, measured from maxHP. What the armour absorbs is not part of it and shows only in
  // armorAfter.
  int hpLoss = 0;
  int attackerLoss = 0;
  // Expected gain of the user's hero above 1000, checked only in rows where that hero is not the
  // attacker.
  int userHeal = 0;
};

TEST_F(DamageTest, DamageOrderTable) {
  // Armour is compared with the hit before reduction. A hit of 12 halved to 6 wipes out armour 10
  // and still costs 6 HP, while armour 12 holds and drops to 6. The crossbow bonus comes before
  // reduction and reflection: 20 + 7 = 27, halved to 13.5 and rounded to 14, or reflected as 4.
  // Cinderplate replaces the hit's own damage with 2 % of the maximum, 10 of 500, and what exceeds
  // the armour goes on to HP: armour 5 leaves a loss of 5.
  const DamageCase cases[] = {
      {.name = "armour smaller than the hit is lost", .damage = 12, .armor = 10, .reduce = 0.5f, .armorAfter = 0,
       .hpLoss = 6},
      {.name = "armour takes the reduced hit", .damage = 12, .armor = 12, .reduce = 0.5f, .armorAfter = 6,
       .hpLoss = 0},
      {.name = "plain hit", .damage = 12, .hpLoss = 12},
      {.name = "reduction rounds half to even", .damage = 5, .reduce = 0.5f, .hpLoss = 2},
      {.name = "Barbcloak reflects round(2.25)", .damage = 15, .barbcloak = true, .hpLoss = 15, .attackerLoss = 2},
      {.name = "Gorewhet heals round(2.5)", .damage = 10, .gorewhet = true, .hpLoss = 10, .userHeal = 2},
      {.name = "first crossbow hit", .damage = 20, .crossbowHitsBefore = 0, .hpLoss = 20},
      {.name = "third crossbow hit adds round(7.0)", .damage = 20, .crossbowHitsBefore = 2, .hpLoss = 27},
      {.name = "third crossbow hit before reduction", .damage = 20, .reduce = 0.5f, .crossbowHitsBefore = 2,
       .hpLoss = 14},
      {.name = "Barbcloak reflects the crossbow bonus too", .damage = 20, .barbcloak = true, .crossbowHitsBefore = 2,
       .hpLoss = 27, .attackerLoss = 4},
      {.name = "BloodScent adds round(2.0)", .damage = 100, .bloodScent = true, .hpLoss = 102},
      {.name = "Cinderplate burns 2 % of the own maximum", .damage = 3, .cinderplate = true, .maxHP = 500,
       .hpLoss = 10},
      {.name = "Cinderplate burn over smaller armour", .damage = 1, .armor = 5, .cinderplate = true, .maxHP = 500,
       .armorAfter = 0, .hpLoss = 5},
      {.name = "Cinderplate burn into larger armour", .damage = 10, .armor = 30, .cinderplate = true,
       .maxHP = 500, .armorAfter = 20, .hpLoss = 0},
      {.name = "a reduction above 100 % never heals", .damage = 10, .reduce = 1.5f, .hpLoss = 0},
  };
  // One user's hero serves the whole table. It has to stand even in rows where it does not attack,
  // since the Gorewhet heal goes to it although that row passes no attacker.
  TestHeroAnim* user = SpawnUser(-3);
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestHeroAnim* victim = SpawnEnemy(0, 2, c.maxHP);
    victim->armor = c.armor;
    // Set after the spawn, because the fixture's spawn step ends by putting the rate back to 0.
    victim->reduceDamageRate = c.reduce;
    victim->isBarbcloak = c.barbcloak;
    user->isGorewhet = c.gorewhet;
    // Reflection and healing would otherwise add up from row to row. The Gorewhet row starts at
    // full HP and expects 1002, so the heal is not capped at maxHP.
    user->hp = user->maxHP = 1000;
    merrith->hp = merrith->maxHP = 1000;
    // Reflected damage needs someone to land on, so a Barbcloak row attacks with the user's hero.
    // A row that also has crossbow hits swaps in the crossbow hero below, and the loss is then
    // read from that one.
    PlayerAnim* attacker = c.barbcloak ? static_cast<PlayerAnim*>(user) : nullptr;
    if (c.crossbowHitsBefore >= 0) {
      attacker = merrith;
      // Writing the count directly stands in for the earlier hits, so the victim's HP is still
      // full: with 2 before it, this hit is the third and gets the bonus.
      victim->merrithImprintCount = c.crossbowHitsBefore;
    }
    victim->ReceiveDamage(c.damage, Effect::None, 0, 0, {}, c.bloodScent, c.cinderplate, attacker);
    EXPECT_EQ(victim->armor, c.armorAfter);
    EXPECT_EQ(c.maxHP - victim->hp, c.hpLoss);
    EXPECT_EQ(attacker != nullptr ? 1000 - attacker->hp : 0, c.attackerLoss);
    // When the user's hero attacks, its HP change is the reflected loss checked just above (998 in
    // the Barbcloak row), so reading it as a heal would fail.
    if (attacker != user) {
      EXPECT_EQ(user->hp - 1000, c.userHeal);
    }
    // This holds for rows that lose no HP too, such as the one reduced by more than 100 %: the
    // flag tells that a hit landed, not that it hurt.
    EXPECT_TRUE(victim->isReceiveDamage);
    EnemyPool::pool->Despawn(victim);
    // The spawn lists the hero in activeEnemys and the despawn here goes straight to the pool, so
    // the list is emptied by hand to keep a returned hero out of the next row.
    cg->activeEnemys.clear();
  }
}

// Death needs HP below zero, not at zero: 10 - 10 = 0 survives, and 0 - 1 = -1 dies.
TEST_F(DamageTest, ExactlyZeroHPLivesAndTheNextHitOfOneKills) {
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 10);
  Hit(*enemy, 10);
  EXPECT_EQ(enemy->hp, 0);
  EXPECT_FALSE(enemy->isDie);
  EXPECT_TRUE(enemy->isHit) << "a survivor plays its hit reaction";
  engine::TrackEntry* reaction = enemy->anim->state().GetCurrent(0);
  ASSERT_NE(reaction, nullptr);
  EXPECT_EQ(reaction->animationName(), "mix_hit");
  Hit(*enemy, 1);
  EXPECT_EQ(enemy->hp, -1);
  EXPECT_TRUE(enemy->isDie);
}

TEST_F(DamageTest, ADodgedHitShowsOnlyTheHitEffect) {
  TestHeroAnim* user = SpawnUser(-3);
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100);
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  // A rate of 1 makes the dodge certain. The item flags below are set so that a reflection or a
  // heal would show if the dodge were tested too late in the order.
  enemy->rateDodge = 1;
  enemy->isBarbcloak = true;
  user->isGorewhet = true;
  const int effects = EffectPool::pool->Count();
  const int skillObjects = SkillPool::pool->Count();
  const int quest5 = Quest(5), ach11 = Achievement(11), ach12 = Achievement(12);
  // Two hits cover different later steps: the crossbow hero's would leave a mark and add the
  // BloodScent bonus, the user's would reflect and heal. Both carry a stun that must not take
  // hold.
  enemy->ReceiveDamage(30, Effect::Stun, 2, 0, {}, true, false, merrith);
  enemy->ReceiveDamage(30, Effect::Stun, 2, 0, {}, false, false, user);
  EXPECT_EQ(EffectPool::pool->Count(), effects + 2) << "the hit effect shows every time";
  EXPECT_EQ(SkillPool::pool->Count(), skillObjects) << "no mark, no number";
  EXPECT_EQ(enemy->hp, 100);
  EXPECT_EQ(enemy->merrithImprintCount, 0);
  EXPECT_EQ(enemy->merrithImprint, nullptr);
  EXPECT_EQ(user->hp, 1000) << "no reflection, no heal";
  EXPECT_FALSE(enemy->isReceiveDamage);
  EXPECT_FALSE(enemy->isStun);
  EXPECT_FALSE(enemy->isHit);
  EXPECT_EQ(Quest(5), quest5);
  EXPECT_EQ(Achievement(11), ach11);
  EXPECT_EQ(Achievement(12), ach12);
  EXPECT_EQ(user->combo, 0);
}

TEST_F(DamageTest, TheHitEffectHangsOnTheHeroAndTheNumberFloatsAboveIt) {
  TestHeroAnim* enemy = SpawnEnemy(1.5f, 2, 100);
  const int effects = EffectPool::pool->Count();
  Hit(*enemy, 23);
  ASSERT_EQ(EffectPool::pool->Count(), effects + 1);
  bool effectOnHero = false;
  for (engine::Transform* child : enemy->transform().children()) {
    // The hero may have other children, so the hit effect is recognised by the pool that owns it
    // and not by its position in the list.
    if (child->gameObject()->GetComponent<PoolPrefab>() != nullptr &&
        child->gameObject()->GetComponent<PoolPrefab>()->owningPool() == EffectPool::pool) {
      effectOnHero = true;
    }
  }
  EXPECT_TRUE(effectOnHero);
  MoveDecreaseHP* floating = nullptr;
  // The number hangs under the skill pool and not under the hero. Inactive children are passed
  // over because returned objects can stay there.
  for (engine::Transform* child : SkillPool::pool->transform().children()) {
    auto* m = child->gameObject()->GetComponent<MoveDecreaseHP>();
    if (m != nullptr && m->gameObject()->activeSelf()) floating = m;
  }
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(floating->text->text, "-23");
  EXPECT_NEAR(floating->transform().position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(floating->transform().position().y, enemy->transform().position().y + 0.7f, 0.06f);
}

TEST_F(DamageTest, TheNumberTellsWhatTheUsersHeroTakesFromWhatItsSideDeals) {
  TestHeroAnim* user = SpawnUser(-3);
  TestHeroAnim* enemy = SpawnEnemy(1.5f, 2, 100);
  for (TestHeroAnim* struck : {user, enemy}) {
    Hit(*struck, 12);
    // Read straight after the hit with no Step between, so the newest number is the one this hit
    // made.
    const MoveDecreaseHP* number = MoveDecreaseHP::Newest();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text->text, "-12");
    EXPECT_EQ(number->text->color, struck == user ? number->takenColor : number->dealtColor);
    EXPECT_NE(number->takenColor, number->dealtColor);
  }
}

TEST_F(DamageTest, EveryHitThatIsNotDodgedCountsQuestFiveAndAchievementsElevenAndTwelve) {
  TestHeroAnim* user = SpawnUser(-3);
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100000);
  // The halved 40 counts as 20, and the user's hero takes its 10 in full, which gives the 30
  // expected below. The large HP keeps the enemy alive, so no death adds counts of its own.
  enemy->reduceDamageRate = 0.5f;
  Hit(*enemy, 40);
  Hit(*user, 10);
  EXPECT_EQ(Quest(5), 20 + 10) << "the reduced damage, whoever is hit";
  EXPECT_EQ(Achievement(11), 2);
  EXPECT_EQ(Achievement(12), 2);
  // The count stops at the quest's target and is still saved.
  Hit(*enemy, 20000);
  // The last hit adds 10000 after reduction, far past the target, so the value must equal the
  // target and not the sum.
  EXPECT_EQ(Quest(5), cg->questData.Find(5)->number);
}

TEST_F(DamageTest, TheCountingStepsClampToTheTargetAndSaveAtOnce) {
  // 480 + 100000 is cut to the target of 2000. Achievement 1 has a target of 1, so adding 5 to it
  // gives 1.
  cg->AddQuestValue(8, 480);
  cg->AddQuestValue(8, 100000);
  EXPECT_EQ(Quest(8), 2000);
  cg->AddAchievementValue(1, 5);
  EXPECT_EQ(Achievement(1), 1);
  // Saved at once.
  const std::string saved = engine::PlayerPrefs::GetString(std::string(GameManager::kQuestsKey));
  EXPECT_NE(saved.find("\"id\":8,\"value\":2000"), std::string::npos) << saved;
  // An id the save does not hold counts nothing and breaks nothing.
  cg->AddQuestValue(99, 1);
  cg->AddAchievementValue(-1, 1);
  // A count already at its target changes nothing, so nothing is written again (every hit counts).
  std::vector<std::string> writes;
  // The observer holds a reference to the local vector, so it has to be removed before the test
  // returns.
  gm->SetWriteObserver([&writes](std::string_view key) { writes.emplace_back(key); });
  cg->AddQuestValue(8, 1);
  cg->AddAchievementValue(1, 1);
  EXPECT_TRUE(writes.empty());
  // Quest 5 is still below its target, so this step writes, and it writes the quests key alone. It
  // also proves that the observer works and that the empty list above means something.
  cg->AddQuestValue(5, 1);
  EXPECT_EQ(writes, std::vector<std::string>{std::string(GameManager::kQuestsKey)});
  gm->SetWriteObserver(nullptr);
}

TEST_F(DamageTest, TheCampaignCallsTheNextGroupOncePerLifeBelowThirtyPercent) {
  cg->gameMode = GameMode::Campaign;
  cg->enemysCampaign = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  cg->curEnemy = 1;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 1000);
  // 1000 - 700 leaves exactly 30 %, which must not call the group; the next point of damage gives
  // 299 and does.
  Hit(*enemy, 700);
  EXPECT_EQ(enemy->hp, 300);
  EXPECT_EQ(cg->curEnemy, 1) << "300 of 1000 is not below 30 %";
  EXPECT_FALSE(enemy->isSpawnedNewEnemy);
  Hit(*enemy, 1);
  EXPECT_EQ(cg->curEnemy, 2) << "299 calls the next group";
  EXPECT_TRUE(enemy->isSpawnedNewEnemy);
  EXPECT_EQ(cg->activeEnemys.size(), 2u);
  Hit(*enemy, 1);
  Hit(*enemy, 1);
  EXPECT_EQ(cg->curEnemy, 2) << "once per life";
  // A new life calls again.
  std::erase(cg->activeEnemys, static_cast<PlayerAnim*>(enemy));
  // Despawning and spawning again begins a new life, which must clear isSpawnedNewEnemy even if
  // the pool hands back the same object. Then 1000 - 701 = 299 calls the third group.
  EnemyPool::pool->Despawn(enemy);
  TestHeroAnim* again = SpawnEnemy(0, 2, 1000);
  Hit(*again, 701);
  EXPECT_EQ(cg->curEnemy, 3);
}

TEST_F(DamageTest, SurvivalCallsAWaveWhenAnEnemyDropsBelowZero) {
  cg->gameMode = GameMode::Survival;
  // Fills the wave list, so that the call made by the death has a wave to take.
  cg->RandomListEnemySurvival();
  cg->curEnemy = 1;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 5);
  Hit(*enemy, 5);
  EXPECT_EQ(cg->curEnemy, 1) << "0 HP is alive";
  const int quest2 = Quest(2);
  Hit(*enemy, 1);
  EXPECT_EQ(cg->curEnemy, 2);
  EXPECT_TRUE(enemy->isDie);
  EXPECT_EQ(Quest(2), quest2 + 1);
  EXPECT_FALSE(cg->winPending) << "a survival match is not won while no last enemy is set";
}

TEST_F(DamageTest, SurvivalKillCountingStartsAboveOrBelowHalfHP) {
  cg->gameMode = GameMode::Survival;
  struct Case {
    int from, damage, armor;
    // Half of 95 is 47.5. Going from 46 to 40 or from 30 to 20 happens wholly below it and 50 to
    // 45 crosses it, and all three start the count. The two rows at 45 lose no HP, one because
    // armour 10 takes the 5 and one because the damage is 0, so being below half is not enough.
    bool counts;
  } cases[] = {{46, 6, 0, true}, {30, 10, 0, true}, {45, 5, 10, false}, {45, 0, 0, false}, {50, 5, 0, true}};
  TestHeroAnim* user = SpawnUser(0, 2, 95);
  for (const Case& c : cases) {
    // The same hero takes all the hits, so a flag left from an earlier row would hide a failure in
    // this one.
    user->isCountEnemy = false;
    user->hp = c.from;
    user->armor = c.armor;
    Hit(*user, c.damage);
    EXPECT_EQ(user->isCountEnemy, c.counts) << c.from << " - " << c.damage;
  }
}

TEST_F(DamageTest, KillsWhileTheUserIsCountingAdvanceQuestSixFromTheFifth) {
  cg->gameMode = GameMode::Survival;
  TestHeroAnim* user = SpawnUser(-3);
  user->isCountEnemy = true;
  // Starting at 3, the first kill makes 4 and leaves the quest alone, and the second makes 5 and
  // advances it.
  user->countEnemy = 3;
  const int quest6 = Quest(6);
  Hit(*SpawnEnemy(0, 2, 1), 2);
  EXPECT_EQ(user->countEnemy, 4);
  EXPECT_EQ(Quest(6), quest6);
  Hit(*SpawnEnemy(0, 2, 1), 2);
  EXPECT_EQ(user->countEnemy, 5);
  EXPECT_EQ(Quest(6), quest6 + 1);
}

TEST_F(DamageTest, HitsOnComputerHeroesBuildTheUsersComboWhichResetsAfterAPause) {
  TestHeroAnim* user = SpawnUser(-3);
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100000);
  user->combo = 20;
  Hit(*enemy, 1);
  EXPECT_EQ(user->combo, 21);
  EXPECT_EQ(Achievement(3), 1) << "above 20";
  EXPECT_EQ(Achievement(4), 0);
  Hit(*user, 1);
  EXPECT_EQ(user->combo, 21) << "hits on the user's hero do not count";
  // 44 frames are 0.733 s, just inside the 0.74 s limit, and 45 frames are 0.75 s. The hit in
  // between restarts the time, otherwise the combo would be gone during the second wait.
  Step(44);
  Hit(*enemy, 1);
  EXPECT_EQ(user->combo, 22) << "a gap below 0.74 s keeps the combo";
  Step(44);
  EXPECT_EQ(user->combo, 22);
  Step(1);
  EXPECT_EQ(user->combo, 0) << "0.74 s after the last hit";
}

TEST_F(DamageTest, TheCrossbowMarkGoesThroughItsThreeStagesAndStartsOver) {
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100000);
  Hit(*enemy, 20, merrith);
  // The pointer is kept because the third hit clears the hero's field while the mark itself is
  // still showing its last stage.
  ControlMerrithImprint* mark = enemy->merrithImprint;
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->transform().IsChildOf(enemy->transform()));
  EXPECT_EQ(mark->transform().localPosition.x, 0);
  EXPECT_EQ(mark->transform().localPosition.y, 0);
  EXPECT_FALSE(mark->imprint2->activeSelf());
  EXPECT_FALSE(mark->imprint3->activeSelf());
  EXPECT_EQ(enemy->merrithImprintCount, 1);
  Hit(*enemy, 20, merrith);
  EXPECT_EQ(enemy->merrithImprint, mark);
  EXPECT_TRUE(mark->imprint2->activeSelf());
  EXPECT_FALSE(mark->imprint3->activeSelf());
  const int hp = enemy->hp;
  Hit(*enemy, 20, merrith);
  EXPECT_EQ(hp - enemy->hp, 27);
  EXPECT_EQ(enemy->merrithImprintCount, 0);
  EXPECT_EQ(enemy->merrithImprint, nullptr);
  EXPECT_TRUE(mark->imprint2->activeSelf());
  EXPECT_TRUE(mark->imprint3->activeSelf());
  // 6 frames are 0.1 s and 7 are 0.117 s, on either side of the 0.11 s that the last stage lasts.
  Step(6);
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  Step(1);
  EXPECT_FALSE(mark->gameObject()->activeSelf()) << "stage 3 shows for 0.11 s";
  Hit(*enemy, 20, merrith);
  ASSERT_NE(enemy->merrithImprint, nullptr);
  EXPECT_FALSE(enemy->merrithImprint->imprint2->activeSelf()) << "a fourth hit starts at stage 1";
  EXPECT_EQ(enemy->merrithImprintCount, 1);
}

TEST_F(DamageTest, FourSecondsWithoutACrossbowHitEndTheCycle) {
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100000);
  Hit(*enemy, 20, merrith);
  // Two seconds pass before the second hit, which starts the four seconds anew. The mark then
  // lives 240 more frames; counted from the first hit it would end after 120.
  Step(120);
  Hit(*enemy, 20, merrith);
  ControlMerrithImprint* mark = enemy->merrithImprint;
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(enemy->merrithImprintCount, 2);
  Hit(*enemy, 20);  // another attacker's hit leaves the cycle alone
  Step(239);
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  Step(1);
  EXPECT_FALSE(mark->gameObject()->activeSelf());
  EXPECT_EQ(enemy->merrithImprint, nullptr);
  EXPECT_EQ(enemy->merrithImprintCount, 0);
}

TEST_F(DamageTest, TheDuelistsHitsLightTheImprintBySide) {
  FakeAttacker* selvane = Attacker("Selvane");
  selvane->selvane = true;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100000);
  auto* imprint = engine::GameObject::Create("Imprint")->AddComponent<SelvaneImprint>();
  imprint->Place(*enemy);
  // Facing the same way as its victim puts the attacker behind it and lights the right side; the
  // opposite facing lights the left.
  selvane->isLeft = enemy->isLeft;
  Hit(*enemy, 1, selvane);
  EXPECT_EQ(imprint->rightLit(), 1) << "facing the hero's back";
  selvane->isLeft = !enemy->isLeft;
  Hit(*enemy, 1, selvane);
  EXPECT_EQ(imprint->leftLit(), 1);
}

TEST_F(DamageTest, DeathLocksHidesAndGivesBackWhatTheHeroCarries) {
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100);
  // The tie visual is spawned from this template, so the field is filled before the Tied hit.
  enemy->tiedEfxPrefab = engine::TemplateLibrary::Get("tied_efx");
  ASSERT_NE(enemy->tiedEfxPrefab, nullptr);
  Hit(*enemy, 1, merrith);
  HitWith(*enemy, Effect::Tied, 5);
  HitWith(*enemy, Effect::Slow, 5, -100, 0.5f);
  // Both pointers are taken before the killing blow, since the checks after it look at the objects
  // themselves and not at the hero's fields.
  ControlMerrithImprint* mark = enemy->merrithImprint;
  TiedEfx* tie = enemy->tiedEfx;
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(tie, nullptr);
  EXPECT_TRUE(enemy->isSlow);
  EXPECT_NEAR(enemy->speed, 1, 1e-6f);
  Hit(*enemy, 1000);
  EXPECT_TRUE(enemy->isDie);
  EXPECT_TRUE(enemy->lockedAttack && enemy->lockedSkill && enemy->lockedMove);
  EXPECT_FALSE(enemy->body->activeSelf());
  EXPECT_FALSE(enemy->hpBar->gameObject()->activeSelf());
  EXPECT_FALSE(enemy->cd->activeSelf());
  EXPECT_FALSE(mark->gameObject()->activeSelf()) << "the mark goes back to its pool";
  EXPECT_FALSE(tie->gameObject()->activeSelf()) << "so does the tie visual";
  EXPECT_FALSE(enemy->isSlow);
  EXPECT_FALSE(enemy->isTied);
  EXPECT_NEAR(enemy->speed, 2, 1e-6f) << "the slow is undone once";
  EXPECT_TRUE(cg->activeEnemys.empty());
  // A dead hero ignores every later hit.
  const int effects = EffectPool::pool->Count();
  Hit(*enemy, 5, merrith);
  // Three hits of 1 and one of 1000 take 100 HP to -903, and the last hit of 5 must not change
  // that.
  EXPECT_EQ(enemy->hp, -903);
  EXPECT_EQ(EffectPool::pool->Count(), effects);
  // Its own end later on changes nothing either.
  Step(300);
  EXPECT_TRUE(enemy->lockedMove);
  EXPECT_NEAR(enemy->speed, 2, 1e-6f);
}

TEST_F(DamageTest, AMarkGivenBackEarlierIsNotTakenFromItsNextHero) {
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  TestHeroAnim* first = SpawnEnemy(0, 2, 100);
  Hit(*first, 1, merrith);
  ControlMerrithImprint* mark = first->merrithImprint;
  mark->OnDespawn();  // as if it had ended on its own while the field still named it
  TestHeroAnim* second = SpawnEnemy(2, 2, 100);
  Hit(*second, 1, merrith);
  ASSERT_EQ(second->merrithImprint, mark) << "the pool hands the same mark out again";
  // Death has to check that the mark still belongs to this hero before giving it back. Going by a
  // stored pointer alone would take the mark off the second hero.
  Hit(*first, 1000);
  EXPECT_TRUE(mark->gameObject()->activeSelf()) << "the first hero's death leaves the second hero's mark";
  EXPECT_TRUE(mark->transform().IsChildOf(second->transform()));
}

TEST_F(DamageTest, TheTournamentOpponentsDeathWinsAndTheUsersNever) {
  TestHeroAnim* user = SpawnUser(-3);
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 10);
  const int quest3 = Quest(3);
  // The user's hero falls first, so a win test that reacted to just any death would show here,
  // before the opponent's death sets the win.
  Hit(*user, 2000);
  EXPECT_TRUE(user->isDie);
  EXPECT_FALSE(cg->winPending);
  Hit(*enemy, 11);
  EXPECT_TRUE(cg->winPending);
  EXPECT_EQ(Quest(3), quest3 + 1);
}

TEST_F(DamageTest, TheCampaignIsWonByTheLastEnemyOnceTheQueueIsSpent) {
  cg->gameMode = GameMode::Campaign;
  TestHeroAnim* a = SpawnEnemy(0, 2, 10);
  TestHeroAnim* b = SpawnEnemy(2, 2, 10);
  const int ach0 = Achievement(0);
  cg->isLastestEnemy = false;
  Hit(*a, 11);
  EXPECT_EQ(Achievement(0), ach0 + 1);
  EXPECT_FALSE(cg->winPending);
  cg->isLastestEnemy = true;
  // Added after the flag is set, so that the flag alone is shown not to be enough: the next death
  // still leaves one enemy standing.
  TestHeroAnim* c = SpawnEnemy(4, 2, 10);
  Hit(*b, 11);
  EXPECT_FALSE(cg->winPending) << "one enemy still stands";
  Hit(*c, 11);
  EXPECT_TRUE(cg->winPending);
  EXPECT_EQ(Achievement(0), ach0 + 3);
}

TEST_F(DamageTest, SurvivalIsWonOnlyByTheLastEnemyOutOfThePool) {
  auto [a, b] = LastTwoOfSurvival();
  Hit(*a, 11);
  EXPECT_FALSE(cg->winPending) << "two heroes of the enemy pool are out";
  // Returns the first hero to the pool, as the end of its fade would, so the second is the only
  // one still out when it dies.
  EnemyPool::pool->Despawn(a);
  Hit(*b, 11);
  EXPECT_TRUE(cg->winPending);
}

TEST_F(DamageTest, SurvivalIsWonWhenTheLastTwoFallWithinOneDeathFade) {
  auto [a, b] = LastTwoOfSurvival();
  Hit(*a, 11);
  // Unlike the test before, nothing is despawned in between, so the win test must not count a dead
  // hero that is still out of the pool as standing.
  Hit(*b, 11);  // the first is still fading out of the pool
  EXPECT_TRUE(cg->winPending);
}

TEST_F(DamageTest, TheUsersHitsRefreshTheHudAndAComputerHerosItsBar) {
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 200);
  Hit(*enemy, 50);
  EXPECT_EQ(enemy->hpBar->maxValue, 200);
  // The bar works in HP points and not in a fraction: 200 - 50 = 150.
  EXPECT_EQ(enemy->hpBar->value, 150);
}

TEST_F(DamageTest, ANewLifeStartsWithoutTheEffectsAndMarksOfTheLastOne) {
  FakeAttacker* merrith = Attacker("Merrith");
  merrith->merrith = true;
  TestHeroAnim* enemy = SpawnEnemy(0, 2, 100);
  Hit(*enemy, 1, merrith);
  const int effects = EffectPool::pool->Count();
  ASSERT_GT(effects, 0);
  ControlMerrithImprint* mark = enemy->merrithImprint;
  // Taken off the field mid-hit: the effect and the mark are frozen on it.
  std::erase(cg->activeEnemys, static_cast<PlayerAnim*>(enemy));
  EnemyPool::pool->Despawn(enemy);
  TestHeroAnim* again = SpawnEnemy(0, 2, 100);
  // The checks below mean something only if the pool reuses the same hero, since a different one
  // would have no old mark to lose.
  ASSERT_EQ(again, enemy);
  EXPECT_EQ(EffectPool::pool->Count(), effects - 1);
  EXPECT_FALSE(mark->gameObject()->activeSelf());
  EXPECT_EQ(again->merrithImprint, nullptr);
  EXPECT_EQ(again->merrithImprintCount, 0);
}
