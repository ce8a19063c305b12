// The routine rules: first segment inside the start call, waits by frame and by clock, stops by
// handle, by self and by deactivation, and the pause of the game domain.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "tests/engine/core/EngineFixture.hpp"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

// Each test drives routines on one object, "runner", through its Probe. Starting a routine runs it
// up to its first wait, and Step then advances whole frames, each a sixtieth of a second as the
// expected frames show (0.1 s ends at frame 6). The routines append to trace by reference, so the
// order of its entries is the order in which segments ran.
class RoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    object = GameObject::Create("runner");
    probe = object->AddComponent<Probe>();
  }
  GameObject* object = nullptr;
  Probe* probe = nullptr;
  std::vector<std::string> trace;
};

// The coroutine frame keeps the reference, not a copy, so the caller's variable must live until
// the routine ends. A value still at -1 in the tests means that it has not resumed.
Routine WaitThenMark(float seconds, long& resumedAt) {
  co_await WaitSeconds{seconds};
  resumedAt = Time::frameCount;
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFrameItsTimeIsGathered) {
  // Zero, a negative time, NaN and a time shorter than a frame all still cost one frame. A wait of
  // exactly one frame, 1/60 s, also ends on frame 1 and must not slip to frame 2.
  struct Case {
    float seconds;
    long frame;  // frame at which it resumes when started before frame 1
  } cases[] = {
      {0.0f, 1}, {-1.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {0.001f, 1},
      {0.1f, 6}, {1.0f, 60},  {1.0f / 60.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The engine is rebuilt for each case so that the frame count starts over. Without this the
    // expected frames, which are absolute, would hold for the first case only.
    TearDown();
    SetUp();
    long at = -1;
    RoutineHandle h = probe->StartRoutine(WaitThenMark(c.seconds, at));
    EXPECT_TRUE(h.Running());
    // The limit of 80 lies above the longest expected wait of 60 frames, so a routine that never
    // resumes fails the comparison with -1 instead of hanging the test.
    for (int i = 0; i < 80 && at < 0; ++i) Step();
    EXPECT_EQ(at, c.frame);
    EXPECT_FALSE(h.Running());
  }
}

// Started after frame 10, a wait of 0.1 s needs six frames, counted from frame 11: it is still
// waiting after frame 15 and resumes on frame 16. The rest of the frame in which it started counts
// for nothing.
TEST_F(RoutineTest, WaitSecondsStartedMidRunCountsFromTheNextFrame) {
  long at = -1;
  Step(10);
  RoutineHandle h = probe->StartRoutine(WaitThenMark(0.1f, at));
  Step(5);
  EXPECT_EQ(at, -1);
  Step();
  EXPECT_EQ(at, 16);
  EXPECT_FALSE(h.Running());
}

Routine Segments(std::vector<std::string>& trace) {
  trace.push_back("first");
  co_await NextFrame{};
  trace.push_back("second");
  co_await NextFrame{};
  trace.push_back("third");
}

TEST_F(RoutineTest, FirstSegmentRunsInsideStartAndNextFrameWaitsOneFrame) {
  RoutineHandle h = probe->StartRoutine(Segments(trace));
  EXPECT_EQ(trace, std::vector<std::string>{"first"});
  Step();
  EXPECT_EQ(trace.back(), "second");
  Step();
  EXPECT_EQ(trace.back(), "third");
  EXPECT_FALSE(h.Running());
  EXPECT_FALSE(h.Empty());  // still comparable after its end
}

Routine Immediate(std::vector<std::string>& trace) {
  trace.push_back("done");
  co_return;
}

// The body ends inside the start call, so there is no waiting routine to refer to and the handle
// is empty. This differs from a routine that ended after a wait, whose handle is not Running but
// also not Empty.
TEST_F(RoutineTest, RoutineFinishingBeforeAnyWaitGivesEmptyHandle) {
  RoutineHandle h = probe->StartRoutine(Immediate(trace));
  EXPECT_TRUE(h.Empty());
  EXPECT_FALSE(h.Running());
  probe->StopRoutine(h);  // harmless
  EXPECT_EQ(trace.size(), 1u);
}

// The name is taken by value so that the coroutine frame owns it. The callers pass string
// literals, and a reference to the temporary string made from one would dangle after the first
// wait.
Routine Forever(std::vector<std::string>& trace, std::string name) {
  for (;;) {
    trace.push_back(name);
    co_await NextFrame{};
  }
}

// The target is a reference because the victim is started later: the handle is read when this
// routine resumes, by which time the test has filled it in.
Routine StopOther(RoutineHandle& target, std::vector<std::string>& trace) {
  co_await NextFrame{};
  trace.push_back("stopper");
  Scheduler::Current()->Stop(target);
}

TEST_F(RoutineTest, StoppedByAnotherRoutineNeverResumes) {
  RoutineHandle victim;
  // The victim handle is still empty here. Starting the stopper first also puts it ahead in the
  // run order of the next frame, on which the expected trace depends.
  probe->StartRoutine(StopOther(victim, trace));
  victim = probe->StartRoutine(Forever(trace, "victim"));
  Step();  // stopper runs first (start order), stops the victim before its turn
  Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"victim", "stopper"}));
  EXPECT_FALSE(victim.Running());
}

