// The blade master's controller on his shipped templates and skeleton: his place in the list of
// heroes and his two weapons, the skill presses with their clips, locks, cooldowns and tie rule,
// the twins his buff plays and what it adds, the meditation's heals and every way it ends, the
// untargetable strike, and the five strikes of skill 3.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/input/OskavInput.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "tests/game/heroes/oskav/OskavFixture.hpp"

using namespace game;

// Nearly all of these tests spawn the user's hero with User(), call a press on him directly, and
// step the match frame by frame until a clip name, a flag or a loss of hp shows the result. The
// name of the clip that plays is the main evidence of his state, so the plain and "_ULT" names
// matter as much as the flags. Tests that loop over cases call Restart() first in each case,
// because locks, cooldowns and the buff would otherwise carry over. Values a case needs, such as
// damage or maxHP, are written after the spawn and before the press that uses them.
class OskavTest : public gametest::OskavFixture {
 protected:

  // Presses skill 2 and runs on into the meditation.
  void Meditate() {
    oskav->Skill2();
    // Either name counts, because under the buff the loop plays as its twin. A failed ASSERT
    // returns only from this helper, so the calling test still runs on with a hero who is not
    // meditating.
    ASSERT_GT(StepUntil([&] { return Clip(oskav) == "skill2_2" || Clip(oskav) == "skill2_2_ULT"; }, 120), 0);
  }
};

TEST_F(OskavTest, HeIsTheEleventhHeroOnBothSidesWithHisTwoWeaponsAndHisInput) {
  EXPECT_TRUE(Listed(kOskav, "oskav_enemy"));
  // Hero numbers start at 1 and the list at 0: kOskav is 11, so his template is at index 10.
  EXPECT_EQ(ControlGame::HeroTemplate(cg->players, kOskav), cg->players[kOskav - 1]) << "the archer no longer stands in";
  EXPECT_EQ(cg->enemies[kOskav - 1]->name(), "oskav_enemy");
  User();
  ASSERT_EQ(oskav->weapons.size(), OskavAnim::kSlots);
  for (Weapon* w : oskav->weapons) {
    // The cast gives null for a weapon of another kind, so this checks the real type behind each
    // Weapon pointer.
    EXPECT_NE(dynamic_cast<MeleeWeapon*>(w), nullptr);
    EXPECT_EQ(w->gameObject()->layer, Weapon::kPlayerWeaponLayer);
  }
  ASSERT_NE(oskav->skill1Col, nullptr);
  // The strike switches its collider through skill1Col, so the pointer has to name the collider of
  // the strike slot and not the blade's. It starts disabled, otherwise he would hurt on touch
  // before any press.
  EXPECT_EQ(oskav->skill1Col, oskav->weapons[OskavAnim::kStrikeSlot]->GetComponent<engine::Collider2D>());
  EXPECT_FALSE(oskav->skill1Col->enabled());
  EXPECT_NE(oskav->GetComponent<OskavInput>(), nullptr);
  EXPECT_EQ(Clip(oskav), "idle");
  ExpectComputerHeroArmed();
}

TEST_F(OskavTest, EachSkillPressHasItsClipLocksCooldownMarkAndTieRule) {
  struct Case {
    int skill;  // 5: the dash
    const char* clip;
    // False only for skill 2, whose cooldown waits until the meditation ends.
    bool cooldownAtPress;
    bool marks;             // the half-second mark computer heroes dodge
    bool refusedWhileTied;  // a tied hero does not use it (the dash still starts its cooldown)
  } cases[] = {
      {1, "skill1", true, true, true},   {2, "skill2_1", false, false, true}, {3, "skill3", true, false, false},
      {4, "skill4", true, false, false}, {5, "slip_1", true, false, true},
  };
  EachPressFreeAndTied(
      cases, oskav, [&] { User(); },
      [&](const Case& c, bool tied) {
        // Only skills 1, 2 and the dash stop here when tied. Skills 3 and 4 go on to the checks
        // below, so a tied hero has to show the same clip, locks and cooldown as a free one.
        if (tied && c.refusedWhileTied) {
          ExpectRefused(oskav);
          EXPECT_EQ(Cooling(c.skill), c.skill == 5) << "only the dash cools down";
          EXPECT_FALSE(oskav->isUseSkill2);
          return;
        }
        EXPECT_EQ(Clip(oskav), c.clip);
        EXPECT_TRUE(oskav->lockedAttack && oskav->lockedSkill && oskav->lockedMove);
        EXPECT_EQ(Cooling(c.skill), c.cooldownAtPress);
        EXPECT_EQ(oskav->playerUseSkill, c.marks);
      });
}

