// The knife thrower's controller on her shipped templates and skeleton: her place in the list of
// heroes, her weapons, the skill presses with their locks, clips and cooldowns, the spin and its
// ends, the blink onto her knife or an opponent, the direct strikes and the pick-up spin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/heroes/brisova/BrisovaKnife.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill2.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "tests/game/heroes/brisova/BrisovaFixture.hpp"

using namespace game;

// She faces left after User(), so targets at a negative x are in front of her weapon and those at
// a positive x are behind it. Tests that need a computer Brisova get her from ComputerHero and
// unlock her before pressing a skill.
class BrisovaTest : public gametest::BrisovaFixture {
 protected:
  // The user's Brisova at 0 facing left, unlocked.
  void User(int damage = 40) {
    brisova = UserHero(0, damage);
    ASSERT_NE(brisova, nullptr);
    // The facing is fixed because her weapon's box lies on the side she looks to, and the strike
    // tests depend on which side that is.
    Face(brisova, true);
    Unlock(brisova);
    Step();
  }

  // The same opponent as SpawnComputer gives, but unlocked, with a real hero's hurtbox and at a
  // height of the caller's choice.
  PlayerAnim* Target(float x, float y = kGround) {
    PlayerAnim* t = SpawnComputer(kTestHero, x);
    if (t != nullptr) {
      Place(t, x, y);
      Unlock(t);
      HeroSizedBody(t);
    }
    return t;
  }

  // The hp a target loses in each frame it is hit, over `frames` frames.
  std::vector<int> Hits(PlayerAnim* target, int frames) {
    // Hits that fall in one frame come out as a single entry, and damage dealt before the call is
    // not seen, because `last` starts from the hp at that moment.
    std::vector<int> hits;
    int last = target->hp;
    for (int f = 0; f < frames; ++f) {
      Step();
      if (target->hp != last) hits.push_back(last - target->hp);
      last = target->hp;
    }
    return hits;
  }

  BrisovaAnim* brisova = nullptr;
};

TEST_F(BrisovaTest, SheIsTheSeventhHeroOnBothSidesWithHerOwnFourWeapons) {
  EXPECT_TRUE(Listed(kBrisova, "brisova_enemy"));
  EXPECT_EQ(ControlGame::HeroTemplate(cg->players, kBrisova)->name(), "brisova_player") << "the archer no longer stands in";
  EXPECT_EQ(ControlGame::HeroTemplate(cg->enemies, kBrisova)->name(), "brisova_enemy");
  User();
  ASSERT_EQ(brisova->weapons.size(), 4u);
  EXPECT_EQ(Clip(brisova), "idle");
  ASSERT_NE(brisova->knife, nullptr);
  ASSERT_NE(brisova->knifeSkill2, nullptr);
  ASSERT_NE(brisova->knifeSkill22, nullptr);
  // A fatal check inside the helper would end only the helper. The wrapper makes such a failure
  // stop this test too.
  ASSERT_NO_FATAL_FAILURE(ExpectComputerHeroArmed());
  for (Weapon* w : brisova->weapons) EXPECT_EQ(w->gameObject()->layer, Weapon::kPlayerWeaponLayer);
}

// What one press must show before any further step. cooldownAtPress is false only for the spin,
// whose cooldown begins when it ends, and refusedWhileTied is true for the rain and the blink.
struct PressCase {
  int skill;
  const char* clip;
  bool locksAttack;
  bool locksSkill;
  bool locksMove;
  bool cooldownAtPress;
  bool hidesBody;
  bool refusedWhileTied;
  bool marks;  // the half-second skill mark computer heroes dodge
};

