// The record/replay controller: phases and their errors, live stamping,
// frame-exact replay, Ready inputs that wait for their live twin, and the
// report of a replay held too long.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/Reproduce.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceRecordImpl.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/TextError.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "support/ReproduceHarness.hpp"

namespace {

using jp::tenu::kabo::reproduce::LogwayKind;
using jp::tenu::kabo::reproduce::RecordLog;
using jp::tenu::kabo::reproduce::ReproduceEvent;
using jp::tenu::kabo::reproduce::ReproduceRecordImpl;
using jp::tenu::util::TenuError;
using vztest::backButtonRecord;
using vztest::Delivery;
using vztest::ReproduceHarness;

// Text of the snapshot that the harness delivers when it starts and that opens each recorded log
// here.
const std::string kSnapshot = "Snapshot(Blank)";
// Expected texts are built with the same helpers as the inputs, so they follow a change in the
// text form.
std::string backText(lang::Int v, lang::Int entrance = -1) { return vztest::text(vztest::instant(backButtonRecord(v, entrance))); }
std::string readyText(lang::Int v) { return vztest::text(vztest::ready(backButtonRecord(v))); }

// Drops the first n deliveries; n must not exceed the size. The replay tests pass 1 to leave out
// the snapshot that h.start() delivers before the replay begins.
std::vector<Delivery> after(const std::vector<Delivery>& all, std::size_t n) {
  return std::vector<Delivery>(all.begin() + static_cast<std::ptrdiff_t>(n), all.end());
}

TEST(Reproduce, PhasesOpenAndCloseOneAtATime) {
  ReproduceHarness h;
  // A sequence of calls whose last one must fail, with the code and the full message expected. The
  // phase named in the message is the one open at that moment, "Nothing" if none is.
  struct Case {
    const char* name;
    std::function<void(jp::tenu::kabo::reproduce::Reproduce&)> run;
    lang::Int code;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"out-frame over out-frame", [](auto& r) { r.startOutFramePhase(); r.startOutFramePhase(); }, 6000,
       "前回のフェーズが終了していません OutFrame->OutFrame"},
      {"in-frame over out-frame", [](auto& r) { r.startOutFramePhase(); r.startInFramePhase(); }, 6000,
       "前回のフェーズが終了していません OutFrame->InFrame"},
      {"an input between phases", [](auto& r) { r.notifyLog(vztest::instant(backButtonRecord(0))); }, 6001,
       "Logicへの入力処理は、Topで設定されるフェーズの中でなければ記録できません Nothing"},
      {"closing when none is open", [](auto& r) { r.endPhase(); }, 6002,
       "開始していないフェーズを終了しようとしました Nothing"},
  };
  // All cases share one harness, so each must leave it with no phase open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = vztest::raised<TenuError>([&] { c.run(h.r()); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), c.code);
    EXPECT_EQ(e->message(), c.message);
    EXPECT_EQ(e->pos().className, "jp.tenu.kabo.reproduce.Reproduce");
    // A refused start leaves the earlier phase open. It is closed here, or the next case would
    // fail for the wrong reason.
    if (h.r().isInPhase()) h.r().endPhase();
    EXPECT_FALSE(h.r().isInPhase());
  }
}

TEST(Reproduce, LiveInputsAreStampedWithTheFrameAndPhaseTheyArriveIn) {
  ReproduceHarness h;
  // Called inside a logic step, so the input is stamped with phase 1 and that step's frame.
  h.earlyUpdate = [&] {
    if (h.r().frame() == 5) h.r().notifyLog(vztest::instant(backButtonRecord(1)));
  };
  // Called in the out-frame phase, before the step of the same displayed frame. In displayed frame
  // 6 the last finished step is 5, so the input is stamped frame 5, phase 0.
  h.asyncUpdate = [&] {
    if (h.displayedFrame == 6) h.r().notifyLog(vztest::instant(backButtonRecord(2)));
  };
  h.start();
  h.frames(8);
  const std::vector<Delivery> expected = {{0, 0, kSnapshot}, {5, 1, backText(1)}, {5, 0, backText(2)}};
  EXPECT_EQ(h.deliveries, expected);
  const auto& parts = *h.r().getRecordLog()->list;
  ASSERT_EQ(parts.size(), 3u);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i]->id, static_cast<lang::Int>(i));
    // Each recorded part must agree with what was delivered, in the same order, and its id must
    // equal its index.
    EXPECT_EQ((Delivery{parts[i]->frame, parts[i]->phase, vztest::text(parts[i]->logway)}), expected[i]);
  }
  EXPECT_EQ(h.events.size(), 3u);  // the overlay hears of every recorded part
  EXPECT_TRUE(h.events.front().is<ReproduceEvent::LogUpdate>());

  // An input after the logic update and before the next phase opens.
  h.r().endPhase();
  auto e = vztest::raised<TenuError>([&] { h.r().notifyLog(vztest::instant(backButtonRecord(3))); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 6001);
}

