// A mover driven by a clip's named events, as the heroes' skill movers are: "move" starts it into
// a kept handle, "move-end" stops that handle. A "move-end" that finds no mover running (none
// started, or one that already ended and whose frame now runs another routine) changes nothing;
// and once a handler replaces the clip, none of the replaced entry's later events arrives, not
// even one that falls at the same time as the event that replaced it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "tests/engine/animation/AnimationFixture.hpp"

namespace animtest {
namespace {

// "dash": move@0.05, move-end@0.3.   "end_only": move-end@0.1.
// "bash": move@0, attack@0.1, call@0.2, late@0.2 (listed after call), after@0.3.
// "follow": no events.
const char* kMoverFigure = R"({
  "bones": [{"name": "root", "attachment": {"shape": "box", "width": 0.5, "height": 1}}],
  "animations": [
    {"name": "dash", "duration": 0.5, "events": [{"name": "move", "time": 0.05}, {"name": "move-end", "time": 0.3}]},
    {"name": "end_only", "duration": 0.5, "events": [{"name": "move-end", "time": 0.1}]},
    {"name": "bash", "duration": 0.5,
     "events": [{"name": "move", "time": 0}, {"name": "attack", "time": 0.1}, {"name": "call", "time": 0.2},
                {"name": "late", "time": 0.2}, {"name": "after", "time": 0.3}]},
    {"name": "follow", "duration": 0.5}
  ]
})";

// The hero's side of the rule: the events it hears, the mover it runs and what else it keeps
// running meanwhile.
class Mover final : public engine::Component {
 public:
  engine::RoutineHandle moveCoroutine;
  int steps = 0;
  int stepLimit = 1000;  // a mover that ends by itself after this many steps
  std::vector<std::string> heard;

  void Hear(engine::AnimationState& state, bool replaceOnCall) {
    state.onEvent = [this, &state, replaceOnCall](engine::TrackEntry& e, const engine::EventData& ev) {
      heard.push_back(ev.name);
      if (ev.name == "move") {
        StopRoutine(moveCoroutine);
        moveCoroutine = StartRoutine(Step());
      } else if (ev.name == "move-end") {
        StopRoutine(moveCoroutine);
        moveCoroutine = {};
      } else if (ev.name == "call" && replaceOnCall) {
        state.SetAnimation(e.trackIndex(), "follow", false);
      }
    };
  }

  engine::Routine Step() {
    for (int i = 0; i < stepLimit; ++i) {
      ++steps;
      co_await engine::NextFrame{};
    }
  }

  static engine::Routine Forever(int& ticks) {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

class EventMoverTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    figurePath = dir.Write("mover.json", kMoverFigure);
    anim = MakeFigure();
    mover = anim->gameObject()->AddComponent<Mover>();
  }
  engine::SkeletonAnimation* anim = nullptr;
  Mover* mover = nullptr;
};

TEST_F(EventMoverTest, AMoveEndWithNoMoverRunningChangesNothing) {
  struct Case {
    const char* label;
    const char* clip;
    int stepLimit;     // the mover's own end
    bool otherRoutine;  // a routine started after the mover ended, in its frame's place
    int steps;         // steps the mover made
  };
  const Case cases[] = {
      {"no mover was ever started", "end_only", 1000, true, 0},
      {"the mover ended by itself before its move-end", "dash", 3, true, 3},
      {"the mover runs up to its move-end", "dash", 1000, false, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    mover->stepLimit = c.stepLimit;
    mover->Hear(anim->state(), false);
    anim->state().SetAnimation(0, c.clip, false);
    int ticks = 0;
    engine::RoutineHandle other;
    for (int frame = 0; frame < 40; ++frame) {
      engine.Step();
      // Once the mover has ended, a new routine takes its place; the old handle must not reach it.
      if (c.otherRoutine && other.Empty() && !mover->moveCoroutine.Running()) {
        other = mover->StartRoutine(Mover::Forever(ticks));
      }
    }
    EXPECT_EQ(mover->steps, c.steps);
    EXPECT_FALSE(mover->moveCoroutine.Running());
    if (c.otherRoutine) {
      EXPECT_TRUE(other.Running()) << "the move-end stopped a routine that was not the mover";
      EXPECT_GT(ticks, 30);
    }
  }
}

TEST_F(EventMoverTest, AClipReplacedByItsOwnCallRaisesNoneOfItsLaterEvents) {
  mover->Hear(anim->state(), true);
  anim->state().SetAnimation(0, "bash", false);
  engine.StepFrames(60);
  // "late" falls at the call's own time, "after" in a later frame: neither comes.
  EXPECT_EQ(mover->heard, (std::vector<std::string>{"move", "attack", "call"}));
  // Nothing ended the mover: the clip that replaced the one that started it must stop it itself.
  EXPECT_TRUE(mover->moveCoroutine.Running());
  ASSERT_NE(anim->state().GetCurrent(0), nullptr);
  EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "follow");
}

}  // namespace
}  // namespace animtest