struct SelfStopper {
  // Filled in only when StartRoutine returns, thus after the first segment. The routine may use it
  // only once it has passed its first wait.
  RoutineHandle self;
  RoutineHandle restarted;
  Probe* owner = nullptr;
  std::vector<std::string>* trace = nullptr;
  int generation = 0;
};

Routine SelfStop(SelfStopper& s, int generation) {
  s.trace->push_back("start " + std::to_string(generation));
  co_await NextFrame{};
  s.trace->push_back("segment " + std::to_string(generation));
  // Only generation 0 stops and restarts; without this test each new routine would start another.
  if (generation == 0) {
    s.owner->StopRoutine(s.self);  // runs on to the next wait, then ends
    // The new routine's first segment runs inside this call, so "start 1" is written before "after
    // restart 0".
    s.restarted = s.owner->StartRoutine(SelfStop(s, generation + 1));
    s.trace->push_back("after restart " + std::to_string(generation));
  }
  co_await NextFrame{};
  s.trace->push_back("late " + std::to_string(generation));
}

// Frame by frame: "start 0" comes from the start call; frame 1 writes "segment 0", "start 1" and
// "after restart 0"; frame 2 writes "segment 1"; frame 3 writes "late 1". There is no "late 0",
// because the stopped routine ends at its second wait, and the stop does not touch the routine
// started after it.
TEST_F(RoutineTest, SelfStopEndsAtNextWaitWhileARestartInThatSegmentRuns) {
  SelfStopper s;
  s.owner = probe;
  s.trace = &trace;
  s.self = probe->StartRoutine(SelfStop(s, 0));
  Step(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"start 0", "segment 0", "start 1", "after restart 0", "segment 1",
                                             "late 1"}));
  EXPECT_FALSE(s.self.Running());
  EXPECT_FALSE(s.restarted.Running());
}

TEST_F(RoutineTest, StopOnEmptyFinishedOrStaleHandleDoesNothing) {
  RoutineHandle empty;
  probe->StopRoutine(empty);
  long at = -1;
  RoutineHandle finished = probe->StartRoutine(WaitThenMark(0, at));
  Step();
  EXPECT_FALSE(finished.Running());
  // The finished routine's slot is reused by a new one; the stale handle must not stop it.
  RoutineHandle fresh = probe->StartRoutine(Forever(trace, "fresh"));
  probe->StopRoutine(finished);
  EXPECT_TRUE(fresh.Running());
  // Handles compare by routine, not by the slot it used, so a reused slot does not make an old
  // handle equal to a new one.
  EXPECT_FALSE(fresh == finished);
}

TEST_F(RoutineTest, DeactivatingAParentEndsAChildsRoutinesAtOnce) {
  GameObject* child = GameObject::Create("child", &object->transform());
  Probe* childProbe = child->AddComponent<Probe>();
  RoutineHandle h = childProbe->StartRoutine(Forever(trace, "child"));
  Step(2);
  object->SetActive(false);
  EXPECT_FALSE(h.Running());
  object->SetActive(true);  // reactivating restarts nothing
  Step(3);
  // One entry from the start call and one for each of the two frames before the deactivation. The
  // three frames after the reactivation add none.
  EXPECT_EQ(trace.size(), 3u);
  EXPECT_FALSE(h.Running());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  object->SetActive(false);
  Log::StartCapture();
  RoutineHandle h = probe->StartRoutine(Forever(trace, "never"));
  std::string log = Log::StopCapture();
  EXPECT_TRUE(h.Empty());
  // Calling Forever only creates the routine; its body begins when a start is accepted. The
  // refused start therefore leaves no trace of even the first segment.
  EXPECT_TRUE(trace.empty());
  EXPECT_NE(log.find("runner"), std::string::npos);
}

