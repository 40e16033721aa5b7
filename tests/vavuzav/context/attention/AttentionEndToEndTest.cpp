// The invitation system inside the booted client: the root logic books it
// and steps it, its checks go to the offline fake server, whose answers come
// back through the input gateway and are recorded; the stored log replays
// to the same inputs and the same invitation state. The root logic routes
// the system's inputs, server errors and settings; a server that fails
// every check and every log batch only pauses it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Option.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/attention/AttentionSystemHost.hpp"
#include "jp/tenu/kabo/core/Gear.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOperationLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOtherLogic.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/mainrun/ReplayCheck.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/Hook.hpp"

namespace vavuzav::context {
namespace {

using attention::AttentionInput;
using attention::data::AttentionPollingState;
using attention::data::AttentionSystemState;
using common::data::scene::SceneKind;
using remote::dummy::DummyAttentionRandomizerAction;

// The client's start time on the server's clock.
constexpr double kStart = 1.7e12;

// Short timings, so that a few seconds hold many checks: the first check at
// once, then one a second; logs go out every five seconds.
::vavuzav::remote::common::config::CommonResponseConfigInfo quickSettings() {
  ::vavuzav::remote::common::config::CommonResponseConfigInfo b;
  b.polling_delay_normal_seconds_range_min = 0;
  b.polling_delay_normal_seconds_range_max = 1;
  b.polling_delay_battle_seconds_range_min = 0;
  b.polling_delay_battle_seconds_range_max = 1;
  b.attention_polling_interval_seconds_normal = 1;
  b.attention_polling_interval_seconds_battle = 1;
  b.multi_attention_lifetime_seconds = 3;
  b.attention_animation_time_seconds = 1;
  b.attention_log_interval_seconds = 5;
  b.contribution_score_rate_to_parasite = 0.1;
  b.disable_finish_duration_seconds = 2;
  b.disable_decline_count_seconds = 600;
  b.disable_decline_count_limit = 3;
  b.disable_decline_duration_seconds = 4;
  b.disable_expire_count_limit = 100;
  b.disable_expire_duration_seconds = 4;
  b.disable_intent_disconnect_duration_seconds = 4;
  b.disable_unintent_disconnect_duration_seconds = 4;
  b.disable_remote_error_duration_seconds = 2;
  b.attention_recruitment_interval_seconds = 60;
  b.attention_recruitment_redeliver_limit = 3;
  return b;
}

// The player at home with server data, the global assets and a running
// time: a scene the system may receive invitations in. Polling was booked
// before the snapshot (its first check half a second on, then one a
// second): the server's block, sent once the scene runs, decides every
// setting over the offline client's master row.
std::shared_ptr<reproduce::SnapshotImpl> homeSnapshot() {
  auto status = std::make_shared<reproduce::LogicStatus>();
  status->loadedData = lang::Some(common::data::save::LoadedData{});
  status->loadedAssetGroups = {asset::AssetGroupKind::Global{false}};
  status->currentTime = lang::Some(clock::ComplexTime(common::time::AppTime::make(kStart), 0));
  status->attentionStore.pollingState = AttentionPollingState::Booked{
      common::time::TimeSpan::make(500), common::time::TimeSpan::make(1000), common::time::AppTime::make(kStart)};
  return std::make_shared<reproduce::SnapshotImpl>(
      reproduce::SnapshotImpl{reproduce::SnapshotKind::Scene{SceneKind{SceneKind::Home{lang::None}}}, std::move(status)});
}

// The fake server: one check in two offers an invitation.
std::shared_ptr<remote::dummy::DummyRemoteConfig> halfOffering() {
  auto c = std::make_shared<remote::dummy::DummyRemoteConfig>(online::socket::SocketConfig("127.0.0.1", 9090));
  c->attentionActionWeights.set(DummyAttentionRandomizerAction::ReceiveMulti, 1);
  c->attentionActionWeights.set(DummyAttentionRandomizerAction::NotReceive, 1);
  return c;
}

struct Client {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config;
  std::shared_ptr<Top> top;

  Client(std::shared_ptr<config::core::DevConfig> c, std::shared_ptr<reproduce::SnapshotImpl> snapshot)
      : config(std::move(c)) {
    jp::tenu::util::Delay::resetForTesting();
    top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events}, config, std::move(snapshot));
    top->initialize();
  }
  ~Client() {
    if (top) top->dispose();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      now += 1000.0 / 60;
      root->dispatchEnterFrame();
      jp::tenu::util::Delay::step();
      events.pump();
    }
  }
  void send(SectionCommand input) { top->hook().dispatcher()->instant(std::move(input)); }
  Logic& logic() { return top->logic(); }
  attention::data::AttentionStore& store() { return logic().logicStatus()->attentionStore; }
  logic::LogicScene& scene() { return dynamic_cast<logic::LogicScene&>(*logic().state()); }
};

std::shared_ptr<config::core::DevConfig> fakeServerConfig(std::shared_ptr<remote::dummy::DummyRemoteConfig> fake) {
  auto c = std::make_shared<config::core::DevConfig>();
  c->remote = config::kind::RemoteKind::DummyRemote{std::move(fake)};
  return c;
}