TEST_F(BrisovaTest, EachSkillPressHasItsClipLocksCooldownAndTieRule) {
  const PressCase cases[] = {
      {1, "skill1", true, true, true, true, false, false, false},
      {2, "skill2", true, true, true, true, true, true, false},
      {3, "skill3_1", true, true, true, true, false, true, false},
      {4, "skill4", false, false, true, false, false, false, true},
  };
  EachPressFreeAndTied(
      cases, brisova,
      [&] {
        User();
        Target(-2);  // something for the blink to find
      },
      [&](const PressCase& c, bool tied) {
        // A refused press must cost nothing: no cooldown and no clip. The throw and the spin go on
        // below even while she is tied.
        if (tied && c.refusedWhileTied) {
          EXPECT_FALSE(Cooling(c.skill)) << "no cooldown";
          EXPECT_EQ(Clip(brisova), "idle");
          return;
        }
        EXPECT_EQ(Clip(brisova), c.clip);
        EXPECT_EQ(brisova->lockedAttack, c.locksAttack);
        EXPECT_EQ(brisova->lockedSkill, c.locksSkill);
        // Being tied locks her movement by itself, so the lock is expected from either cause.
        EXPECT_EQ(brisova->lockedMove, c.locksMove || tied);
        EXPECT_EQ(Cooling(c.skill), c.cooldownAtPress);
        EXPECT_EQ(!brisova->body->activeSelf(), c.hidesBody);
        EXPECT_EQ(!brisova->cd->activeSelf(), c.hidesBody);
        EXPECT_EQ(brisova->playerUseSkill, c.marks);
      });
}

TEST_F(BrisovaTest, ASpinLeftAloneHitsFiveTimesApartThenEndsWithOneCooldown) {
  User();
  PlayerAnim* target = Target(-0.6f);
  ASSERT_NE(target, nullptr);
  Step();
  brisova->Skill4();
  // The gap between two hits in frames, with 0.5 added so that the cut to int rounds to the
  // nearest. A spin of 2 seconds with 5 hits would give 0.4 * 60 + 0.5, cut to 24.
  const int apart = static_cast<int>(brisova->timeSkill4 / BrisovaAnim::kSpinHits * 60 + 0.5f);
  std::vector<int> frames;
  int last = target->hp;
  // Seven gaps are more than five hits need, so a spin that never ended would fail the checks
  // below instead of looping for good.
  for (int f = 0; f < apart * 7 && brisova->isUlti; ++f) {
    Step();
    if (target->hp != last) frames.push_back(f);
    last = target->hp;
    // Asked again after the step, since that step may have ended the spin and rightly started the
    // cooldown.
    if (brisova->isUlti) {
      EXPECT_FALSE(Cooling(4)) << "no cooldown while she spins";
    }
  }
  ASSERT_EQ(frames.size(), 5u);
  // One frame either way is allowed, because the hits can only fall on whole frames.
  for (std::size_t k = 1; k < frames.size(); ++k) EXPECT_NEAR(frames[k] - frames[k - 1], apart, 1);
  EXPECT_FALSE(brisova->isUlti);
  EXPECT_TRUE(Cooling(4));
  EXPECT_EQ(Clip(brisova), "idle");
  EXPECT_FALSE(brisova->lockedMove);
  EXPECT_FALSE(brisova->skill4Coroutine);
}

TEST_F(BrisovaTest, WhatEndsTheSpinEndsItOnceAndTheHitReactionDoesNot) {
  enum class End { SecondPress, Attack, Skill1, Stun, HitReaction };
  // HitReaction has to stay last: the other four index `expected` by their enum value, and it
  // leaves the round before that lookup.
  for (End end : {End::SecondPress, End::Attack, End::Skill1, End::Stun, End::HitReaction}) {
    SCOPED_TRACE(static_cast<int>(end));
    Restart();
    User();
    brisova->Skill4();
    Step(5);
    ASSERT_TRUE(brisova->isUlti);
    switch (end) {
      case End::SecondPress: brisova->Skill4(); break;
      case End::Attack: brisova->Attack(); break;
      case End::Skill1: brisova->Skill1(); break;
      case End::Stun: brisova->Stun(0.2f); break;
      // Plays the hit clip straight on track 0, over the spin's own clip. One step later the spin
      // must have put skill4 back and still be running.
      case End::HitReaction: brisova->anim->state().SetAnimation(0, brisova->mix_hit, false); break;
    }
    Step();
    if (end == End::HitReaction) {
      EXPECT_TRUE(brisova->isUlti);
      EXPECT_EQ(Clip(brisova), "skill4");
      EXPECT_FALSE(Cooling(4));
      continue;
    }
    EXPECT_FALSE(brisova->isUlti);
    EXPECT_FALSE(brisova->skill4Coroutine);
    // Whatever ended the spin, its cooldown must have begun and its routine handle must be empty,
    // or a leftover routine could go on striking during the next action.
    EXPECT_TRUE(Cooling(4));
    const char* expected[] = {"idle", "attack1", "skill1", "stun"};
    EXPECT_EQ(Clip(brisova), expected[static_cast<int>(end)]);
  }
}

