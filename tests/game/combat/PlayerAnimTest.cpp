// The hero base: the spawn reset, the cooldowns on the HUD and as computer flags, the skill
// damage, the attack-chain window and the routing of the animation notifications.
#include <gtest/gtest.h>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/heroes/selvane/SelvaneImprint.hpp"
#include "tests/game/support/GameFixture.hpp"
#include "tests/game/support/TestHero.hpp"

using namespace game;
using gametest::TestHeroAnim;

// A running match with heroes taken from the real pools, so a test can compare a hero's fields
// with the HUD that cg holds. User() and Computer() fill the options and go through Spawn(), which
// runs the first OnSpawn(); a test then sets fields by hand, advances frames with Step() and reads
// the result. Frames last a sixtieth of a second, so the frame counts below are times: 6 frames
// are 0.1 s.
class PlayerAnimTest : public gametest::GameFixture {
 protected:
  // cg is read only after the game has started and run a frame. A failed ASSERT here keeps the
  // test body from running, so the tests use cg without checking it.
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    Step();
    cg = ControlGame::ins;
    ASSERT_NE(cg, nullptr);
  }

  // A hero out of its pool, tagged as the spawners tag it before the spawn step.
  TestHeroAnim* Spawn(const gametest::TestHeroOptions& options) {
    const engine::Template* t = gametest::AddTestHero(options);
    SpawnPool* pool = options.computer ? EnemyPool::pool : PlayerPool::pool;
    auto* hero = pool->SpawnAs<TestHeroAnim>(*t);
    EXPECT_NE(hero, nullptr);
    // OnSpawn() reads the tag to choose between the user's side and the computer's, so "Player"
    // must be set before the call. A computer hero goes through it untagged and becomes "Enemy"
    // only afterwards.
    hero->gameObject()->tag = options.computer ? "Untagged" : "Player";
    hero->OnSpawn();
    if (options.computer) hero->gameObject()->tag = "Enemy";
    return hero;
  }
  TestHeroAnim* User(int heroID = 1) {
    gametest::TestHeroOptions o;
    o.heroID = heroID;
    return Spawn(o);
  }
  TestHeroAnim* Computer(int heroID = 1) {
    gametest::TestHeroOptions o;
    o.heroID = heroID;
    o.computer = true;
    // A name other than the default keeps this template apart from the user's when one test spawns
    // both.
    o.name = "test_enemy";
    return Spawn(o);
  }

  ControlGame* cg = nullptr;
};

TEST_F(PlayerAnimTest, SkillDamageIsRoundedHalfToEvenInSinglePrecision) {
  TestHeroAnim* hero = User();
  // Products ending in .5 go to the even neighbour: 1.5 x 45 = 67.5 gives 68, 2.5 x 1 = 2.5 gives
  // 2. The row 0.1 x 25 pins single precision: 0.1f is slightly above 0.1, so a double product
  // would be just over 2.5 and round to 3, while the float product is exactly 2.5 and gives 2.
  struct Case {
    float rate;
    int damage;
    int expected;
  } cases[] = {{1.5f, 45, 68}, {0.1f, 25, 2}, {2.5f, 1, 2}, {1.0f, 37, 37}};
  for (const Case& c : cases) {
    hero->skillDamageRate = {c.rate, 0, 0, 0};
    hero->damage = c.damage;
    EXPECT_EQ(hero->CountDamageSkill(0), c.expected) << c.rate << " x " << c.damage;
  }
}

TEST_F(PlayerAnimTest, UserCooldownHidesTheButtonForCeilOfTenTimesTheCooldownSteps) {
  TestHeroAnim* hero = User();
  // Steps are the cooldown times ten, rounded up: 2.25 s is 22.5, so 23 steps or 138 frames. 1.1 s
  // must give 11 and not 12, although 1.1f lies slightly above 1.1. A zero cooldown never leaves
  // the button hidden, so the loop below counts no frame.
  struct Case {
    float cooldown;
    int steps;
  } cases[] = {{2.25f, 23}, {1.1f, 11}, {5.0f, 50}, {0.0f, 0}};
  // Buttons are numbered one higher than overlays: skill 1 has button 1 and overlay 0.
  engine::Button* button = cg->skillButtons[1];
  engine::Image* overlay = cg->cooldownImages[0];
  for (const Case& c : cases) {
    hero->skillCooldown = {c.cooldown, 1, 1, 1};
    hero->StartCooldownSkill1();
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    int frames = 0;
    // The cap makes a button that never comes back fail the count instead of hanging the test; the
    // longest row needs 300 frames.
    while (!button->gameObject()->activeSelf() && frames < 1000) {
      Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.steps * 6) << c.cooldown << " s";
    EXPECT_TRUE(overlay->gameObject()->activeSelf()) << "the overlay stays shown";
    if (c.steps > 0) {
      EXPECT_NEAR(overlay->fillAmount, 0, 0.05f);
    }
  }
}

