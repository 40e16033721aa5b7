// The idle watchdog on virtual time: the scenes where it never runs, the
// player without a minors' login report (sent back only while inactive),
// the player with one (sent back after more than 600 s without an
// operation), and its listeners.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/channels/CheckUserOperations.hpp"
#include "vavuzav/channels/support/RecordingChannel.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels {
namespace checkUserOperationsTest {
namespace {

using config::core::DevConfig;

constexpr std::size_t kCompanyLogo = 0;
constexpr std::size_t kTitle = 1;
constexpr std::size_t kHome = 2;

struct Scenes final : ChannelLogicScenes {
  bool state = true;
  lang::Option<std::size_t> scene = lang::Some(kHome);
  int titleReturns = 0;
  bool hasState() const override { return state; }
  lang::Option<std::size_t> currentSceneKindIndex() const override { return scene; }
  void gotoTitleScene() override { ++titleReturns; }
  void openDialog(const ChannelOkDialog&) override {}
};

struct Presses final : ChannelPressSource {
  std::map<std::uint64_t, Listener> listeners;
  std::uint64_t next = 1;
  std::uint64_t addPressListener(Listener l) override {
    listeners[next] = std::move(l);
    return next++;
  }
  void removePressListener(std::uint64_t id) override { listeners.erase(id); }
  void press(double x, double y) {
    auto copy = listeners;
    for (auto& [id, l] : copy) l(x, y);
  }
};

struct Fixture {
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(0, 1000);
  std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>();
  platform::runtime::HeadlessApplicationEvents application;
  Presses presses;
  std::shared_ptr<vztest::RecordingChannel::Log> log = std::make_shared<vztest::RecordingChannel::Log>();
  std::shared_ptr<ChannelSDKMain> holder;
  std::unique_ptr<CheckUserOperations> watchdog;

  Fixture() {
    DevConfig::sdkDummy = false;
    DevConfig::sdkHandler.reset();
    holder = std::make_shared<ChannelSDKMain>(config::kind::RemoteKind::RealRemote{}, [this] {
      return std::unique_ptr<ChannelSDKImpl>(std::make_unique<vztest::RecordingChannel>(log));
    });
    watchdog = std::make_unique<CheckUserOperations>(scenes, application, presses, clock);
  }
  ~Fixture() {
    watchdog.reset();
    DevConfig::sdkHandler.reset();
  }
  void registerHolder() { holder->init("", nullptr, [] {}); }
  void withReport() { log->reportData = lang::Some(registry::ValueTree::object()); }
  void seconds(double s) { clock->advance(s * 1000); }
  void frame(bool active) { watchdog->update(*holder, active); }
};

TEST(CheckUserOperationsTest, OffOnTheCompanyLogoAndTitleAndWithoutAHolder) {
  for (std::size_t scene : {kCompanyLogo, kTitle}) {
    Fixture f;
    f.registerHolder();
    f.withReport();
    f.scenes->scene = lang::Some(scene);
    f.application.activate();  // counts in any scene, until the next update
    EXPECT_GT(f.watchdog->lastOperationTime(), 0);
    for (int i = 0; i < 5; ++i) {
      f.frame(i % 2 == 0);
      EXPECT_EQ(f.watchdog->lastOperationTime(), 0);
      f.seconds(700);
    }
    f.presses.press(1, 2);
    EXPECT_EQ(f.watchdog->lastOperationTime(), 0);  // a press counts only in a game scene
    EXPECT_TRUE(f.log->updates.empty());
    EXPECT_EQ(f.scenes->titleReturns, 0);
  }
  Fixture f;  // a game scene, but no holder has been initialised
  f.application.activate();
  f.frame(true);
  EXPECT_EQ(f.watchdog->lastOperationTime(), 0);
}

TEST(CheckUserOperationsTest, NoCurrentSceneChangesNothing) {
  Fixture f;
  f.registerHolder();
  f.application.deactivate();
  const double before = f.watchdog->lastOperationTime();
  f.scenes->scene = lang::None;
  f.seconds(900);
  f.frame(true);
  f.frame(false);
  EXPECT_EQ(f.watchdog->lastOperationTime(), before);
  EXPECT_TRUE(f.log->updates.empty());
  EXPECT_EQ(f.scenes->titleReturns, 0);
}

TEST(CheckUserOperationsTest, WithoutAReportOnlyAnInactiveApplicationIsSentBack) {
  Fixture f;
  f.registerHolder();
  for (int i = 0; i < 4; ++i) {
    f.seconds(1000);
    f.frame(true);
  }
  EXPECT_EQ(f.scenes->titleReturns, 0);
  EXPECT_EQ(f.log->updates.size(), 4u);
  EXPECT_EQ(f.log->updates.back(), f.clock->sinceStartMs() / 1000);
  // Inactive frames do not update the channel; the first frame more than
  // 600 s after the last active one sends the player back, once.
  f.seconds(600);
  f.frame(false);
  EXPECT_EQ(f.scenes->titleReturns, 0);
  f.seconds(0.5);
  f.frame(false);
  EXPECT_EQ(f.scenes->titleReturns, 1);
  EXPECT_EQ(f.watchdog->lastOperationTime(), 0);
  f.seconds(2000);
  f.frame(false);
  EXPECT_EQ(f.scenes->titleReturns, 1);
  EXPECT_EQ(f.log->updates.size(), 4u);
}

TEST(CheckUserOperationsTest, WithAReportMoreThan600SecondsWithoutAnOperationSendsBackOnce) {
  Fixture f;
  f.registerHolder();
  f.withReport();
  f.frame(true);
  EXPECT_EQ(f.log->updates.size(), 1u);  // entering a game scene does not start the idle time
  EXPECT_EQ(f.watchdog->lastOperationTime(), 0);
  f.seconds(5000);
  f.frame(true);
  EXPECT_EQ(f.scenes->titleReturns, 0);
  // Each kind of operation starts the time: 600 s exactly stays, more sends
  // the player back once, and the channel is not updated in that frame.
  for (int kind = 0; kind < 3; ++kind) {
    if (kind == 0) f.presses.press(3, 4);
    if (kind == 1) f.application.activate();
    if (kind == 2) f.application.deactivate();
    f.seconds(600);
    f.frame(true);
    EXPECT_EQ(f.scenes->titleReturns, kind) << kind;
    const std::size_t updates = f.log->updates.size();
    f.seconds(0.25);
    f.frame(true);
    EXPECT_EQ(f.scenes->titleReturns, kind + 1) << kind;
    EXPECT_EQ(f.log->updates.size(), updates) << kind;
    EXPECT_EQ(f.watchdog->lastOperationTime(), 0);
  }
  // A return needs a new operation before the next; inactive frames still
  // update the channel.
  const std::size_t updates = f.log->updates.size();
  f.seconds(2000);
  f.frame(false);
  EXPECT_EQ(f.scenes->titleReturns, 3);
  EXPECT_EQ(f.log->updates.size(), updates + 1);
  EXPECT_EQ(CheckUserOperations::localX(), 3);
  EXPECT_EQ(CheckUserOperations::localY(), 4);
}

TEST(CheckUserOperationsTest, DisposeDetachesEveryListener) {
  Fixture f;
  const std::size_t before = f.application.listenerCount();
  f.watchdog->dispose();
  EXPECT_EQ(f.application.listenerCount(), before - 2);
  EXPECT_TRUE(f.presses.listeners.empty());
  f.application.activate();
  f.presses.press(0, 0);
  EXPECT_EQ(f.watchdog->lastOperationTime(), 0);
}

}  // namespace
}  // namespace checkUserOperationsTest
}  // namespace vavuzav::channels
