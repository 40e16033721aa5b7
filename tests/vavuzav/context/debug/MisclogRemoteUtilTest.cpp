// The misc-log upload against a plain tool server on 127.0.0.1: the form's
// bytes and headers worked out by hand, the answers that succeed and fail,
// the time-out in scheduler frames and the HTTPS rule. Every case is
// bounded in frames and time.
#include "vavuzav/context/debug/MisclogRemoteUtil.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/http/CurlTransport.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/AppInfo.hpp"
#include "vavuzav/context/debug/support/ToolServer.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/macro/BuildInfo.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::debug {
namespace {

using testsupport::ScopedSettings;

// A device with fixed answers and no SDK. The model given below contains spaces, so the first test
// can show that they are removed in both the form and the header.
class Device final : public remote::DeviceHeaderSource {
 public:
  Device(std::string model, std::string release) : model_(std::move(model)), release_(std::move(release)) {}
  std::string getModel() override { return model_; }
  std::string getVersionRelease() override { return release_; }
  bool isSdkInited() override { return false; }
  std::string getSdkDeviceInfo(const std::string&) override { return {}; }

 private:
  std::string model_;
  std::string release_;
};

// Sends over real HTTP to a local server and collects each outcome as a string. The order of the
// members matters: settings needs the origin of a server that already exists, and channel holds a
// pointer to net, so net must outlive it.
struct Upload : ::testing::Test {
  vztest::ToolServer server;
  ScopedSettings settings{{{ScopedSettings::Key::Dev1Base, server.origin()}}};
  platform::http::CurlTransport net;
  MisclogChannel channel{&net, std::make_shared<lang::SystemClock>(),
                         std::make_shared<Device>("Pixel 7 Pro", "14")};
  // One entry for each callback: "ok " with the answer as JSON, or "fail " with the error code.
  std::vector<std::string> events;

