// When each hero puts his figure back into its setup pose before a clip: every hero has his own
// order (the idle, the walk, the swing, each dash stage, the idle at a stun's end, some skill
// presses). Only the figure shows it: a colour laid on one of its slots stays until the setup
// pose puts the skin's colour back, so a slot is marked before each action and read after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "game/combat/input/DunnaInput.hpp"
#include "game/heroes/dunna/DunnaAnim.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

using namespace game;

class SetupPoseTest : public gametest::HeroMatchFixture {
 protected:
  static constexpr engine::Color kMark{0.1f, 0.9f, 0.2f, 1};

  // The user's hero of `id` at 0, facing left, unlocked, one frame on.
  PlayerAnim* Ready(int id) {
    PlayerAnim* h = SpawnUser(id, 0);
    if (h == nullptr) return nullptr;
    Face(h, true);
    Unlock(h);
    Step();
    return h;
  }

  // The first bone drawn in the figure's first slot: where the mark shows.
  static int MarkedBone(const PlayerAnim* h) {
    const engine::SkeletonData* data = h->anim->skeleton().data();
    for (std::size_t b = 0; b < data->bones.size(); ++b) {
      if (data->bones[b].attachment.slot == 0) return static_cast<int>(b);
    }
    return -1;
  }

  static void Mark(PlayerAnim* h) {
    engine::Skeleton& figure = h->anim->skeleton();
    ASSERT_TRUE(figure.SetSlotColor(figure.data()->slots.at(0), kMark));
  }

  // True once the setup pose has taken the mark off.
  static bool Posed(const PlayerAnim* h) {
    const engine::Color c = h->anim->skeleton().boneColor(MarkedBone(h));
    return !(c.r == kMark.r && c.g == kMark.g && c.b == kMark.b);
  }

  // Marks the figure, then runs `act` (which may step frames): whether it posed the figure.
  bool PosedBy(PlayerAnim* h, const std::function<void()>& act) {
    Mark(h);
    act();
    return Posed(h);
  }

  int UntilFree(const PlayerAnim* h) {
    return StepUntil([&] { return !h->lockedAttack && !h->lockedSkill && !h->lockedMove && Clip(h) == h->idle; }, 600);
  }
  int UntilClip(const PlayerAnim* h, const std::string& clip) {
    return StepUntil([&] { return Clip(h) == clip; }, 300);
  }
};

TEST_F(SetupPoseTest, EachHeroPosesHisFigureAtTheActionsOfHisOwnOrder) {
  struct Row {
    int hero;
    const char* name;
    bool idle, move, attack;
    bool dash1, dash2, dash3;
    bool stunEnd;
  } rows[] = {
      {3, "Corvel", true, false, false, true, false, true, true},
      {4, "Merrith", false, false, false, true, false, false, false},
      {5, "Tovrik", false, true, false, false, false, false, true},
      {6, "Selvane", true, false, false, false, false, false, true},
      {7, "Brisova", true, true, true, true, true, true, true},
      {8, "Halvira", false, false, true, true, true, false, true},
      {9, "Dunna", false, false, false, true, false, true, false},
      {10, "Kaerno", true, false, false, false, false, true, true},
      {11, "Oskav", false, false, true, true, true, false, false},  // his first swing poses
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Restart();
    PlayerAnim* h = Ready(r.hero);
    ASSERT_NE(h, nullptr);
    ASSERT_GE(MarkedBone(h), 0);
    EXPECT_EQ(PosedBy(h, [&] { h->Idle(); }), r.idle) << "idle";
    EXPECT_EQ(PosedBy(h, [&] { h->Move(); }), r.move) << "walk";
    h->Idle();
    EXPECT_EQ(PosedBy(h, [&] { h->Attack(); }), r.attack) << "swing";
    ASSERT_GT(UntilFree(h), 0);
    h->Stun(0.2f);
    EXPECT_EQ(PosedBy(h, [&] { StepUntil([&] { return !h->isStun; }, 60); }), r.stunEnd) << "stun's end";
    ASSERT_GT(UntilFree(h), 0);
    EXPECT_EQ(PosedBy(h, [&] { h->Slip(); }), r.dash1) << "dash, first stage";
    EXPECT_EQ(PosedBy(h, [&] { ASSERT_GT(UntilClip(h, h->slip_2), 0); }), r.dash2) << "dash, second stage";
    EXPECT_EQ(PosedBy(h, [&] { ASSERT_GT(UntilClip(h, h->slip_3), 0); }), r.dash3) << "dash, last stage";
  }
}

