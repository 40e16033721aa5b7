// The battery run over a scripted vendor battery: a line per change of
// level in the device's local time, the run's own Stop at the volume's
// drop, the upload as the tool server receives it, the polling use given
// back at the stop and a failed upload's report to the logic.
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"

#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/http/UrlVariables.hpp"
#include "vavuzav/context/native/VendorExtensions.hpp"
#include "vavuzav/context/support/SectionTree.hpp"

namespace vavuzav::context::debug::batteryCounter {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using platform::http::ScriptedReply;
using Lines = std::vector<std::string>;

// 2024-05-01 09:03:07 in the device zone UTC+9.
constexpr double kMorning = 1714521787000.0;

// The vendor's extensions, the battery supported (so that its polling use
// is counted).
struct Vendor {
  // Every scripted context is built on this queue, so it is declared before the list that keeps
  // them and is destroyed after it.
  platform::EventQueue queue;
  std::vector<std::shared_ptr<ScriptedExtensionContext>> opened;
  Vendor() {
    for (const auto id : {native::VendorExtensions::kCore, native::VendorExtensions::kGameServices,
                          native::VendorExtensions::kBattery}) {
      // The lambda keeps `this`, and the registration is made on the host itself, not on this
      // object; a Vendor therefore has to stay at one address until its destructor clears the
      // host.
      ExtensionHost::registerExtension(std::string(id), [this, id](const std::string& type) {
        auto c = std::make_shared<ScriptedExtensionContext>(std::string(id), type, queue);
        c->answer("isSupported", ExtensionValue::boolean(true));
        c->answer("getBatteryLevel", ExtensionValue::number(50));
        c->answer("getBatteryState", ExtensionValue::number(2));
        opened.push_back(c);
        return c;
      });
    }
  }
  // Without this the host would keep factories that point to a destroyed Vendor, and a later test
  // opening an extension would call them.
  ~Vendor() { ExtensionHost::clear(); }
};

class Root final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  Root(std::shared_ptr<config::core::DevConfig> config, std::shared_ptr<HookForSection> hook, std::shared_ptr<battery::BatterySection> battery,
       std::shared_ptr<BatteryCounter> counter) {
    // The pointers are captured by value because the constructor's parameters are gone once it
    // returns, while the handler stays in the gear.
    gear.addPreparationHandler([=](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<config::core::DevConfig>(config);
      tool.diffuse<HookForSection>(hook);
      tool.diffuse<battery::BatterySection>(battery);
      tool.bookChild(battery);
      tool.bookChild(counter);
    });
  }
};

// The order of the members matters: the counter holds the address of `net` and the hook writes
// into `sent`, so both are declared earlier and outlive them.
struct BatteryRun : ::testing::Test {
  Vendor vendor;
  platform::http::ScriptedTransport net;
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(kMorning, 0);
  Lines sent;
  std::shared_ptr<vztest::SectionTree::Hook> hook = std::make_shared<vztest::SectionTree::Hook>(sent);
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<battery::BatterySection> battery = std::make_shared<battery::BatterySection>();
  std::shared_ptr<BatteryCounter> counter = std::make_shared<BatteryCounter>(
      MisclogChannel{&net, clock, std::make_shared<remote::NoDeviceHeaderSource>()});
  std::shared_ptr<Root> root = std::make_shared<Root>(config, hook, battery, counter);
  std::string oldTz;
  bool hadTz = false;

