// The shield hero's controller on her shipped templates and skeleton: her place in the list of
// heroes, her weapons, the skill presses with their clips, locks, cooldowns and tie rule, what
// each hit and skill deals and through which window, the shield dash, the shield's overlay and
// burst, the bash and its charge, the beam's three stages, and screenshots of her look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/halvira/HalviraSkill2.hpp"
#include "game/heroes/halvira/HalviraSkill4.hpp"
#include "tests/game/heroes/halvira/HalviraFixture.hpp"

using namespace game;

// Each test drives her in a live match: it calls an action straight on the hero, steps frames
// until a clip, a pooled object or a change of hp shows the moment it wants, then compares state.
// StepUntil and Until give the frames they took, or 0 when the limit runs out, so ASSERT_GT
// against 0 means that the moment came. Restart comes before each further case, and User must
// follow it to set up her pointer again.
class HalviraTest : public gametest::HalviraFixture {
 protected:
  // The user's Halvira at x facing left, unlocked.
  void User(float x = 0) { ReadyUser(halvira, x); }

  // A computer test hero at x that stands still and does not die.
  PlayerAnim* Target(float x) {
    // The spawn can give null, which is passed on, so callers assert the result before they use
    // it.
    PlayerAnim* target = SpawnComputer(kTestHero, x);
    if (target != nullptr) Unlock(target);
    return target;
  }

  // Null until User or CampaignDuel fills it in.
  HalviraAnim* halvira = nullptr;
};

TEST_F(HalviraTest, SheIsTheEighthHeroOnBothSidesWithHerThreeWeapons) {
  EXPECT_TRUE(Listed(kHalvira, "halvira_enemy"));
  // Hero numbers count from 1 and the lists from 0, so hero 8 is at index 7.
  EXPECT_EQ(cg->players[kHalvira - 1]->name(), "halvira_player");
  EXPECT_EQ(ControlGame::HeroTemplate(cg->enemies, kHalvira), cg->enemies[kHalvira - 1]) << "the archer no longer stands in";
  User();
  ASSERT_EQ(halvira->weapons.size(), 3u);
  // The cast gives null if the slot holds another kind of weapon, so this checks the slot's order
  // as well as its kind.
  auto* shield = dynamic_cast<RangeWeapon*>(halvira->weapons[HalviraAnim::kDashSlot]);
  ASSERT_NE(shield, nullptr) << "the shield dash hits what it touches";
  EXPECT_FALSE(shield->isBullet);
  EXPECT_NE(halvira->GetComponent<GetInput>(), nullptr);
  for (Weapon* w : halvira->weapons) EXPECT_EQ(w->gameObject()->layer, Weapon::kPlayerWeaponLayer);
  ExpectComputerHeroArmed();
}

TEST_F(HalviraTest, EachSkillPressHasItsClipLocksCooldownMarkAndTieRule) {
  struct Case {
    int skill;  // 0: the dash
    const char* main;
    const char* overlay;
    bool hidesBody;
    bool marks;  // the user's skill mark that computer heroes dodge
    bool refusedWhileTied;
  } cases[] = {
      {1, "skill1", "", false, false, true},
      {2, "skill2_1", "skill2_1_mix", false, false, false},
      {3, "skill3_1", "", true, false, true},
      {4, "skill4", "", false, true, false},
      {0, "slip_1", "", false, false, true},
  };
  EachPressFreeAndTied(
      cases, halvira, [&] { User(); },
      [&](const Case& c, bool tied) {
        // The cooldowns number the dash as button 5, while the table calls it 0; skills 1 to 4
        // keep their own number.
        const int button = c.skill == 0 ? 5 : c.skill;
        // Skills 2 and 4 are not refused, so their tied round goes on to the same checks as a free
        // press.
        if (tied && c.refusedWhileTied) {
          // Refused while tied, skills 1 and 3 must leave their cooldown unstarted, but the dash's
          // button 5 is cooling although no clip played.
          EXPECT_EQ(Cooling(button), c.skill == 0) << "only the dash starts its cooldown while tied";
          EXPECT_EQ(Clip(halvira), "idle");
          return;
        }
        EXPECT_EQ(Clip(halvira), c.main);
        EXPECT_EQ(Clip(halvira, EntityAnim::high), c.overlay);
        EXPECT_TRUE(halvira->lockedAttack && halvira->lockedSkill && halvira->lockedMove);
        EXPECT_TRUE(Cooling(button));
        EXPECT_EQ(!halvira->body->activeSelf(), c.hidesBody);
        EXPECT_EQ(halvira->playerUseSkill, c.marks);
      });
}