TEST_F(OskavTest, APressDuringASwingPlaysTheNextAndOneAfterAPauseStartsTheComboOver) {
  // Presses attack five frames into the swing that plays, then steps until `clip` plays.
  const auto press = [&](OskavAnim* h, const std::function<void()>& attack, const char* clip) {
    // Five frames put the press inside the running swing. The 40 frames of search begin only after
    // the press.
    Step(5);
    attack();
    return StepUntil([&] { return Clip(h) == clip; }, 40) > 0;
  };
  {
    SCOPED_TRACE("the user's presses, one during each swing");
    User();
    GetInput* input = oskav->GetComponent<GetInput>();
    ASSERT_NE(input, nullptr);
    // The press goes through the input component here, while the computer's scene below sets the
    // hero's flag itself, so both ways into the combo are covered.
    input->AttackDown();
    EXPECT_EQ(Clip(oskav), "attack1");
    EXPECT_TRUE(press(oskav, [&] { input->AttackDown(); }, "attack2"));
    EXPECT_TRUE(press(oskav, [&] { input->AttackDown(); }, "attack3"));
    ASSERT_GT(UntilFree(oskav), 0);
    // With the count back at 0, the next press opens with attack1 again.
    EXPECT_EQ(oskav->attackCount, 0);
  }
  {
    SCOPED_TRACE("a computer's chain, which stops no window");
    Restart();
    OskavAnim* computer = ComputerHero(4, 1);
    ASSERT_NE(computer, nullptr);
    Still(computer);
    Unlock(computer);
    Step();
    computer->Attack();
    // A computer hero has no button to press: the flag alone asks the running swing to chain into
    // the next one.
    const auto chain = [&] { computer->isAttack = true; };
    EXPECT_TRUE(press(computer, chain, "attack2"));
    EXPECT_TRUE(press(computer, chain, "attack3")) << "the first swing's window ends in the second";
  }
  {
    SCOPED_TRACE("a swing the StopWatch cut, pressed again after the freeze");
    Restart();
    Equip(ControlGame::Item::StopWatch);
    User();
    GetInput* input = oskav->GetComponent<GetInput>();
    ASSERT_NE(input, nullptr);
    input->AttackDown();
    Step(5);
    cg->UseItem();
    ASSERT_TRUE(oskav->isStopWatch);
    ASSERT_NE(Clip(oskav), "attack1") << "the swing is cut";
    // Both conditions are needed: the freeze may be over while the attack lock still holds, and
    // the press below has to start a swing to prove anything.
    ASSERT_GT(StepUntil([&] { return !oskav->isStopWatch && !oskav->lockedAttack; }, 300), 0);
    input->AttackDown();
    EXPECT_EQ(Clip(oskav), "attack1") << "not the second swing of a combo long over";
  }
}

