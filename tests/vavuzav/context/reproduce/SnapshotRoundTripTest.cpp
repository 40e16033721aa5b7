// Snapshots as the log carries them: the one that opens every recorded run,
// one of the running client with its stored records loaded, and the start
// of a soft restart with its errors write and read back equal.
#include <gtest/gtest.h>

#include <memory>

#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/common/data/option/DeviceId.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogPartStructTools.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ErrorInfo.hpp"

namespace vavuzav::context::reproduce {
namespace {

using jp::tenu::kabo::reproduce::LogwayKind;
using jp::tenu::kabo::reproduce::ReproducePhase;

// The client booted from the initial snapshot, one frame run.
struct SnapshotBooted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<Top> top;

  SnapshotBooted() {
    top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events},
                                std::make_shared<config::core::DevConfig>(), nullptr);
    top->initialize();
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
  ~SnapshotBooted() { top->dispose(); }
  LogicStatus& status() { return *top->logic().logicStatus(); }
};

TEST(SnapshotRoundTripTest, SnapshotsOfTheBootedClientSerializeAndReadBackEqual) {
  SnapshotBooted b;
  const auto& parts = *b.top->reproduce().getRecordLog()->list;
  ASSERT_FALSE(parts.empty());
  const auto first = LogPartStructTools::toStruct(*parts.front());
  ASSERT_TRUE(first.k.is<LogwayKind::Snapshot>());
  const auto back = LogPartStructCodec::decode(LogPartStructCodec::encode(first));
  const auto& a = first.k.as<LogwayKind::Snapshot>().value;
  const auto& z = back.k.as<LogwayKind::Snapshot>().value;
  EXPECT_EQ(a.kind, z.kind);
  EXPECT_EQ(*a.logicStatus, *z.logicStatus);
  EXPECT_FALSE(b.top->reproduce().getDataString().empty());

  ASSERT_TRUE(b.status().miscData.isSome());
  LogPartStruct live{0, LogwayKind::Snapshot{SnapshotImpl{SnapshotKind::Initialize{}, b.top->logic().logicStatus()}},
                     ReproducePhase{0}};
  const auto liveBack = LogPartStructCodec::decode(LogPartStructCodec::encode(live));
  // The push device token is a device identifier: the log carries it empty.
  auto expected = b.status();
  expected.miscData.get().deviceTokenId.deviceTokenId = "";
  EXPECT_EQ(*liveBack.k.as<LogwayKind::Snapshot>().value.logicStatus, expected);
}

// The start snapshot of a soft restart carries the errors to show, each
// with its debug information.
TEST(SnapshotRoundTripTest, ASoftRestartSnapshotWithItsErrorsSerializesAndReadsBackEqual) {
  auto status = std::make_shared<LogicStatus>();
  error::ErrorInfo info{{}, "E1", {}, "first"};
  info.debugInfo.deviceId = common::data::option::DeviceId{4398046511103.0};
  info.debugInfo.logSequenceNumber = 7;
  info.debugInfo.error = "boom";
  status->errorMessage = {info};
  const LogPartStruct part{0, LogwayKind::Snapshot{SnapshotImpl{SnapshotKind::Initialize{}, status}},
                           ReproducePhase{0}};
  const auto back = LogPartStructCodec::decode(LogPartStructCodec::encode(part));
  EXPECT_EQ(*back.k.as<LogwayKind::Snapshot>().value.logicStatus, *status);
}

}  // namespace
}  // namespace vavuzav::context::reproduce
