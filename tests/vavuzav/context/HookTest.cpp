// The gateway: a delivery inside a delivery, the snapshot bypass, snapshot
// requests with their crash report, instant and ready inputs with handlers
// during a replay, and its entrances over whole inputs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "support/HookHarness.hpp"
#include "support/HookInputs.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/input/HookCommandAppliee.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/input/HookEntranceTools.hpp"
#include "vavuzav/context/input/RootEntranceChild.hpp"
#include "vavuzav/context/input/RootHookDispatcherImpl.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace {

using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::reproduce::LogicStatus;
using vavuzav::context::reproduce::SnapshotImpl;
using vavuzav::context::reproduce::SnapshotKind;
using vztest::backButton;
using vztest::Delivery;
using vztest::HookHarness;
using vavuzav::context::BackButtonInput;
using vavuzav::context::input::HookCommandAppliee;
using vavuzav::context::input::HookDispatcher;
using vavuzav::context::input::HookEntrance;
using vavuzav::context::input::HookEntranceTools;
using vavuzav::context::input::RootEntranceChild;

// Each call makes a status of its own, so two snapshots built here share nothing but what the
// harness gives them.
SnapshotImpl snapshotOf(SnapshotKind kind) { return SnapshotImpl{std::move(kind), std::make_shared<LogicStatus>()}; }

// Index -1 is what an input from the root entrance carries. It is built by hand here so that a
// test can call instantWithDetail directly instead of going through the dispatcher.
SectionCommandRecord rootRecord(lang::Int v) { return {backButton(v), vavuzav::context::HookDispatcherIndex{-1}}; }

// The harness calls onDeliver while BackButton(0) is still being delivered, and the inner call is
// made from there. The value check keeps the callback from nesting again if BackButton(1) were
// ever delivered: it would arrive with value 1 and be passed over.
TEST(Hook, ADeliveryInsideADeliveryIsRefusedWith3000) {
  HookHarness h;
  h.begin();
  std::optional<jp::tenu::util::TenuError> inner;
  h.onDeliver = [&](const SectionCommandRecord& r) {
    if (r.c.as<SectionCommand::BackButton>().value.value == 0) {
      // The error is taken inside the callback, so the outer delivery runs to its end and the last
      // expectation can look at the notifying flag afterwards.
      inner = vztest::raised<jp::tenu::util::TenuError>([&] { h.hook().instantWithDetail(rootRecord(1), nullptr, {}); });
    }
  };
  h.hook().dispatcher()->instant(backButton(0));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->code(), 3000);
  // The message names the input that was refused, BackButton(1), and not the one being delivered,
  // BackButton(0).
  EXPECT_EQ(inner->message(),
            "イベント通知実行中のイベントの通知は、ログの再現性を壊す場合があります record:"
            "[SectionCommandRecord index: -1, command: BackButton(1)]");
  // A refusal must not leave the flag raised, or the next ordinary input would look like a nested
  // one.
  EXPECT_FALSE(h.hook().isNotifyingEvent());
}

TEST(Hook, SnapshotsClearTheLogAndOnlyOthersThanInitializeAreReported) {
  HookHarness h;
  h.begin();
  // One input is logged first, so the length of 1 after the snapshot shows that the log was
  // cleared: without the clearing it would be 2.
  h.hook().dispatcher()->instant(backButton(0));
  h.hook().logicSnapshot(snapshotOf(SnapshotKind::Initialize{}), 1);
  EXPECT_EQ(h.snapshots, std::vector<std::string>{"Initialize"});
  EXPECT_TRUE(h.crash->calls.empty());
  ASSERT_EQ(h.r().getRecordLog()->getLength(), 1);  // the snapshot alone

  struct Case {
    bool normalReport;
    bool serverError;
    std::vector<std::string> calls;
    std::string message, code;
  };
  // Without normalReport only reportToServer is called and nothing is written. With it writeLog
  // comes first, under the default message and code M7, or under the server error's message and
  // A209 when there is one.
  for (const Case& c : {Case{false, false, {"reportToServer"}, "", ""},
                        Case{true, false, {"writeLog", "reportToServer"}, "系统自动发送", "M7"},
                        Case{true, true, {"writeLog", "reportToServer"}, "server down", "A209"}}) {
    // The crash double gathers its calls over the whole test, so both lists are emptied before
    // each case. Otherwise the second case would also see the first one's reportToServer.
    h.crash->calls.clear();
    h.crash->written.clear();
    h.config->normalReport = c.normalReport;
    h.crash->serverError =
        c.serverError ? std::make_shared<vavuzav::common::error::DisplayableError>("server down", "detail") : nullptr;
    // A Blank snapshot is used because Initialize is not reported. The second argument comes out
    // as the written log's logType, 7.
    h.hook().logicSnapshot(snapshotOf(SnapshotKind::Blank{}), 7);
    EXPECT_EQ(h.crash->calls, c.calls);
    if (c.normalReport) {
      ASSERT_EQ(h.crash->written.size(), 1u);
      EXPECT_EQ(h.crash->written[0].message, c.message);
      EXPECT_EQ(h.crash->written[0].code, c.code);
      EXPECT_EQ(h.crash->written[0].logType, 7);
    }
  }
}