TEST_F(OskavTest, TheBuffPlaysTheTwinsAddsItsSpeedAndDamageAndTakesBackExactlyThose) {
  User();
  const float speed0 = oskav->speed;
  const int damage0 = oskav->damage;
  // The index starts at 0, so 3 means skill 4. The bonus is read before the press, because the
  // buff changes the damage value itself.
  const int bonus = oskav->CountDamageSkill(3);
  oskav->Skill4();
  EXPECT_EQ(Clip(oskav), "skill4") << "the buff's own clip has no twin";
  EXPECT_TRUE(oskav->isUlti);
  EXPECT_FLOAT_EQ(oskav->speed, speed0 * 1.3f);
  EXPECT_EQ(oskav->damage, damage0 + bonus);
  ASSERT_GT(UntilFree(oskav), 0);
  EXPECT_EQ(Clip(oskav), "idle_ULT");
  // Every clip he starts is the twin, and the shared routines know each twin for its clip.
  oskav->Attack();
  EXPECT_EQ(Clip(oskav), "attack1_ULT");
  // Set only once, so the chain stops after the second swing; he then returns to idle_ULT with the
  // count at 0 and never reaches a third.
  oskav->isAttack = true;
  ASSERT_GT(StepUntil([&] { return Clip(oskav) == "attack2_ULT"; }, 60), 0) << "\"call\" chains the twin";
  ASSERT_GT(UntilFree(oskav), 0);
  EXPECT_EQ(Clip(oskav), "idle_ULT");
  EXPECT_EQ(oskav->attackCount, 0);
  EXPECT_FALSE(oskav->lockedAttack || oskav->lockedSkill || oskav->lockedMove);
  oskav->Slip();
  // The dash twins are spelled differently from the rest: slip_1 becomes slip1_ULT, without the
  // first underscore, while skill2_2 becomes skill2_2_ULT.
  EXPECT_EQ(Clip(oskav), "slip1_ULT");
  ASSERT_GT(StepUntil([&] { return Clip(oskav) == "slip2_ULT"; }, 60), 0);
  ASSERT_GT(StepUntil([&] { return Clip(oskav) == "slip3_ULT"; }, 60), 0);
  ASSERT_GT(UntilFree(oskav), 0);
  // Its end: plain again, his own speed and damage back; the loop that plays goes on.
  ASSERT_GT(StepUntil([&] { return !oskav->isUlti; }, static_cast<int>(oskav->timeSkill4 * 60) + 10), 0);
  EXPECT_FLOAT_EQ(oskav->speed, speed0);
  EXPECT_EQ(oskav->damage, damage0);
  EXPECT_EQ(Clip(oskav), "idle_ULT");
  oskav->Attack();
  EXPECT_EQ(Clip(oskav), "attack1");
}

TEST_F(OskavTest, HisWalkTakesTheLookOfTheMomentAtEachLoopsEnd) {
  User();
  // One second makes the buff run out during the walk. It still has to outlast the skill4 clip, or
  // Move() would already start the plain walk and the next ASSERT would fail.
  oskav->timeSkill4 = 1;
  oskav->Skill4();
  ASSERT_GT(UntilFree(oskav), 0);
  oskav->Move();
  ASSERT_EQ(Clip(oskav), "move_ULT");
  ASSERT_GT(StepUntil([&] { return !oskav->isUlti; }, 120), 0);
  EXPECT_EQ(Clip(oskav), "move_ULT") << "the loop that plays goes on";
  // The duration is in seconds and the match steps 60 times a second. The current loop is already
  // partly played, so one full duration plus two frames is enough: a loop of 0.8 s would allow 50
  // steps.
  const float loop = oskav->anim->state().GetCurrent(EntityAnim::main)->animation().duration;
  EXPECT_GT(StepUntil([&] { return Clip(oskav) == "move"; }, static_cast<int>(loop * 60) + 2), 0)
      << "the next loop is plain";
  EXPECT_TRUE(oskav->anim->state().GetCurrent(EntityAnim::main)->loop) << "and he walks on";
}

TEST_F(OskavTest, AFullMeditationHealsSevenTimesItsShareUnderItsReductionThenCloses) {
  // A heal is a hundredth of maxHP, with halves rounded to the even number. At maxHP 150 that is
  // 1.5, so 2 a heal and 7 x 2 = 14 in all, from 100 to 114. At 50 it is 0.5, which rounds to 0
  // and heals nothing. At 1000 it would be 10, but only 5 are missing, so the first heal already
  // fills him.
  struct Case {
    int maxHP, hp;
    int healed;  // after the seven heals
  } cases[] = {
      {150, 100, 14},  // 1.5 rounds to 2 a heal
      {50, 20, 0},     // 0.5 rounds to 0
      {1000, 995, 5},  // never above maxHP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "maxHP " << c.maxHP << " hp " << c.hp);
    Restart();
    User();
    oskav->maxHP = c.maxHP;
    oskav->hp = c.hp;
    const float reduce0 = oskav->reduceDamageRate;
    Meditate();
    EXPECT_TRUE(oskav->isUseSkill2);
    EXPECT_FALSE(oskav->lockedAttack || oskav->lockedSkill || oskav->lockedMove) << "he may act again";
    // The reduction is added to what he already had, so the end has to bring back the old sum and
    // not zero.
    EXPECT_FLOAT_EQ(oskav->reduceDamageRate, reduce0 + oskav->reduceDamageSkill2);
    EXPECT_FALSE(Cooling(2));
    // Counting starts at the frame where the loop clip was first seen, so the opening is not part
    // of timeSkill2. The three frames of tolerance cover the steps at either edge.
    const int frames = StepUntil([&] { return Clip(oskav) == "skill2_3"; }, 600);
    EXPECT_NEAR(frames, oskav->timeSkill2 * 60, 3);
    EXPECT_EQ(oskav->hp, c.hp + c.healed);
    // The end comes in two stages: the reduction goes and the cooldown starts with the closing
    // clip, while isUseSkill2 stays true until that clip is done.
    EXPECT_FLOAT_EQ(oskav->reduceDamageRate, reduce0);
    EXPECT_TRUE(Cooling(2)) << "the closing starts the cooldown";
    EXPECT_TRUE(oskav->lockedSkill);
    EXPECT_TRUE(oskav->isUseSkill2) << "until the closing clip completes";
    ASSERT_GT(UntilFree(oskav), 0);
    EXPECT_FALSE(oskav->isUseSkill2);
    EXPECT_FALSE(oskav->lockedAttack || oskav->lockedSkill || oskav->lockedMove);
  }
}