TEST_F(PlayerAnimTest, EachCooldownDrivesItsOwnOverlayButtonAndFlag) {
  TestHeroAnim* user = User();
  TestHeroAnim* enemy = Computer();
  user->skillCooldown = enemy->skillCooldown = {1, 1, 1, 1};
  user->slipCooldown = enemy->slipCooldown = 1;
  // Each row names the call that starts a cooldown and the overlay, button and flag that must
  // react. The dash has no start function in the table, since Slip() starts its cooldown itself;
  // its null pointer selects that branch.
  struct Case {
    void (PlayerAnim::*start)();
    int overlay;
    int button;
    bool PlayerAnim::*flag;
  } cases[] = {{&PlayerAnim::StartCooldownSkill1, 0, 1, &PlayerAnim::hasSkill1},
               {&PlayerAnim::StartCooldownSkill2, 1, 2, &PlayerAnim::hasSkill2},
               {&PlayerAnim::StartCooldownSkill3, 2, 3, &PlayerAnim::hasSkill3},
               {&PlayerAnim::StartCooldownSkill4, 3, 4, &PlayerAnim::hasSkill4},
               {nullptr, 4, 5, &PlayerAnim::hasSlip}};
  for (const Case& c : cases) {
    if (c.start != nullptr) {
      (user->*c.start)();
      (enemy->*c.start)();
    } else {
      user->Slip();
      enemy->Slip();
    }
    for (int i = 0; i < 6; ++i) {
      // Checking all six buttons shows that this cooldown hides its own button and no other.
      // Earlier rows have run out by now, so none of theirs is still hidden.
      EXPECT_EQ(cg->skillButtons[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i != c.button);
    }
    EXPECT_TRUE(cg->cooldownImages[static_cast<std::size_t>(c.overlay)]->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->*c.flag);
    EXPECT_TRUE(user->*c.flag) << "the user's hero shows its cooldowns on the HUD only";
    // One second is ten steps of 6 frames, the whole cooldown set above.
    Step(60);
    EXPECT_TRUE(enemy->*c.flag);
    EXPECT_TRUE(cg->skillButtons[static_cast<std::size_t>(c.button)]->gameObject()->activeSelf());
  }
}

TEST_F(PlayerAnimTest, ComputerZeroCooldownWaitsAFrameExceptSkillThree) {
  TestHeroAnim* enemy = Computer();
  enemy->skillCooldown = {0, 0, 0, 0};
  // With a zero cooldown skill 1 still drops its flag until the next frame, while skill 3 has it
  // back before the call returns. A behaviour that reads the flags in the same frame sees that
  // difference.
  enemy->StartCooldownSkill1();
  enemy->StartCooldownSkill3();
  EXPECT_FALSE(enemy->hasSkill1);
  EXPECT_TRUE(enemy->hasSkill3);
  Step();
  EXPECT_TRUE(enemy->hasSkill1);
}

// Skill 3 compares its running count with the cooldown at each step, so adding to cooldownSkill3
// in mid-run brings the button back sooner. A step count fixed at the start would ignore the
// change.
TEST_F(PlayerAnimTest, SkillThreeComesBackAtTheStepThatReachesAShortenedCooldown) {
  TestHeroAnim* user = User();
  user->skillCooldown = {1, 1, 3, 1};
  user->StartCooldownSkill3();  // first step done: 0.1
  user->cooldownSkill3 += 2.35f;  // a kit shortens it: 2.45 of 3
  int frames = 0;
  while (!cg->skillButtons[3]->gameObject()->activeSelf() && frames < 1000) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 6 * 6);  // the first wait, then 2.55 to 2.95; 3.05 stops at once
  // The last step would reach 3.05; the count is held at the cooldown itself.
  EXPECT_FLOAT_EQ(user->cooldownSkill3, 3);
}