  void SetUp() override {
    // The old value is copied into a string, since the pointer from getenv may not survive the
    // setenv below. `hadTz` tells an unset variable from an empty one, so that TearDown can
    // restore either.
    if (const char* old = std::getenv("TZ")) {
      hadTz = true;
      oldTz = old;
    }
    // POSIX writes the offset with the opposite sign: "UTC-9" is nine hours east of UTC. The
    // start, 00:03:07 UTC, thus reads 09:03:07 in the log lines.
    setenv("TZ", "UTC-9", 1);
    tzset();
    jp::tenu::util::Delay::resetForTesting();
    net.respondWith([](const platform::http::HttpRequest&) { return ScriptedReply::ok("{}"); });
    root->gearOutside().initializeTop();
  }
  void TearDown() override {
    // The tree is disposed while the clock, the transport and the hook it uses still exist.
    root->gearOutside().disposeTop();
    jp::tenu::util::Delay::resetForTesting();
    if (hadTz) setenv("TZ", oldTz.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  // One report of the battery at `percent`, a second later.
  void report(double percent) {
    // The clock moves even when the report adds no line, so the n-th report of a test is stamped n
    // seconds after 09:03:07.
    clock->advance(1000);
    battery->batteryInfoHandler(percent, 2);
  }
  long stops() const {
    long n = 0;
    for (const auto& s : sent) n += s == "BatteryMeasuring(Stop)";
    return n;
  }
  // The form of the last upload.
  platform::http::UrlVariables stop() {
    // The request is answered only in poll(), so a failure also reaches the logic there. The form
    // returned is the last one of the whole test, or an empty one if nothing was ever sent.
    counter->stopCount();
    net.poll();
    if (net.requests().empty()) return {};
    return platform::http::decodeUrlVariables(net.requests().back().data);
  }
};

// The marker keeps a missing field apart from one that was sent empty, which the test of the empty
// text relies on.
std::string field(const platform::http::UrlVariables& form, const std::string& name) {
  for (const auto& [n, v] : form)
    if (n == name) return v;
  return "<absent>";
}

TEST_F(BatteryRun, ALineForEachChangeAndTheStopAtTheVolumesDrop) {
  Lines heard;
  counter->addLogHandler([&](const Lines& all) { heard = all; });
  counter->startCount("walk", 0.1);
  report(50);    // the first report: the initial level
  report(50);    // unchanged: no line
  report(45);
  report(46);    // rising: a line, no stop
  EXPECT_EQ(stops(), 0);
  // The drop is measured from the first level, 0.5, not from the later 0.46: 45 is a drop of 0.05
  // and goes on, 40 reaches 0.1 and stops.
  report(40);    // 0.5 - 0.1
  EXPECT_EQ(stops(), 1);
  EXPECT_EQ(counter->logs(), (Lines{"2024-05-01 09:03:08,0.5", "2024-05-01 09:03:10,0.45",
                                    "2024-05-01 09:03:11,0.46", "2024-05-01 09:03:12,0.4"}));
  // The handler receives the whole list each time, not just the new line.
  EXPECT_EQ(heard, counter->logs());
  const auto form = stop();
  EXPECT_EQ(field(form, "category"), "battery");
  EXPECT_EQ(field(form, "bigint_0"), "10");
  EXPECT_EQ(field(form, "varchar_0"), "walk");
  EXPECT_EQ(field(form, "text_0"),
            "2024-05-01 09:03:08,0.5\n2024-05-01 09:03:10,0.45\n2024-05-01 09:03:11,0.46\n2024-05-01 09:03:12,0.4");
  // The raw bytes: the lines' breaks and separators form-encoded.
  EXPECT_NE(net.requests().back().data.find("text_0=2024-05-01+09%3A03%3A08%2C0.5%0A2024"), std::string::npos);
}

TEST_F(BatteryRun, AVolumeOfZeroStopsAtTheFirstReport) {
  counter->startCount("t", 0);
  report(87);
  EXPECT_EQ(stops(), 1);
  EXPECT_EQ(counter->logs(), Lines{"2024-05-01 09:03:08,0.87"});
}

TEST_F(BatteryRun, AStopBeforeAnyReportUploadsAnEmptyTextWithTheTagAndWholePercent) {
  struct Row {
    double volume;
    const char* percent;
  };
  // In doubles 0.29 * 100 is slightly below 29 and 0.07 * 100 slightly above 7, so cutting off
  // would give 28 and rounding up 8.
  for (const Row& row : {Row{0.29, "29"}, Row{0.07, "7"}, Row{1, "100"}}) {
    counter->startCount("タグ a", row.volume);
    const auto form = stop();
    EXPECT_EQ(field(form, "text_0"), "") << row.volume;
    EXPECT_EQ(field(form, "bigint_0"), row.percent) << row.volume;
    EXPECT_EQ(field(form, "varchar_0"), "タグ a");
  }
}

TEST_F(BatteryRun, TheStopGivesBackTheHandlerAndThePollingUse) {
  ASSERT_TRUE(battery->isSupported());
  const auto before = battery->pollingCount();
  counter->startCount("a", 0.5);
  EXPECT_EQ(battery->pollingCount(), before + 1);
  report(90);
  stop();
  EXPECT_EQ(battery->pollingCount(), before);
  EXPECT_FALSE(battery->pollingEnabled());
  report(80);  // after the stop: no line
  // The one line is the 0.9 of the first run, which stays readable after the stop.
  EXPECT_EQ(counter->logs().size(), 1u);
  // A second run uploads only its own lines.
  counter->startCount("b", 0.5);
  // The third report of the test, hence second 10, although it is the first of this run.
  report(70);
  const auto form = stop();
  EXPECT_EQ(field(form, "text_0"), "2024-05-01 09:03:10,0.7");
  EXPECT_EQ(field(form, "varchar_0"), "b");
}

TEST_F(BatteryRun, AFailedUploadGoesToTheLogicAsAServerError) {
  net.respondWith([](const platform::http::HttpRequest&) { return ScriptedReply::withStatus(503); });
  counter->startCount("a", 0.5);
  // Entries from before the stop are dropped, so that the size below counts the failure's report
  // alone.
  sent.clear();
  stop();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("RemoteCommon(Error("), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("H503"), std::string::npos) << sent[0];
}

}  // namespace
}  // namespace vavuzav::context::debug::batteryCounter
