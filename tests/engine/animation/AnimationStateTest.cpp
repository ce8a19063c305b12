// Track playback as the game's handlers see it: when start, event and complete are raised and
// in which order, what a replaced or cleared entry no longer raises, the time-scale product,
// the frozen clock, unknown names, re-initialisation, and a warmed-up frame allocating nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "tests/support/AllocationCounter.hpp"

using testsupport::StartCountingAllocations;
using testsupport::StopCountingAllocations;
#include "tests/engine/animation/AnimationFixture.hpp"

namespace animtest {
namespace {

using engine::TrackEntry;
using Calls = std::vector<std::string>;

// A table of labelled cases: a failure prints the case's label, each case is named by its place.
template <class Case>
  requires requires(const Case& c) { c.label; }
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The constraint
// keeps it to types with a label, so other types keep their usual printing.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}
// GoogleTest allows only letters, digits and underscores in these names, so the labels, with their
// spaces and punctuation, cannot serve. The index also keeps the names unique within a suite.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return "Case" + std::to_string(info.index);
}
// The handlers, the figure and the log come from AnimationTest; only the parameter type differs
// from suite to suite.
template <class Case>
class CasesTest : public AnimationTest, public ::testing::WithParamInterface<Case> {};

// One animation played on track 0 for a number of 1/60 s frames. The expected lines have the form
// Note writes: attack's hit at 0.2 s falls in frame 0.2 x 60 = 12 and reads "f12 0 event hit".
struct PlayCase {
  const char* label;
  const char* animation;
  bool loop;
  float entryTimeScale;
  int frames;
  Calls expected;
};

using PlaybackTest = CasesTest<PlayCase>;

TEST_P(PlaybackTest, RaisesCallbacksAtTheRightFramesInOrder) {
  const PlayCase& c = GetParam();
  auto* anim = MakeFigure();
  // Recording must begin before SetAnimation, which raises the start inside the call; attached
  // afterwards, the log would lack its first line.
  Record(anim->state());
  TrackEntry* e = anim->state().SetAnimation(0, c.animation, c.loop);
  ASSERT_NE(e, nullptr);
  // Set before the first step, so the scale holds for the whole run. At 30 one frame advances the
  // entry by 30/60 = 0.5 s, the full length of attack.
  e->timeScale = c.entryTimeScale;
  engine.StepFrames(c.frames);
  EXPECT_EQ(calls, c.expected) << c.label;
}

// Some cases run past the last expected callback, so that a stray one would show: attack ends in
// frame 30 of 90. At scale 60 a single frame covers 1 s, which is four loops of the 0.25 s run.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackTest,
    ::testing::Values(
        PlayCase{"once: events in time order (sorted at load), one completion, then silence",
                 "attack",
                 false,
                 1,
                 90,
                 {"f0 0 start attack", "f1 0 event swing", "f12 0 event hit", "f30 0 event late",
                  "f30 0 complete attack"}},
        PlayCase{"an event at 0 fires on the first update, and after each loop's completion",
                 "idle",
                 true,
                 1,
                 121,
                 {"f0 0 start idle", "f1 0 event step", "f30 0 event mid", "f60 0 complete idle",
                  "f60 0 event step", "f90 0 event mid", "f120 0 complete idle", "f120 0 event step"}},
        PlayCase{"looping: a completion at every loop end",
                 "run",
                 true,
                 1,
                 31,
                 {"f0 0 start run", "f6 0 event foot", "f15 0 complete run", "f21 0 event foot",
                  "f30 0 complete run"}},
        PlayCase{"one long step passes every event: all raised, in order, before the completion",
                 "attack",
                 false,
                 30,
                 3,
                 {"f0 0 start attack", "f1 0 event swing", "f1 0 event hit", "f1 0 event late",
                  "f1 0 complete attack"}},
        PlayCase{
            "a step over four loops raises four completions, each after its loop's events",
            "run",
            true,
            60,
            1,
            {"f0 0 start run", "f1 0 event foot", "f1 0 complete run", "f1 0 event foot", "f1 0 complete run",
             "f1 0 event foot", "f1 0 complete run", "f1 0 event foot", "f1 0 complete run"}},
        PlayCase{"events sharing a time keep their file order",
                 "stomp",
                 false,
                 1,
                 61,
                 {"f0 0 start stomp", "f30 0 event one", "f30 0 event two", "f60 0 complete stomp"}}),
    CaseName<PlayCase>);