TEST(Reproduce, AReadyInputInsideALogicStepIsRefusedBeforeItIsDelivered) {
  ReproduceHarness h;
  std::optional<lang::TextError> refused;
  h.earlyUpdate = [&] {
    // The error is caught inside the step, so the remaining frames run normally and the test can
    // check what was left behind.
    if (h.r().frame() == 2) refused = vztest::raised<lang::TextError>([&] { h.r().notifyLog(vztest::ready(backButtonRecord(1))); });
  };
  h.start();
  h.frames(3);
  ASSERT_TRUE(refused);
  EXPECT_EQ(std::string(refused->what()), ReproduceRecordImpl::READY_IN_FRAME);
  EXPECT_EQ(h.deliveries, (std::vector<Delivery>{{0, 0, kSnapshot}}));
  // Just the opening snapshot: the refused input was neither recorded nor delivered.
  EXPECT_EQ(h.r().getRecordLog()->getLength(), 1);
}

// A recorded run to replay: instant inputs in both phases, a Ready input at
// frame 10 (out-frame) with a completion handler, more inputs after it.
std::shared_ptr<RecordLog> recordRun(std::vector<Delivery>& deliveries) {
  // The harness is local, yet the log outlives it through the returned shared pointer. Six parts
  // result: the snapshot at frame 0, input 3 in step 3, input 100 after step 5, Ready 7 and input
  // 101 after step 10, and input 12 in step 12.
  ReproduceHarness h;
  h.earlyUpdate = [&] {
    // Uses the frame number as the command value, so a delivery shifted to another frame would
    // show in its text too.
    if (h.r().frame() == 3 || h.r().frame() == 12) h.r().notifyLog(vztest::instant(backButtonRecord(h.r().frame())));
  };
  h.asyncUpdate = [&] {
    if (h.displayedFrame == 6) h.r().notifyLog(vztest::instant(backButtonRecord(100)));
    if (h.displayedFrame == 11) h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), [] {}, nullptr);
    // Sent right after the Ready input in the same phase, so that a replay must also keep the
    // order of parts behind the one it waits for.
    if (h.displayedFrame == 11) h.r().notifyLog(vztest::instant(backButtonRecord(101)));
  };
  h.start();
  h.frames(16);
  deliveries = h.deliveries;
  return h.r().getRecordLog();
}

TEST(Reproduce, AReplayDeliversTheRecordedSequenceWhateverTheStepsPerFrame) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  // Guards the comparisons below: an incomplete recording would otherwise be replayed faithfully
  // and pass.
  ASSERT_EQ(recorded.size(), 6u);
  for (int stepsPerFrame : {1, 2, 3}) {
    SCOPED_TRACE("steps per frame " + std::to_string(stepsPerFrame));
    ReproduceHarness h;
    h.asyncUpdate = [&] {
      // The live twin of the Ready input, on time for one step a frame,
      // early for more.
      if (h.displayedFrame == 11) h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), [] {}, nullptr);
      // Sent in each displayed frame of the replay. The guard matters, because once the replay has
      // finished an input is live again and would be delivered and recorded after the expected
      // sequence.
      if (h.r().isReplaying()) h.r().notifyLog(vztest::instant(backButtonRecord(555)));  // a live touch: dropped
    };
    h.start();
    h.r().startReplay(log->convertReplay(), 0);
    // More frames than the 12 logged steps need, which leaves room for the wait at frame 10 and
    // for the replay to finish.
    h.frames(30, stepsPerFrame);
    EXPECT_EQ(after(h.deliveries, 1), recorded);
    EXPECT_EQ(h.replayFinished, 1);
    EXPECT_FALSE(h.r().isReplaying());
    // The replayed run is recorded again, part for part.
    const auto& again = *h.r().getRecordLog()->list;
    // Equal sizes also show that the snapshot from h.start() is not in this log: recording began
    // anew with the replay.
    ASSERT_EQ(again.size(), log->list->size());
    for (std::size_t i = 0; i < again.size(); ++i) {
      EXPECT_TRUE(again[i]->isSame(*(*log->list)[i]));
      // Checked separately because isSame ignores the frame.
      EXPECT_EQ(again[i]->frame, (*log->list)[i]->frame);
    }
  }
}

