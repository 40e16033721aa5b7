// The publisher channel in the running client: the holder the top object
// books picks the channel by the server client, the channel reaches the
// SDK, the misc data, the application's exit and the request headers
// through the top object's wiring, a soft restart leaves only the new
// channel listening, the root logic's idle watchdog runs at the end of the
// top object's frames, and the push section is booked by `lumoraMode`.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/display/NodeEvent.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/http/CurlTransport.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/channels/CheckUserOperations.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/desktop/DevConfig_headless.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/lumora/DummyLumoraSection.hpp"
#include "vavuzav/context/lumora/RealLumoraSection.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/RequestSetting.hpp"
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"
#include "vavuzav/context/standin/TitleSceneStandIn.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "support/HomeScene.hpp"
#include "support/testserver/LoopbackServer.hpp"
#include "vavuzav/context/Logic.hpp"

namespace vavuzav::context {
namespace {

using common::data::scene::SceneKind;
using config::core::DevConfig;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using registry::ValueTree;
using Lines = std::vector<std::string>;

constexpr const char* kLogin = R"({"status":"1","userId":"u-1","game":"vt","channelNo":"110006","token":"t-1"})";
constexpr const char* kDevice =
    R"({"imei":"imei-1","androidId":"aid-1","oaid":"oaid-1","mac":"mac-1","terminInfo":"T","osVer":"9"})";

// A scripted publisher SDK: "init" answers INITCALLBACK "true", "initGetui"
// the push id, "quit" QUITCALLBACK, "getDeviceInfo" the device above; the
// answers come at the queue's next pump. Each context made is kept.
struct ScriptedSdk {
  platform::EventQueue& queue;
  std::vector<std::shared_ptr<ScriptedExtensionContext>> contexts;

  explicit ScriptedSdk(platform::EventQueue& q) : queue(q) {
    platform::extension::ExtensionHost::registerExtension(
        "com.tovax.kestrunaar", [this](const std::string& type) {
          auto c = std::make_shared<ScriptedExtensionContext>("com.tovax.kestrunaar", type, queue);
          std::weak_ptr<ScriptedExtensionContext> weak = c;
          auto status = [&c, weak](const char* function, const char* code, std::string level) {
            c->answerWith(function, [weak, code, level](const std::vector<ExtensionValue>&) {
              if (auto self = weak.lock()) self->raiseStatus(code, level);
              return ExtensionValue{};
            });
          };
          status("init", "INITCALLBACK", "true");
          status("initGetui", "RECEIVECLIENTID", "push-1");
          status("quit", "QUITCALLBACK", "");
          status("login", "LOGINCALLBACK", kLogin);
          c->answer("getDeviceInfo", ExtensionValue::text(kDevice));
          c->answer("getPropertiesValue", ExtensionValue::text(""));
          contexts.push_back(c);
          return c;
        });
  }
  ~ScriptedSdk() {
    com::tovax::kestrunaar::KestrunSDKExtension::releaseInstance();
    platform::extension::ExtensionHost::clear();
    DevConfig::sdkHandler.reset();
  }
  Lines calls() const { return contexts.empty() ? Lines{} : contexts.back()->functions(); }
};

struct Client {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  platform::runtime::HeadlessApplicationEvents application;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  platform::http::HttpTransport* http = nullptr;
  int restarts = 0;
  std::shared_ptr<Top> top;
  std::shared_ptr<standin::TitleSceneStandIn> title = std::make_shared<standin::TitleSceneStandIn>();

