// The crossbow hero's controller on her shipped templates and skeleton: her place in the list of
// heroes, the skill presses with their clips, locks and cooldowns, the combo and its bolts, the
// three-stage mark her bolts leave, the slide, the invisibility with its decoy, the push-back bolt
// and the ultimate with its twins and its blink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/merrith/ControlMerrithImprint.hpp"
#include "tests/game/heroes/merrith/MerrithFixture.hpp"

using namespace game;

// Drives the hero through direct calls to Attack and Skill1 to Skill4, then steps frames until her
// clips, locks, bolts or hurtbox show the result. The tests share the merrith pointer, which
// User() fills for the user's side, while a test that needs a computer or campaign hero assigns it
// itself. A press needs a free hero, so User() ends in an unlocked state and later presses come
// after UntilFree or Unlock. Bolts, decoys and marks are looked up or read from the running match,
// and tests that loop over sides call Restart before they spawn again.
class MerrithTest : public gametest::MerrithFixture {
 protected:
  // The user's Merrith at 0, facing left when `left`, unlocked.
  void User(bool left = true, int damage = 40) {
    // ASSERT_NE only compiles in a function returning void, so the hero is handed on through the
    // member instead of a return value.
    merrith = UserHero(0, damage);
    ASSERT_NE(merrith, nullptr);
    Face(merrith, left);
    Unlock(merrith);
    Step();
  }

  // The bolt shot last.
  [[nodiscard]] static MerrithNormalArrow* LastBolt() {
    // Stays null while no bolt is active, which the waits for a shot rely on. With several in
    // flight, the result is the last one in the order Active lists them.
    MerrithNormalArrow* last = nullptr;
    for (MerrithNormalArrow* b : Active<MerrithNormalArrow>()) last = b;
    return last;
  }

  int UntilFree(int limit = 400) {
    // All three locks must be off in the same frame. Skill 2 holds the skill lock for its whole
    // time, so after an undisturbed Skill2 this waits out the invisibility as well.
    return StepUntil([&] { return !merrith->lockedAttack && !merrith->lockedSkill && !merrith->lockedMove; }, limit);
  }

  MerrithAnim* merrith = nullptr;
};

TEST_F(MerrithTest, SheIsTheFourthHeroOnBothSidesWithFiveLevels) {
  EXPECT_TRUE(Listed(kMerrith, "merrith_enemy"));
  // Hero numbers start at 1 and the lists at 0, hence the minus one.
  EXPECT_EQ(cg->players[kMerrith - 1]->name(), "merrith_player");
  EXPECT_EQ(ControlGame::HeroTemplate(cg->enemies, kMerrith), cg->enemies[kMerrith - 1]) << "the archer no longer stands in";
  ASSERT_NE(cg->merrithImprint, nullptr) << "the mark her bolts leave";
  User();
  EXPECT_EQ(Clip(merrith), "idle");
  EXPECT_EQ(merrith->anim->skeleton().skinName(), "black");
  EXPECT_TRUE(merrith->IsMerrith());
  MerrithAnim* computer = ComputerHero(4, 3);
  ASSERT_NE(computer, nullptr);
  EXPECT_EQ(computer->GetComponent<ControlAI>()->AI.size(), 5u);
  EXPECT_EQ(computer->anim->skeleton().skinName(), "white");
}

// One press and what it must leave behind. When the hero is tied and refusedWhileTied is set, the
// clip, lock and body columns are not read: the press must change nothing.
struct PressCase {
  int skill;
  bool ulti;
  const char* main;     // the main track's clip after the press ("" : not looked at)
  const char* overlay;  // the overlay track's clip after the press
  bool locksMove;
  bool locksAttack;
  bool hidesBody;
  bool refusedWhileTied;
};

