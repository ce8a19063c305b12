// The archer on her shipped templates and skeleton: her combo, when each skill's cooldown starts,
// the rain's arrows and lane, the hawk's fan, the ultimate's contact stun and blast, and what
// cuts her leap short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/pellis/PellisAnim.hpp"
#include "game/heroes/pellis/PellisArrows.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

using namespace game;

// Puts the archer on the field by the user's spawn path or the campaign's enemy path, calls her
// skills directly, and reads clips, flags, health and active projectiles after a chosen number of
// frames. Most waits go through StepUntil, whose positive result means the condition came true
// within the frame limit, so a stalled clip fails its assertion instead of hanging. Projectiles
// come from a shared pool and Active lists the live ones, so a test that repeats a shot must
// despawn its arrows before the next round.
class PellisTest : public gametest::HeroMatchFixture {
 protected:
  void SetUp() override {
    HeroMatchFixture::SetUp();
    SelectHero(1, 1, 45, 1000);
    // The time scale is static and outlives a test, so it is put back to 1 here; the frame counts
    // below rely on normal speed.
    engine::Time::timeScale = 1;
  }

  // The cast gives null when the selected hero is not the archer, which is why callers assert the
  // result before use.
  PellisAnim* SpawnUser() {
    cg->gameMode = GameMode::Campaign;
    cg->SpawnPlayer();
    return dynamic_cast<PellisAnim*>(cg->player);
  }

  // Can be called several times in one match: each call rebuilds the level's enemy list and
  // rewinds curEnemy to 0, and the newest hero is taken from the back of the active list. The lane
  // is set together with the position because hits are judged by the lane field. Health of 500 is
  // the baseline that later checks compare against.
  PellisAnim* SpawnComputer(engine::Vector3 at) {
    CampaignLevel(0, {{1, 1, 1, 1}});
    cg->RandomListEnemy();
    cg->curEnemy = 0;
    cg->SpawnEnemyCampaign();
    if (cg->activeEnemys.empty()) return nullptr;
    auto* hero = dynamic_cast<PellisAnim*>(cg->activeEnemys.back());
    if (hero == nullptr) return nullptr;
    hero->transform().SetPosition(at);
    hero->lane = EntityAnim::LaneOf(at.y);
    hero->hp = hero->maxHP = 500;
    return hero;
  }

  static const engine::Template& Get(const std::string& name) {
    const engine::Template* t = engine::TemplateLibrary::Get(name);
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }
};

TEST_F(PellisTest, HerTemplatesAreTheFirstHeroAndStandInForAHeroWhoseTemplateIsMissing) {
  ASSERT_NE(cg->players[0], nullptr);
  ASSERT_NE(cg->enemies[0], nullptr);
  std::vector<const engine::Template*> players = cg->players;
  // Hero numbers start at 1, so hero 3 is index 2. The list is a copy, so clearing the entry
  // leaves the match's own templates alone.
  players[2] = nullptr;
  EXPECT_EQ(ControlGame::HeroTemplate(players, 3), cg->players[0]);
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->isOnGround);
  EXPECT_EQ(Clip(hero), "idle");
  ASSERT_NE(hero->body, nullptr);
  EXPECT_EQ(hero->body->transform().parent(), &hero->transform());
}

TEST_F(PellisTest, TheTwoSidesWearTheirOwnLooksToldApartAtAGlance) {
  PellisAnim* user = SpawnUser();
  PellisAnim* rival = SpawnComputer({2, -1.5f, 0});
  ASSERT_NE(user, nullptr);
  ASSERT_NE(rival, nullptr);
  EXPECT_EQ(user->anim->skeleton().skinName(), "black");
  EXPECT_EQ(rival->anim->skeleton().skinName(), "white");
  // The body and the sleeves differ plainly in colour between the sides (the rest of the look
  // stays the hero's, FightLooksTest).
  for (const char* bone : {"torso", "arm_f_u"}) {
    const int index = user->anim->skeleton().FindBone(bone);
    ASSERT_GE(index, 0) << bone;
    const engine::Color a = user->anim->skeleton().boneColor(index), b = rival->anim->skeleton().boneColor(index);
    // Sums the differences of the three channels, so a small shift in each can add up: 0.2 in red,
    // green and blue gives 0.6 and passes the 0.5 limit.
    const float distance = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    EXPECT_GT(distance, 0.5f) << bone;
  }
  // The computer's HP bar shows in its own colour, not dimmed as a control that takes no presses.
  Step();
  ASSERT_NE(rival->hpBar, nullptr);
  EXPECT_EQ(rival->hpBar->fill->drawColor().r, rival->hpBar->fill->color.r);
  // A respawn from the pool puts the side's look back after a change (the StopWatch's).
  rival->anim->skeleton().SetSkin("yellow");
  rival->OnSpawn();
  EXPECT_EQ(rival->anim->skeleton().skinName(), "white");
}