Routine DeactivateSelf(GameObject* self, std::vector<std::string>& trace) {
  co_await NextFrame{};
  // The routine is running while its own object goes inactive, so its frame must survive until the
  // segment is over: the next line still uses it. The end comes at the following wait.
  self->SetActive(false);
  trace.push_back("after deactivate");
  co_await NextFrame{};
  trace.push_back("never");
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectRunsToItsNextWaitOnly) {
  RoutineHandle h = probe->StartRoutine(DeactivateSelf(object, trace));
  Step(3);
  EXPECT_EQ(trace, std::vector<std::string>{"after deactivate"});
  EXPECT_FALSE(h.Running());
}

Routine RealWait(float seconds, long& at) {
  co_await WaitRealSeconds{seconds};
  at = Time::frameCount;
}

TEST_F(RoutineTest, PauseFreezesTheGameDomainWhileTheInterfaceRunsOn) {
  GameObject* panel = GameObject::Create("panel");
  panel->SetDomain(TimeDomain::Interface);
  Probe* panelProbe = panel->AddComponent<Probe>();
  int gameUpdates = 0, panelUpdates = 0;
  probe->onUpdate = [&] { ++gameUpdates; };
  panelProbe->onUpdate = [&] { ++panelUpdates; };

  long gameWait = -1, panelReal = -1, gameReal = -1, panelScaled = -1;
  // The four waits cross two choices: the domain of the owner (game or interface) and the clock
  // waited on (scaled or real). Both must let a routine go on before it resumes.
  probe->StartRoutine(WaitThenMark(0.5f, gameWait));
  probe->StartRoutine(RealWait(0.5f, gameReal));
  panelProbe->StartRoutine(RealWait(0.5f, panelReal));
  panelProbe->StartRoutine(WaitThenMark(0.0f, panelScaled));
  Time::timeScale = 0;
  Step(60);
  EXPECT_EQ(gameUpdates, 0);
  EXPECT_EQ(panelUpdates, 60);
  EXPECT_EQ(panelReal, 30);   // real time runs on through the pause
  EXPECT_EQ(panelScaled, -1);  // a scaled wait never ends at time scale 0
  EXPECT_EQ(gameReal, -1);     // nothing of the battlefield resumes, whatever it waits for
  EXPECT_EQ(gameWait, -1);
  Time::timeScale = 1;
  // Frames 61 to 90 run at normal speed. The game's scaled wait needs 30 of them and ends on frame
  // 90. The game's real wait ran out during the pause and resumes on the first game frame, 61, as
  // does the panel's scaled wait of zero.
  Step(30);
  EXPECT_EQ(gameWait, 90);
  EXPECT_EQ(gameReal, 61);
  EXPECT_EQ(panelScaled, 61);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileTestOncePerFrame) {
  bool open = false;
  long until = -1, whileAt = -1;
  // The flag and the result are passed as parameters, not captured: a coroutine frame keeps its
  // parameters, but a lambda's captures live in the lambda object, which may be gone when the
  // routine resumes.
  auto untilRoutine = [](bool& flag, long& at) -> Routine {
    co_await WaitUntil([&flag] { return flag; });
    at = Time::frameCount;
  };
  auto whileRoutine = [](bool& flag, long& at) -> Routine {
    // The predicate is the inverse of the one above, so both routines wait for the same change:
    // WaitUntil ends on true, WaitWhile on false.
    co_await WaitWhile([&flag] { return !flag; });
    at = Time::frameCount;
  };
  probe->StartRoutine(untilRoutine(open, until));
  probe->StartRoutine(whileRoutine(open, whileAt));
  Step(5);
  EXPECT_EQ(until, -1);
  open = true;
  Step();
  EXPECT_EQ(until, 6);
  EXPECT_EQ(whileAt, 6);
}