TEST_F(MerrithTest, EachSkillPressHasItsClipLocksCooldownAndTieRule) {
  // Only the first skill is refused while tied, in both forms, and only its plain form switches
  // the hurtbox off. The second skill plays on the overlay track and leaves walking and attacking
  // free.
  const PressCase cases[] = {
      {1, false, "skill1", "", true, true, true, true},
      {1, true, "skill1_1_ULT", "", true, true, false, true},
      {2, false, "idle", "skill2", false, false, false, false},
      {2, true, "", "skill2_ULT", false, false, false, false},
      {3, false, "skill3", "", true, true, false, false},
      {3, true, "skill3_ULT", "", true, true, false, false},
      {4, false, "skill4", "", true, true, false, false},
  };
  EachPressFreeAndTied(
      cases, merrith,
      [&](const PressCase& c, bool tied) {
        User();
        // Setting the flag by hand selects the ultimate form of a skill without playing Skill4, so
        // her damage is not raised here.
        merrith->isUlti = c.ulti;
        if (tied) merrith->Tied(5);
      },
      [&](const PressCase& c, bool tied) {
        if (tied && c.refusedWhileTied) {
          EXPECT_FALSE(Cooling(c.skill)) << "no cooldown";
          EXPECT_EQ(Clip(merrith), "idle");
          return;
        }
        if (*c.main != '\0') {
          EXPECT_EQ(Clip(merrith), c.main);
        }
        EXPECT_EQ(Clip(merrith, EntityAnim::high), c.overlay);
        // Being tied locks movement by itself. The second skill, whose locksMove is false, must
        // therefore still show a locked move in the tied run.
        EXPECT_EQ(merrith->lockedMove, c.locksMove || tied);
        EXPECT_EQ(merrith->lockedAttack, c.locksAttack);
        EXPECT_TRUE(merrith->lockedSkill);
        EXPECT_TRUE(Cooling(c.skill)) << "the cooldown starts at the press";
        EXPECT_EQ(!merrith->body->activeSelf(), c.hidesBody);
        EXPECT_FALSE(merrith->playerUseSkill) << "no computer hero dodges her skills";
      });
}

TEST_F(MerrithTest, EveryBoltFeedsTheMarkWhoseThirdHitAddsItsBonus) {
  User(false);
  // A hero of the shipped templates, whose hurtbox stands as tall as the bolts fly.
  PlayerAnim* target = SpawnComputer(kArcher, 3, 1, {}, 100000);
  ASSERT_NE(target, nullptr);
  std::vector<int> losses;
  for (int shot = 1; shot <= 4; ++shot) {
    SCOPED_TRACE(shot);
    Unlock(merrith);
    // Read before the press, so that the loss covers exactly this shot.
    const int before = target->hp;
    merrith->Attack();
    ASSERT_GT(StepUntil([&] { return target->hp != before; }, 120), 0);
    losses.push_back(before - target->hp);
    ControlMerrithImprint* mark = target->merrithImprint;
    // The mark runs in a cycle of three: the third hit removes it, so the fourth finds none and
    // starts again at stage 1, just like the first.
    if (shot == 1 || shot == 4) {
      ASSERT_NE(mark, nullptr);
      EXPECT_FALSE(mark->imprint2->activeSelf()) << "stage 1";
    } else if (shot == 2) {
      ASSERT_NE(mark, nullptr);
      EXPECT_TRUE(mark->imprint2->activeSelf());
      EXPECT_FALSE(mark->imprint3->activeSelf());
    } else {
      EXPECT_EQ(mark, nullptr) << "the third stage gives the mark back";
    }
    ASSERT_GT(UntilFree(), 0);
  }
  EXPECT_EQ(losses[0], 40);
  EXPECT_EQ(losses[1], 40);
  // The bonus is 35% of the bolt's damage: 40 * 0.35 = 14, so the third hit takes 54 where the
  // others take 40.
  EXPECT_EQ(losses[2], 40 + engine::Round(40 * 0.35f));
  EXPECT_EQ(losses[3], 40);
}

