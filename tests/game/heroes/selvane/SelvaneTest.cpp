// The duelist on her shipped templates and skeleton: the list of heroes finds her, her weapons
// take her side and lane, her combo and skills with their hits, windows and cooldowns, the guard
// and the lunge that end with their clip, and the slash waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/selvane/SelvaneSkill3.hpp"
#include "tests/game/heroes/selvane/SelvaneFixture.hpp"

using namespace game;

// Runs the user's Selvane frame by frame through her combo, skills 1 to 3 and the waves of skill
// 3, mostly against a computer test hero in front of her. Duel() sets up the pair, and the hit
// tests then compare the hp the target loses with Dealt(), so the target's damage reduction is
// already counted in. Many tests cut an action halfway with a stun, tie, knockback or throw and
// check that nothing of it lingers: no slide, no hidden body, no late hit. Times in seconds turn
// into steps at 60 frames a second.
class SelvaneTest : public gametest::SelvaneFixture {
 protected:
  // The user's Selvane facing left at 0, and a computer test hero `gap` in front of her.
  void Duel(float gap = 0.9f) {
    selvane = UserHero(0);
    ASSERT_NE(selvane, nullptr);
    target = SpawnComputer(kTestHero, -gap);
    ASSERT_NE(target, nullptr);
    Face(selvane, true);
    Unlock(target);
    Step(2);  // the weapons' contacts
  }

  // What a hit of `amount` takes off the target after its damage reduction.
  [[nodiscard]] int Dealt(int amount) const { return Taken(target, amount); }

  // Steps until the target loses hp; the frames and the loss.
  std::pair<int, int> NextHit(int limit = 120) {
    // If the limit runs out first the loss is 0, so a missing hit also fails a comparison with
    // Dealt().
    const int before = target->hp;
    const int frames = StepUntil([&] { return target->hp != before; }, limit);
    return {frames, before - target->hp};
  }

  SelvaneAnim* selvane = nullptr;
  PlayerAnim* target = nullptr;
};

TEST_F(SelvaneTest, TheListOfHeroesFindsHerTemplatesAndTheArcherStandsInForAMissingOne) {
  const auto& heroes = HeroList::All();
  bool listed = false;
  for (const HeroEntry& e : heroes) listed = listed || (e.heroID == kSelvane && e.enemyTemplate == "selvane_enemy");
  EXPECT_TRUE(listed);
  // Hero ids start at 1 and the template lists at 0, hence the minus one.
  ASSERT_NE(cg->players[kSelvane - 1], nullptr);
  EXPECT_EQ(cg->players[kSelvane - 1]->name(), "selvane_player");
  EXPECT_EQ(cg->enemies[kSelvane - 1]->name(), "selvane_enemy");
  EXPECT_EQ(ControlGame::HeroTemplate(cg->enemies, kSelvane), cg->enemies[kSelvane - 1]);
  // The gap is made in a copy, so the match keeps its own list whole. Index 2 is hero 3, whose
  // lookup must then fall back to the first entry.
  std::vector<const engine::Template*> enemies = cg->enemies;
  enemies[2] = nullptr;
  EXPECT_EQ(ControlGame::HeroTemplate(enemies, 3), cg->enemies[0]) << "a hero whose template is missing";
  SelvaneAnim* hero = UserHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->weapons.size(), 3u);
  EXPECT_EQ(Clip(hero), "idle");
}

TEST_F(SelvaneTest, EverySpawnPutsHerWeaponsOnHerSide) {
  auto* computer = dynamic_cast<SelvaneAnim*>(SpawnComputer(kSelvane, 2));
  ASSERT_NE(computer, nullptr);
  for (Weapon* w : computer->weapons) EXPECT_EQ(w->gameObject()->layer, Weapon::kEnemyWeaponLayer);
  // The same instance on the user's side at its next spawn.
  computer->gameObject()->tag = "Player";
  // OnSpawn reads the tag anew, so a pooled hero that changes sides gets weapons on the right
  // layer.
  computer->OnSpawn();
  for (Weapon* w : computer->weapons) EXPECT_EQ(w->gameObject()->layer, Weapon::kPlayerWeaponLayer);
}