TEST(Hook, OfTwoSnapshotRequestsOutsideAPhaseOnlyTheLastIsAppliedAtTheNextUpdate) {
  HookHarness h;
  h.begin();
  int updates = 0;
  // The requests are made from the logic's update, which lies outside a phase, so they are booked
  // and not applied. Only the first update makes them; repeated requests would book a new snapshot
  // in the second frame.
  h.logicUpdate = [&] {
    if (++updates != 1) return;
    h.hook().logicSnapshot(snapshotOf(SnapshotKind::Initialize{}), 1);
    h.hook().logicSnapshot(snapshotOf(SnapshotKind::Blank{}), 2);
  };
  h.frame();
  // After the first frame the request is only held. The second frame applies Blank alone, since
  // the later request has replaced the booked Initialize, and leaves nothing booked.
  EXPECT_TRUE(h.snapshots.empty());
  EXPECT_TRUE(h.hook().hasBookedSnapshot());
  h.frame();
  EXPECT_EQ(h.snapshots, std::vector<std::string>{"Blank"});
  EXPECT_FALSE(h.hook().hasBookedSnapshot());
}

TEST(Hook, WhileASnapshotIsLoadingInputsReachTheLogicAtOnceUnlogged) {
  HookHarness h;
  // With this off, a snapshot stays in its loading state until finishSnapshotSetup is called. It
  // has to be set before logicSnapshot, or the snapshot would be finished at once and there would
  // be no loading time to test.
  h.finishSnapshotAtOnce = false;
  h.begin();
  h.hook().logicSnapshot(snapshotOf(SnapshotKind::Initialize{}), 1);
  ASSERT_TRUE(h.hook().isSnapshotLoading());
  std::size_t seenByHandler = 0;
  // The handler notes how many deliveries there were when it ran. A count of 1 shows that the
  // logic had the input before its handler, and that no frame was needed for either.
  h.hook().dispatcher()->readyWithHandler(
      SectionCommand{SectionCommand::LogicReady{vavuzav::context::LogicReadyInput::Snapshot}},
      [&] { seenByHandler = h.deliveries.size(); });
  EXPECT_EQ(seenByHandler, 1u);
  EXPECT_EQ(h.r().getRecordLog()->getLength(), 1);  // the snapshot only
  // Logging resumes once the setup is finished: the snapshot and BackButton(3) make 2 entries,
  // while the LogicReady sent during the loading stays out.
  h.hook().finishSnapshotSetup();
  h.hook().dispatcher()->instant(backButton(3));
  EXPECT_EQ(h.r().getRecordLog()->getLength(), 2);
}

TEST(Hook, InAReplayALiveInstantHandlerRunsAtOnceWithoutTheLogicSeeingTheInput) {
  // The first harness only produces the log: one frame, BackButton(5), then two more frames. The
  // second replays it and is given a different live value, 6, so that the two inputs can be told
  // apart.
  HookHarness recording;
  recording.begin();
  recording.frame();
  recording.hook().dispatcher()->instant(backButton(5));
  recording.frames(2);
  auto log = recording.r().getRecordLog();

  HookHarness replay;
  replay.begin();
  replay.r().startReplay(log->convertReplay(), 0);
  replay.frame();  // the replay starts
  int handled = 0;
  // 99 is a count that cannot come from this run, so a handler that did not run is not mistaken
  // for one that saw 0 deliveries.
  std::size_t seen = 99;
  replay.hook().dispatcher()->instantWithHandler(backButton(6), [&] {
    ++handled;
    seen = replay.deliveries.size();
  });
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(seen, 0u);
  replay.frames(3);
  // The single delivery is the recorded BackButton(5). The live 6 has run its handler but does not
  // turn up later either, even after three more frames.
  ASSERT_EQ(replay.deliveries.size(), 1u);
  EXPECT_EQ(replay.deliveries[0], recording.deliveries[0]);
}

// The entrance tests over whole inputs: the root entrance as the appliee
// of its inputs, the general entrance child of the root and the one named
// by one constructor's header, the root's booking cancelled.
std::string entranceRecord(lang::Int index, const std::string& command) {
  // The same text form that the refusal message uses: index -1 and "BackButton(4)" give
  // "[SectionCommandRecord index: -1, command: BackButton(4)]".
  return "[SectionCommandRecord index: " + lang::intToText(index) + ", command: " + command + "]";
}

std::vector<std::string> deliveredInputs(const std::vector<vztest::Delivery>& ds) {
  std::vector<std::string> out;
  for (const auto& d : ds) out.push_back(d.input);
  return out;
}

// The handler keeps the pointer and not a copy, so the vector must live for as long as the
// dispatcher can be given inputs.
std::shared_ptr<HookDispatcher<SectionCommand::BackButton>> addBackDispatcher(HookHarness& h, std::vector<lang::Int>* got) {
  return h.logic().add(h.provider().createHookDispatcher<SectionCommand::BackButton>(
      [got](const BackButtonInput& v) { got->push_back(v.value); }));
}