TEST_F(AnimationTest, EventsCarryTheirValues) {
  auto* anim = MakeFigure();
  std::vector<engine::EventData> seen;
  // The handler stores copies, so the values can be examined after the callback has returned.
  anim->state().onEvent = [&](TrackEntry&, const engine::EventData& ev) { seen.push_back(ev); };
  anim->state().SetAnimation(0, "attack", false);
  engine.StepFrames(30);
  // Thirty frames are 0.5 s, just enough to reach the event at the very end of attack.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].name, "swing");
  // swing gives no "int" in the skeleton file, so it must read as 0 and not carry over a value
  // from another event.
  EXPECT_EQ(seen[0].intValue, 0);
  EXPECT_EQ(seen[0].stringValue, "");
  EXPECT_EQ(seen[1].name, "hit");
  EXPECT_EQ(seen[1].intValue, 7);
  EXPECT_FLOAT_EQ(seen[1].floatValue, 1.5f);
  EXPECT_EQ(seen[1].stringValue, "slash");
  EXPECT_FLOAT_EQ(seen[1].time, 0.2f);
}

TEST_F(AnimationTest, TracksAreHandledInOrderEachWithItsEventsBeforeItsCompletion) {
  auto* anim = MakeFigure();
  Record(anim->state());
  // Track 1 is started first on purpose. The start lines follow the order of the calls, while in
  // every frame track 0 is handled before track 1, as frame 30 shows: track 0's last event and
  // completion both precede track 1's last event.
  anim->state().SetAnimation(1, "attack", false);
  anim->state().SetAnimation(0, "attack", false);
  engine.StepFrames(30);
  const Calls expected = {"f0 1 start attack",    "f0 0 start attack",     "f1 0 event swing",
                          "f1 1 event swing",     "f12 0 event hit",       "f12 1 event hit",
                          "f30 0 event late",     "f30 0 complete attack", "f30 1 event late",
                          "f30 1 complete attack"};
  EXPECT_EQ(calls, expected);
}

// --- Replacing and clearing from inside handlers -------------------------------------------

TEST_F(AnimationTest, ReplacingInsideTheCompleteHandlerStartsTheNewEntryThereAndEndsTheOld) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  // The name test limits the replacement to attack's own completion. The new entry starts in frame
  // 30, but its step event at time 0 waits for its first update, in frame 31.
  RecordThenOnComplete(state, [&](TrackEntry& e) {
    if (e.animationName() == "attack") state.SetAnimation(0, "idle", true);
  });
  state.SetAnimation(0, "attack", false);
  engine.StepFrames(32);
  const Calls expected = {"f0 0 start attack",     "f1 0 event swing", "f12 0 event hit", "f30 0 event late",
                          "f30 0 complete attack", "f30 0 start idle", "f31 0 event step"};
  EXPECT_EQ(calls, expected);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
}

TEST_F(AnimationTest, ALoopingEntryReplacedInItsCompleteHandlerBeginsNoNextLoop) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  // Here the entry being replaced is a looping one, which would go straight on into its next loop
  // if the update did not notice that it had lost its track.
  RecordThenOnComplete(state, [&](TrackEntry& e) {
    if (e.animationName() == "idle") state.SetAnimation(0, "attack", false);
  });
  state.SetAnimation(0, "idle", true);
  engine.StepFrames(61);
  // idle's next loop would open with its "step" at 0 in frame 60.
  const Calls expected = {"f0 0 start idle",     "f1 0 event step",    "f30 0 event mid",
                          "f60 0 complete idle", "f60 0 start attack", "f61 0 event swing"};
  EXPECT_EQ(calls, expected);
}

struct DropCase {
  const char* label;
  float entryTimeScale;  // 30: every event of the entry falls in the frame that replaces it
  bool clear;
  Calls expected;
};

using DroppedEntryTest = CasesTest<DropCase>;