TEST_F(MerrithTest, ABoltFliesItsRangeInHerFacingOnHerSide) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    Restart();
    User(left);
    merrith->Attack();
    ASSERT_GT(StepUntil([&] { return LastBolt() != nullptr; }, 60), 0);
    MerrithNormalArrow* bolt = LastBolt();
    EXPECT_EQ(bolt->transform().localScale.x, left ? -1.0f : 1.0f);
    EXPECT_EQ(bolt->weapon->damage, 40);
    EXPECT_EQ(bolt->weapon->player, merrith);
    EXPECT_EQ(bolt->gameObject()->layer, Weapon::kPlayerWeaponLayer);
    EXPECT_EQ(bolt->lane, merrith->lane);
    const engine::Vector3 start = bolt->firstPos;
    float farthest = 0;
    // The position is sampled only while the bolt is active, so farthest holds the last distance
    // seen in flight. The half unit allowed on either side of her range absorbs the travel between
    // two frames.
    const int frames = StepUntil([&] {
      if (!bolt->gameObject()->activeSelf()) return true;
      const float dx = bolt->transform().position().x - start.x;
      EXPECT_EQ(dx < 0, left);
      farthest = std::max(farthest, std::fabs(dx));
      return false;
    }, 200);
    ASSERT_GT(frames, 0);
    EXPECT_GT(farthest, merrith->range - 0.5f);
    EXPECT_LE(farthest, merrith->range + 0.5f);
  }
}

TEST_F(MerrithTest, TheSlideCarriesHerUntouchableThenShootsToTheSticksSide) {
  User(true);
  // The stick points right while she faces left, so the slide's direction and the shot's direction
  // can be told apart.
  engine::Input::SetAxis("Horizontal", 1);
  const float x0 = merrith->transform().position().x;
  merrith->Skill1();
  EXPECT_FALSE(merrith->body->activeSelf());
  ASSERT_GT(StepUntil([&] { return LastBolt() != nullptr; }, 120), 0);
  // Positive when she moved left, the way she faced at the press.
  const float slid = x0 - merrith->transform().position().x;
  EXPECT_GT(slid, 0.5f) << "she slides the way she faced";
  EXPECT_FALSE(merrith->isLeft) << "the user's Merrith turns to the stick's side at the shot";
  EXPECT_EQ(LastBolt()->transform().localScale.x, 1.0f);
  // CountDamageSkill counts from 0, so skill 1 is index 0 and the ultimate is index 3.
  EXPECT_EQ(LastBolt()->weapon->damage, merrith->CountDamageSkill(0));
  EXPECT_FALSE(merrith->body->activeSelf());
  ASSERT_GT(UntilFree(), 0);
  EXPECT_TRUE(merrith->body->activeSelf());
  EXPECT_EQ(Clip(merrith), "idle");
  // The axis is static input state, so it is released here instead of staying held after the test.
  engine::Input::SetAxis("Horizontal", 0);
}

TEST_F(MerrithTest, TheUltimateRaisesHerDamageAndPlaysTheTwinsUntilItEnds) {
  User(true, 40);
  // Taken before the press, while her damage is still the plain 40, so the expected sum does not
  // depend on the raised value.
  const int bonus = merrith->CountDamageSkill(3);
  ASSERT_GT(bonus, 0);
  merrith->Skill4();
  EXPECT_TRUE(merrith->isUlti);
  EXPECT_EQ(merrith->damage, 40 + bonus);
  ASSERT_GT(UntilFree(), 0);
  EXPECT_EQ(Clip(merrith), "idle_ULT");
  merrith->Attack();
  EXPECT_EQ(Clip(merrith), "attack_ULT");
  ASSERT_GT(StepUntil([&] { return LastBolt() != nullptr; }, 60), 0);
  EXPECT_EQ(LastBolt()->weapon->damage, 40 + bonus);
  ASSERT_GT(UntilFree(), 0);
  // Facing left, the blink puts her 2 units further left before the shot.
  const float x0 = merrith->transform().position().x;
  merrith->Skill1();
  ASSERT_GT(StepUntil([&] { return Clip(merrith) == "skill1_2_ULT"; }, 60), 0);
  EXPECT_FLOAT_EQ(merrith->transform().position().x, x0 - MerrithAnim::kBlinkDistance);
  EXPECT_TRUE(merrith->body->activeSelf()) << "the blink keeps her hurtbox";
  // timeSkill4 is in seconds and the match steps 60 frames a second. Part of that time has already
  // passed, so the full length plus 10 frames is an ample limit.
  ASSERT_GT(StepUntil([&] { return !merrith->isUlti; }, static_cast<int>(merrith->timeSkill4 * 60) + 10), 0);
  EXPECT_EQ(merrith->damage, 40);
  // The loop playing when it ends finishes in its twin and starts over in the plain clip.
  ASSERT_GT(StepUntil([&] { return Clip(merrith) == "idle"; }, 120), 0);
  Unlock(merrith);
  merrith->Attack();
  EXPECT_EQ(Clip(merrith), "attack1");
}

