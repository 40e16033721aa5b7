// The publisher channel over a scripted SDK and a recording request port:
// SDK start, the login callback, the server and minors' logins with what
// they send and show, the play-time checks and heartbeats on virtual time,
// logout, quit, closing, the push client id and disposal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/channels/kestrun/ChannelKestrunAntiAddiction.hpp"
#include "vavuzav/channels/kestrun/ChannelKestrunSDKAndroid.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::channels::kestrun {
namespace {

using config::core::DevConfig;
using platform::extension::ExtensionValue;
using registry::ValueTree;
using Lines = std::vector<std::string>;

// Keeps every request together with both of its callbacks, so a test can answer it, fail it or
// leave it pending. Heartbeats have no callbacks; only their user id is kept.
struct Remote final : KestrunChannelRemote {
  struct Login {
    std::string userId;
    remote::request::KestrunLoginRequest request;
    Answer answer;
    Failed failed;
  };
  struct Report {
    std::string userId;
    remote::request::KestrunAntiaddictionLoginRequest request;
    Answer answer;
    Failed failed;
  };
  std::vector<Login> logins;
  std::vector<Report> reports;
  Lines heartbeats;
  void sendLogin(const std::string& userId, const remote::request::KestrunLoginRequest& r, Answer a,
                 Failed f) override {
    logins.push_back({userId, r, std::move(a), std::move(f)});
  }
  void sendLoginReport(const std::string& userId, const remote::request::KestrunAntiaddictionLoginRequest& r,
                       Answer a, Failed f) override {
    reports.push_back({userId, r, std::move(a), std::move(f)});
  }
  void sendHeartbeat(const remote::request::KestrunUpdateRequest& r) override { heartbeats.push_back(r.userId); }
};

struct Dialogs {
  std::vector<ChannelOkDialog> opened;
};

// Receives what the channel shows during login, while Scenes receives what it shows in the game.
// Keeping the two apart lets a test tell at which stage a dialog was opened. Dialogs are stored,
// not answered, so a test presses OK itself through onOk.
struct Title final : ChannelTitleScene {
  Lines messages;
  Dialogs dialogs;
  void showInstantMessage(const std::string& text, InstantMessagePosition) override { messages.push_back(text); }
  void openDialog(const ChannelOkDialog& d) override { dialogs.opened.push_back(d); }
};

struct Scenes final : ChannelLogicScenes {
  Dialogs dialogs;
  int titleReturns = 0;
  bool hasState() const override { return true; }
  lang::Option<std::size_t> currentSceneKindIndex() const override { return lang::Some(std::size_t{2}); }
  void gotoTitleScene() override { ++titleReturns; }
  void openDialog(const ChannelOkDialog& d) override { dialogs.opened.push_back(d); }
};

// A successful SDK login: status "1" marks the success, and the other members are what the server
// login has to pass on.
const char* kLogin = R"({"status":"1","userId":"u-1","game":"vt","channelNo":"110006","token":"tok-secret"})";

// A channel wired to scripted parts and already initialised when a test starts. The delay queue,
// the login token, the extension registry and the SDK wrapper are shared by the whole process, so
// they are reset at both ends or on the way out to keep one test from leaking into the next.
struct Fixture {
  platform::EventQueue queue;
  std::shared_ptr<platform::extension::ScriptedExtensionContext> sdk;
  std::shared_ptr<Remote> remote = std::make_shared<Remote>();
  std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>();
  std::shared_ptr<Title> title = std::make_shared<Title>();
  platform::runtime::HeadlessApplicationEvents application;
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(0, 1000);
  DevConfig config;
  Lines tokens;
  int restarts = 0;
  int ready = 0;
  std::unique_ptr<ChannelKestrunSDK> channel;

