/*
 * Boots a whole client at its home scene over a fake server and drives it by hand, frame by frame.
 * The free functions prepare the inputs: quick timings, a snapshot to start from, and a server and
 * configuration to run against. The client builds the top object from these, and the accessors
 * then lead through it to the root logic, its store and its scene. Time moves only in frames(),
 * which also runs the delayed calls and queued events, so nothing that waits on the clock happens
 * until a test asks for frames.
 */
#include "vavuzav/context/attention/support/AttentionClient.hpp"

#include <memory>
#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Option.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/attention/data/AttentionPollingState.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/reproduce/SnapshotKind.hpp"

namespace vztest {

using namespace vavuzav::context;
using vavuzav::common::data::scene::SceneKind;

// The header writes the start time as a plain number so that its users need not include the fake
// server's world. This stops the build if the two drift apart; the server counts in seconds and
// the client in milliseconds, hence the 1000.
static_assert(kAttentionClientStart == remote::dummy::DummyRemoteWorld::kServerEpochSeconds * 1000);

// The normal and battle values are the same, so the pace of checks does not depend on which of the
// two applies.
vavuzav::remote::common::config::CommonResponseConfigInfo attentionQuickSettings() {
  vavuzav::remote::common::config::CommonResponseConfigInfo b;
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

// The status is filled in by hand to look like a client already running, then moved into the
// snapshot, so it must be complete before the return.
std::shared_ptr<reproduce::SnapshotImpl> attentionHomeSnapshot() {
  using vavuzav::common::time::AppTime;
  using vavuzav::common::time::TimeSpan;
  auto status = std::make_shared<reproduce::LogicStatus>();
  // A player past the tutorial, whose global group is the downloaded one.
  vavuzav::common::data::save::LoadedData data;
  data.restoreState = vavuzav::common::data::save::restore::RestoreState::None{};
  data.player = std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
  status->loadedData = lang::Some(std::move(data));
  // The device's records as a first start stores them.
  status->miscData = lang::Some(vavuzav::common::data::localStore::LocalStoreDefaults::miscData());
  status->applicationOption = lang::Some(vavuzav::common::data::localStore::LocalStoreDefaults::applicationOption());
  status->loadedAssetGroups = {vavuzav::asset::AssetGroupKind::Global{false}};
  // The same start time is used for the clock and for the booked polling below. With the wait of
  // 500 ms, the first check falls due about 30 frames in.
  status->currentTime = lang::Some(clock::ComplexTime(AppTime::make(kAttentionClientStart), 0));
  status->attentionStore.pollingState = attention::data::AttentionPollingState::Booked{
      TimeSpan::make(500), TimeSpan::make(1000), AppTime::make(kAttentionClientStart)};
  return std::make_shared<reproduce::SnapshotImpl>(reproduce::SnapshotImpl{
      reproduce::SnapshotKind::Scene{SceneKind{SceneKind::Home{lang::None}}}, std::move(status)});
}

std::shared_ptr<remote::dummy::DummyRemoteConfig> halfOfferingServer() {
  using remote::dummy::DummyAttentionRandomizerAction;
  auto c = std::make_shared<remote::dummy::DummyRemoteConfig>(vavuzav::online::socket::SocketConfig("127.0.0.1", 9090));
  // Equal weights make the two actions equally likely.
  c->attentionActionWeights.set(DummyAttentionRandomizerAction::ReceiveMulti, 1);
  c->attentionActionWeights.set(DummyAttentionRandomizerAction::NotReceive, 1);
  return c;
}

std::shared_ptr<vavuzav::config::core::DevConfig> fakeServerConfig(
    std::shared_ptr<remote::dummy::DummyRemoteConfig> fake) {
  auto c = std::make_shared<vavuzav::config::core::DevConfig>();
  c->remote = vavuzav::config::kind::RemoteKind::DummyRemote{std::move(fake)};
  return c;
}

AttentionClient::AttentionClient(std::shared_ptr<vavuzav::config::core::DevConfig> c,
                                 std::shared_ptr<reproduce::SnapshotImpl> snapshot)
    : root(std::make_shared<platform::display::HeadlessDisplayContainer>()), config(std::move(c)) {
  // The delayed calls are kept outside the client, shared by the whole process. They are reset
  // before the top object is made, so that calls left by an earlier client do not run in this one.
  jp::tenu::util::Delay::resetForTesting();
  // The clock is a function that reads now at each call, so raising now in frames() is enough to
  // move time. It holds this, and the platform holds the address of events, so the client must
  // stay where it was made.
  top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events}, config, std::move(snapshot));
  top->initialize();
}

AttentionClient::~AttentionClient() {
  // Disposing here, in the body, happens while the display root, the event queue and the clock
  // still exist; the members are destroyed only afterwards.
  if (top) top->dispose();
}

// Each frame is a sixtieth of a second, so frames(60) is one second. The clock moves first, so
// that the frame's listeners see the new time; then delayed calls are stepped, and events queued
// by either are pumped within the same frame.
void AttentionClient::frames(int n) {
  for (int i = 0; i < n; ++i) {
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
}

input::HookEntrance<SectionCommand>& AttentionClient::entrance() { return *top->hook().dispatcher(); }
Logic& AttentionClient::logic() { return top->logic(); }
attention::data::AttentionStore& AttentionClient::store() { return logic().logicStatus()->attentionStore; }
// Throws std::bad_cast if the root logic is in a state other than a scene, so a test that calls
// this too early or after leaving the scene fails at once.
logic::LogicScene& AttentionClient::scene() { return dynamic_cast<logic::LogicScene&>(*logic().state()); }

}  // namespace vztest