// The hero has already spawned once, so the second OnSpawn() stands for its reuse from the pool.
// Every field is first set to a value a fresh life must not show, or, for the few that the spawn
// leaves alone, to one that must survive.
TEST_F(PlayerAnimTest, SpawnStartsEveryLifeClean) {
  TestHeroAnim* hero = User(3);
  hero->transform().SetPosition({0, cg->leftDown.y + 0.95f, 0});
  // A life that ended mid-everything.
  hero->speed = 9, hero->critRate = 9, hero->critDamageRate = 9, hero->reduceDamageRate = 9;
  hero->attackSpeed = 9, hero->moveSpeed = 9;
  hero->isSpawnedNewEnemy = hero->lockedFlip = hero->isCountEnemy = hero->isDie = hero->isStun = true;
  hero->isAttack = hero->isTied = hero->isBloodScent = hero->isKnockBack = hero->isSlow = true;
  hero->isStopWatch = hero->isThrownAway = hero->isReceiveDamage = hero->isGorewhet = true;
  hero->isBarbcloak = hero->isFuryfang = hero->isHit = hero->playerUseSkill = true;
  hero->lockedAttack = hero->lockedSkill = hero->lockedMove = true;
  hero->hasSkill1 = hero->hasSkill2 = hero->hasSkill3 = hero->hasSkill4 = hero->hasSlip = false;
  hero->combo = 7, hero->merrithImprintCount = 2, hero->rateDodge = 0.5f, hero->attackCount = 3;
  hero->furyfangCount = 4, hero->countEnemy = 5, hero->armor = 6;
  hero->rigidbody()->gravityScale = 1;
  hero->rigidbody()->velocity = {3, 4};
  hero->anim->state().timeScale = 0.4f;
  hero->anim->timeScale = 3;
  hero->body->SetActive(false);
  hero->cd->SetActive(false);
  engine::GameObject* oldMark = engine::GameObject::Create("OldImprint");
  hero->selvaneImprint = oldMark->AddComponent<SelvaneImprint>();  // a stale reference of the old life
  hero->ghost->SetOn(true);
  hero->anim->state().SetAnimation(EntityAnim::high, "attack", false);
  // The first spawn has already called idle, so the check below counts from here and wants exactly
  // one more call.
  const int idleBefore = hero->idleCalls;

  hero->OnSpawn();

  EXPECT_EQ(hero->lane, 3);  // round(0.95 / 0.3 - 0.5) = round(2.67)
  EXPECT_EQ(hero->speed, hero->baseSpeed);
  EXPECT_EQ(hero->critRate, hero->baseCritRate);
  EXPECT_EQ(hero->critDamageRate, hero->baseCritDamageRate);
  EXPECT_EQ(hero->reduceDamageRate, hero->baseReduceDamageRate);
  EXPECT_EQ(hero->attackSpeed, 1);
  EXPECT_EQ(hero->moveSpeed, 1);
  for (bool flag : {hero->isSpawnedNewEnemy, hero->lockedFlip, hero->isCountEnemy, hero->isDie, hero->isStun,
                    hero->isAttack, hero->isTied, hero->isBloodScent, hero->isKnockBack, hero->isSlow,
                    hero->isStopWatch, hero->isThrownAway, hero->isReceiveDamage, hero->isGorewhet,
                    hero->isBarbcloak, hero->isFuryfang, hero->isHit, hero->playerUseSkill, hero->lockedAttack,
                    hero->lockedSkill, hero->lockedMove}) {
    EXPECT_FALSE(flag);
  }
  EXPECT_TRUE(hero->hasSkill1 && hero->hasSkill2 && hero->hasSkill3 && hero->hasSkill4);
  EXPECT_TRUE(hero->hasSlip) << "the dash comes back with its designer value";
  EXPECT_EQ(hero->combo, 0);
  EXPECT_EQ(hero->merrithImprintCount, 0);
  EXPECT_EQ(hero->rateDodge, 0);
  EXPECT_EQ(hero->attackCount, 0);
  // These three are not part of the spawn reset: the values set above are still there. Code that
  // needs them fresh cannot rely on OnSpawn() for it.
  EXPECT_EQ(hero->furyfangCount, 4);
  EXPECT_EQ(hero->countEnemy, 5);
  EXPECT_EQ(hero->armor, 6);
  EXPECT_EQ(hero->rigidbody()->gravityScale, 0);
  EXPECT_EQ(hero->rigidbody()->velocity.x, 0);
  EXPECT_EQ(hero->anim->state().timeScale, 1);
  // There are two time scales: the one on the animation state returns to 1, the one on the
  // component to the hero's own timeScaleAnim.
  EXPECT_EQ(hero->anim->timeScale, hero->timeScaleAnim);
  EXPECT_TRUE(hero->body->activeSelf());
  EXPECT_TRUE(hero->cd->activeSelf());
  // The spawn drops the reference to the old imprint, so the new life cannot act on an object that
  // belonged to the last one.
  EXPECT_EQ(hero->selvaneImprint, nullptr);
  EXPECT_EQ(hero->merrithImprint, nullptr);
  EXPECT_EQ(hero->tiedEfx, nullptr);
  EXPECT_FALSE(hero->ghost->isOn());
  EXPECT_EQ(hero->anim->state().GetCurrent(EntityAnim::high), nullptr);
  EXPECT_EQ(hero->idleCalls, idleBefore + 1);
  ASSERT_NE(hero->anim->state().GetCurrent(EntityAnim::main), nullptr);
  EXPECT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->animationName(), "idle");
  // The rows of hero 3.
  EXPECT_EQ(hero->skillDamageRate, cg->skillData.Find(3)->skillDamageRate);
  // The rows are looked up by heroID on each spawn, here 3 as passed to User().
  EXPECT_EQ(hero->skillCooldown, cg->cooldownSkillData.Find(3)->timeCooldown);
  EXPECT_EQ(hero->skillSprite, cg->skillImageData.Find(3)->images);
}