TEST(AttentionEndToEnd, ThePollingClientRecordsAndReplaysToTheSameInputsAndState) {
  Client recording(fakeServerConfig(halfOffering()), homeSnapshot());
  int checks = 0;
  dynamic_cast<remote::dummy::DummyRemote&>(*recording.top->remote())
      .setAnswerListener([&](const std::string& operation, const std::string&) {
        if (operation == "attentionCheck") ++checks;
      });
  recording.frames(3);
  ASSERT_EQ(recording.logic().state()->sceneName(), "Home");
  ASSERT_TRUE(recording.store().pollingState.is<AttentionPollingState::Booked>());
  recording.send(SectionCommand::ApplyCommonConfig{quickSettings()});
  recording.frames(600);

  // The fake answered about ten checks (one a second once the booking's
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
  Client replay(replayConfig, nullptr);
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
  auto fake = halfOffering();
  fake->attentionActionWeights.set(DummyAttentionRandomizerAction::NotReceive, 0);
  fake->attentionRoomPool = 2;
  Client c(fakeServerConfig(fake), homeSnapshot());
  c.frames(3);
  c.send(SectionCommand::ApplyCommonConfig{quickSettings()});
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

// The root logic's routing: the system's inputs, the settings alone, and
// every common server error before its dialog.
TEST(AttentionEndToEnd, TheRootLogicRoutesInputsSettingsAndServerErrors) {
  Client c(fakeServerConfig(nullptr), homeSnapshot());
  c.frames(3);
  auto& system = c.logic().attention();
  // The system is offered to the other logic under its interface.
  auto& gear = c.logic().gearOutside().getImplement();
  EXPECT_EQ(gear.absorb<attention::AttentionSystemLogicForOtherLogic>().get(),
            static_cast<attention::AttentionSystemLogicForOtherLogic*>(&system));
  EXPECT_EQ(&c.logic().getAttentionSystemForOperationLogic(),
            static_cast<attention::AttentionSystemLogicForOperationLogic*>(&system));
  c.send(SectionCommand::ApplyCommonConfig{quickSettings()});
  c.frames(1);
  EXPECT_EQ(system.get_config().getDisableDurationWhenRemoteError(), 2000);
  // A common response's settings, once data is loaded.
  ::vavuzav::remote::common::CommonResponse response;
  response.config = lang::Some(quickSettings());
  response.config.get().disable_remote_error_duration_seconds = 7;
  c.send(SectionCommand::ReceiveCommonResponse{response});
  c.frames(1);
  EXPECT_EQ(system.get_config().getDisableDurationWhenRemoteError(), 7000);
  // Start delays come from the status's own generator.
  auto twin = c.logic().logicStatus()->random;
  EXPECT_EQ(c.logic().randomUInt(), twin.randomUInt());
  EXPECT_EQ(c.logic().logicStatus()->random, twin);

  // A failed check: paused, no dialog.
  c.send(SectionCommand::Attention{AttentionInput{AttentionInput::IgnorableRemoteError{
      remote::RemoteError::make(remote::RemoteErrorKind::Timeout{}, "attention/check")}}});
  c.frames(1);
  ASSERT_TRUE(c.store().systemState.is<AttentionSystemState::DisabledByRemoteError>());
  EXPECT_TRUE(c.scene().dialogs().empty());

  // A common server error: paused anew (a later end), then its dialog.
  c.frames(60 * 3);
  const double before = attention::AttentionSystemLogic::getDisableExpireTime(c.store().systemState).ms();
  c.send(SectionCommand::RemoteCommon{remote::RemoteCommonInput::Error{
      remote::RemoteError::make(remote::RemoteErrorKind::Timeout{}, "attention/logger")}});
  c.frames(1);
  ASSERT_TRUE(c.store().systemState.is<AttentionSystemState::DisabledByRemoteError>());
  EXPECT_GT(attention::AttentionSystemLogic::getDisableExpireTime(c.store().systemState).ms(), before);
  ASSERT_EQ(c.scene().dialogs().size(), 1u);
}

// The root logic answers whether the system may work in one call, from the
// flags it also answers one by one: any of them off says no.
TEST(AttentionEndToEnd, TheRootLogicLetsTheSystemWorkOnlyWithEveryFlag) {
  Client c(fakeServerConfig(nullptr), homeSnapshot());
  c.frames(3);
  attention::AttentionSystemHost& host = c.logic();
  reproduce::LogicStatus& status = *c.logic().logicStatus();
  const auto mayWork = [&] { return host.mayWork("attention"); };
  ASSERT_TRUE(mayWork());

  c.config->enableAttention = false;
  EXPECT_FALSE(mayWork()) << "the developer switch";
  c.config->enableAttention = true;
  const auto data = status.loadedData;
  status.loadedData = lang::None;
  EXPECT_FALSE(mayWork()) << "no loaded data";
  status.loadedData = data;
  const auto time = status.currentTime;
  status.currentTime = lang::None;
  EXPECT_FALSE(mayWork()) << "no running time";
  status.currentTime = time;
  const auto groups = status.loadedAssetGroups;
  status.loadedAssetGroups.clear();
  EXPECT_FALSE(mayWork()) << "no global group";
  status.loadedAssetGroups = groups;
  c.logic().globalLogic().setGameSystemUnlockRule([](std::string_view name) { return name != "attention"; });
  EXPECT_FALSE(mayWork()) << "the system locked";
  EXPECT_TRUE(host.mayWork("another")) << "another system unlocked";
  c.logic().globalLogic().setGameSystemUnlockRule(nullptr);
  EXPECT_TRUE(mayWork());
}

}  // namespace
}  // namespace vavuzav::context