TEST_F(SelvaneTest, ChainedPressesRunTheComboAroundAndEachHitCopiesHerLane) {
  Duel();
  std::vector<std::string> clips;
  std::vector<int> hits;
  selvane->Attack();
  clips.push_back(Clip(selvane));
  for (int press = 0; press < 3; ++press) {
    const std::string was = Clip(selvane);
    // The flag stands for a press made while the current clip still plays; it is set before the
    // hit lands and is used up by the change to the next stroke.
    selvane->isAttack = true;
    const auto hit = NextHit();
    hits.push_back(hit.second);
    // Waiting for the clip to change keeps the next round from counting the same stroke twice.
    ASSERT_GT(StepUntil([&] { return Clip(selvane) != was; }, 60), 0);
    clips.push_back(Clip(selvane));
  }
  // One Attack and three chained presses give four clips, the last back at the first stroke, but
  // just three hits, since the fourth stroke is not waited for.
  EXPECT_EQ(clips, (std::vector<std::string>{"attack1", "attack2", "attack3", "attack1"}));
  EXPECT_EQ(hits, (std::vector<int>{Dealt(40), Dealt(40), Dealt(40)}));
  EXPECT_EQ(selvane->weapons[SelvaneAnim::kComboSlot]->lane, selvane->lane);
  EXPECT_EQ(selvane->weapons[SelvaneAnim::kComboSlot]->player, selvane) << "her basic hits carry her";
}

TEST_F(SelvaneTest, AComboHitLandsAtItsFrameEvenWhenSheIsStunnedAfterTheEvent) {
  // The first run is undisturbed and gives the frame to expect; the second is stunned.
  int frames[2] = {0, 0};
  for (int stunned = 0; stunned < 2; ++stunned) {
    Restart();
    Duel();
    selvane->Attack();
    // The "attack" event comes at 0.15 s; a stun two frames after it.
    int f = 0;
    const int before = target->hp;
    while (target->hp == before && f < 60) {
      Step();
      ++f;
      // 0.15 s is 9 frames, so frame 11 is two past the event and still ahead of the hit.
      if (stunned == 1 && f == 11) selvane->Stun(1);
    }
    frames[stunned] = f;
    EXPECT_EQ(before - target->hp, Dealt(40));
  }
  // Equal counts show that the stun neither cancels nor delays a hit whose event has already come.
  EXPECT_EQ(frames[0], frames[1]);
}

// One row for each skill; every row is pressed once free and once tied.
struct SkillCase {
  int skill;
  const char* clip;
  bool marksUse;           // the user's skill sets the mark the computer heroes dodge
  bool refusedWhileTied;   // no clip and no cooldown
  float speed;             // the clip's own time scale
};

TEST_F(SelvaneTest, EachSkillPlaysItsClipStartsItsCooldownAndMarksItsUse) {
  const SkillCase cases[] = {
      {1, "skill1", true, true, 1.0f},
      {2, "skill2", true, false, 1.0f},
      {3, "skill3_1", false, false, 1.4f},
  };
  SelvaneAnim* hero = nullptr;
  // The first callback makes a fresh hero for a press, the second checks the outcome. Tied, skill
  // 1 is refused while skills 2 and 3 still play.
  EachPressFreeAndTied(
      cases, hero, [&] { hero = UserHero(); },
      [&](const SkillCase& c, bool tied) {
        const bool refused = tied && c.refusedWhileTied;
        EXPECT_EQ(Clip(hero) == c.clip, !refused);
        // Skill 3 leaves this mark unset even when it plays, so the computer heroes get no cue to
        // dodge it.
        EXPECT_EQ(hero->playerUseSkill, c.marksUse && !refused);
        EXPECT_EQ(cg->skillButtons[static_cast<std::size_t>(c.skill)]->gameObject()->activeSelf(), refused)
            << "the button waits out the cooldown";
        // After a refusal the current track holds some other clip, whose speed says nothing about
        // the skill.
        if (!refused) {
          EXPECT_FLOAT_EQ(hero->anim->state().GetCurrent(EntityAnim::main)->timeScale, c.speed);
        }
      });
}