TEST_F(RoutineTest, ThousandsOfRoutinesReuseTheirFrames) {
  for (int round = 0; round < 3; ++round) {
    // The vector gets its full size before the routines take references to its elements; growing
    // it later would move them. A wait of 0.05 s is three frames, matching the Step(3) below.
    std::vector<long> at(2000, -1);
    for (auto& a : at) probe->StartRoutine(WaitThenMark(0.05f, a));
    EXPECT_EQ(engine->scheduler().Count(), 2000u);
    Step(3);
    for (long a : at) ASSERT_GT(a, 0);
    EXPECT_EQ(engine->scheduler().Count(), 0u);
  }
  EXPECT_EQ(FrameAllocator::LiveBlocks(), 0u);
}

// Frames of several sizes held at once, more than one heap request brings of each: every block
// keeps what was written to it, and a freed block is the next one given for its size.
TEST_F(RoutineTest, FrameBlocksHeldTogetherNeverShareMemory) {
  const std::size_t sizes[] = {0, 1, 64, 65, 200, 4000, 5000};
  std::vector<std::pair<unsigned char*, std::size_t>> held;
  for (int round = 0; round < 100; ++round) {
    for (std::size_t size : sizes) {
      auto* block = static_cast<unsigned char*>(FrameAllocator::Allocate(size));
      // The fill is the block's index modulo 256. The 700 blocks thus repeat values, but blocks
      // handed out one after the other always differ.
      std::fill(block, block + size, static_cast<unsigned char>(held.size()));
      held.emplace_back(block, size);
    }
  }
  // Checked only once all blocks are held, so that a later block overlapping an earlier one shows
  // up as changed bytes.
  for (std::size_t i = 0; i < held.size(); ++i) {
    const auto [block, size] = held[i];
    for (std::size_t k = 0; k < size; ++k) ASSERT_EQ(block[k], static_cast<unsigned char>(i)) << "block " << i;
  }
  // Index 698 of 700, the 4000-byte block of the last round. Since the same address is handed out
  // again, held still lists each live block once and the loop below frees each exactly once.
  const auto [last, lastSize] = held[held.size() - 2];
  FrameAllocator::Free(last, lastSize);
  EXPECT_EQ(FrameAllocator::Allocate(lastSize), last);
  for (const auto& [block, size] : held) FrameAllocator::Free(block, size);
  EXPECT_EQ(FrameAllocator::LiveBlocks(), 0u);
}

// Spare blocks kept before a burst (a match start): the burst's frames of every small size come
// from them, none from a new heap request, and sizes above the limit are left as they were.
TEST_F(RoutineTest, SpareFramesKeptAheadServeABurstOfThatSize) {
  constexpr std::size_t kLargest = 512, kSpare = 40;
  const std::size_t above = FrameAllocator::SpareBlocks(kLargest + 100);
  FrameAllocator::KeepSpare(kLargest, kSpare);
  EXPECT_EQ(FrameAllocator::SpareBlocks(kLargest + 100), above);
  for (std::size_t size : {1u, 200u, 512u}) {
    // There may be more spare blocks than were asked for, so the checks compare with the count
    // found here, not with kSpare itself.
    SCOPED_TRACE(size);
    const std::size_t spare = FrameAllocator::SpareBlocks(size);
    ASSERT_GE(spare, kSpare);
    std::vector<void*> burst;
    for (std::size_t i = 0; i < kSpare; ++i) burst.push_back(FrameAllocator::Allocate(size));
    EXPECT_EQ(FrameAllocator::SpareBlocks(size), spare - kSpare) << "no new slab for the burst";
    for (void* block : burst) FrameAllocator::Free(block, size);
    EXPECT_EQ(FrameAllocator::SpareBlocks(size), spare);
  }
}

// --- Steps: routines awaited by routines -------------------------------------------------------

Routine Tick(std::vector<std::string>& trace, std::string name, int frames) {
  // Each entry is followed by a wait, so a count of 2 writes two entries and finishes two frames
  // after its start. A count of 0 ends without waiting at all.
  for (int i = 0; i < frames; ++i) {
    trace.push_back(name + " " + std::to_string(Time::frameCount));
    co_await NextFrame{};
  }
}