  void SetUp() override { jp::tenu::util::Delay::resetForTesting(); }
  void TearDown() override {
    server.stop();
    // A time-out still scheduled would call back into this fixture after its end, so the scheduler
    // is emptied here.
    jp::tenu::util::Delay::resetForTesting();
  }
  void send(const MisclogRecord& record, lang::Int timeout = 60000) {
    // The false turns the HTTPS rule off; the local server's plain address would otherwise be
    // refused with error 5120.
    MisclogRemoteUtil::register_(
        channel, false, record, [this](const registry::ValueTree& v) { events.push_back("ok " + registry::toJson(v)); },
        [this](const remote::RemoteErrorPtr& e) { events.push_back("fail " + e->errorCode); }, nullptr, timeout);
  }
  // At most about 4 s.
  bool settle() {
    // Each round is also one scheduler step. The 4,000 rounds exceed the 3,600 frames of the
    // default time-out, so a silent server ends as "fail R2" and not as an empty list.
    for (int i = 0; i < 4000 && events.empty(); ++i) {
      net.poll();
      jp::tenu::util::Delay::step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Exactly one outcome: none at all, or both callbacks in the same round, counts as a failure.
    return events.size() == 1;
  }
};

// The build's time as the form carries it: an ISO time whose only
// character to encode is ":" ("2026-12-29T16:08:49Z").
std::string buildTime() {
  std::string out;
  // A missing build time becomes an empty string, which leaves the form's last field empty.
  for (const char c : macro::BuildInfo::get_buildTime().getOr(std::string())) {
    if (c == ':') {
      out += "%3A";
    } else {
      out += c;
    }
  }
  return out;
}

TEST_F(Upload, TheFormCarriesThePresentFieldsInOrderThenTheDeviceAndBuildTime) {
  MisclogRecord r;
  r.text_0 = lang::Some(std::string("2024-05-01 09:03:07,0.87\n2024-05-01 09:05:00,0.86"));
  r.varchar[0] = lang::Some(std::string("a b&c=d"));
  // A field is sent when it is present, whatever its value: this gives "varchar_4=" and the zero
  // below gives "bigint_3=0". Only fields left at None are omitted.
  r.varchar[4] = lang::Some(std::string());
  r.bigint[3] = lang::Some(lang::Int{0});
  r.bigint[15] = lang::Some(lang::Int{-7});
  r.category = lang::Some(std::string("battery"));
  send(r);
  ASSERT_TRUE(settle());
  EXPECT_EQ(events[0], "ok {}");
  const auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/tool_server/public/index_misclog.php/entry/regist");
  // The order is the form's own, not that of the assignments above: category, numbers by index,
  // strings by index, then the text. A space becomes "+", while "&", "=", ",", ":" and the line
  // break are percent-encoded.
  EXPECT_EQ(got[0].body,
            "category=battery&bigint_3=0&bigint_15=-7&varchar_0=a+b%26c%3Dd&varchar_4=&"
            "text_0=2024-05-01+09%3A03%3A07%2C0.87%0A2024-05-01+09%3A05%3A00%2C0.86&"
            "device_name=Pixel7Pro&client_create_time=" +
                buildTime());
  EXPECT_EQ(got[0].header("DEVICE"), "2");
  EXPECT_EQ(got[0].header("APP_VER"), AppInfo::VERSION);
  EXPECT_EQ(got[0].header("DEVICE_NAME"), "Pixel7Pro 14");
  EXPECT_EQ(got[0].header("Content-Type"), "application/x-www-form-urlencoded");
  for (const char* absent : {"UDID", "PARAM", "IMEI"}) EXPECT_EQ(got[0].header(absent), "") << absent;
}

TEST_F(Upload, AnEmptyRecordSendsOnlyTheDeviceOfAnUnknownPlatform) {
  channel.device = std::make_shared<remote::NoDeviceHeaderSource>();
  send(MisclogRecord{});
  ASSERT_TRUE(settle());
  const auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  // The same placeholder name is percent-encoded in the form but goes unencoded into the header.
  EXPECT_EQ(got[0].body, "device_name=%3Cunknown%3E&client_create_time=" + buildTime());
  EXPECT_EQ(got[0].header("DEVICE_NAME"), "<unknown> <unknown>");
}

TEST_F(Upload, EachAnswerGivesOneOutcome) {
  struct Row {
    int status;
    std::string body;
    std::string outcome;
  };
  // A 200 answer needs a JSON body, so an empty one fails with R1. Any other status here fails
  // with H and its number, even when the body is valid JSON.
  for (const Row& row : {Row{200, "{}", "ok {}"}, Row{200, R"({"id":5})", R"(ok {"id":5})"}, Row{200, "", "fail R1"},
                         Row{500, "{}", "fail H500"}, Row{404, "", "fail H404"}}) {
    // settle stops as soon as the list is not empty, so the previous row's outcome has to go
    // first.
    events.clear();
    server.answer(row.status, row.body);
    send(MisclogRecord{});
    ASSERT_TRUE(settle()) << row.status << " " << row.body;
    EXPECT_EQ(events[0], row.outcome) << row.status << " " << row.body;
  }
  EXPECT_EQ(server.requests().size(), 5u);  // never retried
}

TEST_F(Upload, NoAnswerFailsAsATimeOutAfterTheDefaultsFrames) {
  server.stall();
  send(MisclogRecord{});
  // 60,000 ms are 3,600 scheduler frames: the time-out runs at the step
  // after them.
  for (int i = 0; i < 3600; ++i) {
    // No sleep is needed here: the time-out counts scheduler steps, not real time.
    net.poll();
    jp::tenu::util::Delay::step();
  }
  EXPECT_TRUE(events.empty());
  jp::tenu::util::Delay::step();
  EXPECT_EQ(events, (std::vector<std::string>{"fail R2"}));
}

TEST_F(Upload, AnInsecureAddressUnderAStrictServerThrows5120BeforeSending) {
  int code = 0;
  try {
    // The error is thrown out of the call itself and does not arrive through the failure callback,
    // which is why both callbacks can be empty.
    MisclogRemoteUtil::register_(
        channel, true, MisclogRecord{}, [](const registry::ValueTree&) {}, [](const remote::RemoteErrorPtr&) {},
        nullptr, 60000);
  } catch (const error::ClientError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 5120);
  net.poll();
  EXPECT_TRUE(server.requests().empty());
}

TEST(UploadAddress, TheDev1BaseWhateverServerIsSelected) {
  ScopedSettings settings{{{ScopedSettings::Key::Dev1Base, "https://dev1.example"},
                           {ScopedSettings::Key::ProductionApiBase, "https://api.example"}}};
  remote::NoDeviceHeaderSource device;
  // This only builds the request, so no transport is needed and neither address is contacted.
  EXPECT_EQ(MisclogRemoteUtil::request(device, MisclogRecord{}).url,
            "https://dev1.example/tool_server/public/index_misclog.php/entry/regist");
}

}  // namespace
}  // namespace vavuzav::context::debug