// Attack is dropped while its second event is being handled, so neither its late event nor its
// completion may follow.
TEST_P(DroppedEntryTest, AnEntryReplacedOrClearedInItsOwnEventHandlerRaisesNothingMore) {
  const DropCase& c = GetParam();
  auto* anim = MakeFigure();
  auto& state = anim->state();
  RecordThenOnEvent(state, [&](TrackEntry& e, const engine::EventData& ev) {
    // Only attack has an event of this name, so the run that takes its place never sets off a
    // second replacement.
    if (ev.name != "hit") return;
    if (c.clear) {
      state.ClearTrack(e.trackIndex());
    } else {
      state.SetAnimation(e.trackIndex(), "run", false);
    }
  });
  // Nothing acts on the start here, so the returned entry is the current one and can be written to
  // directly.
  state.SetAnimation(0, "attack", false)->timeScale = c.entryTimeScale;
  engine.StepFrames(40);
  EXPECT_EQ(calls, c.expected) << c.label;
}

// The run that replaces attack has its own time scale of 1, whatever attack had. Started in frame
// 12 it raises foot 6 frames later, in frame 18, and completes 15 frames after its start, in frame
// 27; started in frame 1 it does so in frames 7 and 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedEntryTest,
    ::testing::Values(DropCase{"replaced; its later events fall in later frames",
                               1,
                               false,
                               {"f0 0 start attack", "f1 0 event swing", "f12 0 event hit", "f12 0 start run",
                                "f18 0 event foot", "f27 0 complete run"}},
                      DropCase{"replaced; its later events fall in the same frame",
                               30,
                               false,
                               {"f0 0 start attack", "f1 0 event swing", "f1 0 event hit", "f1 0 start run",
                                "f7 0 event foot", "f16 0 complete run"}},
                      DropCase{"cleared; its later events fall in the same frame",
                               30,
                               true,
                               {"f0 0 start attack", "f1 0 event swing", "f1 0 event hit"}}),
    CaseName<DropCase>);

TEST_F(AnimationTest, AHandlerOnTrackZeroCanReplaceTrackOneBeforeItsTurnInTheSameFrame) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  RecordThenOnEvent(state, [&](TrackEntry& e, const engine::EventData& ev) {
    // Track 1's new idle gets no time in frame 12, although that track's turn is still to come:
    // its step event at 0 appears only in frame 13.
    if (e.trackIndex() == 0 && ev.name == "hit") state.SetAnimation(1, "idle", false);
  });
  state.SetAnimation(0, "attack", false);
  state.SetAnimation(1, "attack", false);
  engine.StepFrames(13);
  // Track 1's attack would have raised its hit in frame 12 right after track 0's.
  const Calls expected = {"f0 0 start attack", "f0 1 start attack", "f1 0 event swing", "f1 1 event swing",
                          "f12 0 event hit",   "f12 1 start idle",  "f13 1 event step"};
  EXPECT_EQ(calls, expected);
}

TEST_F(AnimationTest, TwoReplacementsInOneHandlerLeaveOnlyTheLastPlaying) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  RecordThenOnComplete(state, [&](TrackEntry& e) {
    if (e.animationName() != "attack") return;
    // This idle gets as far as its start callback and no further: its step event must never
    // appear.
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(0, "run", true);
    // The entry being handled stays readable until its handler returns.
    EXPECT_EQ(e.animationName(), "attack");
  });
  state.SetAnimation(0, "attack", false);
  // The surviving run starts in frame 30, so foot falls in frame 36 and the loop ends in frame 45,
  // the last one stepped.
  engine.StepFrames(45);
  const Calls expected = {"f0 0 start attack", "f1 0 event swing",      "f12 0 event hit",
                          "f30 0 event late",  "f30 0 complete attack", "f30 0 start idle",
                          "f30 0 start run",   "f36 0 event foot",      "f45 0 complete run"};
  EXPECT_EQ(calls, expected);
}

TEST_F(AnimationTest, StartIsRaisedInsideSetAnimationAlsoWhenNested) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  // The handler is called again for wave's start, inside its own call. The name test is what ends
  // the recursion.
  RecordThenOnStart(state, [&](TrackEntry& e) {
    if (e.animationName() == "attack") state.SetAnimation(1, "wave", true);
  });
  TrackEntry* e = state.SetAnimation(0, "attack", false);
  ASSERT_NE(e, nullptr);
  // Both starts were raised before SetAnimation returned, the nested one inside the outer.
  EXPECT_EQ(calls, (Calls{"f0 0 start attack", "f0 1 start wave"}));
  // The nested call changed track 1 only, so the outer entry is still current and its pointer is
  // returned.
  EXPECT_EQ(state.GetCurrent(0), e);
  EXPECT_EQ(state.GetCurrent(1)->animationName(), "wave");
}