  // The frame scheduler is process-wide: what this client left waiting on
  // it (a request's time-out over a transport the test owns) goes too.
  ~Client() {
    if (top) top->dispose();
    jp::tenu::util::Delay::resetForTesting();
  }
  Top& boot() {
    TopPlatform p{root, [this] { return now; }, &events, nullptr, std::make_shared<platform::file::MemoryFileSystem>(),
                  nullptr, http, nullptr};
    p.application = &application;
    p.restartClient = [this] { ++restarts; };
    top = std::make_shared<Top>(std::move(p), config, nullptr);
    top->initialize();
    return *top;
  }
  void frame(double ms = 1000.0 / 60) {
    now += ms;
    if (http) http->poll();
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
  // Initialises the holder for the title scene and lets the SDK answer.
  void initChannel(int* ready = nullptr) {
    top->channelSDK().init("init-text", title, [ready] {
      if (ready) ++*ready;
    });
    frame();
  }
  void enter(const SceneKind& kind) { top->logic().changeState(top->logic().createScene(kind), nullptr); }
  std::string sceneName() const { return top->logic().state() ? top->logic().state()->sceneName() : ""; }
};

// The publisher channel only with the real server client; the SDK starts
// once and a second init answers at once for the new title scene.
TEST(TopChannelTest, TheBookedHolderPicksTheChannelByTheServerClient) {
  {
    Client c;
    ScriptedSdk sdk(c.events);
    c.boot();
    EXPECT_EQ(c.top->channelSDK().sdk(), nullptr);
    int ready = 0;
    c.initChannel(&ready);
    ASSERT_NE(c.top->channelSDK().sdk(), nullptr);
    EXPECT_TRUE(c.top->channelSDK().isRealSDK());
    EXPECT_EQ(DevConfig::sdkHandler.get(), &c.top->channelSDK());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(sdk.calls(), (Lines{"init", "initGetui"}));
    c.initChannel(&ready);
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(sdk.calls(), (Lines{"init", "initGetui"}));
  }
  {
    Client c;
    ScriptedSdk sdk(c.events);
    c.config = std::make_shared<config::desktop::DevConfig_headless>();
    c.boot();
    int ready = 0;
    c.initChannel(&ready);
    ASSERT_NE(c.top->channelSDK().sdk(), nullptr);
    EXPECT_FALSE(c.top->channelSDK().isRealSDK());
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(sdk.contexts.empty());
  }
}

// The SDK's push client id is kept as the misc data's device token, and
// the top object's disposal clears the holder's class-wide registration.
TEST(TopChannelTest, ThePushClientIdBecomesTheMiscDataDeviceToken) {
  Client c;
  ScriptedSdk sdk(c.events);
  c.boot();
  for (int i = 0; i < 5; ++i) c.frame();
  c.initChannel();
  EXPECT_EQ(c.top->logic().globalLogic().getMiscData().getDeviceTokenData().deviceTokenId, "push-1");
  c.top->dispose();
  EXPECT_EQ(DevConfig::sdkHandler, nullptr);
}

// The window closing asks the SDK to quit, and its quit callback exits the
// application; the exit call is what this machine records.
TEST(TopChannelTest, TheWindowClosingQuitsTheSdkAndTheQuitCallbackExits) {
  Client c;
  ScriptedSdk sdk(c.events);
  c.boot();
  c.initChannel();
  c.application.closing();
  EXPECT_EQ(sdk.calls(), (Lines{"init", "initGetui", "quit"}));
  EXPECT_TRUE(c.application.exitCodes().empty());
  c.frame();
  EXPECT_EQ(c.application.exitCodes(), (std::vector<int>{0}));
  // The closing listener went with the first closing.
  c.application.closing();
  EXPECT_EQ(sdk.calls(), (Lines{"init", "initGetui", "quit"}));
}

// A soft restart disposes the old top object with its channel: the SDK's
// callbacks and the window closing reach only the new top object's.
TEST(TopChannelTest, AfterASoftRestartOnlyTheNewChannelListens) {
  Client c;
  ScriptedSdk sdk(c.events);
  c.boot();
  c.initChannel();
  auto* wrapper = com::tovax::kestrunaar::KestrunSDKExtension::existingInstance();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->listenerCount(), 5u);
  const std::size_t applicationListeners = c.application.listenerCount();
  c.top->dispose();
  EXPECT_EQ(wrapper->listenerCount(), 0u);
  c.application.closing();
  EXPECT_EQ(sdk.calls(), (Lines{"init", "initGetui"}));

