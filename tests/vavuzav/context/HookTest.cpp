// The gateway: a delivery inside a delivery, the snapshot bypass, snapshot
// requests with their crash report, and instant and ready inputs with
// handlers during a replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "support/HookHarness.hpp"
#include "support/HookInputs.hpp"
#include "support/Raised.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace {

using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::reproduce::LogicStatus;
using vavuzav::context::reproduce::SnapshotImpl;
using vavuzav::context::reproduce::SnapshotKind;
using vztest::backButton;
using vztest::HookHarness;

SnapshotImpl snapshotOf(SnapshotKind kind) { return SnapshotImpl{std::move(kind), std::make_shared<LogicStatus>()}; }

SectionCommandRecord rootRecord(lang::Int v) { return {backButton(v), vavuzav::context::HookDispatcherIndex{-1}}; }

TEST(Hook, ADeliveryInsideADeliveryIsRefusedWith3000) {
  HookHarness h;
  h.begin();
  std::optional<jp::tenu::util::TenuError> inner;
  h.onDeliver = [&](const SectionCommandRecord& r) {
    if (r.c.as<SectionCommand::BackButton>().value.value == 0) {
      inner = vztest::raised<jp::tenu::util::TenuError>([&] { h.hook().instantWithDetail(rootRecord(1), nullptr, {}); });
    }
  };
  h.hook().dispatcher()->instant(backButton(0));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->code(), 3000);
  EXPECT_EQ(inner->message(),
            "イベント通知実行中のイベントの通知は、ログの再現性を壊す場合があります record:"
            "[SectionCommandRecord index: -1, command: BackButton(1)]");
  EXPECT_FALSE(h.hook().isNotifyingEvent());
}

TEST(Hook, SnapshotsClearTheLogAndOnlyOthersThanInitializeAreReported) {
  HookHarness h;
  h.begin();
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
  for (const Case& c : {Case{false, false, {"reportToServer"}, "", ""},
                        Case{true, false, {"writeLog", "reportToServer"}, "系统自动发送", "M7"},
                        Case{true, true, {"writeLog", "reportToServer"}, "server down", "A209"}}) {
    h.crash->calls.clear();
    h.crash->written.clear();
    h.config->normalReport = c.normalReport;
    h.crash->serverError =
        c.serverError ? std::make_shared<vavuzav::common::error::DisplayableError>("server down", "detail") : nullptr;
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
  h.logicUpdate = [&] {
    if (++updates != 1) return;
    h.hook().logicSnapshot(snapshotOf(SnapshotKind::Initialize{}), 1);
    h.hook().logicSnapshot(snapshotOf(SnapshotKind::Blank{}), 2);
  };
  h.frame();
  EXPECT_TRUE(h.snapshots.empty());
  EXPECT_TRUE(h.hook().hasBookedSnapshot());
  h.frame();
  EXPECT_EQ(h.snapshots, std::vector<std::string>{"Blank"});
  EXPECT_FALSE(h.hook().hasBookedSnapshot());
}

TEST(Hook, WhileASnapshotIsLoadingInputsReachTheLogicAtOnceUnlogged) {
  HookHarness h;
  h.finishSnapshotAtOnce = false;
  h.begin();
  h.hook().logicSnapshot(snapshotOf(SnapshotKind::Initialize{}), 1);
  ASSERT_TRUE(h.hook().isSnapshotLoading());
  std::size_t seenByHandler = 0;
  h.hook().dispatcher()->readyWithHandler(
      SectionCommand{SectionCommand::LogicReady{vavuzav::context::LogicReadyInput::Snapshot}},
      [&] { seenByHandler = h.deliveries.size(); });
  EXPECT_EQ(seenByHandler, 1u);
  EXPECT_EQ(h.r().getRecordLog()->getLength(), 1);  // the snapshot only
  h.hook().finishSnapshotSetup();
  h.hook().dispatcher()->instant(backButton(3));
  EXPECT_EQ(h.r().getRecordLog()->getLength(), 2);
}

TEST(Hook, InAReplayALiveInstantHandlerRunsAtOnceWithoutTheLogicSeeingTheInput) {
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
  std::size_t seen = 99;
  replay.hook().dispatcher()->instantWithHandler(backButton(6), [&] {
    ++handled;
    seen = replay.deliveries.size();
  });
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(seen, 0u);
  replay.frames(3);
  ASSERT_EQ(replay.deliveries.size(), 1u);
  EXPECT_EQ(replay.deliveries[0], recording.deliveries[0]);
}

}  // namespace