TEST_F(PlayerAnimTest, ADesignerDashThatStartsOffStaysOffEveryLife) {
  gametest::TestHeroOptions o;
  o.computer = true;
  o.hasSlip = false;
  TestHeroAnim* hero = Spawn(o);
  // Turning the dash on by hand imitates a life that gained it. The next spawn must restore the
  // designer's false, not simply set every ability to true.
  hero->hasSlip = true;
  hero->OnSpawn();
  EXPECT_FALSE(hero->hasSlip);
}

TEST_F(PlayerAnimTest, TheTagDecidesLayerBarSelectorAndButtons) {
  // Kept before any hero spawns, to show that the user's spawn replaces the art of buttons 0 to 4
  // and leaves button 5, the dash, as it was.
  const std::string dashArt = cg->skillButtons[5]->GetComponent<engine::Image>()->sprite;
  TestHeroAnim* user = User(2);
  const std::vector<std::string>& art = cg->skillImageData.Find(2)->images;
  EXPECT_EQ(user->body->layer, 10);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(cg->skillImages[i]->sprite, art[i]);
    EXPECT_EQ(cg->skillButtons[i]->GetComponent<engine::Image>()->sprite, art[i]);
    EXPECT_EQ(cg->skillButtons[i]->pressedSprite, art[i]);
    EXPECT_EQ(cg->skillButtons[i]->pressedColor, (engine::Color{0.4f, 0.4f, 0.4f, 1}));
    // Button 0 has no cooldown overlay; the art of button i goes to overlay i - 1.
    if (i >= 1) {
      EXPECT_EQ(cg->cooldownImages[i - 1]->sprite, art[i]);
    }
  }
  for (engine::Image* overlay : cg->cooldownImages) EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(cg->skillButtons[5]->GetComponent<engine::Image>()->sprite, dashArt);

  gametest::TestHeroOptions o;
  o.computer = true;
  o.heroID = 4;
  o.levels = 3;
  o.name = "test_enemy";
  const engine::Template* t = gametest::AddTestHero(o);
  // Spawned by hand instead of through Spawn(), because the hidden bar and typeAI must be in place
  // before OnSpawn() reads them.
  auto* enemy = EnemyPool::pool->SpawnAs<TestHeroAnim>(*t);
  enemy->hpBar->gameObject()->SetActive(false);
  enemy->typeAI = 1;
  enemy->OnSpawn();
  EXPECT_EQ(enemy->body->layer, 11);
  EXPECT_TRUE(enemy->hpBar->gameObject()->activeSelf());
  auto* selector = enemy->GetComponent<ControlAI>();
  for (int i = 0; i < 3; ++i) {
    auto* level = static_cast<gametest::TestLevel*>(selector->AI[static_cast<std::size_t>(i)]);
    // typeAI is an index from zero, so 1 enables the second of the three levels and spawns it
    // once; the others stay disabled and unspawned.
    EXPECT_EQ(level->enabled(), i == 1);
    EXPECT_EQ(level->spawns, i == 1 ? 1 : 0);
  }
  EXPECT_EQ(cg->skillImages[1]->sprite, art[1]) << "a computer hero leaves the HUD alone";

  gametest::TestHeroOptions decoy;
  decoy.heroID = 5;
  decoy.name = "test_decoy";
  auto* illusion = PlayerPool::pool->SpawnAs<TestHeroAnim>(*gametest::AddTestHero(decoy));
  // Set before OnSpawn(), which gives the decoy the body layer of the user's side but skips the
  // HUD.
  illusion->illusion = true;
  illusion->gameObject()->tag = "Player";
  illusion->OnSpawn();
  EXPECT_EQ(illusion->body->layer, 10);
  EXPECT_EQ(cg->skillImages[1]->sprite, art[1]) << "the crossbow decoy changes no button art";
}