  c.boot();
  c.initChannel();
  EXPECT_EQ(wrapper->listenerCount(), 5u);
  EXPECT_EQ(c.application.listenerCount(), applicationListeners);
  c.application.closing();
  EXPECT_EQ(sdk.calls(), (Lines{"init", "initGetui", "init", "initGetui", "quit"}));
}

// A logout while the menu operation is an asset deletion restarts the
// client one frame later through the platform's restart.
TEST(TopChannelTest, ALogoutAfterAnAssetDeletionRestartsTheClient) {
  Client c;
  ScriptedSdk sdk(c.events);
  c.boot();
  c.initChannel();
  c.config->menuOperation = "assetDelete";
  sdk.contexts.back()->raiseStatus("LOGOUTCALLBACK", "");
  c.events.pump();
  EXPECT_EQ(c.config->menuOperation, "");
  EXPECT_EQ(c.restarts, 0);
  c.frame();
  EXPECT_EQ(c.restarts, 1);
  c.frame();
  EXPECT_EQ(c.restarts, 1);
}

// Once the SDK has answered its initialisation, the real server client's
// requests carry its device identifiers; before that, "none".
TEST(TopChannelTest, RequestHeadersCarryTheSdksDeviceInformationOnceItStarted) {
  platform::http::ScriptedTransport http;  // outlives the top object
  Client c;
  ScriptedSdk sdk(c.events);
  c.config->apiServer = config::kind::ApiServerKind::Custom{"https", "api.example"};
  c.http = &http;
  c.boot();
  auto send = [&c] {
    auto s = std::make_shared<remote::RequestSetting>();
    s->basePath = c.top->devConfig()->getServerApiPath();
    s->endPoint = "user/home";
    c.top->realRemote()->queue().addRequest(s);
  };
  send();
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_EQ(remote::RemoteUtil::headerValue(http.requests()[0].headers, "IMEI"), "none");
  c.top->realRemote()->queue().reset();
  c.initChannel();
  send();
  ASSERT_EQ(http.requests().size(), 2u);
  const auto& headers = http.requests()[1].headers;
  EXPECT_EQ(remote::RemoteUtil::headerValue(headers, "IMEI"), "imei-1");
  EXPECT_EQ(remote::RemoteUtil::headerValue(headers, "ANDROID_ID"), "aid-1");
  EXPECT_EQ(remote::RemoteUtil::headerValue(headers, "OAID"), "oaid-1");
  EXPECT_EQ(remote::RemoteUtil::headerValue(headers, "MAC"), "mac-1");
}

// The whole publisher login on the real server client to the loopback game
// server: the SDK account's login with its token and the SDK's device
// information, the minors' login with what the server answered, the
// completion with the server's user id; in the game, the watchdog passes
// the frames on to the channel, whose heartbeat follows more than 240 s
// after entering the game.
TEST(TopChannelTest, APublisherLoginReachesTheGameServerAndHeartbeatsFollowInTheGame) {
  platform::http::CurlTransport net;
  std::mutex mutex;
  std::vector<vztest::LoopbackRequest> received;
  vztest::LoopbackServer server{[&](const vztest::LoopbackRequest& r) {
    std::lock_guard lock(mutex);
    received.push_back(r);
    ValueTree data = ValueTree::object();
    if (r.endPoint == "channels/channel_kestrun/kestrun_login") {
      data = ValueTree::object({{"status", ValueTree::text("success")},
                                {"userId", ValueTree::text("srv-9")},
                                {"online_server_check", ValueTree::boolean(true)},
                                {"data", ValueTree::object({{"isGuest", ValueTree::integer(0)},
                                                            {"auth", ValueTree::integer(0)},
                                                            {"idCard", ValueTree::text("card-1")},
                                                            {"age", ValueTree::integer(20)}})}});
    } else if (r.endPoint == "channels/channel_kestrun/kestrun_antiaddiction_login") {
      data = ValueTree::object({{"status", ValueTree::integer(0)},
                                {"data", ValueTree::object({{"onlineTime", ValueTree::integer(0)},
                                                            {"limitTime", ValueTree::integer(5400)},
                                                            {"usableTime", ValueTree::integer(5400)}})}});
    }
    return vztest::LoopbackReply::success(r, data, 1.7e9);
  }};
  auto count = [&] {
    std::lock_guard lock(mutex);
    return received.size();
  };
  Client c;
  ScriptedSdk sdk(c.events);
  std::string host = server.apiBase().substr(std::string("http://").size());
  c.config->apiServer = config::kind::ApiServerKind::Custom{"http", host.substr(0, host.find('/'))};
  c.http = &net;
  c.boot();
  for (int i = 0; i < 5; ++i) c.frame();
  c.initChannel();
  auto& holder = c.top->channelSDK();
  holder.sdkLogin([](const std::string&) { ADD_FAILURE() << "a successful SDK login calls no handler"; });
  c.frame();
  ASSERT_TRUE(holder.isSDKLoginOk());
  std::string done = "(none)";
  holder.startLoginServer([&](const std::string& userId) { done = userId; });
  // Frames that let no virtual time pass, waiting a little for the server.
  auto frameUntil = [&](const std::function<bool()>& ok, int frames = 4000) {
    for (int i = 0; i < frames && !ok(); ++i) {
      c.frame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ok();
  };
  ASSERT_TRUE(frameUntil([&] { return done != "(none)"; }));
  EXPECT_EQ(done, "srv-9");
  EXPECT_TRUE(holder.sdk()->isServerloginResponsed());
  ASSERT_TRUE(holder.getResponeLoginReportData().isSome());
  {
    std::lock_guard lock(mutex);
    ASSERT_EQ(received.size(), 2u);
    const auto& login = received[0];
    EXPECT_EQ(login.endPoint, "channels/channel_kestrun/kestrun_login");
    EXPECT_EQ(login.udid, "u-1");
    EXPECT_EQ(login.viewerId, "");
    EXPECT_EQ(login.body.member("token")->asText(), "t-1");
    EXPECT_EQ(login.body.member("imei")->asText(), "imei-1");
    EXPECT_EQ(login.body.member("androidId")->asText(), "aid-1");
    EXPECT_EQ(login.body.member("terminInfo")->asText(), "T");
    EXPECT_EQ(login.body.member("osVer")->asText(), "9");
    const auto& report = received[1];
    EXPECT_EQ(report.endPoint, "channels/channel_kestrun/kestrun_antiaddiction_login");
    EXPECT_EQ(report.udid, "u-1");
    EXPECT_EQ(report.body.member("idCard")->asText(), "card-1");
    EXPECT_EQ(report.body.member("age")->asNumber(), 20);
    EXPECT_EQ(report.body.member("isFast")->asNumber(), 0);
  }

  holder.enterGame();
  c.enter(vztest::homeScene());
  c.frame(240000);
  EXPECT_FALSE(frameUntil([&] { return count() > 2; }, 100));
  c.frame(1000);
  ASSERT_TRUE(frameUntil([&] { return count() == 3; }));
  std::lock_guard lock(mutex);
  EXPECT_EQ(received[2].endPoint, "channels/channel_kestrun/kestrun_update");
  EXPECT_EQ(received[2].udid, "");
  EXPECT_EQ(received[2].body.member("userId")->asText(), "srv-9");
}

// The root logic's watchdog runs at the end of every frame, also while the
// application is inactive: without a minors' login report, a game scene
// left inactive for more than 600 s goes back to the title scene.
TEST(TopChannelTest, TheWatchdogReturnsAPlayerInactiveForMoreThan600Seconds) {
  Client c;
  c.config = std::make_shared<config::desktop::DevConfig_headless>();
  c.boot();
  c.initChannel();
  c.enter(vztest::homeScene());
  c.frame();
  ASSERT_EQ(c.sceneName(), "Home");
  EXPECT_GT(c.top->logic().userOperations().lastOperationTime(), 0);
  c.application.deactivate();
  for (int i = 0; i < 600; ++i) c.frame(1000);
  EXPECT_EQ(c.sceneName(), "Home");
  c.frame(1000);
  EXPECT_EQ(c.sceneName(), "Title");
  EXPECT_EQ(c.top->logic().userOperations().lastOperationTime(), 0);
}

// A press on the display root counts in a game scene, with its position.
TEST(TopChannelTest, APressOnTheDisplayRootCountsInAGameScene) {
  Client c;
  c.config = std::make_shared<config::desktop::DevConfig_headless>();
  c.boot();
  c.enter(vztest::homeScene());
  c.now = 5000;
  c.root->dispatchEvent({std::string(platform::display::NodeEvent::kMouseDown), 0, 12, 34});
  EXPECT_EQ(c.top->logic().userOperations().lastOperationTime(), 5);
  EXPECT_EQ(channels::CheckUserOperations::localX(), 12);
  EXPECT_EQ(channels::CheckUserOperations::localY(), 34);
  c.top->dispose();
  EXPECT_EQ(c.root->eventListenerCount(platform::display::NodeEvent::kMouseDown), 0u);
}

// `lumoraMode` Some(n) books the real push section with n, None the one
// that does nothing; the real one switches the SDK's push after the load.
TEST(TopChannelTest, ThePushSectionIsBookedByTheLumoraMode) {
  {
    Client c;
    ScriptedSdk sdk(c.events);
    c.config->lumoraMode = lang::Some(lang::Int{1});
    c.boot();
    auto* real = dynamic_cast<lumora::RealLumoraSection*>(&c.top->lumora());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->mode(), 1);
    for (int i = 0; i < 5; ++i) c.frame();
    real->notifyGlobalLoaded();
    EXPECT_EQ(sdk.calls().back(), "getuiTurnOnPush");
  }
  {
    Client c;
    ScriptedSdk sdk(c.events);
    c.config->lumoraMode = lang::None;
    c.boot();
    EXPECT_NE(dynamic_cast<lumora::DummyLumoraSection*>(&c.top->lumora()), nullptr);
    c.top->lumora().notifyGlobalLoaded();
    EXPECT_TRUE(sdk.contexts.empty());
  }
}

}  // namespace
}  // namespace vavuzav::context