TEST_F(SelvaneTest, TheSkillHitsDealTheirRatesAtTheirFrames) {
  // The rate index does not follow the skill number: skill 3 uses index 3, the same one its waves
  // carry.
  struct Case {
    int skill;
    int rate;  // the skill damage rate index
  } cases[] = {{1, 0}, {2, 1}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    Restart();
    Duel(c.skill == 3 ? 1.5f : 0.9f);
    if (c.skill == 1) selvane->Skill1();
    if (c.skill == 2) selvane->Skill2();
    if (c.skill == 3) selvane->Skill3();
    const auto hit = NextHit(90);
    // Without this check a timeout would show up as a wrong amount instead of a hit that never
    // came.
    ASSERT_GT(hit.first, 0);
    EXPECT_EQ(hit.second, Dealt(selvane->CountDamageSkill(c.rate)));
  }
}

TEST_F(SelvaneTest, TheDashStrikeKeepsItsFirstDirectionAndEndsWithItsClip) {
  SelvaneAnim* hero = UserHero(0);
  ASSERT_NE(hero, nullptr);
  Face(hero, true);
  hero->Skill1();
  // The strike's movement starts some frames into the clip, so the turn below has to wait until
  // the coroutine runs.
  ASSERT_GT(StepUntil([&] { return hero->skill1Coroutine.Running(); }, 30), 0);
  Face(hero, false);  // turned during the strike
  const float start = hero->transform().position().x;
  Step(4);
  EXPECT_LT(hero->transform().position().x, start) << "still to the left";
  // The stun replaces the clip, and the movement must stop with it; a coroutine left running would
  // go on dragging her while she is stunned.
  hero->Stun(1);
  const float stunnedAt = hero->transform().position().x;
  Step(4);
  EXPECT_FLOAT_EQ(hero->transform().position().x, stunnedAt);
  EXPECT_FALSE(hero->skill1Coroutine.Running());
}

TEST_F(SelvaneTest, TheGuardHidesHerFromWeaponsAndWhateverCutsItShowsHerAgain) {
  enum class Cut { None, Stun, KnockBack, Throw };
  for (Cut cut : {Cut::None, Cut::Stun, Cut::KnockBack, Cut::Throw}) {
    SCOPED_TRACE(static_cast<int>(cut));
    Restart();
    SelvaneAnim* hero = UserHero();
    ASSERT_NE(hero, nullptr);
    hero->Skill2();
    // Her body is hidden within the Skill2 call itself, before any frame passes.
    EXPECT_FALSE(hero->body->activeSelf());
    Step(10);
    switch (cut) {
      // The uncut guard is the control case: the clip plays out and shows her again on its own.
      case Cut::None: StepUntil([&] { return Clip(hero) == "idle"; }, 120); break;
      case Cut::Stun: hero->Stun(1); break;
      // Zero damage leaves the knockback alone at work. The call goes straight to her because
      // weapons cannot find her hidden body.
      case Cut::KnockBack: hero->ReceiveDamage(0, Effect::KnockBack, 5, 0, {3, kGround, 0}, false, false, nullptr); break;
      case Cut::Throw: hero->StartThroughAway(1); break;
    }
    Step();
    EXPECT_TRUE(hero->body->activeSelf());
  }
}

