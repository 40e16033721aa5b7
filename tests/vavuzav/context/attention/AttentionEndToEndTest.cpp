// The invitation system inside the booted client: the root logic books it
// and steps it, its checks go to the offline fake server, whose answers come
// back through the input gateway and are recorded; the stored log replays
// to the same inputs and the same invitation state. The root logic's
// routing and its flags are in AttentionRootLogicTest.cpp; a server that
// fails every check and every log batch in AttentionFailingServerTest.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand_/ApplyCommonConfig.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/attention/support/AttentionClient.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/mainrun/ReplayCheck.hpp"

namespace vavuzav::context::attentionEndToEndTest {
namespace {

// Frames until the snapshot's loadings have run through the logic, view
// and sound layers and the home screen has started.
constexpr int kLoaded = 12;

using attention::data::AttentionPollingState;
using attention::data::AttentionSystemState;
using remote::dummy::DummyAttentionRandomizerAction;

TEST(AttentionEndToEnd, ThePollingClientRecordsAndReplaysToTheSameInputsAndState) {
  vztest::AttentionClient recording(vztest::fakeServerConfig(vztest::halfOfferingServer()),
                                    vztest::attentionHomeSnapshot());
  int checks = 0;
  dynamic_cast<remote::dummy::DummyRemote&>(*recording.top->remote())
      .setAnswerListener([&](const std::string& operation, const std::string&) {
        if (operation == "attentionCheck") ++checks;
      });
  recording.frames(kLoaded);
  ASSERT_EQ(recording.logic().state()->sceneName(), "Home");
  ASSERT_TRUE(recording.store().pollingState.is<AttentionPollingState::Booked>());
  recording.send(SectionCommand_::ApplyCommonConfig{vztest::attentionQuickSettings()});
  // Nine seconds: the seeded fake's last offer (after six and a half) is
  // still held, for its three seconds, at the end.
  recording.frames(540);

  // The fake answered about nine checks (one a second once the booking's
  // first delay had passed), and its invitations reached the system.
  EXPECT_GE(checks, 8);
  EXPECT_LE(checks, 11);
  EXPECT_TRUE(recording.store().pollingState.is<AttentionPollingState::Running>());
  const std::string log = recording.top->reproduce().getDataString();
  EXPECT_NE(log.find("ReceiveMulti"), std::string::npos);
  EXPECT_TRUE(recording.store().systemState.is<AttentionSystemState::Enabled>());
  // The seeded fake's last offer is held, and the arrivals were logged.
  EXPECT_TRUE(recording.store().multi.isSome());
  EXPECT_FALSE(recording.store().attentionLogs.empty());
  const attention::data::AttentionStore recorded = recording.store();
  const lang::Int recordedFrame = recording.top->reproduce().frame();

  // The replay: the empty server client, every input from the log.
  auto replayConfig = std::make_shared<config::core::DevConfig>();
  replayConfig->reproduceLog =
      lang::Some(reproduce::ReproduceLogEntry(reproduce::ReproduceLogEntry::ReproduceLog{"attention", log}));
  recording.top->dispose();
  recording.top.reset();
  vztest::AttentionClient replay(replayConfig, nullptr);
  // Up to the logic frame the recording stopped at.
  for (int i = 0; i < 1000 && replay.top->reproduce().frame() < recordedFrame; ++i) replay.frames(1);
  ASSERT_EQ(replay.top->reproduce().frame(), recordedFrame);
  EXPECT_FALSE(replay.top->reproduce().isReplaying());
  const auto check = mainrun::ReplayCheck::compare(log, replay.top->reproduce().getDataString());
  EXPECT_TRUE(check.identical()) << check.toString();
  EXPECT_GE(check.recordedInputs, 5);
  // The same draws and the same answers: the same invitation state.
  EXPECT_EQ(replay.store().pollingState, recorded.pollingState);
  EXPECT_EQ(replay.store().multi, recorded.multi);
  EXPECT_EQ(replay.store().attentionLogs, recorded.attentionLogs);
}

// The fake server's invitation rooms: each room of its pool keeps its
// number and its host, and a pool grown while the client runs offers the
// new rooms as well.
TEST(AttentionEndToEnd, TheFakeServersRoomsKeepTheirNumberAndHost) {
  auto fake = vztest::halfOfferingServer();
  fake->attentionActionWeights.set(DummyAttentionRandomizerAction::NotReceive, 0);
  fake->attentionRoomPool = 2;
  vztest::AttentionClient c(vztest::fakeServerConfig(fake), vztest::attentionHomeSnapshot());
  c.frames(3);
  c.send(SectionCommand_::ApplyCommonConfig{vztest::attentionQuickSettings()});
  std::set<std::pair<std::string, std::string>> offered;
  const auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      c.frames(1);
      if (c.store().multi.isNone()) continue;
      const auto& held = c.store().multi.get();
      offered.emplace(held.room.roomNumber.value, held.establisher.playerName);
    }
  };
  watch(900);
  EXPECT_EQ(offered, (std::set<std::pair<std::string, std::string>>{{"500001", "Host 1"}, {"500002", "Host 2"}}));
  fake->attentionRoomPool = 3;
  watch(1800);
  EXPECT_EQ(offered, (std::set<std::pair<std::string, std::string>>{
                         {"500001", "Host 1"}, {"500002", "Host 2"}, {"500003", "Host 3"}}));
}

}  // namespace
}  // namespace vavuzav::context::attentionEndToEndTest
