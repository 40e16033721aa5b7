// The battery section over a scripted vendor extension: which reports
// become inputs, the handlers, the polling count and its frame count, a
// device without battery support, and the once-per-process start of the
// vendor's other extensions.
#include "vavuzav/context/battery/BatterySection.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "vavuzav/context/native/NativeExtensionInitializer.hpp"
#include "vavuzav/context/native/VendorExtensions.hpp"
#include "vavuzav/context/support/SectionTree.hpp"

namespace vavuzav::context::battery {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using native::VendorExtensions;
using Lines = std::vector<std::string>;

// The vendor's extensions as scripted contexts; the battery answers the
// level and state it is set to, reporting when asked.
struct Vendor {
  platform::EventQueue queue;
  std::vector<std::shared_ptr<ScriptedExtensionContext>> opened;
  // Null until the section opens the battery extension, so report and requests may be called only
  // after the tree has started.
  std::shared_ptr<ScriptedExtensionContext> battery;
  double percent = 50;
  double state = 2;

  explicit Vendor(bool supported = true) {
    for (const auto id : {VendorExtensions::kCore, VendorExtensions::kGameServices}) {
      // The context is created when the extension is opened, not here, so opened lists the
      // extensions in the order the code under test asked for them.
      ExtensionHost::registerExtension(std::string(id), [this, id](const std::string& type) {
        opened.push_back(std::make_shared<ScriptedExtensionContext>(std::string(id), type, queue));
        return opened.back();
      });
    }
    ExtensionHost::registerExtension(std::string(VendorExtensions::kBattery), [this, supported](const std::string& t) {
      battery = std::make_shared<ScriptedExtensionContext>(std::string(VendorExtensions::kBattery), t, queue);
      // Support is fixed when the context is created. Level and state are read from the fields at
      // each call instead, so a test can change them between two reports.
      battery->answer("isSupported", ExtensionValue::boolean(supported));
      battery->answerWith("getBatteryLevel", [this](const auto&) { return ExtensionValue::number(percent); });
      battery->answerWith("getBatteryState", [this](const auto&) { return ExtensionValue::number(state); });
      opened.push_back(battery);
      return battery;
    });
  }
  // The registered factories hold this. Left in the host, they would write into a destroyed Vendor
  // when a later test opens an extension.
  ~Vendor() { ExtensionHost::clear(); }