// The root entrance and the dispatchers apply their own inputs: each is
// the appliee of its common part, reachable through that interface.
TEST(HookEntrance, TheConcreteEntrancesAreTheAppliersOfTheirInputs) {
  HookHarness h;
  h.begin();
  std::vector<lang::Int> got;
  auto back = addBackDispatcher(h, &got);
  HookCommandAppliee<BackButtonInput>& dispatcher = *back;
  // The value is in the list without a frame being run: applying through the interface calls the
  // dispatcher's handler directly.
  dispatcher.applyInstantWithDetail(BackButtonInput{3}, nullptr, lang::SourcePos::here());
  EXPECT_EQ(got, std::vector<lang::Int>{3});
  // The appliee side is not part of the type that dispatcher() returns, hence the cast. A null
  // result would mean that the root entrance no longer applies its own inputs.
  const auto root = std::dynamic_pointer_cast<HookCommandAppliee<SectionCommand>>(h.hook().dispatcher());
  ASSERT_TRUE(root);
  root->applyInstantWithDetail(backButton(4), nullptr, lang::SourcePos::here());
  h.frames(2);
  ASSERT_FALSE(h.deliveries.empty());
  // Only the last delivery is compared, so the test makes no claim about what the dispatcher's own
  // input may have added before it.
  EXPECT_EQ(h.deliveries.back().input, entranceRecord(-1, "BackButton(4)"));
}

TEST(HookEntrance, AnEntranceChildOfTheRootIsLoggedWrappedWithIndexMinusOne) {
  HookHarness h;
  h.begin();
  auto child = HookEntranceTools::createEntranceChild<SectionCommand::BackButton>(h.hook().dispatcher());
  int handled = 0;
  child->instantWithHandler(BackButtonInput{5}, [&] { ++handled; });
  EXPECT_EQ(deliveredInputs(h.deliveries), std::vector<std::string>{entranceRecord(-1, "BackButton(5)")});
  EXPECT_EQ(handled, 1);
}

// The root child named by one constructor's header gives the logic what the
// general entrance child gives: the same records in the same order, every
// handler run, for each of the four ways of sending.
TEST(HookEntrance, ARootChildByOneConstructorSendsWhatTheGeneralChildSends) {
  struct Run {
    std::vector<Delivery> deliveries;
    std::vector<int> handled;
  };
  // Each run has a harness of its own, so the two lists of deliveries start empty and can be
  // compared whole. The list is copied out before the harness goes away.
  auto run = [](bool light) {
    HookHarness h;
    h.begin();
    const auto root = h.hook().dispatcher();
    std::shared_ptr<HookEntrance<BackButtonInput>> child =
        light ? RootEntranceChild<vavuzav::context::SectionCommand_::BackButton>::create(root)
              : HookEntranceTools::createEntranceChild<SectionCommand::BackButton>(root);
    Run r;
    child->instant(BackButtonInput{1});
    child->instantWithHandler(BackButtonInput{2}, [&] { r.handled.push_back(2); });
    child->ready(BackButtonInput{3});
    child->readyWithHandler(BackButtonInput{4}, [&] { r.handled.push_back(4); });
    h.frames(2);
    r.deliveries = h.deliveries;
    return r;
  };
  const Run general = run(false);
  const Run light = run(true);
  // The general child is checked against written-out records first; comparing only the two runs
  // would also pass if both were wrong in the same way. The handlers are 2 and 4, as 1 and 3 are
  // sent without one.
  EXPECT_EQ(deliveredInputs(general.deliveries), (std::vector<std::string>{entranceRecord(-1, "BackButton(1)"), entranceRecord(-1, "BackButton(2)"),
                                                                   entranceRecord(-1, "BackButton(3)"), entranceRecord(-1, "BackButton(4)")}));
  EXPECT_EQ(general.handled, (std::vector<int>{2, 4}));
  EXPECT_EQ(light.deliveries, general.deliveries);
  EXPECT_EQ(light.handled, general.handled);
}

// cancelBook drops the root entrance's booked inputs without their handlers.
TEST(HookEntrance, CancelBookDropsTheBookedInputsWithoutTheirHandlers) {
  vztest::NoteCapture capture;
  HookHarness h;
  h.begin();
  int handled = 0;
  // Ending the phase makes the root entrance book the next inputs instead of delivering them,
  // which gives cancelBook something to drop.
  h.r().endPhase();
  h.hook().dispatcher()->instantWithHandler(backButton(4), [&] { ++handled; });
  h.hook().dispatcher()->instant(backButton(5));
  h.hook().rootEntrance()->cancelBook();
  // Later matches overwrite earlier ones, so the note checked is the latest cancellation. It
  // counts both inputs, the one with a handler and the one without.
  std::string last;
  for (const auto& l : capture.lines) {
    if (l.text.find("<CancelInput>") != std::string::npos) last = l.text;
  }
  EXPECT_NE(last.find("2個のコマンドがありましたが、キャンセルしました。"), std::string::npos) << last;
  EXPECT_EQ(handled, 0);
}

}  // namespace