TEST_F(PellisTest, ThreeShotComboChainsAtCallAndEachShotLoosesAnArrow) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  hero->Attack();
  EXPECT_EQ(Clip(hero), "attack1");
  // Stands for a press made during the clip. It is set again for the second link and left alone
  // during attack3, so the combo runs out to idle and attackCount returns to 0.
  hero->isAttack = true;
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack2"; }, 40), 0);
  // Counted in the frame attack2 begins: one arrow means the first shot has left and the second
  // has not.
  EXPECT_EQ(Active<ControlPellisNormalArrow>().size(), 1u) << "attack1's arrow left before its call";
  hero->isAttack = true;
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "attack3"; }, 40), 0);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 60), 0);
  EXPECT_EQ(hero->attackCount, 0);
  hero->Attack();
  EXPECT_EQ(Clip(hero), "attack1") << "an unchained combo starts over";
}

TEST_F(PellisTest, StanceArrowsPushBackAndOtherArrowsSlow) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  // The plain shot must come first, because the stance stays on once Skill1 has been called.
  for (bool stance : {false, true}) {
    if (stance) hero->Skill1();
    hero->Attack();
    ControlPellisNormalArrow* arrow = nullptr;
    ASSERT_GT(StepUntil([&] {
                for (auto* a : Active<ControlPellisNormalArrow>()) arrow = a;
                return arrow != nullptr;
              }, 40), 0);
    EXPECT_EQ(arrow->weapon->efx, stance ? Effect::KnockBack : Effect::Slow);
    EXPECT_FLOAT_EQ(arrow->weapon->timeEfx, stance ? 7.0f : 0.5f);
    // 45 is the damage SetUp gave the selected hero; the stance changes the effect and its time
    // but not the damage.
    EXPECT_EQ(arrow->weapon->damage, 45);
    EXPECT_EQ(arrow->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
    // Without this the next pass could find the old arrow in the pool and check its effect instead
    // of the new one's. The wait for idle below lets the next Attack begin a fresh combo.
    arrow->OnDespawn();
    StepUntil([&] { return Clip(hero) == "idle"; }, 60);
  }
}

TEST_F(PellisTest, EachSkillStartsItsCooldownAtThePressButTheUltimateAtItsRelease) {
  struct Case {
    int skill;
    bool PlayerAnim::*ready;
    bool atPress;
  };
  const Case cases[] = {{1, &PlayerAnim::hasSkill1, true},
                        {2, &PlayerAnim::hasSkill2, true},
                        {3, &PlayerAnim::hasSkill3, true},
                        {4, &PlayerAnim::hasSkill4, false}};
  for (const Case& c : cases) {
    // A new hero for each skill, so no lock or cooldown carries over; skills 1 to 4 stand at x =
    // -2, -1, 0 and 1.
    PellisAnim* hero = SpawnComputer({static_cast<float>(c.skill) - 3, -2.0f, 0});
    ASSERT_NE(hero, nullptr);
    switch (c.skill) {
      case 1: hero->Skill1(); break;
      case 2: hero->Skill2(); break;
      case 3: hero->Skill3(); break;
      default: hero->Skill4(); break;
    }
    // Reads the flag through the member pointer before any frame passes: false for skills 1 to 3,
    // still true for the ultimate.
    EXPECT_EQ(hero->*c.ready, !c.atPress) << "skill " << c.skill << " right after the press";
    if (!c.atPress) {
      ASSERT_GT(StepUntil([&] { return !Active<PellisSkill4Arrow>().empty(); }, 90), 0);
      EXPECT_FALSE(hero->*c.ready) << "the cooldown starts with the arrow";
    }
  }
}

TEST_F(PellisTest, AnUltimateCutShortBeforeItsReleaseLeavesSkillFourReady) {
  PellisAnim* hero = SpawnComputer({0, -2.0f, 0});
  ASSERT_NE(hero, nullptr);
  hero->Skill4();
  Step(5);
  // The stun lands five frames in, ahead of the release. The 90 frames after it match the limit in
  // which the cooldown test expects an uninterrupted cast to loose its arrow, so a release that
  // survived the stun would show.
  hero->Stun(0.2f);
  Step(90);
  EXPECT_TRUE(hero->hasSkill4);
  EXPECT_TRUE(Active<PellisSkill4Arrow>().empty());
}