TEST_F(PlayerAnimTest, AnimationNotificationsReachTheControllerAndTheChainWindowEnds) {
  TestHeroAnim* hero = User();
  hero->events.clear();
  engine::TrackEntry* entry = hero->anim->state().SetAnimation(EntityAnim::main, "attack", false);
  hero->attackCount = 2;
  // The handle is stored in comboCoroutine because StopCombo(), used further down, needs it to end
  // the window early.
  hero->comboCoroutine = hero->StartRoutine(hero->Combo(entry));
  Step(31);  // 0.5 s and the frame the wait ends in
  EXPECT_EQ(hero->attackCount, 0);
  EXPECT_EQ(hero->events, (std::vector<std::string>{"start:attack", "event:call", "complete:attack"}));

  entry = hero->anim->state().SetAnimation(EntityAnim::main, "attack", false);
  hero->attackCount = 2;
  hero->comboCoroutine = hero->StartRoutine(hero->Combo(entry));
  hero->StopCombo();
  // Longer than the 31 frames that ended the first window, so a routine still running would have
  // cleared the count.
  Step(40);
  EXPECT_EQ(hero->attackCount, 2) << "a stopped window keeps the chain";
}

TEST_F(PlayerAnimTest, SkillUsedSignalLastsHalfASecond) {
  TestHeroAnim* hero = User();
  hero->StartRoutine(hero->OnUseSkill());
  // The routine runs up to its first wait inside StartRoutine(), so the signal is up before any
  // frame passes. It then lasts 30 frames: still on after 29, off after one more.
  EXPECT_TRUE(hero->playerUseSkill);
  Step(29);
  EXPECT_TRUE(hero->playerUseSkill);
  Step();
  EXPECT_FALSE(hero->playerUseSkill);
}

TEST_F(PlayerAnimTest, MeleeLungeMovesAQuarterOfTheSpeedAndStopsWhenStunned) {
  TestHeroAnim* hero = User();
  hero->transform().localScale = {-1, 1, 1};  // faces right
  hero->isMoveAttack = true;
  const float x0 = hero->transform().position().x;
  // Over one second the distance equals the rate, so the lunge covers a quarter of speed, toward
  // positive x because the hero faces right.
  Step(60);
  EXPECT_NEAR(hero->transform().position().x - x0, hero->speed / 4, 1e-3);
  hero->attackCount = 2;
  // A stun must end the lunge as well as set the locks; otherwise the hero would keep sliding in
  // the frames below.
  hero->Stun(1);
  EXPECT_FALSE(hero->isMoveAttack);
  EXPECT_EQ(hero->attackCount, 0);
  EXPECT_TRUE(hero->lockedAttack && hero->lockedSkill && hero->lockedMove && hero->isStun);
  const float x1 = hero->transform().position().x;
  Step(10);
  EXPECT_EQ(hero->transform().position().x, x1);
}

TEST_F(PlayerAnimTest, FacingAndTheComputerBarFollowTheScale) {
  TestHeroAnim* enemy = Computer();
  struct Case {
    float scaleX;
    bool left;
  } cases[] = {{1, true}, {-1, false}, {0, false}};
  // Facing left needs a scale above zero, so zero counts as right.
  for (const Case& c : cases) {
    enemy->transform().localScale = {c.scaleX, 1, 1};
    Step();
    EXPECT_EQ(enemy->isLeft, c.left) << c.scaleX;
    // The bar copies the hero's x scale on top of inheriting it, so the two multiply: -1 x -1 = 1.
    // The bar therefore is not mirrored when the hero turns.
    EXPECT_EQ(enemy->hpBar->transform().lossyScale().x, c.scaleX * c.scaleX);
  }
}