TEST_F(OskavTest, EveryActionEndsTheMeditationAtOnceAndASecondPressWithItsClosing) {
  struct Case {
    const char* what;
    std::function<void(OskavAnim&)> act;
    const char* clip;  // what plays then
    bool ends;
  } cases[] = {
      {"attack", [](OskavAnim& o) { o.Attack(); }, "attack1", true},
      {"walk", [](OskavAnim& o) { o.Move(); }, "move", true},
      {"idle", [](OskavAnim& o) { o.Idle(); }, "idle", true},
      {"skill 1", [](OskavAnim& o) { o.Skill1(); }, "skill1", true},
      {"skill 3", [](OskavAnim& o) { o.Skill3(); }, "skill3", true},
      {"skill 4", [](OskavAnim& o) { o.Skill4(); }, "skill4", true},
      {"stun", [](OskavAnim& o) { o.Stun(1); }, "stun", true},
      {"death", [](OskavAnim& o) { o.Die(); }, "die", true},
      {"second press", [](OskavAnim& o) { o.Skill2(); }, "skill2_3", true},
      {"dash", [](OskavAnim& o) { o.Slip(); }, "slip_1", false},
  };
  // The dash has to stay the last row, because the checks after the loop go on with the hero it
  // leaves still meditating.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    User();
    const float reduce0 = oskav->reduceDamageRate;
    Meditate();
    // No frame is stepped between the act and the checks, so the clip, the flag, the reduction and
    // the cooldown all have to change inside the call itself.
    c.act(*oskav);
    EXPECT_EQ(Clip(oskav), c.clip);
    EXPECT_EQ(oskav->isUseSkill2, !c.ends);
    // The handle reads as true while the meditation's routine is held, so it has to be cleared
    // together with isUseSkill2.
    EXPECT_EQ(static_cast<bool>(oskav->Skill2Coroutine), !c.ends);
    EXPECT_FLOAT_EQ(oskav->reduceDamageRate, c.ends ? reduce0 : reduce0 + oskav->reduceDamageSkill2);
    EXPECT_EQ(Cooling(2), c.ends);
  }
  // The dash leaves it running until its final return to idle.
  ASSERT_GT(UntilFree(oskav), 0);
  EXPECT_FALSE(oskav->isUseSkill2);
  EXPECT_TRUE(Cooling(2));
}

TEST_F(OskavTest, TheStrikeHitsInFrontWhileNoWeaponReachesHimAndGivesBackWhatItHid) {
  User();
  // He faces left after User(), so a negative x puts the target in front of him.
  PlayerAnim* target = Dummy(-0.9f);
  ASSERT_NE(target, nullptr);
  Step(2);
  const int before = target->hp;
  oskav->Skill1();
  EXPECT_FALSE(oskav->body->activeSelf()) << "no weapon can touch him";
  EXPECT_FALSE(oskav->cd->activeSelf());
  EXPECT_TRUE(oskav->skill1Col->enabled());
  // The strike's weapon has a lane of its own, which has to follow his.
  EXPECT_EQ(oskav->weapons[OskavAnim::kStrikeSlot]->lane, oskav->lane);
  ASSERT_GT(StepUntil([&] { return target->hp != before; }, 120), 0);
  EXPECT_EQ(before - target->hp, Taken(target, oskav->CountDamageSkill(0)));
  ASSERT_GT(UntilFree(oskav), 0);
  EXPECT_EQ(target->hp, before - Taken(target, oskav->CountDamageSkill(0))) << "one hit per use";
  EXPECT_TRUE(oskav->body->activeSelf());
  EXPECT_TRUE(oskav->cd->activeSelf());
  EXPECT_FALSE(oskav->skill1Col->enabled());
  // A computer Oskav hides his bar too, and shows it again.
  OskavAnim* computer = ComputerHero(4, 1);
  ASSERT_NE(computer, nullptr);
  Still(computer);
  Unlock(computer);
  Step();
  // Without this the check after the press would also pass for a bar that was never shown.
  ASSERT_TRUE(computer->hpBar->gameObject()->activeSelf());
  computer->Skill1();
  EXPECT_FALSE(computer->hpBar->gameObject()->activeSelf());
  EXPECT_FALSE(computer->playerUseSkill) << "only the user's skills are dodged";
  ASSERT_GT(UntilFree(computer), 0);
  EXPECT_TRUE(computer->hpBar->gameObject()->activeSelf());
}