TEST_F(MerrithTest, InvisibilityLeavesADecoyOfHerSideAndHerFirstShotEndsIt) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "computer" : "user");
    Restart();
    if (computer) {
      // Far out of her reach, so her level only walks.
      SpawnUser(kTestHero, 30);
      merrith = ComputerHero(0);
      ASSERT_NE(merrith, nullptr);
      Unlock(merrith);
      // An unusual value, so that the decoy showing 777 below proves it took over her current hp
      // and not a full bar.
      merrith->hp = 777;
    } else {
      User(false);
    }
    Face(merrith, false);
    Step();
    merrith->Skill2();
    EXPECT_TRUE(merrith->isSkill2);
    // The user must still make out her own hero, so she only fades to kUserInvisibleAlpha, while a
    // computer one vanishes completely.
    EXPECT_FLOAT_EQ(Alpha(merrith), computer ? 0.0f : MerrithAnim::kUserInvisibleAlpha);
    EXPECT_FALSE(merrith->cd->activeSelf());
    if (computer) {
      EXPECT_FALSE(merrith->hpBar->transform().parent()->gameObject()->activeSelf()) << "nor its backing marks her place";
    }
    EXPECT_FALSE(merrith->lockedAttack || merrith->lockedMove) << "walking and shooting stay free";
    ASSERT_EQ(Decoys().size(), 1u);
    MerrithIllusionAnim* decoy = Decoys()[0];
    EXPECT_EQ(decoy->anim->skeleton().skinName(), computer ? "white" : "black");
    EXPECT_EQ(decoy->gameObject()->tag, computer ? "Enemy" : "Player");
    EXPECT_EQ(decoy->heroID, kMerrith);
    EXPECT_EQ(decoy->hpBar->gameObject()->activeInHierarchy(), computer);
    if (computer) {
      EXPECT_EQ(decoy->hp, 777);
    }
    EXPECT_EQ(Clip(decoy, 0), "move");
    const float x0 = decoy->transform().position().x;
    Step(30);
    // 30 frames are half a second, hence speed * 0.5.
    EXPECT_NEAR(decoy->transform().position().x - x0, decoy->speed * 0.5f, 0.05f) << "it walks on to the right";
    // The press shows her at once; the shot's event ends the rest.
    merrith->Attack();
    EXPECT_FLOAT_EQ(Alpha(merrith), 1.0f);
    // The invisibility ends in two steps: the press restores her alpha and clears isSkill2, but cd
    // stays off until the bolt leaves, when the overlay clip is cleared too.
    EXPECT_FALSE(merrith->isSkill2);
    EXPECT_FALSE(merrith->cd->activeSelf());
    ASSERT_GT(StepUntil([&] { return LastBolt() != nullptr; }, 60), 0);
    EXPECT_TRUE(merrith->cd->activeSelf());
    EXPECT_EQ(Clip(merrith, EntityAnim::high), "");
    if (computer) {
      EXPECT_TRUE(merrith->hpBar->gameObject()->activeInHierarchy());
    }
    // The timed routine must be gone as well, or it would still be running towards an end that has
    // already happened.
    EXPECT_TRUE(merrith->skill2Coroutine.Empty());
    ASSERT_GT(UntilFree(), 0);
    // The decoy keeps walking until its own time runs out.
    EXPECT_EQ(Decoys().size(), 1u);
    ASSERT_GT(StepUntil([&] { return Decoys().empty(); }, static_cast<int>(decoy->timeSkill2 * 60) + 10), 0);
  }
}