TEST_F(BrisovaTest, AComputerSpinNeverTouchesTheUserSkillButton) {
  User();
  BrisovaAnim* computer = ComputerHero(5, 1);
  ASSERT_NE(computer, nullptr);
  Unlock(computer);
  computer->Skill4();
  Step(3);
  // The second press ends the spin, the moment when a user's spin would start its cooldown.
  // Cooling(4) belongs to the user, whose own spin was never pressed, so it has to stay off.
  computer->Skill4();
  EXPECT_FALSE(computer->isUlti);
  EXPECT_FALSE(computer->hasSkill4);
  EXPECT_FALSE(Cooling(4));
  EXPECT_FALSE(brisova->playerUseSkill) << "a computer's spin raises no mark";
}

TEST_F(BrisovaTest, TheBlinkOntoHerKnifeTakesItWithoutASpinAndShortensTheCooldown) {
  for (bool user : {true, false}) {
    SCOPED_TRACE(user ? "user" : "computer");
    Restart();
    BrisovaAnim* hero = nullptr;
    if (user) {
      User();
      hero = brisova;
    } else {
      SpawnUser(kTestHero, 6, 1);
      hero = ComputerHero(0, 1);
      ASSERT_NE(hero, nullptr);
      Face(hero, true);
      Unlock(hero);
    }
    // Both knives are within five, at 2.5 and 3.0 on opposite sides, so the blink must choose by
    // distance and leave the farther one listed.
    BrisovaPassiveKnife* near = GroundKnife(hero, -2.5f, 4);
    BrisovaPassiveKnife* far = GroundKnife(hero, 3.0f, 4);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    hero->Skill3();
    ASSERT_EQ(Clip(hero), "skill3_1");
    EXPECT_TRUE(hero->hadKnife);
    const float before = hero->cooldownSkill3;
    // skill3_3 is the ending on a knife and skill3_2 the one on an opponent. Reaching skill3_3
    // also shows that no pick-up spin took over the clip.
    ASSERT_GT(StepUntil([&] { return Clip(hero) == "skill3_3"; }, 120), 0);
    EXPECT_NEAR(hero->transform().position().x, -2.5f, 1e-4f);
    EXPECT_FALSE(near->gameObject()->activeSelf());
    ASSERT_EQ(hero->knifes.size(), 1u);
    EXPECT_EQ(hero->knifes[0], &far->transform());
    // At least the gain, not exactly: the cooldown also runs on by itself during the wind-up.
    // Unlike the pick-up spin, the blink gives this gain to a computer hero as well.
    EXPECT_GE(hero->cooldownSkill3, before + BrisovaAnim::kCooldownGain);
    ASSERT_GT(UntilFree(hero), 0);
    EXPECT_FALSE(hero->lockedAttack || hero->lockedSkill || hero->lockedMove);
  }
}