TEST_F(PellisTest, StanceLeavesHerFreeButKeepsATiesMoveLock) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  // Moving first gives the base track a clip of its own, so the check can tell an overlay on the
  // high track from a clip that replaced it.
  hero->Move();
  hero->Skill1();
  EXPECT_EQ(Clip(hero), "move") << "the stance is an overlay";
  EXPECT_EQ(Clip(hero, EntityAnim::high), "skill1");
  EXPECT_FALSE(hero->lockedAttack || hero->lockedSkill || hero->lockedMove);
  EXPECT_TRUE(hero->isSkill1);

  hero->isTied = true;
  // The tie's lock is set by hand. The stance must not clear it, yet must add no attack lock of
  // its own.
  hero->lockedMove = true;
  hero->Skill1();
  EXPECT_TRUE(hero->lockedMove) << "a tied archer stays rooted through the stance";
  EXPECT_FALSE(hero->lockedAttack);
}

TEST_F(PellisTest, RainFacingRightMirrorsEachArrowAndAimsAtTheTakeOffLane) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  hero->transform().SetPosition({0, -2.3f, 0});
  hero->lane = EntityAnim::LaneOf(-2.3f);
  // Kept from before the leap: she rises while shooting, so a lane worked out from her height in
  // the air could differ from the one she left.
  const int groundLane = hero->lane;
  hero->transform().localScale = {-1, 1, 1};  // facing right
  Step();
  const engine::Vector3 takeOff = hero->transform().position();
  hero->Skill2();
  EXPECT_FALSE(hero->body->activeSelf());
  std::vector<ControlPellisSkill2Arrow*> volley;
  ASSERT_GT(StepUntil([&] {
              volley = Active<ControlPellisSkill2Arrow>();
              return volley.size() >= 5;
            }, 120), 0);
  // The sign of each arrow's y scale by its place in the volley: the third and fifth are flipped.
  // The x scale is -1 for all five because she faces right.
  const float expectedY[5] = {1, 1, -1, 1, -1};
  for (std::size_t k = 0; k < 5; ++k) {
    const engine::Vector3 s = volley[k]->transform().localScale;
    EXPECT_FLOAT_EQ(s.x, -1) << k;
    EXPECT_FLOAT_EQ(s.y, expectedY[k]) << k;
    EXPECT_FLOAT_EQ(s.z, 1) << k;
    EXPECT_EQ(volley[k]->lane, groundLane) << "position " << k << " aims at the ground she left";
    EXPECT_EQ(volley[k]->weapon->lane, groundLane) << k;
  }
  EXPECT_GT(hero->transform().position().y, takeOff.y) << "she is in the air while the rain falls";
  // Facing right, the rain falls ahead of her, to the right and down.
  const engine::Vector3 before = volley[0]->transform().position();
  Step();
  EXPECT_GT(volley[0]->transform().position().x, before.x);
  EXPECT_LT(volley[0]->transform().position().y, before.y);
  ASSERT_GT(StepUntil([&] { return Clip(hero) == "idle"; }, 200), 0);
  EXPECT_FLOAT_EQ(hero->transform().position().y, takeOff.y);
  EXPECT_TRUE(hero->body->activeSelf());
  EXPECT_TRUE(hero->isOnGround);
}

TEST_F(PellisTest, SkillTwoWhileTiedDoesNothing) {
  PellisAnim* hero = SpawnComputer({0, -2.0f, 0});
  ASSERT_NE(hero, nullptr);
  hero->isTied = true;
  hero->Skill2();
  // A refused press must not spend the cooldown, and the active body shows that no leap began.
  EXPECT_TRUE(hero->hasSkill2);
  EXPECT_TRUE(hero->body->activeSelf());
}

TEST_F(PellisTest, ALeapCutShortStopsTheMoverAndBringsHerBackToTheGround) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  const engine::Vector3 takeOff = hero->transform().position();
  hero->Skill2();
  // Waiting until she is 0.3 above the take-off height makes sure the interruption comes during
  // the rise and not before it.
  ASSERT_GT(StepUntil([&] { return hero->transform().position().y > takeOff.y + 0.3f; }, 60), 0);
  hero->Stun(0.5f);
  EXPECT_TRUE(hero->body->activeSelf()) << "a stunned archer can be hit again";
  Step(10);
  EXPECT_FLOAT_EQ(hero->transform().position().y, takeOff.y);
  EXPECT_TRUE(hero->isOnGround);
  EXPECT_TRUE(hero->cd->activeSelf());
}

