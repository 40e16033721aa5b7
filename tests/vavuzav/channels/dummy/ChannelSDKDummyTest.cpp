// The dummy channel: every login step answers at once with "", it counts
// as logged in and answered, and has no login data before or after; its
// test connection's logins, refusals and heartbeats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/channels/dummy/ChannelSDKDummy.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::channels::dummy {
namespace {

using Lines = std::vector<std::string>;

// The channel is built with no port, clock or test account, so this covers the plain dummy path in
// which no request can be recorded.
TEST(ChannelSDKDummyTest, EveryStepAnswersAtOnceWithEmptyTextAndNothingIsKept) {
  dummy::ChannelSDKDummy channel;
  Lines answers;
  // Makes a callback that tags what it receives with its step name, so one list shows both the
  // order of the answers and their text. A step that answers with "" leaves just its name and the
  // colon, as in "login:". The step is captured as a pointer, which holds because the callers pass
  // string literals.
  auto record = [&answers](const char* step) {
    return [&answers, step](const std::string& id) { answers.push_back(std::string(step) + ":" + id); };
  };
  int ready = 0;
  channel.sdkInit("ignored", [&] { ++ready; });
  channel.sdKAgreePrivacyComplete(record("agreed"));
  channel.sdkLogin(record("login"));
  channel.sdkLoginManual(record("manual"));
  channel.startLoginServer(record("server"));
  EXPECT_EQ(ready, 1);
  // Each in the same call, in order.
  EXPECT_EQ(answers, (Lines{"agreed:", "login:", "manual:", "server:"}));
  EXPECT_TRUE(channel.isSDKLoginOk());
  EXPECT_TRUE(channel.isServerloginResponsed());
  EXPECT_TRUE(channel.getResponeLoginData().isNone());
  EXPECT_TRUE(channel.getResponeLoginReportData().isNone());
  EXPECT_FALSE(channel.isRealSDK());
  EXPECT_EQ(channel.getLoginReportPath(), "");
  EXPECT_EQ(channel.getLogoutReportPath(), "");
}

// Records each request as one line of text and keeps the answer callback without calling it, so a
// test decides when the server replies. `login` and `report` hold the latest request of their
// kind. The failure callbacks are dropped, so only answered requests can be played through this
// port.
struct Port final : kestrun::KestrunChannelRemote {
  Lines sent;
  std::vector<Answer> answers;
  remote::request::KestrunLoginRequest login;
  remote::request::KestrunAntiaddictionLoginRequest report;
  void sendLogin(const std::string& userId, const remote::request::KestrunLoginRequest& r, Answer a, Failed) override {
    sent.push_back("login " + userId);
    login = r;
    answers.push_back(std::move(a));
  }
  void sendLoginReport(const std::string& userId, const remote::request::KestrunAntiaddictionLoginRequest& r,
                       Answer a, Failed) override {
    sent.push_back("report " + userId);
    report = r;
    answers.push_back(std::move(a));
  }
  void sendHeartbeat(const remote::request::KestrunUpdateRequest& r) override { sent.push_back("heartbeat " + r.userId); }
};

struct Title final : ChannelTitleScene {
  Lines messages;
  void showInstantMessage(const std::string& text, InstantMessagePosition) override { messages.push_back(text); }
  void openDialog(const ChannelOkDialog&) override {}
};

// A channel on its test connection with the login already under way: the constructor switches the
// connection on, hands over the title scene that shows refusals, and then starts the manual login.
// The port and clock are declared before the channel because its initialiser uses them.
struct TestConnection {
  std::shared_ptr<Port> port = std::make_shared<Port>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(0, 1000);
  std::shared_ptr<Title> title = std::make_shared<Title>();
  ChannelSDKDummy channel{port, clock,
                          ChannelSDKDummy::TestAccount{"abcd1234", lang::SecretText("tok"), lang::SecretText("card"),
                                                       "t001"}};
  Lines done;
  TestConnection() {
    channel.setTestConnect(true);
    channel.reset(title);
    channel.sdkLoginManual([this](const std::string& id) { done.push_back(id); });
  }
  // Replies to the newest request, wrapping the text in the "data" member where the endpoints put
  // their record. A first call therefore answers the login; once that has succeeded, the next call
  // answers the report it led to.
  void answer(const std::string& data) { port->answers.back()(registry::parseJson("{\"data\":" + data + "}")); }
};

TEST(ChannelSDKDummyTest, TheTestConnectionLogsInWithTheTestAccount) {
  // The report's status counts as success both as the number 0 and as the text "0", so both forms
  // run through the whole login.
  for (const char* status : {"0", "\"0\""}) {
    TestConnection t;
    EXPECT_EQ(t.port->login.token, "tok");
    EXPECT_EQ((Lines{t.port->login.userId, t.port->login.game, t.port->login.channelNo}),
              (Lines{"abcd1234", "vt", "1001"}));
    t.answer(R"({"status":"success"})");
    EXPECT_EQ(t.port->report.idCard, "card");
    EXPECT_EQ(t.port->report.age, 1);
    EXPECT_EQ(t.port->report.isFast, 1);
    // A successful login only sends the report; completion waits until the report is accepted as
    // well.
    EXPECT_TRUE(t.done.empty());
    t.answer(std::string("{\"status\":") + status + "}");
    EXPECT_EQ(t.done, Lines{"abcd1234"}) << status;
    // The two requests go out under different ids of the test account: the login under its first
    // member, the report under its last.
    EXPECT_EQ(t.port->sent, (Lines{"login abcd1234", "report t001"}));
    EXPECT_TRUE(t.title->messages.empty());
  }
}

// The reason is read from a different member in each step: "msg" in a refused login, "message" in
// a refused report. Both are shown behind the same prefix.
TEST(ChannelSDKDummyTest, RefusalsShowTheReasonAndNeverComplete) {
  TestConnection t;
  t.answer(R"({"status":"failure","msg":"no"})");
  EXPECT_EQ(t.title->messages, Lines{"登录失败：no"});
  // A refused login stops the chain, so no report follows it.
  EXPECT_EQ(t.port->sent.size(), 1u);
  TestConnection u;
  u.answer(R"({"status":"success"})");
  u.answer(R"({"status":1,"message":"minor"})");
  EXPECT_EQ(u.title->messages, Lines{"登录失败：minor"});
  EXPECT_TRUE(u.done.empty());
}

// The interval must be exceeded, not just reached: 30000 ms after the login nothing is sent, one
// more millisecond brings the heartbeat. The 100 s that pass before the login do not count towards
// it. The login is never answered here, so having started it is enough for heartbeats to begin.
TEST(ChannelSDKDummyTest, HeartbeatsOnlyAfterTheTestLoginAtMostOnceIn30Seconds) {
  std::shared_ptr<Port> port = std::make_shared<Port>();
  auto clock = std::make_shared<lang::VirtualClock>(0, 1000);
  ChannelSDKDummy channel{port, clock, ChannelSDKDummy::TestAccount{"abcd1234", {}, {}, "t001"}};
  channel.setTestConnect(true);
  clock->advance(100000);
  channel.update(0);
  EXPECT_TRUE(port->sent.empty());
  channel.sdkLoginManual([](const std::string&) {});
  clock->advance(30000);
  channel.update(0);
  EXPECT_EQ(port->sent.size(), 1u);  // the login alone
  clock->advance(1);
  channel.update(0);
  // A second update at the same instant sends nothing, because the first one restarted the
  // interval.
  channel.update(0);
  EXPECT_EQ(port->sent, (Lines{"login abcd1234", "heartbeat abcd1234"}));
  clock->advance(30000);
  channel.update(0);
  EXPECT_EQ(port->sent.size(), 2u);
  clock->advance(1);
  channel.update(0);
  EXPECT_EQ(port->sent.size(), 3u);
}

}  // namespace
}  // namespace vavuzav::channels::dummy