TEST_F(AnimationTest, AnEntryReplacedByItsOwnStartHandlerIsNotReturned) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  // The replacement happens before the outer SetAnimation has returned, and on the same track.
  RecordThenOnStart(state, [&](TrackEntry& e) {
    if (e.animationName() == "attack") state.SetAnimation(0, "idle", true);
  });
  // The attack entry has already lost its track by now, so the caller gets null and not a pointer
  // to something that no longer plays. Code that writes to the result has to allow for this when a
  // start handler may replace the entry.
  EXPECT_EQ(state.SetAnimation(0, "attack", false), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
  engine.StepFrames(13);
  EXPECT_EQ(calls, (Calls{"f0 0 start attack", "f0 0 start idle", "f1 0 event step"}));
}

TEST_F(AnimationTest, AnOldEntryIsNoLongerCurrentOnceReplacedEvenWhenItsObjectIsReused) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  TrackEntry* first = state.SetAnimation(0, "attack", false);
  // Read while the entry is current. Entry objects are reused, so a pointer alone cannot tell an
  // old entry from a new one at the same address; pointer and generation together can.
  const uint64_t firstGeneration = first->generation();
  state.SetAnimation(0, "idle", true);
  TrackEntry* third = state.SetAnimation(0, "run", true);  // may be the first's object again
  EXPECT_FALSE(state.IsCurrent(first, firstGeneration));
  EXPECT_TRUE(state.IsCurrent(third, third->generation()));
  state.ClearTracks();
  // The generation is read after the clearing, so the answer must be false even for the entry's
  // present number: no track holds it any more.
  EXPECT_FALSE(state.IsCurrent(third, third->generation()));
}

// --- Speed -----------------------------------------------------------------------------------

TEST_F(AnimationTest, SpeedIsComponentTimesStateTimesEntryTimesFrameTime) {
  struct Case {
    float component, state, entry, expected;  // track time after 12 frames (0.2 s)
  };
  // In the fifth row 12 frames give 0.2 s x 2 x 0.5 x 3 = 0.6 s. A zero in any one factor stops
  // the entry altogether, as in the last row.
  const Case cases[] = {{1, 1, 1, 0.2f}, {2, 1, 1, 0.4f},    {1, 0.5f, 1, 0.1f},
                        {1, 1, 3, 0.6f}, {2, 0.5f, 3, 0.6f}, {2, 0, 3, 0}};
  for (const Case& c : cases) {
    // Each case has a figure of its own. Those of earlier cases stay in the engine and go on
    // playing, which does not touch the entry measured here.
    auto* anim = MakeFigure();
    anim->timeScale = c.component;
    anim->state().timeScale = c.state;
    TrackEntry* e = anim->state().SetAnimation(0, "idle", true);
    e->timeScale = c.entry;
    engine.StepFrames(12);
    EXPECT_NEAR(e->trackTime(), c.expected, 1e-4) << c.component << " x " << c.state << " x " << c.entry;
    // All the expected times are below idle's length of 1 s, so no loop has wrapped and the
    // animation time equals the track time.
    EXPECT_NEAR(e->animationTime(), c.expected, 1e-4);
  }
}

TEST_F(AnimationTest, FrozenWhileTheTimeScaleIsZeroInEitherDomain) {
  // The interface domain is updated while paused, but with a scaled frame time of 0.
  std::vector<TrackEntry*> entries;
  // Both figures write to the same log, one line each per callback, which is why every expected
  // line appears twice.
  for (engine::TimeDomain domain : {engine::TimeDomain::Game, engine::TimeDomain::Interface}) {
    auto* anim = MakeFigure();
    anim->gameObject()->SetDomain(domain);
    Record(anim->state());
    entries.push_back(anim->state().SetAnimation(0, "attack", false));
  }
  // This is the engine's static time scale, not that of a component, state or entry. It has to be
  // back at 1 before the test ends, since it is not part of the fixture.
  engine::Time::timeScale = 0;
  engine.StepFrames(10);
  for (TrackEntry* e : entries) EXPECT_EQ(e->trackTime(), 0.0f);
  // Even the event at time 0 is held back: an update that advances by nothing raises no event.
  EXPECT_EQ(calls, (Calls{"f0 0 start attack", "f0 0 start attack"}));
  engine::Time::timeScale = 1;
  engine.StepFrames(1);
  // The frame counter ran on through the ten frozen frames, so the first moving one is frame 11,
  // and swing is raised there in both domains.
  EXPECT_EQ(calls,
            (Calls{"f0 0 start attack", "f0 0 start attack", "f11 0 event swing", "f11 0 event swing"}));
}