TEST_F(PellisTest, ALeapWhoseClipIsReplacedInTheAirStopsRisingAndComesDown) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  const engine::Vector3 takeOff = hero->transform().position();
  hero->Skill2();
  ASSERT_GT(StepUntil([&] { return hero->transform().position().y > takeOff.y + 0.3f; }, 60), 0);
  // The last stage of a dash, say, from a routine that outlived its own action.
  hero->Slip_3();
  Step(2);
  EXPECT_FLOAT_EQ(hero->transform().position().y, takeOff.y);
  EXPECT_TRUE(hero->isOnGround);
  EXPECT_TRUE(hero->cd->activeSelf());
  EXPECT_TRUE(hero->body->activeSelf());
  // Two more seconds would expose a mover that is still running, even if she had already touched
  // the ground once.
  Step(120);
  EXPECT_FLOAT_EQ(hero->transform().position().y, takeOff.y) << "nothing carries her off the field";
}

TEST_F(PellisTest, TheHawksBurstFansSevenArrowsAtFixedAnglesOnTheOwnersSide) {
  PellisAnim* user = SpawnUser();
  PellisAnim* computer = SpawnComputer({2, -2.0f, 0});
  ASSERT_NE(user, nullptr);
  ASSERT_NE(computer, nullptr);
  const engine::Template& burstTemplate = Get("pellis_burst");
  for (PellisAnim* owner : {user, computer}) {
    for (float facing : {1.0f, -1.0f}) {
      owner->transform().localScale = {facing, 1, 1};
      Step();
      auto* burst = SkillPool::pool->SpawnAs<PellisSkill3Explo>(burstTemplate);
      ASSERT_NE(burst, nullptr);
      burst->OnSpawn(*owner, nullptr, {0, 0.5f, 0});
      std::vector<PellisSkill3Arrow*> fan;
      ASSERT_GT(StepUntil([&] {
                  fan = Active<PellisSkill3Arrow>();
                  // The wait ends with the first arrow and the count is taken in that same frame,
                  // so all seven must be loosed together.
                  return !fan.empty();
                }, 60), 0);
      ASSERT_EQ(fan.size(), 7u);
      for (std::size_t k = 0; k < fan.size(); ++k) {
        // The angle depends on the place in the fan and not on the facing: the first arrow has
        // startRot and the last startRot + 6 * addRot, for both values of facing.
        EXPECT_FLOAT_EQ(fan[k]->transform().localRotation, burst->startRot + static_cast<float>(k) * burst->addRot);
        EXPECT_EQ(fan[k]->gameObject()->layer,
                  owner == user ? Weapon::kPlayerWeaponLayer : Weapon::kEnemyWeaponLayer);
      }
      // Clears the fan so that the next round's search finds only its own seven arrows.
      for (auto* a : fan) a->OnDespawn();
    }
  }
}

TEST_F(PellisTest, AFannedArrowThatNeverComesDownEndsAfterItsLifetime) {
  PellisAnim* hero = SpawnUser();
  ASSERT_NE(hero, nullptr);
  auto* arrow = SkillPool::pool->SpawnAs<PellisSkill3Arrow>(Get("pellis_fan_arrow"));
  ASSERT_NE(arrow, nullptr);
  arrow->OnSpawn(*hero, {0, 0, 0}, {0, 0, 90});  // straight up
  // An arrow flying straight up never meets the ground, so only its lifetime can end it. At 60
  // frames a second, a lifetime of 2 would have to end between frames 118 and 122.
  const int frames = StepUntil([&] { return !arrow->gameObject()->activeSelf(); }, 600);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, arrow->timeLife, 2.0f / 60.0f);
}

TEST_F(PellisTest, TheUltimatesContactStunsTheHeroAboveTheHurtboxButNotADyingOne) {
  PellisAnim* user = SpawnUser();
  ASSERT_NE(user, nullptr);
  user->transform().localScale = {-1, 1, 1};
  PellisAnim* target = SpawnComputer({5, -2.0f, 0});
  ASSERT_NE(target, nullptr);
  auto* arrow = SkillPool::pool->SpawnAs<PellisSkill4Arrow>(Get("pellis_ult_arrow"));
  ASSERT_NE(arrow, nullptr);
  arrow->OnSpawn(*user, {-20, -2.0f, 0}, false);
  // The collider sits on the body, a child of the hero, so the contact has to find its way up to
  // the hero it stuns. The test hands the contact over itself instead of waiting for the arrow to
  // fly there.
  auto* hurtbox = target->body->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(hurtbox, nullptr);
  arrow->OnTriggerEnter2D(*hurtbox);
  EXPECT_TRUE(target->isStun);

  PellisAnim* dying = SpawnComputer({6, -2.0f, 0});
  ASSERT_NE(dying, nullptr);
  dying->hp = -1;
  // Dying starts the die clip; a stun after it would set isStun or replace that clip, and both are
  // checked.
  dying->Die();
  arrow->OnTriggerEnter2D(*dying->body->GetComponent<engine::BoxCollider2D>());
  EXPECT_FALSE(dying->isStun);
  EXPECT_EQ(Clip(dying), "die");
  arrow->OnDespawn();
}