TEST(Reproduce, ALoggedReadyHoldsTheFrameUntilItsLiveTwinArrives) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  ReproduceHarness h;
  int handlerRuns = 0;
  lang::Int handlerFrame = -1;
  h.asyncUpdate = [&] {
    // 12 and 28 frames pass first, so displayed frame 41 is the first of the last ten.
    if (h.displayedFrame == 41) {
      h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), [&] {
        ++handlerRuns;
        handlerFrame = h.r().frame();
      }, nullptr);
    }
  };
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  // The replay reaches step 10 and is held there, because the logged Ready input has no live
  // counterpart yet.
  h.frames(12);
  const int updatesAtHold = h.logicUpdates;
  for (int i = 0; i < 28; ++i) {
    h.frame();
    EXPECT_EQ(h.r().frame(), 10);
    EXPECT_FALSE(h.r().checkCanProgress());
  }
  // Display frames went by, but no logic step ran while the replay was held.
  EXPECT_EQ(h.logicUpdates, updatesAtHold);
  EXPECT_EQ(handlerRuns, 0);
  h.frames(10);  // the twin arrives in the first of these
  EXPECT_EQ(handlerRuns, 1);  // the live handler, run with the logged part
  // The frame count stood still during the wait, so the handler sees the logged frame although 41
  // frames were displayed.
  EXPECT_EQ(handlerFrame, 10);
  EXPECT_EQ(after(h.deliveries, 1), recorded);
}

TEST(Reproduce, ALiveReadyThatComesEarlyRunsItsHandlerAtTheLoggedFrame) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  ReproduceHarness h;
  lang::Int handlerFrame = -1;
  std::size_t deliveredBefore = 0;
  h.asyncUpdate = [&] {
    // Arrives after step 5, five steps before the logged copy is due. The controller has to keep
    // the handler until then.
    if (h.displayedFrame == 6) {
      h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), [&] {
        handlerFrame = h.r().frame();
        // The number of deliveries made when the handler runs, so the element before that index is
        // the latest one. Here it is 5: the start snapshot, the logged snapshot, inputs 3 and 100,
        // and the Ready input at index 4.
        deliveredBefore = h.deliveries.size();
      }, nullptr);
    }
  };
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  h.frames(20);
  EXPECT_EQ(handlerFrame, 10);
  EXPECT_EQ(h.deliveries[deliveredBefore - 1], (Delivery{10, 0, readyText(7)}));  // right after its own delivery
  EXPECT_EQ(after(h.deliveries, 1), recorded);
}

TEST(Reproduce, WithoutTheGamesChoiceEveryLiveInputGivesWayDuringAReplay) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  ReproduceHarness h;
  // Takes away the rule that picks which inputs may act live during a replay. Without it even the
  // debug command, which the harness's own rule lets through, is dropped.
  h.r().setLiveDuringReplay(nullptr);
  h.asyncUpdate = [&] {
    if (h.displayedFrame == 4) h.r().notifyLog(vztest::instant(vztest::globalDebugRecord()));
    // Still needed without the rule: a live Ready input is not executed as an input of its own,
    // but it releases the logged one.
    if (h.displayedFrame == 11) h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), nullptr, nullptr);
  };
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  h.frames(20);
  EXPECT_EQ(after(h.deliveries, 1), recorded);
}