TEST_F(OskavTest, BasicSwingsAndTheFiveStrikesDealTheirAmountsOncePerWindow) {
  struct Case {
    const char* what;
    int skill;  // 0: a basic swing
    bool furyfang;
    int hits;
  } cases[] = {
      {"a swing", 0, false, 1},
      {"a swing under Furyfang", 0, true, 1},
      {"skill 3", 3, false, OskavAnim::kSkill3Strikes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    User();
    PlayerAnim* target = Dummy(-0.7f);
    ASSERT_NE(target, nullptr);
    Step(2);
    oskav->damage = 25;
    oskav->isFuryfang = c.furyfang;
    // CountDamageSkill() is called after damage is set to 25, and index 2 means skill 3. Under
    // Furyfang a swing deals 25 x 2.2 = 55 before the target's own reckoning in Taken().
    const int amount = c.skill == 3 ? oskav->CountDamageSkill(2) : c.furyfang ? engine::Round(25 * 2.2f) : 25;
    const int before = target->hp;
    if (c.skill == 3) {
      oskav->Skill3();
    } else {
      oskav->Attack();
    }
    // Hits are gathered one by one, so a strike with a wrong amount fails even when the total
    // would be right.
    std::vector<int> hits;
    for (int h = 0; h < c.hits; ++h) hits.push_back(NextHit(target));
    // The parentheses build c.hits copies of the amount, five for skill 3; braces would mean a
    // list of two numbers.
    EXPECT_EQ(hits, std::vector<int>(static_cast<std::size_t>(c.hits), Taken(target, amount)));
    ASSERT_GT(UntilFree(oskav), 0);
    // Thirty more frames after he is free would reveal a late hit, which the total below would
    // then include.
    Step(30);
    EXPECT_EQ(before - target->hp, c.hits * Taken(target, amount)) << "no further hit";
  }
}

TEST_F(OskavTest, ScreenshotsOfHisLookAndSkills) {
  // A campaign match as a player starts it: him against a computer Oskav, under the match HUD.
  OskavAnim* rival = nullptr;
  // A fatal failure inside the helper returns only from the helper. The wrapper stops this test
  // too, before it uses a hero that may not have been set.
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(oskav, rival, 1.6f));
  Step(30);
  Shot("oskav_duel");
  Unlock(oskav);
  oskav->Attack();
  Step(10);
  Shot("oskav_attack");
  UntilFree(oskav);
  Place(oskav, 0.4f);
  Unlock(oskav);
  oskav->Skill1();
  Step(16);
  Shot("oskav_strike");
  UntilFree(oskav);
  Place(oskav, -1.6f);
  Unlock(oskav);
  oskav->Skill2();
  // The result is not checked: if the loop clip does not come within 60 frames, the picture is
  // taken anyway.
  StepUntil([&] { return Clip(oskav) == "skill2_2"; }, 60);
  Step(20);
  Shot("oskav_meditation");
  // There is no wait for idle here, because the meditation leaves him free to act and skill 3 ends
  // it.
  Unlock(oskav);
  oskav->Skill3();
  Step(20);
  Shot("oskav_flurry");
  UntilFree(oskav);
  Unlock(oskav);
  // The buff comes last because it turns his later clips into their twins, which would change the
  // look of the other pictures.
  oskav->Skill4();
  Step(15);
  Shot("oskav_buff");
  UntilFree(oskav);
  Unlock(oskav);
  oskav->Attack();
  Step(10);
  Shot("oskav_buffed_attack");
}