  Fixture() {
    jp::tenu::util::Delay::resetForTesting();
    DevConfig::sdkLoginToken = lang::SecretText("");
    // Registered before the channel exists, so that whenever the wrapper asks for its context it
    // gets the scripted one, and `sdk` points at that same object for the tests to inspect.
    platform::extension::ExtensionHost::registerExtension("com.tovax.kestrunaar", [this](const std::string& type) {
      sdk = std::make_shared<platform::extension::ScriptedExtensionContext>("com.tovax.kestrunaar", type, queue);
      return sdk;
    });
    ChannelKestrunSDK::Wiring w;
    w.remote = remote;
    w.scenes = scenes;
    w.application = &application;
    w.clock = clock;
    w.config = &config;
    w.storeDeviceToken = [this](const std::string& t) { tokens.push_back(t); };
    w.restartClient = [this] { ++restarts; };
    channel = std::make_unique<ChannelKestrunSDKAndroid>(std::move(w));
    // The title scene is handed over before sdkInit, because a failed initialisation is reported
    // on it.
    channel->reset(title);
    channel->sdkInit("init", [this] { ++ready; });
  }
  // The channel goes first, while the SDK wrapper and the members it was given by pointer still
  // exist. The registry is cleared because its factory captures this fixture.
  ~Fixture() {
    channel.reset();
    com::tovax::kestrunaar::KestrunSDKExtension::releaseInstance();
    platform::extension::ExtensionHost::clear();
    jp::tenu::util::Delay::resetForTesting();
    DevConfig::sdkLoginToken = lang::SecretText("");
  }
  // Raising a status only puts it on the queue; draining delivers it, so the channel has reacted
  // by the time this returns.
  void status(const std::string& code, const std::string& level) {
    sdk->raiseStatus(code, level);
    queue.drain();
  }
  // The clock counts milliseconds. Moving it triggers nothing by itself: the channel looks at the
  // time in update.
  void seconds(double s) { clock->advance(s * 1000); }
  // The SDK login, the server login answered with `data`, and returns the
  // completion's user ids.
  std::shared_ptr<Lines> serverLogin(const std::string& data) {
    status("LOGINCALLBACK", kLogin);
    auto done = std::make_shared<Lines>();
    channel->startLoginServer([done](const std::string& id) { done->push_back(id); });
    // If the channel sent no request there is no callback to answer, and the returned list stays
    // empty.
    if (remote->logins.empty()) return done;
    remote->logins.back().answer(registry::parseJson("{\"data\":" + data + "}"));
    return done;
  }
  // Answers the newest report. The text becomes the outer "data", and what reportData builds has a
  // "data" of its own, so the times end up two levels deep.
  void answerReport(const std::string& data) {
    remote->reports.back().answer(registry::parseJson("{\"data\":" + data + "}"));
  }
};

// An account that is neither guest nor exempt, so its login must be followed by a report. The age
// is text here on purpose; the report has to carry it as the number 15.
const std::string kMinorLogin =
    R"({"status":"success","userId":"srv-1","online_server_check":true,"data":{"isGuest":0,"auth":0,"idCard":"id-secret","age":"15"}})";

// The inner record of a report's answer. Status 0 means accepted; any test of a refusal passes
// another value and sees the message "m".
std::string reportData(int onlineTime, int limitTime, int usableTime, int status = 0) {
  return "{\"status\":" + std::to_string(status) + ",\"message\":\"m\",\"data\":{\"onlineTime\":" +
         std::to_string(onlineTime) + ",\"limitTime\":" + std::to_string(limitTime) +
         ",\"usableTime\":" + std::to_string(usableTime) + "}}";
}

// A failed initialisation shows its message and leaves the ready callback uncalled, but does not
// use it up: a later success still calls it.
TEST(ChannelKestrunSDKTest, SdkStartAndAFailedInitialisation) {
  Fixture f;
  EXPECT_EQ(f.sdk->calls(), (std::vector<platform::extension::ScriptedExtensionContext::Call>{
                                {"init", {ExtensionValue::text("init")}}, {"initGetui", {}}}));
  f.status("INITCALLBACK", "false");
  EXPECT_EQ(f.title->messages, Lines{"Android SDK初始化失败，请重启游戏"});
  EXPECT_EQ(f.ready, 0);
  f.status("INITCALLBACK", "true");
  EXPECT_EQ(f.ready, 1);
}

TEST(ChannelKestrunSDKTest, TheLoginCallback) {
  Fixture f;
  Lines done;
  f.channel->sdkLogin([&](const std::string& id) { done.push_back(id); });
  EXPECT_EQ(f.sdk->functions().back(), "login");
  // A refused login still hands its token on, then reports the failure.
  f.status("LOGINCALLBACK", R"({"status":"0","token":"t0"})");
  EXPECT_EQ(DevConfig::sdkLoginToken.reveal(), "t0");
  EXPECT_FALSE(f.channel->isSDKLoginOk());
  EXPECT_EQ(done, Lines{""});
  f.status("LOGINCALLBACK", kLogin);
  EXPECT_TRUE(f.channel->isSDKLoginOk());
  EXPECT_EQ(done, Lines{""});  // a success is seen through isSDKLoginOk only
  EXPECT_EQ(DevConfig::sdkLoginToken.reveal(), "tok-secret");
  // A text that is not JSON is a failed login, not an error of the client.
  EXPECT_NO_THROW(f.status("LOGINCALLBACK", "not json tok-secret"));
  // The unreadable text arrives after a successful login and takes that success back, besides
  // reporting a second failure.
  EXPECT_FALSE(f.channel->isSDKLoginOk());
  EXPECT_EQ(done, (Lines{"", ""}));
}

// Nothing is sent and the callback is not called, yet the login counts as responded, so code
// waiting on that flag is not held up by a login that will never be made.
TEST(ChannelKestrunSDKTest, NoServerLoginAfterAFailedSdkLogin) {
  Fixture f;
  f.status("LOGINCALLBACK", R"({"status":"0"})");
  int called = 0;
  f.channel->startLoginServer([&](const std::string&) { ++called; });
  EXPECT_TRUE(f.remote->logins.empty());
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(f.channel->isServerloginResponsed());
}

TEST(ChannelKestrunSDKTest, AnExemptAccountCompletesAfterTheServerLoginAlone) {
  Fixture f;
  // The device information comes back as one JSON text, whose members are spread over the fields
  // of the login request checked below.
  f.sdk->answer("getDeviceInfo",
                ExtensionValue::text(R"({"imei":"i","androidId":"a","oaid":"o","mac":"m","terminInfo":"t","osVer":"v"})"));
  f.status("LOGINCALLBACK", kLogin);
  Lines done;
  f.channel->startLoginServer([&](const std::string& id) { done.push_back(id); });
  // False only while the request is out; the second call arrives in that state and neither sends a
  // request nor replaces the first callback.
  EXPECT_FALSE(f.channel->isServerloginResponsed());
  f.channel->startLoginServer([&](const std::string& id) { done.push_back("second " + id); });  // ignored
  ASSERT_EQ(f.remote->logins.size(), 1u);
  const auto& sent = f.remote->logins[0];
  EXPECT_EQ(sent.userId, "u-1");
  const auto& r = sent.request;
  EXPECT_EQ((Lines{r.userId, r.game, r.channelNo, r.token, r.imei, r.androidId, r.oaid, r.mac, r.terminInfo, r.osVer}),
            (Lines{"u-1", "vt", "110006", "tok-secret", "i", "a", "o", "m", "t", "v"}));
  EXPECT_EQ(r.media, DevConfig::getRealMedia());
  sent.answer(registry::parseJson(R"({"data":{"status":"success","userId":"srv-1","data":{"isGuest":0,"auth":1}}})"));
  // The completion gets the user id from the server's answer, not the SDK's "u-1" under which the
  // request was sent.
  EXPECT_EQ(done, Lines{"srv-1"});
  // auth 1 ends the login here: no report is sent, and without one there are no times for the
  // later play-time check.
  EXPECT_TRUE(f.remote->reports.empty());
  EXPECT_TRUE(f.channel->getResponeLoginReportData().isNone());
  EXPECT_TRUE(f.channel->isServerloginResponsed());
  // No play-time check in the game without a report.
  f.channel->enterGame();
  f.seconds(100000);
  f.channel->update(0);
  EXPECT_TRUE(f.scenes->dialogs.opened.empty());
}

// The request still goes out, with each of the six device fields filled with the text "none"
// rather than left empty.
TEST(ChannelKestrunSDKTest, MissingDeviceInformationIsSentAsNone) {
  Fixture f;  // getDeviceInfo unscripted: the wrapper answers none
  f.serverLogin(R"({"status":"success","data":{"auth":1}})");
  ASSERT_EQ(f.remote->logins.size(), 1u);
  const auto& r = f.remote->logins[0].request;
  EXPECT_EQ((Lines{r.imei, r.androidId, r.oaid, r.mac, r.terminInfo, r.osVer}), Lines(6, "none"));
}

// A refusal shows the server's text and does not complete, but still sets the responded flag,
// which says that the attempt is over and not that it succeeded.
TEST(ChannelKestrunSDKTest, ARefusedServerLoginShowsTheServersReason) {
  Fixture f;
  auto done = f.serverLogin(R"({"status":"fail","msg":"维护中"})");
  EXPECT_EQ(f.title->messages, Lines{"登录失败：维护中"});
  EXPECT_TRUE(done->empty());
  EXPECT_TRUE(f.channel->isServerloginResponsed());
  EXPECT_TRUE(f.channel->getResponeLoginData().isSome());  // the refused record stays
  EXPECT_TRUE(f.remote->reports.empty());
  // A failed request ends the login too.
  f.channel->reset(f.title);
  f.channel->startLoginServer([](const std::string&) {});
  f.remote->logins.back().failed();
  EXPECT_TRUE(f.channel->isServerloginResponsed());
}

TEST(ChannelKestrunSDKTest, TheMinorsLoginCheck) {
  struct Case {
    std::string report;
    bool completes;
    Lines messages;
  };
  // The first two rows use no play time, so usableTime alone decides: 60 is too little, 61 is
  // enough. In the third there is plenty of it, but the online time has reached the limit. The
  // last is refused through its status, and is the only one to show a message.
  const Case cases[] = {
      {reportData(0, 100000, 60), false, {}},
      {reportData(0, 100000, 61), true, {}},
      {reportData(5000, 5000, 1000), false, {}},
      {reportData(0, 100000, 1000, 1), false, {"登录上报失败: m"}},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto done = f.serverLogin(kMinorLogin);
    ASSERT_EQ(f.remote->reports.size(), 1u);
    const auto& sent = f.remote->reports[0];
    // The report goes out under the SDK's user id, although the server's answer has named "srv-1"
    // by then.
    EXPECT_EQ(sent.userId, "u-1");
    EXPECT_EQ(sent.request.idCard, "id-secret");
    EXPECT_EQ(sent.request.age, 15);
    // isFast follows the guest flag: 0 for this account, 1 for the guest in the next test.
    EXPECT_EQ(sent.request.isFast, 0);
    f.answerReport(c.report);
    EXPECT_EQ(done->size(), c.completes ? 1u : 0u) << c.report;
    EXPECT_EQ(f.title->messages, c.messages) << c.report;
    EXPECT_TRUE(f.channel->isServerloginResponsed());
    EXPECT_TRUE(f.channel->getResponeLoginReportData().isSome());
  }
}

TEST(ChannelKestrunSDKTest, AGuestIsStoppedAtLoginWithTheRegisterText) {
  Fixture f;
  auto done = f.serverLogin(R"({"status":"success","data":{"isGuest":1,"auth":0,"age":20}})");
  ASSERT_EQ(f.remote->reports.size(), 1u);
  EXPECT_EQ(f.remote->reports[0].request.isFast, 1);
  // The times are far from the limit and plenty is usable, so what stops this login is the guest
  // rule alone.
  f.answerReport(reportData(0, 100000, 5000));
  ASSERT_EQ(f.title->dialogs.opened.size(), 1u);
  const auto& d = f.title->dialogs.opened[0];
  EXPECT_EQ(d.title, "注意");
  EXPECT_EQ(d.text, "请注册");
  EXPECT_EQ(d.textSize, 40);
  EXPECT_EQ(d.alignments, (std::vector<DialogTextAlign>{DialogTextAlign::Head, DialogTextAlign::Center}));
  // Confirming the dialog must not complete the login: a stop stays a stop, unlike the warning in
  // the next test, where OK lets the player in.
  d.onOk();
  EXPECT_TRUE(done->empty());
  EXPECT_TRUE(f.channel->isServerloginResponsed());
}

// The times of the report carry on into the game: 9600 s were used of 10000, so 400 s are left and
// the login warns. After 100 s of play 300 are left, still in the warning band; after 280 s the
// total is 9880 and the 120 s left bring the stop.
TEST(ChannelKestrunSDKTest, AWarningShownAtLoginIsNotShownAgainButTheStopIsAndLogsOut) {
  Fixture f;
  const int limit = 10000;
  auto done = f.serverLogin(kMinorLogin);
  f.answerReport(reportData(limit - 400, limit, 400));  // within the warning band
  ASSERT_EQ(f.title->dialogs.opened.size(), 1u);
  // The completion waits for the player to confirm the warning.
  EXPECT_TRUE(done->empty());
  f.title->dialogs.opened[0].onOk();
  EXPECT_EQ(*done, Lines{"srv-1"});
  f.channel->enterGame();
  f.seconds(100);
  f.channel->update(0);
  EXPECT_TRUE(f.scenes->dialogs.opened.empty());  // the warning was shown at login
  f.seconds(180);                                  // 280 s played: 120 s before the limit
  f.channel->update(0);
  ASSERT_EQ(f.scenes->dialogs.opened.size(), 1u);
  EXPECT_EQ(f.scenes->dialogs.opened[0].text, ChannelKestrunAntiAddiction::PLAY_TIME_TIP);
  f.seconds(10);
  f.channel->update(0);
  EXPECT_EQ(f.scenes->dialogs.opened.size(), 1u);  // no further check until reset
  // OK only asks the SDK to log out. The return to the title and the clearing of login state and
  // token come with the SDK's logout callback.
  f.scenes->dialogs.opened[0].onOk();
  EXPECT_EQ(f.sdk->functions().back(), "logout");
  f.status("LOGOUTCALLBACK", "");
  EXPECT_EQ(f.scenes->titleReturns, 1);
  EXPECT_FALSE(f.channel->isSDKLoginOk());
  EXPECT_TRUE(DevConfig::sdkLoginToken.empty());
}

// The interval runs from enterGame, so the 1000 s before it do not count, and it must be exceeded:
// 240 s send nothing, 240.5 s do. Heartbeats carry the server's user id.
TEST(ChannelKestrunSDKTest, HeartbeatsOnlyWhenAskedAndMoreThan240SecondsApart) {
  Fixture f;
  f.serverLogin(R"({"status":"success","userId":"srv-1","online_server_check":true,"data":{"auth":1}})");
  f.seconds(1000);
  f.channel->update(0);
  EXPECT_TRUE(f.remote->heartbeats.empty());  // not before enterGame
  f.channel->enterGame();
  f.seconds(240);
  f.channel->update(0);
  EXPECT_TRUE(f.remote->heartbeats.empty());
  f.seconds(0.5);
  f.channel->update(0);
  EXPECT_EQ(f.remote->heartbeats, Lines{"srv-1"});
  // A reset keeps the time of the last heartbeat for the next login.
  const double last = f.channel->lastOperationTime();
  f.channel->reset(f.title);
  EXPECT_EQ(f.channel->lastOperationTime(), last);
  f.seconds(300);
  f.channel->update(0);
  EXPECT_EQ(f.remote->heartbeats.size(), 1u);  // no login data after the reset
  f.channel->startLoginServer([](const std::string&) {});
  f.remote->logins.back().answer(registry::parseJson(
      R"({"data":{"status":"success","userId":"srv-2","online_server_check":true,"data":{"auth":1}}})"));
  // Sent at once, without enterGame or a step of the clock: the time kept over the reset is
  // already 300 s old, so the new login data is all that was lacking.
  f.channel->update(0);
  EXPECT_EQ(f.remote->heartbeats, (Lines{"srv-1", "srv-2"}));
}

// A false online_server_check and a missing one both mean no heartbeat. The exempt account keeps
// the play-time rules out of the way.
TEST(ChannelKestrunSDKTest, NoHeartbeatWhenTheServerDoesNotAskForIt) {
  Fixture f;
  f.serverLogin(R"({"status":"success","userId":"srv-1","online_server_check":false,"data":{"auth":1}})");
  f.channel->enterGame();
  f.seconds(1000);
  f.channel->update(0);
  f.channel->reset(f.title);
  f.serverLogin(R"({"status":"success","userId":"srv-1","data":{"auth":1}})");
  f.seconds(1000);
  f.channel->update(0);
  EXPECT_TRUE(f.remote->heartbeats.empty());
}

TEST(ChannelKestrunSDKTest, LogoutQuitAndClosing) {
  Fixture f;
  // With this operation pending, a logout clears it and restarts the client instead of returning
  // to the title. The restart is delayed, so it happens at the next step of the delay queue and
  // not inside the callback. The second logout finds nothing pending and takes the ordinary way to
  // the title.
  f.config.menuOperation = "assetDelete";
  f.status("LOGOUTCALLBACK", "");
  EXPECT_EQ(f.config.menuOperation, "");
  EXPECT_EQ(f.restarts, 0);
  jp::tenu::util::Delay::step();
  EXPECT_EQ(f.restarts, 1);
  EXPECT_EQ(f.scenes->titleReturns, 0);
  f.status("LOGOUTCALLBACK", "");
  EXPECT_EQ(f.scenes->titleReturns, 1);

  // Closing the application asks the SDK to quit first; the exit follows only when the SDK calls
  // back.
  f.application.closing();
  EXPECT_EQ(f.sdk->functions().back(), "quit");
  EXPECT_TRUE(f.application.exitCodes().empty());
  f.status("QUITCALLBACK", "");
  EXPECT_EQ(f.application.exitCodes().size(), 1u);
  f.application.closing();  // the closing listener detached itself
  EXPECT_EQ(f.sdk->functions().size(), 3u);  // init, initGetui, quit

  f.status("RECEIVECLIENTID", "push-1");
  EXPECT_EQ(f.tokens, Lines{"push-1"});
}

// The statuses raised after dispose would otherwise log in and call ready, so their having no
// effect shows that the listeners are really gone. The closing listener is counted as a
// difference, since the application may have others.
TEST(ChannelKestrunSDKTest, DisposeDetachesTheSdkAndClosingListeners) {
  Fixture f;
  const std::size_t listeners = f.application.listenerCount();
  f.channel->dispose();
  EXPECT_EQ(f.application.listenerCount(), listeners - 1);
  EXPECT_EQ(com::tovax::kestrunaar::KestrunSDKExtension::getInstance().listenerCount(), 0u);
  f.status("LOGINCALLBACK", kLogin);
  f.status("INITCALLBACK", "true");
  EXPECT_FALSE(f.channel->isSDKLoginOk());
  EXPECT_EQ(f.ready, 0);
}

}  // namespace
}  // namespace vavuzav::channels::kestrun