TEST_F(SetupPoseTest, SkillPressesAndTheIdlesThatEndAStatePoseByEachHerosOrder) {
  // Merrith's ultimate, running while she idles in its look.
  const auto ultimate = [this](PlayerAnim& h) {
    auto& merrith = dynamic_cast<MerrithAnim&>(h);
    merrith.timeSkill4 = 2;
    merrith.Skill4();
    ASSERT_GT(UntilClip(&h, "idle_ULT"), 0);
    ASSERT_TRUE(merrith.isUlti);
  };
  // Her idle's loops run on until the ultimate is over and the plain idle plays.
  const auto plainIdle = [this](PlayerAnim& h) { ASSERT_GT(UntilClip(&h, "idle"), 0); };
  // Oskav in his meditation.
  const auto meditation = [this](PlayerAnim& h) {
    h.Skill2();
    ASSERT_GT(UntilClip(&h, "skill2_2"), 0);
  };
  // Dunna charging her dash punch, and the same once the user has let go of it.
  const auto charging = [this](PlayerAnim& h) {
    auto& dunna = dynamic_cast<DunnaAnim&>(h);
    h.Skill1();
    ASSERT_GT(StepUntil([&] { return dunna.isSkill1; }, 120), 0);
  };
  const auto letGo = [](PlayerAnim& h) { h.GetComponent<DunnaInput>()->Skill1Up(); };
  const auto nothing = [](PlayerAnim&) {};
  struct Row {
    int hero;
    const char* what;
    std::function<void(PlayerAnim&)> before;  // brings the hero into the state
    std::function<void(PlayerAnim&)> act;
    bool posed;
  } rows[] = {
      {7, "Brisova's thrown knife", nothing, [](PlayerAnim& h) { h.Skill1(); }, true},
      {7, "Brisova's knife rain", nothing, [](PlayerAnim& h) { h.Skill2(); }, true},
      {5, "Tovrik's blade", nothing, [](PlayerAnim& h) { h.Skill1(); }, false},
      {8, "Halvira's shield dash", nothing, [](PlayerAnim& h) { h.Skill1(); }, false},
      {9, "Dunna's wind-up", nothing, [](PlayerAnim& h) { h.Skill1(); }, true},
      {9, "Dunna letting go of her charge", charging, letGo, true},
      {9, "Dunna's dash punch from its punch to its finish", [&](PlayerAnim& h) {
         charging(h);
         letGo(h);
       }, [this](PlayerAnim& h) { ASSERT_GT(UntilClip(&h, "skill1_5"), 0); }, false},
      {9, "Dunna's punch", nothing, [](PlayerAnim& h) { h.Skill3(); }, false},
      {9, "Dunna's slam", nothing, [](PlayerAnim& h) { h.Skill4(); }, false},
      {10, "Kaerno's thrust", nothing, [](PlayerAnim& h) { h.Skill1(); }, true},
      {11, "Oskav's five strikes", nothing, [](PlayerAnim& h) { h.Skill3(); }, true},
      {11, "Oskav's idle that ends his meditation", meditation, [](PlayerAnim& h) { h.Idle(); }, true},
      {11, "Oskav's walk that ends his meditation", meditation, [](PlayerAnim& h) { h.Move(); }, true},
      {4, "Merrith's idle once her ultimate is over", ultimate, plainIdle, true},
      {4, "Merrith's next idle", [&](PlayerAnim& h) {
         ultimate(h);
         plainIdle(h);
       }, [](PlayerAnim& h) { h.Idle(); }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Restart();
    PlayerAnim* h = Ready(r.hero);
    ASSERT_NE(h, nullptr);
    ASSERT_NO_FATAL_FAILURE(r.before(*h));
    EXPECT_EQ(PosedBy(h, [&] { r.act(*h); }), r.posed);
  }
}