TEST_F(SelvaneTest, TheLungeEndsWithItsClipWhateverEndsIt) {
  enum class End { MoveEnd, Stun, Tie, Replaced, Throw, Completed };
  for (End end : {End::MoveEnd, End::Stun, End::Tie, End::Replaced, End::Throw, End::Completed}) {
    SCOPED_TRACE(static_cast<int>(end));
    Restart();
    SelvaneAnim* hero = UserHero();
    ASSERT_NE(hero, nullptr);
    hero->Attack();
    // Each ending is tried with the lunge already under way, otherwise the flag would be false
    // from the start and prove nothing.
    ASSERT_GT(StepUntil([&] { return hero->isMoveAttack; }, 20), 0);
    switch (end) {
      case End::MoveEnd: StepUntil([&] { return !hero->isMoveAttack; }, 30); break;
      case End::Stun: hero->Stun(1); break;
      case End::Tie: hero->Tied(1); break;
      case End::Replaced: hero->Skill2(); break;
      case End::Throw: hero->StartThroughAway(1); break;
      case End::Completed: {
        // A clip whose "move-end" never came: its completion ends the lunge.
        StepUntil([&] { return !hero->isMoveAttack; }, 30);
        // The real event has already cleared the flag, so it is raised again; now the clip's
        // completion is all that is left to clear it.
        hero->isMoveAttack = true;
        StepUntil([&] { return Clip(hero) == "idle"; }, 60);
        break;
      }
    }
    EXPECT_FALSE(hero->isMoveAttack);
    const float x = hero->transform().position().x;
    Step(3);
    // A throw moves her by itself, so for that case only the flag can be checked.
    if (end != End::Throw) {
      EXPECT_FLOAT_EQ(hero->transform().position().x, x) << "no slide";
    }
  }
}

TEST_F(SelvaneTest, AGuardCutBeforeItsBoxShowedNeverHitsAtALaterGuard) {
  Duel();
  selvane->Skill2();
  // Cut just after the "attack" event (0.6 s), before the box shows.
  ASSERT_GT(StepUntil([&] { return selvane->anim->state().GetCurrent(EntityAnim::main)->trackTime() >= 0.6f; }, 60), 0);
  selvane->Stun(0.3f);
  StepUntil([&] { return !selvane->isStun; }, 60);
  selvane->hasSkill2 = true;
  StepUntil([&] { return !selvane->lockedSkill; }, 60);
  // Taken before the long wait, so a box left over from the cut guard would add its damage to the
  // loss and break the single-hit check at the end.
  const int before = target->hp;
  Unlock(selvane);
  // The next guard, once its cooldown has passed.
  Step(400);
  selvane->Skill2();
  StepUntil([&] { return Clip(selvane) == "idle"; }, 120);
  EXPECT_EQ(before - target->hp, Dealt(selvane->CountDamageSkill(1))) << "one hit, the second guard's";
}

// --- The slash waves ---------------------------------------------------------------------------

TEST_F(SelvaneTest, SkillThreeSendsTwoWavesAlongHerFacingInHerLane) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    Restart();
    SelvaneAnim* hero = UserHero();
    ASSERT_NE(hero, nullptr);
    Face(hero, left);
    Step();
    hero->Skill3();
    // Waves are gathered over the frames in order of appearance, so index 0 is the first one sent.
    std::vector<SelvaneSkill3*> waves;
    StepUntil([&] {
      for (SelvaneSkill3* w : Active<SelvaneSkill3>()) {
        if (std::find(waves.begin(), waves.end(), w) == waves.end()) waves.push_back(w);
      }
      return waves.size() == 2;
    }, 120);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_LT(waves[0]->speed, waves[1]->speed) << "the first template, then the second";
    for (SelvaneSkill3* w : waves) {
      EXPECT_EQ(w->moveLeft, left);
      // The sign of the x scale mirrors the wave to the left; its size is 1.1 either way.
      EXPECT_FLOAT_EQ(w->transform().localScale.x, left ? -1.1f : 1.1f);
      EXPECT_EQ(w->weapon->lane, hero->lane);
      EXPECT_EQ(w->weapon->damage, hero->CountDamageSkill(3));
      EXPECT_EQ(w->weapon->gameObject()->layer, Weapon::kPlayerWeaponLayer);
    }
  }
}