TEST_F(HalviraTest, TheComboHasThreeHitsAndAFourthPressStartsAgain) {
  User();
  // The count holds the hits already made, so 1 would lead to the second hit; at 3 the combo is
  // used up and the press wraps round to hit 1.
  halvira->attackCount = 3;
  halvira->Attack();
  EXPECT_EQ(halvira->attackCount, 1);
  EXPECT_EQ(Clip(halvira), "attack1");
  ASSERT_GT(Until(halvira, "idle", 60), 0);
  EXPECT_EQ(halvira->attackCount, 0) << "a hit's end resets the count";
}

// What each stroke deals to a hero before her and what it leaves on it.
TEST_F(HalviraTest, EachStrokeDealsItsShareThroughItsWindow) {
  enum class Stroke { Hit1, Hit2, Hit3, ShieldDash, Bash, Burst, Beam };
  struct Case {
    Stroke stroke;
    const char* label;
    int rate;        // the skill-damage entry; -1: her damage
    bool stuns;
  } cases[] = {
      {Stroke::Hit1, "hit 1", -1, false},  {Stroke::Hit2, "hit 2", -1, false},   {Stroke::Hit3, "hit 3", -1, false},
      {Stroke::ShieldDash, "shield dash", 0, false}, {Stroke::Bash, "bash", 1, true},
      {Stroke::Burst, "burst", 1, false}, {Stroke::Beam, "beam", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    User();
    PlayerAnim* target = Target(-0.9f);
    ASSERT_NE(target, nullptr);
    Step(2);
    const int before = target->hp;
    switch (c.stroke) {
      case Stroke::Hit1: halvira->Attack(); break;
      // Presetting the count reaches a later hit without playing the ones before it, whose damage
      // would otherwise change the target's hp first.
      case Stroke::Hit2: halvira->attackCount = 1; halvira->Attack(); break;
      case Stroke::Hit3: halvira->attackCount = 2; halvira->Attack(); break;
      case Stroke::ShieldDash: halvira->Skill1(); break;
      case Stroke::Bash: halvira->Skill3(); break;
      case Stroke::Burst: halvira->Skill2(); break;
      case Stroke::Beam: halvira->Skill4(); break;
    }
    // The burst comes only after the shield has held for its whole time, so it needs a far longer
    // wait than the other strokes.
    const int limit = c.stroke == Stroke::Burst ? 400 : 120;
    ASSERT_GT(StepUntil([&] { return target->hp != before; }, limit), 0);
    // The bash and the burst share entry 1, yet only the bash stuns.
    const int amount = c.rate < 0 ? halvira->damage : halvira->CountDamageSkill(c.rate);
    EXPECT_EQ(before - target->hp, Taken(target, amount));
    // Read in the very frame the hp changed, so the stun has to arrive together with the damage.
    EXPECT_EQ(target->isStun, c.stuns);
    if (c.rate < 0 && c.stroke != Stroke::Hit3) {
      EXPECT_EQ(halvira->weapons[HalviraAnim::kComboSlot]->player, halvira) << "the hit names her as its attacker";
    }
    // One hit a stroke.
    const int after = target->hp;
    // Long enough to show that a hit window still open, or a later stage of the same skill, does
    // not hit again.
    Step(90);
    EXPECT_EQ(target->hp, after);
  }
}

TEST_F(HalviraTest, TheShieldDashMovesHerAStepAFrameFromMoveToMoveEnd) {
  User(2);
  halvira->Skill1();
  std::vector<float> xs;
  // The position is taken before each step, so two neighbouring samples are one frame apart; the
  // last one is from the clip's final frame.
  for (int f = 0; f < 50 && Clip(halvira) == "skill1"; ++f) {
    xs.push_back(halvira->transform().position().x);
    Step();
  }
  // Steps of speedSkill1 to the left, with still frames before "move" and after "move-end".
  int moving = 0;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    const float dx = xs[i - 1] - xs[i];
    if (dx > 0) {
      EXPECT_NEAR(dx, halvira->speedSkill1, 1e-4);
      ++moving;
    }
  }
  EXPECT_GT(moving, 20);
  // n samples make n - 1 steps, so fewer than n - 2 moving ones leaves at least two still: 40
  // samples give 39 steps, of which at most 37 may move.
  EXPECT_LT(moving, static_cast<int>(xs.size()) - 2);
  EXPECT_FALSE(halvira->skill1Coroutine.Running());
}