TEST_F(MerrithTest, UntouchedTheInvisibilityRunsItsTimeAndFreesHerSkills) {
  User();
  merrith->Skill2();
  // Checks both sides of the end: 5 frames before it she is still hidden, and 10 frames later, 5
  // past it, everything is restored. A time of 3 s would be looked at in frames 175 and 185.
  Step(static_cast<int>(merrith->timeSkill2 * 60) - 5);
  EXPECT_TRUE(merrith->isSkill2);
  EXPECT_TRUE(merrith->lockedSkill);
  Step(10);
  EXPECT_FALSE(merrith->isSkill2);
  EXPECT_FALSE(merrith->lockedSkill);
  EXPECT_FLOAT_EQ(Alpha(merrith), 1.0f);
  EXPECT_TRUE(merrith->cd->activeSelf());
  EXPECT_EQ(Clip(merrith, EntityAnim::high), "");
}

TEST_F(MerrithTest, TheThirdSkillLoosesAFastPushBackBolt) {
  User(false);
  // A hero of the shipped templates, whose hurtbox stands as tall as the bolts fly.
  PlayerAnim* target = SpawnComputer(kArcher, 3, 1, {}, 100000);
  ASSERT_NE(target, nullptr);
  merrith->Skill3();
  // Read straight after the press, while the skill's clip is still the current entry on the main
  // track.
  const engine::TrackEntry* entry = merrith->anim->state().GetCurrent(EntityAnim::main);
  ASSERT_NE(entry, nullptr);
  EXPECT_FLOAT_EQ(entry->timeScale, merrith->timeScaleAnim * 1.4f);
  ASSERT_GT(StepUntil([&] { return LastBolt() != nullptr; }, 60), 0);
  EXPECT_EQ(LastBolt()->weapon->efx, Effect::KnockBackMerrith);
  EXPECT_EQ(LastBolt()->weapon->damage, merrith->CountDamageSkill(2));
  const float x0 = target->transform().position().x;
  // She faces right with the target on that side, so a push away from her raises its x.
  ASSERT_GT(StepUntil([&] { return target->transform().position().x > x0 + 0.3f; }, 120), 0) << "pushed away from her";
}

TEST_F(MerrithTest, ScreenshotsOfHerLookAndSkills) {
  // A campaign match as a player starts it: her against a computer Merrith, under the match HUD.
  MerrithAnim* rival = nullptr;
  // Fills both pointers. The macro stops the test if the setup fails, before either is used.
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(merrith, rival, 2.5f));
  Step(30);
  Shot("merrith_duel");
  // Two bolts in: the mark shows its second stage over the rival.
  for (int shot = 0; shot < 2; ++shot) {
    Unlock(merrith);
    merrith->Attack();
    const int before = rival->hp;
    // The result is not checked: if a bolt misses, the wait runs out after 90 frames and the
    // picture is taken anyway.
    StepUntil([&] { return rival->hp != before; }, 90);
  }
  Shot("merrith_mark");
  UntilFree();
  Unlock(merrith);
  merrith->Skill2();
  Step(20);
  Shot("merrith_invisible");
  UntilFree();
  Step(200);
  Place(merrith, -2.5f);
  Unlock(merrith);
  merrith->Skill1();
  Step(12);
  Shot("merrith_slide");
  UntilFree();
  // The slide has moved her, so both heroes are put back in place for the last picture.
  Place(merrith, -2.5f);
  Place(rival, 2.5f);
  Face(merrith, false);
  Unlock(merrith);
  merrith->Skill4();
  UntilFree();
  Step(20);
  Shot("merrith_ultimate");
}