TEST_F(BrisovaTest, TheBlinkFindsKnivesAndOpponentsNearerThanFiveTheFirstOnATie) {
  // Zero stands for "none" in the three x fields, so no case can put a knife or an enemy at
  // exactly 0, where she stands.
  struct Case {
    float knifeA;  // x of the first landed knife; 0: none
    float knifeB;  // x of the second
    float enemy;   // x of a computer hero; 0: none
    bool casts;
    const char* stage;
    float landsAt;
  } cases[] = {
      {0, 0, 0, false, "", 0},
      {5.0f, 0, 0, false, "", 0},           // exactly 5 away: no target
      {-3, 3, 0, true, "skill3_3", -3},     // a tie: the first landed
      {0, 0, -4.9f, true, "skill3_2", -4.9f},
      {0, 0, 5.0f, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.knifeA << " " << c.knifeB << " " << c.enemy);
    Restart();
    User();
    if (c.knifeA != 0) {
      ASSERT_NE(GroundKnife(brisova, c.knifeA, 4), nullptr);
    }
    if (c.knifeB != 0) {
      ASSERT_NE(GroundKnife(brisova, c.knifeB, 4), nullptr);
    }
    if (c.enemy != 0) {
      ASSERT_NE(Target(c.enemy), nullptr);
    }
    brisova->Skill3();
    // With nothing nearer than five the press is refused outright: she stays idle and the skill is
    // not spent. Exactly 5.0 counts as too far, while 4.9 is found.
    if (!c.casts) {
      EXPECT_EQ(Clip(brisova), "idle");
      EXPECT_FALSE(Cooling(3));
      continue;
    }
    // The stage tells what she blinked to. On the tie at -3 and 3 she must end at -3, the knife
    // that was put down first.
    ASSERT_GT(StepUntil([&] { return Clip(brisova) == c.stage; }, 120), 0);
    EXPECT_NEAR(brisova->transform().position().x, c.landsAt, 1e-4f);
  }
}

TEST_F(BrisovaTest, AComputerBlinkReachesTheUserHeroAtAnyDistanceAndStrikesOnlyIt) {
  PlayerAnim* user = SpawnUser(kTestHero, 7, 1);
  ASSERT_NE(user, nullptr);
  BrisovaAnim* computer = ComputerHero(-7, 1);
  ASSERT_NE(computer, nullptr);
  // A second computer hero a mere 0.3 from the caster. It must be neither chosen as the target,
  // though far nearer than the user 14 away, nor hurt.
  BrisovaAnim* other = ComputerHero(-7.3f, 1);
  ASSERT_NE(other, nullptr);
  Unlock(computer);
  const int otherHp = other->hp;
  const int userHp = user->hp;
  computer->Skill3();
  ASSERT_EQ(Clip(computer), "skill3_1");
  ASSERT_GT(StepUntil([&] { return Clip(computer) == "skill3_2"; }, 120), 0);
  EXPECT_NEAR(computer->transform().position().x, 7, 1e-4f);
  // Half a second for the strikes after the landing to reach the user.
  Step(30);
  EXPECT_LT(user->hp, userHp);
  EXPECT_EQ(other->hp, otherHp) << "her strikes never touch her own side";
  EXPECT_EQ(computer->hp, computer->maxHP);
}

// The reach is tried on its edge and just past it: 0.75 across is struck and 0.8 is not, one lane
// up or down is struck and two are not.
TEST_F(BrisovaTest, DirectStrikesReachThreeQuartersAcrossAndOneLaneUpOrDown) {
  struct Case {
    float dx;
    int lanes;
    bool struck;
  } cases[] = {{0.75f, 0, true}, {0.75f, 1, true}, {0.75f, -1, true}, {0.75f, 2, false}, {0.8f, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " lanes " << c.lanes);
    Restart();
    User(40);
    // Behind her, out of her weapon's box: only the direct strike can reach it.
    PlayerAnim* t = Target(c.dx, kGround + 0.3f * static_cast<float>(c.lanes));
    ASSERT_NE(t, nullptr);
    Step();
    // Read before Passive(), because the direct strike falls inside that call and Hits() would
    // miss it.
    const int before = t->hp;
    brisova->Passive();
    const std::vector<int> hits = Hits(t, 40);
    // Her damage of 40 is halved to 20 for the direct strike. Nothing more may come off, which
    // also shows that the weapon did not reach behind her. The list of hits only serves the
    // failure message.
    EXPECT_EQ(before - t->hp, c.struck ? Taken(t, 20) : 0) << testing::PrintToString(hits) << " at " << before;
  }
}