TEST_F(SelvaneTest, AWaveMovesAFixedCountOfStepsAndStandsStillWhileTheMatchIsPaused) {
  SelvaneAnim* hero = UserHero();
  ASSERT_NE(hero, nullptr);
  Face(hero, false);
  const engine::Template* first = engine::TemplateLibrary::Get("selvane_wave");
  auto* wave = SkillPool::pool->SpawnAs<SelvaneSkill3>(*first);
  ASSERT_NE(wave, nullptr);
  // Range 3 at speed 1 gives four moves: one inside OnSpawn (x = 1) and three stepped ones (x =
  // 4). The wave is still active on the last and goes a frame later.
  wave->maxRange = 3;
  wave->speed = 1;
  wave->OnSpawn(*hero, {0, kGround, 0});
  engine::Time::timeScale = 0;
  Step(5);
  EXPECT_FLOAT_EQ(wave->transform().position().x, 1) << "its first move only";
  // The time scale is global, so it is set back before the wave can move on.
  engine::Time::timeScale = 1;
  Step(3);
  EXPECT_FLOAT_EQ(wave->transform().position().x, 4);
  EXPECT_TRUE(wave->gameObject()->activeSelf());
  Step();
  EXPECT_FALSE(wave->gameObject()->activeSelf()) << "removed the frame after its fourth move";
}

TEST_F(SelvaneTest, ASkillThreeCutAfterItsFirstWaveOpensTheNextWithTheSecond) {
  SelvaneAnim* hero = UserHero();
  ASSERT_NE(hero, nullptr);
  hero->Skill3();
  // Exactly one wave is out at this point, so the stun falls between the two.
  ASSERT_GT(StepUntil([&] { return Active<SelvaneSkill3>().size() == 1; }, 60), 0);
  hero->Stun(0.2f);
  // The count survives the cut, which is why the next cast starts with the second template.
  EXPECT_EQ(hero->skill3Count, 1);
  StepUntil([&] { return !hero->isStun; }, 60);
  hero->hasSkill3 = true;
  Unlock(hero);
  // Ten seconds let the cooldown pass. Waves still active after that are noted in `before`, so
  // they cannot be taken for the new one.
  Step(600);
  std::vector<SelvaneSkill3*> before = Active<SelvaneSkill3>();
  hero->Skill3();
  SelvaneSkill3* next = nullptr;
  StepUntil([&] {
    for (SelvaneSkill3* w : Active<SelvaneSkill3>()) {
      if (std::find(before.begin(), before.end(), w) == before.end()) next = w;
    }
    return next != nullptr;
  }, 60);
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(next->speed, 0.14f) << "the second wave's template";
}

TEST_F(SelvaneTest, ScreenshotsOfHerLookAndSkills) {
  // A campaign match as a player starts it: her against a computer Selvane, under the match HUD.
  SelvaneAnim* rival = nullptr;
  ASSERT_NO_FATAL_FAILURE(CampaignDuel(selvane, rival, 1.2f));
  Step(30);
  Shot("selvane_duel");
  selvane->Attack();
  Step(10);
  Shot("selvane_attack");
  StepUntil([&] { return Clip(selvane) == "idle"; }, 60);
  selvane->Skill2();
  Step(20);
  Shot("selvane_guard");
  StepUntil([&] { return Clip(selvane) == "idle"; }, 90);
  selvane->Skill3();
  // Both waves have to be out for the picture, and four more frames let them travel.
  StepUntil([&] { return Active<SelvaneSkill3>().size() == 2; }, 90);
  Step(4);
  Shot("selvane_waves");
  Step(60);
  Unlock(rival);
  rival->rateDodge = -1;
  selvane->Skill4();
  ASSERT_NE(rival->selvaneImprint, nullptr);
  // Rival and striker facing the same way is a hit from behind, so this lights two right marks and
  // one left.
  for (bool behind : {true, false, true}) {
    rival->isLeft = true;
    selvane->isLeft = behind;
    rival->ReceiveDamage(1, Effect::None, 0, 0, {}, false, false, selvane);
  }
  Step();
  Shot("selvane_imprint");
  // The rival still faces left, so turning her right makes this a frontal hit: the fourth mark,
  // which opens the zone for the last picture.
  selvane->isLeft = false;
  rival->ReceiveDamage(1, Effect::None, 0, 0, {}, false, false, selvane);
  Step(20);
  Shot("selvane_zone");
}
