#pragma once
// The booted client at home over the offline fake server, for the tests of
// the invitation system inside the root logic: the parts are made in
// AttentionClient.cpp, so that each test that drives the client does not
// compile the snapshot's, the configuration's and the top object's
// vocabularies again. Inputs go through the gateway's root entrance by
// their constructor's header (input::RootSend).
#include <memory>
#include <utility>

#include "platform/EventQueue.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"

namespace platform::display {
class HeadlessDisplayContainer;
}
namespace vavuzav::config::core {
class DevConfig;
}
namespace vavuzav::context {
class Logic;
class Top;
}  // namespace vavuzav::context
namespace vavuzav::context::attention::data {
struct AttentionStore;
}
namespace vavuzav::context::logic {
class LogicScene;
}
namespace vavuzav::context::remote::dummy {
class DummyRemoteConfig;
}

namespace vztest {

// The client's start time on the server's clock: the fake server's clock
// start, so that the time its answers bring does not move the client.
constexpr double kAttentionClientStart = 1767214800000.0;

// Short timings, so that a few seconds hold many checks: the first check at
// once, then one a second; logs go out every five seconds.
vavuzav::remote::common::config::CommonResponseConfigInfo attentionQuickSettings();

// The player at home with server data, the global assets and a running
// time: a scene the system may receive invitations in. Polling was booked
// before the snapshot (its first check half a second on, then one a
// second): the server's block, sent once the scene runs, decides every
// setting over the offline client's master row.
std::shared_ptr<vavuzav::context::reproduce::SnapshotImpl> attentionHomeSnapshot();

// The fake server: one check in two offers an invitation.
std::shared_ptr<vavuzav::context::remote::dummy::DummyRemoteConfig> halfOfferingServer();

// A configuration over the fake server (its own defaults when null).
std::shared_ptr<vavuzav::config::core::DevConfig> fakeServerConfig(
    std::shared_ptr<vavuzav::context::remote::dummy::DummyRemoteConfig> fake);

struct AttentionClient {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root;
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<vavuzav::config::core::DevConfig> config;
  std::shared_ptr<vavuzav::context::Top> top;

  AttentionClient(std::shared_ptr<vavuzav::config::core::DevConfig> c,
                  std::shared_ptr<vavuzav::context::reproduce::SnapshotImpl> snapshot);
  ~AttentionClient();
  AttentionClient(const AttentionClient&) = delete;
  AttentionClient& operator=(const AttentionClient&) = delete;

  void frames(int n);
  // An instant input through the gateway's root entrance.
  template <class C>
  void send(C input) {
    vavuzav::context::input::RootSend::instant(entrance(), std::move(input));
  }
  vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand>& entrance();
  vavuzav::context::Logic& logic();
  vavuzav::context::attention::data::AttentionStore& store();
  vavuzav::context::logic::LogicScene& scene();
};

}  // namespace vztest