TEST_F(PellisTest, TheBlastHitsByLaneWindowAndRangeAndMarksOnlyWithinHerRange) {
  PellisAnim* user = SpawnUser();
  ASSERT_NE(user, nullptr);
  user->transform().SetPosition({-5, -2.0f, 0});
  user->lane = EntityAnim::LaneOf(-2.0f);
  user->transform().localScale = {-1, 1, 1};
  const int lane = user->lane;
  const engine::Template& ultimate = Get("pellis_ult_arrow");
  // Spawned only to read the template's range and lane window, so the cases follow the shipped
  // values.
  auto* probe = SkillPool::pool->SpawnAs<PellisSkill4Arrow>(ultimate);
  ASSERT_NE(probe, nullptr);
  const float reach = probe->range;
  // Whole-number division: a window of 5 lanes gives 2, so offsets -2 to 2 are hit and 3 is
  // missed.
  const int halfWindow = probe->weapon->numberLane / 2;
  probe->OnDespawn();
  cg->activeEnemys.clear();
  Step();

  struct Case {
    float fromCentre;  // target x - blast centre
    int laneOffset;
    bool hit;
  };
  // The arrow ends at x = 0, flying right: the blast centre is 1.4 ahead.
  const float centre = 0 + PellisSkill4Arrow::kBlastAhead;
  const Case cases[] = {
      {0, 0, true},
      {reach - 0.1f, 0, true},
      {-(reach - 0.1f), 0, true},
      {reach + 0.1f, 0, false},
      {0, halfWindow, true},
      {0, -halfWindow, true},
      {0, halfWindow + 1, false},
  };
  std::vector<PlayerAnim*> targets;
  for (const Case& c : cases) {
    PellisAnim* t = SpawnComputer({centre + c.fromCentre, -2.0f, 0});
    ASSERT_NE(t, nullptr);
    // Only the lane field is changed while the height stays at -2, so the lane cases cannot pass
    // or fail by position.
    t->lane = lane + c.laneOffset;
    targets.push_back(t);
  }
  auto* arrow = SkillPool::pool->SpawnAs<PellisSkill4Arrow>(ultimate);
  ASSERT_NE(arrow, nullptr);
  arrow->OnSpawn(*user, {0, -1.46f, 0}, false);
  // The blast goes off when the arrow despawns, so no flight has to be stepped and the centre
  // stays where the cases expect it.
  arrow->OnDespawn();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const bool hit = targets[i]->hp < 500;
    EXPECT_EQ(hit, cases[i].hit) << "case " << i;
    EXPECT_EQ(targets[i]->isStun, cases[i].hit) << "case " << i;
    // She stands 5 to 8 units off, past her range of 6 only for the far ones.
    const bool marked = targets[i]->gameObject()->GetComponentInChildren<PellisSkill4Effect>() != nullptr;
    // A hit alone does not promise a mark: the target at the centre stands at x = 1.4, which is
    // 6.4 from her at -5, and the mark also needs that distance to be within her range.
    const bool withinHerRange = std::abs(targets[i]->transform().position().x - user->transform().position().x) <= user->range;
    EXPECT_EQ(marked, cases[i].hit && withinHerRange) << "case " << i;
  }
}

TEST_F(PellisTest, ABlastThatKillsTheFirstHeroStillHitsTheSecond) {
  PellisAnim* user = SpawnUser();
  ASSERT_NE(user, nullptr);
  user->transform().localScale = {-1, 1, 1};
  cg->activeEnemys.clear();
  PellisAnim* first = SpawnComputer({1.4f, -2.0f, 0});
  PellisAnim* second = SpawnComputer({1.6f, -2.0f, 0});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->lane = second->lane = user->lane;
  // One point of health makes the blast kill the hero it stands centred on, while the other, 0.2
  // further on, must still lose health after that death.
  first->hp = 1;
  auto* arrow = SkillPool::pool->SpawnAs<PellisSkill4Arrow>(Get("pellis_ult_arrow"));
  ASSERT_NE(arrow, nullptr);
  arrow->OnSpawn(*user, {0, -1.46f, 0}, false);
  arrow->OnDespawn();
  EXPECT_TRUE(first->isDie);
  EXPECT_LT(second->hp, 500);
}
