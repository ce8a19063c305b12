// A hero's fixture with the hero as a computer one at a behaviour level against the user's hero:
// `Spawn` places both and finds the level driving it, `Watch` notes the clips it starts. A hero's
// test sets what differs (the user's damage, the frames a watch runs) and adds what its watch
// also notes through the hooks. The tables every hero's levels have (the openers by their rolls,
// the scripts' strokes, the reactions to the user's skills) run on the runners and checks below;
// a hero's test keeps only its rows and what is its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"
#include "tests/game/support/Opener.hpp"

namespace gametest {

template <class Fixture, class Level>
class ComputerHeroFixture : public Fixture {
 protected:
  using Anim = typename Fixture::Anim;

  // The user's hero at userX facing left, then the hero at `level` at x; `rolls` from its spawn on.
  void Spawn(int level, float userX, float x, const std::vector<int>& rolls = {}, int userHero = Fixture::kTestHero) {
    user = this->SpawnUser(userHero, userX, userDamage);
    ASSERT_NE(user, nullptr);
    this->Face(user, true);
    hero = this->ComputerHero(x, level, rolls, heroDamage);
    ASSERT_NE(hero, nullptr);
    Spawned();
    auto* selector = hero->template GetComponent<game::ControlAI>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->AI.size(), 5u);
    ai = dynamic_cast<Level*>(selector->AI[static_cast<std::size_t>(level - 1)]);
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(ai->enabled());
  }

  // The clips the hero starts on the main track (not idle or walking), with what `Noted` adds,
  // until `count` are seen or `frames` (by default `watchFrames`) have run.
  std::vector<std::string> Watch(std::size_t count, int frames = -1) {
    if (frames < 0) frames = watchFrames;
    std::vector<std::string> seen;
    WatchStarted();
    std::string main = Watched();
    for (int f = 0; f < frames && seen.size() < count; ++f) {
      this->Step();
      Noted(seen);
      const std::string now = Watched();
      if (now != main && now != "idle" && now != "move") seen.push_back(now);
      main = now;
    }
    return seen;
  }

  // The user's hero uses a skill for `frames` frames, the hero's reaction rolling `roll` (then 10);
  // the hero's x before the first.
  float UserUsesSkill(int roll, int frames = 1) {
    engine::Random::ClearQueue();
    engine::Random::QueueInts({roll, 10});
    user->playerUseSkill = true;
    const float x0 = hero->transform().position().x;
    this->Step(frames);
    user->playerUseSkill = false;
    return x0;
  }

  // A row of an opener table: at `level`, with the user's hero `user`, the opener's roll `roll`
  // picks `opener`.
  struct OpenerRow {
    int level;
    int roll;
    int user;
    Opener opener;
  };

  // Each row in a fresh match, the hero 8 left of the user's hero and the roll followed by the
  // wavy opener's slant; `then(row)` checks what else the row's roll or user set.
  void ExpectOpeners(const std::vector<OpenerRow>& rows, const std::function<void(const OpenerRow&)>& then = {}) {
    for (const OpenerRow& c : rows) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll << " user " << c.user);
      this->Restart();
      Spawn(c.level, 4, -4, {c.roll, 3}, c.user);
      if (this->HasFatalFailure()) return;
      ExpectOpener(ai->dirMove, c.opener);
      if (then) then(c);
    }
  }

  // A row of a script table: at `level`, with `rolls` queued from the spawn on, the hero starts
  // `strokes` in order.
  struct ScriptRow {
    int level;
    std::vector<int> rolls;
    std::vector<std::string> strokes;
  };

  // Where a script table's matches stand: the user's hero (`userHero`) at userX, the hero at x,
  // turned to face left when `faceLeft`.
  struct ScriptStage {
    float userX = -0.9f;
    float x = 0;
    int userHero = Fixture::kTestHero;
    bool faceLeft = false;
  };

  // Each row in a fresh match on `stage`; `then(row)` checks what else the strokes left.
  void ExpectScripts(const std::vector<ScriptRow>& rows, const ScriptStage& stage = {},
                     const std::function<void(const ScriptRow&)>& then = {}) {
    for (const ScriptRow& c : rows) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " rolls " << testing::PrintToString(c.rolls));
      this->Restart();
      Spawn(c.level, stage.userX, stage.x, c.rolls, stage.userHero);
      if (this->HasFatalFailure()) return;
      if (stage.faceLeft) this->Face(hero, true);
      EXPECT_EQ(Watch(c.strokes.size()), c.strokes);
      if (then) then(c);
    }
  }

  // A row of a reaction table: at `level`, the user's skill and the reaction's roll `roll`, with
  // the skills the reaction needs ready or not, give `reaction`, a hero's own kind.
  template <class Reaction>
  struct ReactionRow {
    int level;
    int roll;
    bool ready;
    Reaction reaction;
  };

  // Each row in a fresh match: `react(row)` spawns the hero, has the user's hero use a skill and
  // checks the reaction.
  template <class Reaction, class React>
  void EachReaction(const std::vector<ReactionRow<Reaction>>& rows, React react) {
    for (const ReactionRow<Reaction>& c : rows) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll << (c.ready ? "" : " not ready"));
      this->Restart();
      react(c);
      if (this->HasFatalFailure()) return;
    }
  }

  // Far apart, where no script runs while a reaction is judged: the user's hero at 6, the hero
  // at -6 at `level` with `rolls`, past the opening lock and unlocked.
  void SpawnToReact(int level, const std::vector<int>& rolls = {0, 99}) {
    Spawn(level, 6, -6, rolls);
    if (this->HasFatalFailure()) return;
    this->Step(200);
    this->Unlock(hero);
  }

  // The reactions every hero's levels share.
  void ExpectNoReaction() const {
    EXPECT_FALSE(ai->isOnAvoid);
    EXPECT_FALSE(ai->movedAvoid);
  }
  // Walking away: a few frames on the hero is left of x0, away from the user's hero.
  void ExpectWalkAway(float x0) {
    EXPECT_TRUE(ai->isOnAvoid);
    this->Step(5);
    EXPECT_LT(hero->transform().position().x, x0) << "away from the user's hero";
  }
  void ExpectDash() const {
    EXPECT_TRUE(ai->isOnAvoid);
    EXPECT_EQ(Fixture::Clip(hero), "slip_1");
  }
  void ExpectTurnedAway() const { EXPECT_GT(hero->transform().localScale.x, 0) << "turned away from the user's hero"; }
  // Holding still: dodging without moving.
  void ExpectHold() const {
    EXPECT_TRUE(ai->isOnAvoid);
    EXPECT_FALSE(ai->movedAvoid);
  }
  // Holding still, and over once the hold's time has run.
  void ExpectHoldToItsEnd() {
    ExpectHold();
    this->Step(static_cast<int>(Level::kHoldSeconds * 60) + 5);
    EXPECT_FALSE(ai->isOnAvoid);
  }

  // After the hero is spawned, before its level is looked up.
  virtual void Spawned() {}
  // As a watch starts.
  virtual void WatchStarted() {}
  // Each watched frame after the step, before the main track's clip: what else the hero did.
  virtual void Noted(std::vector<std::string>& /*seen*/) {}
  // The main track's clip as a watch names it.
  virtual std::string Watched() { return Fixture::Clip(hero); }

  int userDamage = 1;     // the user's hero's strike
  int heroDamage = 30;    // the hero's strike
  int watchFrames = 1500;

  game::PlayerAnim* user = nullptr;
  Anim* hero = nullptr;
  Level* ai = nullptr;
};

}  // namespace gametest