TEST(Reproduce, DuringAReplayADeveloperCommandActsLiveAndIsRecorded) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  ReproduceHarness h;
  const auto debug = vztest::instant(vztest::globalDebugRecord());
  h.asyncUpdate = [&] {
    if (h.displayedFrame == 4) h.r().notifyLog(debug);
    // Sent in the same phase as the debug command but dropped, so the rule decides by the command
    // and not by the time of arrival.
    if (h.displayedFrame == 4) h.r().notifyLog(vztest::instant(backButtonRecord(9)));
    if (h.displayedFrame == 11) h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), nullptr, nullptr);
  };
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  h.frames(20);
  std::vector<Delivery> expected = recorded;
  // Out-frame after step 3: the live debug command arrives before the
  // phase's logged parts are executed at its close.
  expected.insert(expected.begin() + 2, Delivery{3, 0, vztest::text(debug)});
  EXPECT_EQ(after(h.deliveries, 1), expected);
  const auto& again = *h.r().getRecordLog()->list;
  ASSERT_EQ(again.size(), log->list->size() + 1);
  // The command holds the same place in the new log as in the deliveries, so replaying that log
  // would repeat it there.
  EXPECT_EQ(vztest::text(again[2]->logway), vztest::text(debug));
}

TEST(Reproduce, ClearDuringAReplayRunsThePhasesDuePartsThenRecordsAfreshLive) {
  ReproduceHarness rec;
  rec.asyncUpdate = [&] {
    // Displayed frame 4 follows step 3 and displayed frame 8 follows step 7, so the log holds
    // inputs 1 and 2 at frame 3 and input 3 at frame 7.
    if (rec.displayedFrame == 4) {
      rec.r().notifyLog(vztest::instant(backButtonRecord(1)));
      rec.r().notifyLog(vztest::instant(backButtonRecord(2)));
    }
    if (rec.displayedFrame == 8) rec.r().notifyLog(vztest::instant(backButtonRecord(3)));
  };
  rec.start();
  rec.frames(10);
  auto log = rec.r().getRecordLog();

  ReproduceHarness h;
  h.asyncUpdate = [&] {
    // After step 3, the two logged parts of frame 3 wait for this phase's close.
    if (h.displayedFrame == 4) {
      // Must first execute the parts already due in this phase; otherwise inputs 1 and 2 would be
      // lost. The replay then ends and the frame count returns to 0.
      h.r().clear();
      // Live again directly after the clear, hence delivered at once with frame 0.
      h.r().notifyLog(vztest::instant(backButtonRecord(50)));
    }
  };
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  h.frames(10);
  // Input 3, logged at frame 7, is missing: clear drops the rest of the replay.
  EXPECT_EQ(after(h.deliveries, 1), (std::vector<Delivery>{{0, 0, kSnapshot},
                                                             {3, 0, backText(1)},
                                                             {3, 0, backText(2)},
                                                             {0, 0, backText(50)}}));
  EXPECT_FALSE(h.r().isReplaying());
  // A replay cut short by clear does not count as finished.
  EXPECT_EQ(h.replayFinished, 0);
  EXPECT_EQ(h.r().getRecordLog()->getLength(), 1);  // a new log, the live input first
  EXPECT_EQ(h.r().frame(), 7);  // steps 4 to 10 since the clear
}

TEST(Reproduce, AReplayFromAPositionSkipsTheEarlierPartsAndCountsFromZero) {
  ReproduceHarness rec;
  rec.asyncUpdate = [&] {
    if (rec.displayedFrame == 3) rec.r().notifyLog(vztest::instant(backButtonRecord(1)));
    if (rec.displayedFrame == 6) rec.r().notifyLog(vztest::instant(backButtonRecord(2)));
  };
  rec.start();
  rec.frames(8);
  auto log = rec.r().getRecordLog();  // snapshot at 0, back 1 at 2, back 2 at 5

  ReproduceHarness h;
  h.start();
  // Three live steps first, so that the frame count has something to be reset from.
  h.frames(3);
  // Position 2 is an index into the list, not a frame. It skips the snapshot and input 1.
  h.r().startReplay(log->convertReplay(), 2);
  EXPECT_EQ(h.r().frame(), 0);
  h.frames(10);
  // The count restarts at 0, but the part keeps its logged frame: it is delivered at 5, not moved
  // to the start.
  EXPECT_EQ(after(h.deliveries, 1), (std::vector<Delivery>{{5, 0, backText(2)}}));
  EXPECT_EQ(h.replayFinished, 1);
}