  void report() {
    // Raising the status and draining the queue together mean that the section has dealt with the
    // report by the time this returns.
    battery->raiseStatus(std::string(VendorExtensions::kBatteryInfoStatus), "");
    queue.drain();
  }
  long requests() const {
    long n = 0;
    // Each comparison adds 1 or 0, which counts the requests among all the calls made to the
    // battery extension.
    for (const auto& f : battery->functions()) n += f == "getBatteryInfo";
    return n;
  }
};

// The vendor comes first so that its factories are registered before the section starts, and are
// removed only after the tree and the section are gone.
struct Fixture {
  Vendor vendor;
  std::shared_ptr<BatterySection> section = std::make_shared<BatterySection>();
  vztest::SectionTree tree{section};
  explicit Fixture(bool supported = true) : vendor(supported) { tree.start(); }
};

TEST(BatterySectionTest, TheRunStartsTheExtensionsAndAsksForOneReport) {
  Fixture f;
  // Core and battery: the game services are registered as well, but starting the section does not
  // open them.
  ASSERT_EQ(f.vendor.opened.size(), 2u);
  EXPECT_EQ(f.vendor.opened[0]->id(), VendorExtensions::kCore);
  EXPECT_EQ(f.vendor.opened[0]->functions(), Lines{"initialize"});
  EXPECT_EQ(f.vendor.battery->functions(), (Lines{"initialize", "isSupported", "getBatteryInfo"}));
  EXPECT_TRUE(f.section->isSupported());
}

TEST(BatterySectionTest, AReportIsSentWhenLevelOrStateChangesAndAlwaysReachesTheHandlers) {
  struct Case {
    double percent, state;
    bool sent;
  };
  // Level -1 and state 0 are what the section starts from: that first
  // report is no change.
  const Case cases[] = {{-100, 0, false}, {-100, 3, true}, {40, 0, true}, {100, 1, true}};
  // A new fixture for each case, so that it is compared with the starting values and not with the
  // case before. The percentage is divided by 100: {-100, 0} gives -1 and 0, the starting pair,
  // while {-100, 3} changes only the state and {40, 0} only the level.
  for (const auto& c : cases) {
    Fixture f;
    std::vector<double> heard;
    f.section->addBatteryInfoReceiveHandler([&](double level) { heard.push_back(level); });
    f.vendor.percent = c.percent;
    f.vendor.state = c.state;
    f.vendor.report();
    EXPECT_EQ(f.tree.sent.size(), c.sent ? 1u : 0u) << c.percent << " " << c.state;
    EXPECT_EQ(heard, std::vector<double>{c.percent / 100}) << c.percent;
  }
  Fixture f;
  std::vector<double> heard;
  const auto key = f.section->addBatteryInfoReceiveHandler([&](double level) { heard.push_back(level); });
  // The vendor's default 50 and 2 arrive as level 0.5 and state 2.
  f.vendor.report();
  f.vendor.report();  // equal: no input, the handler still hears it
  EXPECT_EQ(f.tree.sent, Lines{"Battery(UpdateBatteryInfo(0.5,2))"});
  EXPECT_EQ(heard, (std::vector<double>{0.5, 0.5}));
  // The key from adding the handler is what removes it; the third report leaves heard at two
  // entries.
  f.section->removeBatteryInfoReceiveHandler(key);
  f.vendor.report();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(BatterySectionTest, PollingIsCountedAndRequestsOnEvery121stUpdate) {
  Fixture f;
  // Starts and stops are paired: after two starts the first stop leaves polling on, and the second
  // ends it.
  f.section->startPolling();
  f.section->startPolling();
  f.section->stopPolling();
  EXPECT_TRUE(f.section->pollingEnabled());
  f.section->stopPolling();
  EXPECT_FALSE(f.section->pollingEnabled());

  // A stop without a start goes below zero; the next start polls from 0.
  f.section->stopPolling();
  EXPECT_EQ(f.section->pollingCount(), -1);
  // Starting the section and the polling above have already sent requests, so the rest is measured
  // from here.
  const long before = f.vendor.requests();
  f.section->startPolling();
  EXPECT_TRUE(f.section->pollingEnabled());
  EXPECT_EQ(f.vendor.requests(), before + 1);  // at once
  for (int i = 0; i < 120; ++i) f.section->asyncUpdate();
  EXPECT_EQ(f.vendor.requests(), before + 1);
  f.section->asyncUpdate();  // the 121st
  EXPECT_EQ(f.vendor.requests(), before + 2);
  // The frame count starts over after a request, so the next one takes another full 121 updates,
  // 242 after the start.
  for (int i = 0; i < 121; ++i) f.section->asyncUpdate();
  EXPECT_EQ(f.vendor.requests(), before + 3);
  f.section->stopPolling();
  EXPECT_FALSE(f.section->pollingEnabled());
  // More than two periods of 121, so a count still running would have sent at least two requests.
  for (int i = 0; i < 300; ++i) f.section->asyncUpdate();
  EXPECT_EQ(f.vendor.requests(), before + 3);
}

TEST(BatterySectionTest, WithoutBatterySupportEveryOperationDoesNothing) {
  Fixture f(false);
  EXPECT_FALSE(f.section->isSupported());
  f.section->startPolling();
  // Long enough for two polling requests on a device that has a battery; here the calls end with
  // the isSupported answer, and the start isn't even counted.
  for (int i = 0; i < 300; ++i) f.section->asyncUpdate();
  f.section->getBatteryInfo();
  EXPECT_EQ(f.vendor.battery->functions(), (Lines{"initialize", "isSupported"}));
  EXPECT_EQ(f.section->pollingCount(), 0);
  EXPECT_EQ(f.vendor.battery->statusListenerCount(), 0u);
  EXPECT_TRUE(f.tree.sent.empty());
  // Still the starting value, since no report was taken in.
  EXPECT_EQ(f.section->batteryLevel(), -1);
}

TEST(BatterySectionTest, DisposalStopsListeningToTheExtension) {
  Fixture f;
  EXPECT_EQ(f.vendor.battery->statusListenerCount(), 1u);
  // The vendor keeps its context after the section is gone, so a listener left on it would still
  // be called with later statuses.
  f.tree.stop();
  EXPECT_EQ(f.vendor.battery->statusListenerCount(), 0u);
}

TEST(NativeExtensionInitializerTest, StartsCoreThenGameServicesOncePerProcess) {
  Vendor vendor;
  auto& init = native::NativeExtensionInitializer::get_instance();
  // The initializer is one object for the whole process, and its flag survives from test to test.
  // It is reset before use, whatever ran earlier, and again at the end for the tests that follow.
  init.reset();
  init.execute();
  // The second call opens nothing, which is why opened stays at two.
  init.execute();
  ASSERT_EQ(vendor.opened.size(), 2u);
  EXPECT_EQ(vendor.opened[0]->id(), VendorExtensions::kCore);
  EXPECT_EQ(vendor.opened[1]->id(), VendorExtensions::kGameServices);
  EXPECT_EQ(vendor.opened[1]->functions(), Lines{"initialize"});
  EXPECT_TRUE(init.initialized());
  init.reset();
}

TEST(NativeExtensionInitializerTest, AnExtensionErrorLeavesItUninitialised) {
  Vendor vendor;
  // Takes the place of the factory Vendor registered under this id. Its context is not added to
  // opened; the vendor is captured just for its queue.
  ExtensionHost::registerExtension(std::string(VendorExtensions::kGameServices), [&vendor](const std::string& type) {
    auto c = std::make_shared<ScriptedExtensionContext>("gs", type, vendor.queue);
    c->answerWith("initialize", [](const auto&) -> ExtensionValue { throw lang::TextError("no services"); });
    return c;
  });
  auto& init = native::NativeExtensionInitializer::get_instance();
  init.reset();
  // The error reaches the caller, and the flag stays false although the core extension, which
  // comes first, has already been started.
  EXPECT_THROW(init.execute(), lang::TextError);
  EXPECT_FALSE(init.initialized());
  init.reset();
}

}  // namespace
}  // namespace vavuzav::context::battery