TEST_F(HalviraTest, TheShieldHoldsOverWhateverSheDoesThenBursts) {
  User();
  halvira->Skill2();
  // Both tracks must match: the shield's overlay goes on while the main track has already returned
  // to idle.
  ASSERT_GT(StepUntil([&] { return Clip(halvira, EntityAnim::high) == "skill2_2" && Clip(halvira) == "idle"; }, 60), 0);
  EXPECT_FALSE(halvira->lockedAttack) << "she is free while the shield holds";
  halvira->Attack();
  EXPECT_EQ(Clip(halvira), "attack1");
  ASSERT_GT(Until(halvira, "idle", 60), 0);
  // A walk held on the keys stops with the burst.
  auto* input = halvira->GetComponent<GetInput>();
  input->isLeft = true;
  const int held = StepUntil([&] { return !Active<HalviraSkill2>().empty(); }, 400);
  ASSERT_GT(held, 0);
  EXPECT_EQ(Clip(halvira), "skill2_3") << "free, she plays the burst";
  EXPECT_EQ(Clip(halvira, EntityAnim::high), "skill2_3_mix");
  EXPECT_FALSE(input->isLeft);
  HalviraSkill2* burst = Active<HalviraSkill2>()[0];
  EXPECT_NEAR(burst->transform().position().y, halvira->transform().position().y + HalviraAnim::kBurstHeight, 1e-4);
  ASSERT_GT(StepUntil([&] { return Active<HalviraSkill2>().empty(); }, 120), 0) << "the burst goes back to its pool";

  // Busy at the moment of the burst: only the burst goes off.
  Restart();
  User();
  halvira->Skill2();
  ASSERT_GT(StepUntil([&] { return Clip(halvira, EntityAnim::high) == "skill2_2"; }, 60), 0);
  // Counted at 60 frames a second from the hold's clip, this stops about 20 frames before the
  // burst is due, so the stun is already on her when it goes off and its clip must stay.
  Step(static_cast<int>(halvira->timeskill2 * 60) - 20);
  halvira->Stun(2);
  ASSERT_GT(StepUntil([&] { return !Active<HalviraSkill2>().empty(); }, 60), 0);
  EXPECT_EQ(Clip(halvira), "stun");
}