TEST(Reproduce, AReplayWithNothingToPlayEndsWhenItStarts) {
  ReproduceHarness h;
  h.start();
  // A new RecordLog has no parts, so its replay has length 0.
  h.r().startReplay(std::make_shared<RecordLog>()->convertReplay(), 0);
  h.frame();
  EXPECT_EQ(h.replayFinished, 1);
  EXPECT_FALSE(h.r().isReplaying());
  h.r().notifyLog(vztest::instant(backButtonRecord(1)));  // live again: executed at once
  // Frame 1, because one step has run since the replay was started.
  EXPECT_EQ(h.deliveries.back(), (Delivery{1, 0, backText(1)}));
}

TEST(Reproduce, AReplayHeldOnAReadyInputThatNeverComesIsReportedOnceAndKeepsWaiting) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  vztest::NoteCapture capture;
  ReproduceHarness h;
  // The number of held frames after which the wait is reported.
  h.r().setReadyStallLimit(5);
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  h.frames(11);  // step 10 loaded the Ready part; two out-frame phases opened held since
  // Collects from h.events on each call, so the same helper serves before the limit, after it and
  // at the end.
  auto stalls = [&] {
    std::vector<ReproduceEvent::ReadyStalled> out;
    for (const auto& e : h.events) {
      if (const auto* s = e.getIf<ReproduceEvent::ReadyStalled>()) out.push_back(*s);
    }
    return out;
  };
  auto warnings = [&] {
    std::vector<std::string> out;
    for (const auto& l : capture.lines) {
      // Both fragments are required, since the capture may also hold notes that have nothing to do
      // with the stall.
      if (l.text.find("[Warning!]") != std::string::npos && l.text.find("held at frame") != std::string::npos) out.push_back(l.text);
    }
    return out;
  };
  // Brings the held phases from two to four, one short of the limit, so nothing may be reported
  // yet.
  h.frames(2);
  EXPECT_TRUE(stalls().empty());
  // Far beyond the limit: a report repeated every five frames would show up as more than one entry
  // here.
  h.frames(30);
  ASSERT_EQ(stalls().size(), 1u);
  EXPECT_EQ(stalls()[0].frame, 10);
  EXPECT_EQ(stalls()[0].waitedFrames, 5);
  EXPECT_NE(stalls()[0].part.find(readyText(7)), std::string::npos);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find(readyText(7)), std::string::npos);
  EXPECT_EQ(h.r().frame(), 10);  // still waiting

  // The twin comes at last: the replay goes on to its end.
  h.asyncUpdate = [&] { h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), nullptr, nullptr); h.asyncUpdate = nullptr; };
  h.frames(10);
  EXPECT_EQ(after(h.deliveries, 1), recorded);
  // Releasing the wait adds no further report.
  EXPECT_EQ(stalls().size(), 1u);
}

TEST(Reproduce, ALiveReadyFromAClosedEntranceDoesNotReleaseTheWait) {
  std::vector<Delivery> recorded;
  auto log = recordRun(recorded);
  ReproduceHarness h;
  bool alive = true;
  h.asyncUpdate = [&] {
    // The last argument tells whether the sender is still there. It reads alive by reference, so
    // the answer can change between the arrival of the input and the frame where its logged copy
    // is due.
    if (h.displayedFrame == 3) h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), nullptr, [&] { return alive; });
    if (h.displayedFrame == 5) alive = false;  // its entrance closes before the logged copy is due
    // A second twin with no such condition; this is the one that releases the wait.
    if (h.displayedFrame == 20) h.r().notifyLogWithHandler(vztest::ready(backButtonRecord(7)), nullptr, nullptr);
  };
  h.start();
  h.r().startReplay(log->convertReplay(), 0);
  // Ends before displayed frame 20, so just the early twin has been sent by now. Had it been
  // accepted, the frame count would have passed 10.
  h.frames(15);
  EXPECT_EQ(h.r().frame(), 10);  // the early twin was dropped: still held
  h.frames(10);
  EXPECT_EQ(after(h.deliveries, 1), recorded);
}

}  // namespace