TEST_F(BrisovaTest, ThePickUpSpinStrikesWithHalfHerDamageTwice) {
  // The two halves round differently. For 27 the direct strike cuts 13.5 down to 13 while the
  // weapon rounds it to 14; for 25 both give 12, so the weapon's 12.5 goes to the even number.
  struct Case {
    int damage;
    int direct;
    int weapon;
  } cases[] = {{27, 13, 14}, {25, 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Restart();
    User(c.damage);
    PlayerAnim* t = Target(-0.5f);
    ASSERT_NE(t, nullptr);
    Step();
    brisova->Passive();
    EXPECT_EQ(Clip(brisova), "passive");
    const std::vector<int> hits = Hits(t, 40);
    // Two strikes land, but the first has already lowered the hp when Hits() starts counting, so
    // just the weapon's shows up here.
    ASSERT_EQ(hits.size(), 1u) << "the direct strike lands at the start, before the first step";
    // Each strike is lessened for the target on its own and then added, because reducing the sum
    // could round differently.
    EXPECT_EQ(t->maxHP - t->hp, Taken(t, c.direct) + Taken(t, c.weapon));
    ASSERT_GT(UntilFree(brisova), 0);
    EXPECT_FALSE(brisova->lockedAttack || brisova->lockedSkill || brisova->lockedMove);
  }
}

TEST_F(BrisovaTest, ScreenshotsOfHerLookAndSkills) {
  SelectHero(kBrisova, 1, 40, 100000);
  CampaignLevel(0, {CampaignInfor{kBrisova, 1, 1, 1}});
  cg->StartCampaign();
  // The campaign brings its heroes in over some frames, so both sides must be present before
  // either is read.
  ASSERT_GT(StepUntil([&] { return cg->player != nullptr && !cg->activeEnemys.empty(); }, 120), 0);
  // The cast gives null if the match put another hero on the field, and the checks below then stop
  // the test.
  brisova = dynamic_cast<BrisovaAnim*>(cg->player);
  auto* rival = dynamic_cast<BrisovaAnim*>(cg->activeEnemys[0]);
  ASSERT_NE(brisova, nullptr);
  ASSERT_NE(rival, nullptr);
  // Enough hp for the rival to stand through all the skills and still be there in the last
  // picture.
  rival->hp = rival->maxHP = 100000;
  Place(brisova, -2.6f);
  Place(rival, 2.6f);
  Face(brisova, false);
  Face(rival, true);
  Step(30);
  Shot("brisova_duel");
  Unlock(brisova);
  brisova->Attack();
  Step(8);
  Shot("brisova_attack");
  // The result is not checked here or in the later waits: they only space the pictures out, and
  // the behaviour is tested above.
  UntilFree(brisova);
  Unlock(brisova);
  brisova->Skill1();
  // Waits for the knife itself and then a few frames more, so the picture shows it in flight
  // whatever frame it leaves her hand.
  StepUntil([&] { return !Active<BrisovaKnife>().empty(); }, 60);
  Step(8);
  Shot("brisova_throw");
  UntilFree(brisova);
  Unlock(brisova);
  brisova->Skill2();
  StepUntil([&] { return !Active<BrisovaKnifeSkill2>().empty(); }, 60);
  // Gives the falling knives time to come down into the picture.
  Step(14);
  Shot("brisova_rain");
  UntilFree(brisova);
  // Stepped aside, so the big knife lies where it lands.
  Place(brisova, -4.6f);
  StepUntil([&] { return !brisova->knifes.empty(); }, 120);
  Step(20);
  Shot("brisova_ground_knife");
  // Within a unit of the rival at 2.6, so the last picture has both heroes close together during
  // the spin.
  Place(brisova, 1.8f);
  Unlock(brisova);
  brisova->Skill4();
  Step(12);
  Shot("brisova_spin");
}