TEST_F(HalviraTest, TheBashLeadsIntoTwentyStepsOfChargeUntouchableThroughout) {
  User(2);
  halvira->Skill3();
  ASSERT_GT(Until(halvira, "skill3_3", 120), 0);
  EXPECT_FALSE(halvira->body->activeSelf());
  // Turned mid-charge, she keeps the way she started.
  Face(halvira, false);
  const float x0 = halvira->transform().position().x;
  ASSERT_GT(Until(halvira, "skill3_4", 60), 0);
  // x0 was read after the frame that brought the clip and step 1, which leaves steps 2 to 20, or
  // 19 lengths.
  EXPECT_NEAR(x0 - halvira->transform().position().x, 19 * halvira->speedSkill3, 1e-3)
      << "the first of the 20 steps came with the charge's clip";
  // Her hurtbox stays off through the closing clip too and returns only when she is free.
  EXPECT_FALSE(halvira->body->activeSelf());
  ASSERT_GT(Until(halvira, "idle", 60), 0);
  EXPECT_TRUE(halvira->body->activeSelf());
  EXPECT_FALSE(halvira->lockedSkill);
}

TEST_F(HalviraTest, TheBeamGathersRisesAndStrikesOnTheLaneSheStandsInThen) {
  User();
  halvira->Skill4();
  ASSERT_GT(StepUntil([&] { return !Active<HalviraSkill4>().empty(); }, 90), 0);
  HalviraSkill4* beam = Active<HalviraSkill4>()[0];
  EXPECT_NEAR(beam->transform().position().y, halvira->transform().position().y + HalviraAnim::kBeamHeight, 1e-4);
  EXPECT_EQ(Playing(beam), "e1");
  // While the beam gathers its collider is off, so it cannot hit before its last stage.
  EXPECT_FALSE(beam->clldr->enabled());
  const int spawnLane = beam->weapon->lane;
  // Moved up by 0.6 during the gathering, so that she stands in another lane than the one the beam
  // spawned with.
  Place(halvira, 0, kGround + 0.6f);
  ASSERT_GT(StepUntil([&] { return Playing(beam) == "e3"; }, 120), 0);
  EXPECT_TRUE(beam->clldr->enabled());
  // Without a real change of lane the next check would also pass for a beam that kept its spawn
  // lane.
  EXPECT_NE(halvira->lane, spawnLane);
  EXPECT_EQ(beam->weapon->lane, halvira->lane) << "the lane she stands in when the beam comes";
  EXPECT_EQ(beam->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
  ASSERT_GT(StepUntil([&] { return !beam->gameObject()->activeSelf(); }, 120), 0);
}

TEST_F(HalviraTest, ScreenshotsOfHerLookAndSkills) {
  // A campaign match as a player starts it: her against a computer Halvira, under the match HUD.
  HalviraAnim* rival = nullptr;
  // A failed assertion inside a helper leaves only that helper; this wrapper ends the test as
  // well, before an unset hero is used.
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(halvira, rival, 1.6f));
  Step(30);
  Shot("halvira_duel");
  // Unlocked before each press, so that locks left by the match or by the last action do not
  // refuse it.
  Unlock(halvira);
  halvira->Attack();
  Step(10);
  Shot("halvira_attack");
  // These waits go unchecked: if one runs out, the test goes on and takes its next picture anyway.
  Until(halvira, "idle", 60);
  Unlock(halvira);
  halvira->Skill2();
  StepUntil([&] { return Clip(halvira, EntityAnim::high) == "skill2_2"; }, 60);
  Step(10);
  Shot("halvira_shield");
  StepUntil([&] { return !Active<HalviraSkill2>().empty(); }, 400);
  Step(8);
  Shot("halvira_burst");
  Until(halvira, "idle", 60);
  Unlock(halvira);
  halvira->Skill3();
  Until(halvira, "skill3_3", 60);
  Shot("halvira_charge");
  Until(halvira, "idle", 90);
  Place(halvira, -1.6f);
  Unlock(halvira);
  halvira->Skill4();
  // The emptiness check has to come first, as there is no element 0 until the beam has spawned.
  StepUntil([&] { return !Active<HalviraSkill4>().empty() && Playing(Active<HalviraSkill4>()[0]) == "e3"; }, 120);
  Step(4);
  Shot("halvira_beam");
}