Routine Nested(std::vector<std::string>& trace) {
  trace.push_back("outer " + std::to_string(Time::frameCount));
  co_await Tick(trace, "inner", 2);
  co_await Tick(trace, "empty", 0);  // a step without a wait goes straight on
  trace.push_back("after " + std::to_string(Time::frameCount));
  co_await NextFrame{};
  trace.push_back("last " + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAsAStepWithItsWaitsCountedOnce) {
  RoutineHandle h = probe->StartRoutine(Nested(trace));
  EXPECT_TRUE(h.Running());
  Step(4);
  // Entering the step costs no frame, so "outer 0" and "inner 0" share frame 0. On frame 2 the
  // first step ends, the empty one passes through and the caller goes on, all in one segment.
  EXPECT_EQ(trace, (std::vector<std::string>{"outer 0", "inner 0", "inner 1", "after 2", "last 3"}));
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(FrameAllocator::LiveBlocks(), 0u);
}

struct StepStop {
  Probe* owner = nullptr;
  // The handle of the outer routine, not of the step: a step has none of its own here, so stopping
  // this one from within the step must end both.
  RoutineHandle self;
  std::vector<std::string>* trace = nullptr;
};

Routine StopsItsRoutine(StepStop& s) {
  co_await NextFrame{};
  s.owner->StopRoutine(s.self);
  s.trace->push_back("step ends");
}

Routine CallsAStopper(StepStop& s) {
  co_await StopsItsRoutine(s);
  s.trace->push_back("caller resumed");
}

Routine WaitsInAStep(std::vector<std::string>& trace) {
  co_await Tick(trace, "deep", 100);
  trace.push_back("never");
}

TEST_F(RoutineTest, StoppingARoutineEndsTheStepsItIsIn) {
  // From inside the step: the caller never resumes.
  StepStop s{probe, {}, &trace};
  s.self = probe->StartRoutine(CallsAStopper(s));
  Step(3);
  // The step finishes its segment after the stop and returns, yet its caller does not go on,
  // although no further wait lies between them.
  EXPECT_EQ(trace, (std::vector<std::string>{"step ends"}));
  EXPECT_FALSE(s.self.Running());
  // From outside while a step waits: both frames go.
  trace.clear();
  RoutineHandle waiting = probe->StartRoutine(WaitsInAStep(trace));
  Step(2);
  probe->StopRoutine(waiting);
  Step(2);
  EXPECT_EQ(trace.size(), 3u);  // the first segment and two frames
  // Deactivation too.
  trace.clear();
  probe->StartRoutine(WaitsInAStep(trace));
  object->SetActive(false);
  Step(2);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_EQ(engine->scheduler().Count(), 0u);
  EXPECT_EQ(FrameAllocator::LiveBlocks(), 0u);
}

Routine EndsAtOnce() { co_return; }

// A routine that restarts itself inside its first segment, as a behaviour script may.
struct Restarter {
  Probe* owner = nullptr;
  RoutineHandle kept;
  int starts = 0;
  int live = 0;
};

Routine RestartsAtOnce(Restarter& r) {
  const int generation = ++r.starts;
  ++r.live;
  // The first generation finds its own handle already in kept, stops itself and starts the second.
  // That inner call stores the new handle in kept, and the outer start, returning later, must not
  // overwrite it.
  if (generation == 1) {
    r.owner->StopRoutine(r.kept);
    r.owner->StartRoutine(RestartsAtOnce(r), r.kept);
    --r.live;
    co_return;
  }
  for (;;) co_await NextFrame{};
}

TEST_F(RoutineTest, AKeptHandleIsSetBeforeTheFirstSegmentSoARestartThereKeepsTheNewRoutine) {
  Restarter r;
  r.owner = probe;
  probe->StartRoutine(RestartsAtOnce(r), r.kept);
  EXPECT_EQ(r.starts, 2);
  // Two bodies were entered and only the first counted itself out, so one is left: the second,
  // waiting in its loop.
  EXPECT_EQ(r.live, 1);
  EXPECT_TRUE(r.kept.Running());
  EXPECT_EQ(engine->scheduler().Count(), 1u);
  probe->StopRoutine(r.kept);
  EXPECT_EQ(engine->scheduler().Count(), 0u);
  // A routine that ends before any wait leaves no handle behind.
  long at = -1;
  RoutineHandle kept;
  probe->StartRoutine(WaitThenMark(0, at), kept);
  Step();
  EXPECT_FALSE(kept.Running());
  Routine done = EndsAtOnce();
  // kept still refers to the finished routine from above. The start must replace it with an empty
  // handle rather than leave the old one.
  probe->StartRoutine(std::move(done), kept);
  EXPECT_TRUE(kept.Empty());
}

}  // namespace