// --- Names and re-initialisation --------------------------------------------------------------

TEST_F(AnimationTest, AnUnknownNameIsLoggedPlaysNothingAndKeepsTheTrack) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  Record(state);
  TrackEntry* attack = state.SetAnimation(0, "attack", false);
  engine::Log::StartCapture();
  EXPECT_EQ(state.SetAnimation(0, "atack", false), nullptr);
  // The animation exists this time; the track number is what gets refused, and the log must name
  // it.
  EXPECT_EQ(state.SetAnimation(4, "attack", false), nullptr);
  const std::string log = engine::Log::StopCapture();
  EXPECT_NE(log.find("'atack'"), std::string::npos) << log;
  EXPECT_NE(log.find(figurePath), std::string::npos) << log;
  EXPECT_NE(log.find("track 4"), std::string::npos) << log;
  // Neither failed call may disturb what was playing: the entry is the same object, and no second
  // start was raised.
  EXPECT_EQ(state.GetCurrent(0), attack);
  EXPECT_EQ(calls, (Calls{"f0 0 start attack"}));
}

TEST_F(AnimationTest, ReinitialisingKeepsTheSubscribersAndStartsTheRestOver) {
  auto* anim = MakeFigure();
  // This reference is used again after Initialize(true), so re-initialising has to reset the state
  // object in place and not put another one in its stead.
  auto& state = anim->state();
  Record(state);
  state.SetAnimation(0, "attack", false);
  // The track, the state's time scale and the skeleton's colour are all moved off their defaults,
  // so that the checks below can tell a reset from a value left alone.
  state.timeScale = 3;
  anim->skeleton().color.a = 0.25f;
  engine.StepFrames(2);
  ASSERT_TRUE(anim->Initialize(true));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.timeScale, 1.0f);
  EXPECT_EQ(anim->skeleton().color.a, 1.0f);
  calls.clear();
  state.SetAnimation(0, "idle", true);
  engine.StepFrames(1);
  // Record is not called a second time: these lines arrive through the handlers attached before
  // the re-initialisation. The frame count is not reset, so the start falls in frame 2.
  EXPECT_EQ(calls, (Calls{"f2 0 start idle", "f3 0 event step"}));
}

// --- Allocation ---------------------------------------------------------------------------------

TEST_F(AnimationTest, AWarmedUpUpdateWithCallbacksAndReplacementsAllocatesNothing) {
  auto* anim = MakeFigure();
  auto& state = anim->state();
  int events = 0;
  // A bare counter takes the place of Record, whose strings would themselves allocate inside the
  // measured stretch.
  state.onEvent = [&](TrackEntry&, const engine::EventData&) { ++events; };
  state.onComplete = [&](TrackEntry& e) {
    // Every completion swaps what plays on both tracks: the busiest pattern a fighter has.
    const bool wasAttack = e.animationName() == "attack";
    state.SetAnimation(e.trackIndex(), wasAttack ? "run" : "attack", !wasAttack);
    // When the completed entry was on track 1, this call at once replaces the one started by the
    // line above, so two entries are taken within a single callback.
    state.SetAnimation(1, wasAttack ? "stomp" : "idle", true);
  };
  state.SetAnimation(0, "attack", false);
  for (int i = 0; i < 240; ++i) anim->Update();  // warm-up: the pool fills
  const int eventsBefore = events;
  StartCountingAllocations();
  // The component is updated directly and the engine is not stepped, so the count covers the
  // animation's work and not the rest of a frame.
  for (int i = 0; i < 600; ++i) anim->Update();
  EXPECT_EQ(StopCountingAllocations(), 0);
  // Zero allocations would prove nothing if the animations had stopped, so events must have gone
  // on arriving during the measured updates.
  EXPECT_GT(events, eventsBefore);
}

}  // namespace
}  // namespace animtest
