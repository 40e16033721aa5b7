#include "vavuzav/context/Top.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "lang/Regex.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "lang/TypeName.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/runtime/TouchInput.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/desktop/DevConfig_headless.hpp"
#include "vavuzav/config/tovix/DevConfig_patch.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/context/DebugPanelContainer.hpp"
#include "vavuzav/context/clock/ClockSection.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/RequestSetting.hpp"
#include "vavuzav/context/remote/RequestState.hpp"
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"
#include "vavuzav/context/standin/ProductionView.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/operation/Operation.hpp"
#include "vavuzav/operation/OperationDummyHook.hpp"
#include "vavuzav/operation/OperationHook.hpp"
#include "vavuzav/operation/OperationLogic.hpp"
#include "vavuzav/operation/OperationOverView.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/activity/Activity.hpp"
#include "vavuzav/context/battery/BatterySection.hpp"
#include "vavuzav/context/adjust/AdjustSection.hpp"
#include "vavuzav/context/preference/DummySettingsAndPreferences.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"

namespace vavuzav::context {
namespace {

namespace kind = config::kind;

struct TopFixture {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<platform::file::FileSystem> files;
  platform::http::HttpTransport* http = nullptr;
  std::shared_ptr<Top> top;

  ~TopFixture() {
    if (top) top->dispose();
  }
  const lang::Clock* clock = nullptr;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&>* logLines = nullptr;
  Top& boot() {
    TopPlatform platform{root, [this] { return now; }, &events, nullptr, files, nullptr, http, clock};
    platform.logLines = logLines;
    top = std::make_shared<Top>(std::move(platform), config, nullptr);
    top->initialize();
    return *top;
  }
  void frame(double ms = 1000.0 / 60) {
    now += ms;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
};

// The sections booked, in order, for the release configuration and for
// the headless developer variant (the developer overlay, the offline fake
// server, the fake socket and payment), and the headless view where a
// configuration asks for it.
TEST(TopTest, EachConfigurationBooksItsSectionsInOrder) {
  const std::vector<std::string> release = {
      "ScreenSizeSection", "OperationDummyHook", "Logic", "Hook", "DownloadedCache", "Restore", "ProductionView",
      "ProductionSoundSection", "ProductionLoading", "Activity", "LocalStore", "Clock", "Achievement",
      "DummySettingsAndPreferences", "BatterySection", "AssetDownloader", "RealLumoraSection", "AdjustSection",
      "PlatformShareSection", "DummyStatusBarSection", "StoreReviewSection", "VibrationSection",
      "EmptySignatureGenerator", "RealRemote", "RealPayment", "SockletDriver", "AdvancedReproduce", "ChannelSDKMain",
      "TovixVersionLogic", "GlobalDispatcher", "UpdateTransmission"};
  {
    TopFixture f;
    f.config->payment = kind::PaymentKind::RealPayment{};
    auto& top = f.boot();
    EXPECT_EQ(top.bookings(), release);
    // The real sections: the server clock, the headless view (under the
    // drawing view's name) and the real server client with its queue.
    EXPECT_NE(dynamic_cast<clock::ClockSection*>(top.section("clock")), nullptr);
    EXPECT_NE(dynamic_cast<view::empty::EmptyView*>(top.section("view")), nullptr);
    EXPECT_NE(dynamic_cast<activity::Activity*>(top.section("activity")), nullptr);
    EXPECT_NE(dynamic_cast<battery::BatterySection*>(top.section("battery")), nullptr);
    EXPECT_NE(dynamic_cast<adjust::AdjustSection*>(top.section("adjustSection")), nullptr);
    EXPECT_NE(dynamic_cast<preference::DummySettingsAndPreferences*>(top.section("settingsAndPreferences")), nullptr);
    ASSERT_NE(top.realRemote(), nullptr);
    EXPECT_EQ(top.remote(), top.realRemote()->client().get());
  }
  {
    TopFixture f;
    f.config = std::make_shared<config::desktop::DevConfig_headless>();
    auto& top = f.boot();
    std::vector<std::string> headless = release;
    for (auto& name : headless) {
      if (name == "RealRemote") name = "DummyRemote";
      if (name == "RealPayment") name = "DummyPayment";
      if (name == "RealLumoraSection") name = "DummyLumoraSection";
      if (name == "SockletDriver") name = "DummySocket";
    }
    // The developer overlay and its battery runs in the dummy hook's place.
    const auto at = headless.erase(std::find(headless.begin(), headless.end(), "OperationDummyHook"));
    headless.insert(at, {"OperationLogic", "OperationHook", "OperationOverView", "BatteryCounter"});
    EXPECT_EQ(top.bookings(), headless);
    EXPECT_NE(dynamic_cast<remote::dummy::DummyRemote*>(top.remote()), nullptr);
    EXPECT_NE(dynamic_cast<standin::ProductionView*>(top.section("view")), nullptr);
  }
  {
    TopFixture f;
    f.config->view = kind::ViewKind::EmptyView{};
    auto& top = f.boot();
    EXPECT_EQ(top.bookings()[6], "EmptyView");
    EXPECT_EQ(dynamic_cast<standin::ProductionView*>(top.section("view")), nullptr);
  }
}

// The wiring's table: each hand-over, made in this order, and found in its
// receiver's registry under its name. With the overlay disabled the
// record/replay section's operation hook is the dummy one; enabled, the
// overlay's parts are wired in its place.
TEST(TopTest, EveryHandOverOfTheWiringIsMade) {
  struct Row {
    const char* receiver;
    const char* name;
    const char* provider;
  };
  const std::vector<Row> table = {
      {"hook", "LogicForHook", "logic"},
      {"logic", "TopForLogic", "top"},
      {"logic", "ViewForLogic", "view"},
      {"logic", "HookForLogic", "hook"},
      {"logic", "HookForDispatcher", "hook"},
      {"logic", "RemoteForLogic", "remote"},
      {"logic", "RemoteForDebugLogic", "remote"},
      {"logic", "PaymentForLogic", "payment"},
      {"logic", "ChannelSDKMain", "channelSDK"},
      {"logic", "TovixVersionLogic", "versionLogic"},
      {"logic", "SoundSectionForLogic", "sound"},
      {"logic", "LoadingSectionForLogic", "loading"},
      {"logic", "SocketDriverForContact", "socket"},
      {"logic", "LocalStoreForLogic", "localStore"},
      {"logic", "SettingsAndPreferencesForLogic", "settingsAndPreferences"},
      {"logic", "StatusBarSectionForLogic", "statusBarSection"},
      {"logic", "StoreReviewSectionForLogic", "storeReviewSection"},
      {"logic", "SystemIdleSectionForLogic", "systemIdleSection"},
      {"logic", "RestoreForLogic", "restore"},
      {"logic", "AchievementForLogic", "achievement"},
      {"logic", "AchievementForDebugLogic", "achievement"},
      {"logic", "BatterySectionForLogic", "battery"},
      {"logic", "LumoraSectionForLogic", "lumora"},
      {"logic", "AssetDownloaderForLogic", "assetDownloader"},
      {"logic", "AdjustSectionForLogic", "adjustSection"},
      {"logic", "ShareSectionForLogic", "shareSection"},
      {"logic", "ClockForLogic", "clock"},
      {"logic", "SignatureGeneratorForLogic", "signatureGenerator"},
      {"logic", "UpdateTransmissionForLogic", "updateTransmission"},
      {"logic", "VibrationSectionForLogic", "vibrationSection"},
      {"payment", "HookForSection", "hook"},
      {"payment", "RemoteForPayment", "remote"},
      {"payment", "GlobalLogicForPayment", "globalLogic"},
      {"payment", "Logic", "logic"},
      {"sound", "HookForSection", "hook"},
      {"sound", "GlobalLogicForSection", "globalLogic"},
      {"socket", "HookForSection", "hook"},
      {"socket", "LocalStoreForSection", "localStore"},
      {"remote", "HookForSection", "hook"},
      {"remote", "GlobalLogicForRemote", "globalLogic"},
      {"remote", "LocalStoreForSection", "localStore"},
      {"remote", "ClockForRemote", "clock"},
      {"remote", "ScreenSizeForSection", "screenSize"},
      {"remote", "AdjustSection", "adjustSection"},
      {"remote", "RestoreForRemote", "restore"},
      {"remote", "AssetDownloaderForSection", "assetDownloader"},
      {"remote", "DownloadedCacheForSection", "downloadedCache"},
      {"view", "SoundSectionForView", "sound"},
      {"view", "HookForSection", "hook"},
      {"view", "GlobalLogicForSection", "globalLogic"},
      {"view", "LocalStoreForSection", "localStore"},
      {"view", "ScreenSizeForSection", "screenSize"},
      {"view", "StatusBarSection", "statusBarSection"},
      {"clock", "HookForSection", "hook"},
      {"clock", "LogicForClock", "logic"},
      {"clock", "GlobalLogicForSection", "globalLogic"},
      {"activity", "HookForSection", "hook"},
      {"screenSize", "HookForSection", "hook"},
      {"statusBarSection", "ScreenSizeForSection", "screenSize"},
      {"localStore", "HookForSection", "hook"},
      {"localStore", "RemoteForSection", "remote"},
      {"restore", "RemoteForSection", "remote"},
      {"restore", "HookForSection", "hook"},
      {"restore", "LocalStoreForSection", "localStore"},
      {"restore", "LogicForRestore", "logic"},
      {"achievement", "HookForSection", "hook"},
      {"achievement", "GlobalLogicForSection", "globalLogic"},
      {"achievement", "AchievementRecordsForAchievement", "achievementRecords"},
      {"battery", "HookForSection", "hook"},
      {"assetDownloader", "HookForSection", "hook"},
      {"assetDownloader", "RemoteForAssetDownloader", "remote"},
      {"assetDownloader", "LocalStoreForSection", "localStore"},
      {"assetDownloader", "GlobalLogicForSection", "globalLogic"},
      {"assetDownloader", "ILogicAssetContainer", "asset"},
      {"activity", "ClockForActivity", "clock"},
      {"lumora", "LocalStoreForSection", "localStore"},
      {"lumora", "GlobalLogicForSection", "globalLogic"},
      {"lumora", "HookForSection", "hook"},
      {"lumora", "RemoteForLogic", "remote"},
      {"downloadedCache", "HookForSection", "hook"},
      {"adjustSection", "GlobalLogicForSection", "globalLogic"},
      {"shareSection", "GlobalLogicForSection", "globalLogic"},
      {"loading", "HookForSection", "hook"},
      {"loading", "ViewForLoading", "view"},
      {"loading", "SoundSectionForLoading", "sound"},
      {"loading", "LocalStoreForSection", "localStore"},
      {"loading", "RemoteForLoading", "remote"},
      {"loading", "PaymentForLoading", "payment"},
      {"loading", "LogicAssetContainerForLoading", "asset"},
      {"loading", "AssetDownloaderForLoading", "assetDownloader"},
      {"loading", "RemoteForRecovery", "remote"},
      {"loading", "GlobalLogicForSection", "globalLogic"},
      {"hook", "ReproduceKey", "reproduce"},
      {"reproduce", "HookForReproduce", "hook"},
      {"reproduce", "RemoteForDebugLogic", "remote"},
      {"reproduce", "OperationHookForReproduce", "operation"},
  };
  ASSERT_EQ(table.size(), 96u);
  const std::vector<Row> overlay = {
      {"operationHook", "OperationLogic", "operationLogic"},
      {"operationView", "HookForSection", "hook"},
      {"operationView", "OperationHookForView", "operationHook"},
      {"operationView", "ScreenSizeForSection", "screenSize"},
      {"operationView", "StoreReviewSection", "storeReviewSection"},
      {"operationLogic", "TopForLogic", "top"},
      {"operationLogic", "OperationView", "operationView"},
      {"operationLogic", "RemoteForDebugLogic", "remote"},
      {"operationLogic", "ReproduceKey", "reproduce"},
      {"operationLogic", "UpdateTransmission", "updateTransmission"},
      {"operationLogic", "AssetDownloaderForOperationLogic", "assetDownloader"},
      {"operationLogic", "PaymentForOperationLogic", "payment"},
      {"operationLogic", "GlobalLogicForOperationLogic", "globalLogic"},
      {"operationLogic", "LogicForOperationLogic", "logic"},
      {"operationLogic", "SoundSectionForOperationLogic", "sound"},
      {"operationLogic", "ClockForOperationLogic", "clock"},
      {"operationLogic", "SocketDriverForOperationLogic", "socket"},
      {"operationLogic", "SystemIdleSectionForOperation", "systemIdleSection"},
      {"operationLogic", "LumoraSectionForOperationLogic", "lumora"},
      {"operationLogic", "RestoreForOperationLogic", "restore"},
      {"operationLogic", "AdjustSectionForLogic", "adjustSection"},
      {"reproduce", "OperationHookForReproduce", "operationHook"},
      {"operationView", "BatteryCounter", "batteryCounter"},
      {"batteryCounter", "BatterySection", "battery"},
      {"batteryCounter", "HookForSection", "hook"},
  };
  for (const bool release : {true, false}) {
    SCOPED_TRACE(release ? "release" : "headless");
    TopFixture f;
    if (!release) f.config = std::make_shared<config::desktop::DevConfig_headless>();
    auto& top = f.boot();
    const auto& made = top.handOvers();
    std::vector<Row> expected = table;
    if (!release) {
      expected.pop_back();
      expected.insert(expected.end(), overlay.begin(), overlay.end());
    }
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto& row = expected[i];
      const auto& m = made[i];
      SCOPED_TRACE(std::to_string(i + 1) + " " + row.receiver + " " + row.name);
      const auto dot = m.name.rfind('.');
      EXPECT_EQ(dot == std::string::npos ? m.name : m.name.substr(dot + 1), row.name);
      EXPECT_EQ(m.receiver, row.receiver);
      EXPECT_EQ(m.provider, row.provider);
      auto* receiver = top.section(row.receiver);
      ASSERT_NE(receiver, nullptr);
      auto& registry = receiver->gearOutside().getImplement().diffuser();
      if (m.name == "ReproduceKey") {
        EXPECT_NE(registry.findKey(TopDiffuseKey::ReproduceKey), nullptr);
      } else {
        EXPECT_NE(registry.findType(m.name), nullptr);
      }
    }
  }
}

// The hand-overs reach the fields that take them: the root logic asks the
// real clock for each step, the server client's answers set the clock, and
// the clock's inputs give the logic its running time.
TEST(TopTest, TheFakeServersAnswersSetTheClockAndTheLogicsTime) {
  TopFixture f;
  f.config = std::make_shared<config::desktop::DevConfig_headless>();
  auto& top = f.boot();
  f.frame();
  EXPECT_TRUE(top.logic().globalLogic().getOptionTime().isNone());
  top.remote()->toolGetHeaderResponse();
  for (int i = 0; i < 3; ++i) f.frame();
  ASSERT_NE(top.clock().clock(), nullptr);
  ASSERT_TRUE(top.clock().clock()->time().has_value());
  const auto time = top.logic().globalLogic().getOptionTime();
  ASSERT_TRUE(time.isSome());
  // The fake server's time (the start of its world, one frame's timer on)
  // and the few frames run since.
  const double now = common::time::AppTime::getTime(time.get());
  EXPECT_GE(now, remote::dummy::DummyRemoteWorld::kServerEpochSeconds * 1000);
  EXPECT_LT(now, remote::dummy::DummyRemoteWorld::kServerEpochSeconds * 1000 + 1000);
  EXPECT_NO_THROW(top.logic().globalLogic().getTime());
}

TEST(TopTest, TheStartDateIsTheLocalTimeAsText) {
  lang::VirtualClock clock(1.7e12);
  TopFixture f;
  f.clock = &clock;
  auto& top = f.boot();
  EXPECT_EQ(top.startDate(), common::tools::DateUtil::toFormattedString(common::time::AppTime::make(1.7e12)));
  EXPECT_TRUE(lang::Regex(R"(\d{4}/\d{2}/\d{2}_\d{2}:\d{2}:\d{2}\.\d{3})").matchesWhole(top.startDate()))
      << top.startDate();
}

TEST(TopTest, AReplayLogForcesTheReplayOverrides) {
  TopFixture f;
  f.config->payment = kind::PaymentKind::RealPayment{};
  f.config->view = kind::ViewKind::EmptyView{};
  f.config->reproduceLog = lang::Some(reproduce::ReproduceLogEntry(reproduce::ReproduceLogEntry::ReproduceLog{"test", ""}));
  const auto& booked = f.boot().bookings();
  for (const char* name : {"EmptyView", "EmptyRemote", "DummyPayment", "EmptySocket", "RealLumoraSection"}) {
    EXPECT_NE(std::find(booked.begin(), booked.end(), name), booked.end()) << name;
  }
  EXPECT_TRUE(f.config->lumoraMode.isNone());
  EXPECT_TRUE(f.config->disableApplicationDeactivate);
  EXPECT_FALSE(f.config->sendCrashReport);
}

TEST(TopTest, FramesStepTheLogicThroughTheFrameHub) {
  TopFixture f;
  auto& top = f.boot();
  // The snapshot was put in place through the gateway.
  EXPECT_FALSE(top.hook().isSnapshotLoading());
  ASSERT_TRUE(top.logic().currentSnapshot());
  int handlerRuns = 0;
  top.logicUpdateDispatcher().add([&] { ++handlerRuns; });
  for (int i = 0; i < 10; ++i) f.frame();
  EXPECT_EQ(top.logic().steps(), 10);
  EXPECT_EQ(handlerRuns, 10);
  // Disposing stops the frame hub listening.
  top.dispose();
  f.top.reset();
  EXPECT_EQ(f.root->listenerCount(), 0u);
}

// The one file reader is registered for every section, made over the
// configured read kind and the platform's file system and HTTP client;
// its downloads end with the tree.
TEST(TopTest, EverySectionFindsTheOneFileReaderOverThePlatform) {
  platform::http::ScriptedTransport http;  // outlives the top object
  TopFixture f;
  f.config->assetReadKind = 3;
  f.config->apiServer = kind::ApiServerKind::Custom{"http", "dev.example"};
  f.files = std::make_shared<platform::file::MemoryFileSystem>();
  f.http = &http;
  auto& top = f.boot();
  const auto gear = [](jp::tenu::kabo::core::GearHolder& s) -> jp::tenu::kabo::core::Gear& {
    return s.gearOutside().getImplement();
  };
  EXPECT_EQ(gear(top.logic()).absorb<asset::file::FileReader>().get(), &top.fileReader());
  EXPECT_EQ(gear(top.localStore()).absorb<asset::file::FileReader>().get(), &top.fileReader());
  EXPECT_EQ(top.fileReader().readKind(), 3);
  EXPECT_EQ(&top.fileReader().fileSystem(), f.files.get());
  top.fileReader().readDataFile("scene/home", ".ui", [](auto) {});
  http.poll();
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_TRUE(http.requests()[0].url.starts_with("http://dev.example/") &&
              http.requests()[0].url.ends_with("/intermediate/scene/home.ui.json")) << http.requests()[0].url;
  // A disposed tree leaves no download running.
  top.dispose();
  EXPECT_EQ(http.abortedCount(), 1u);
}

// A request of the real server client's queue, its outcome written down.
std::shared_ptr<remote::RequestSetting> queued(Top& top, std::vector<std::string>& outcomes) {
  auto s = std::make_shared<remote::RequestSetting>();
  s->basePath = top.devConfig()->getServerApiPath();
  s->endPoint = "user/home";
  s->successHandler = [&outcomes](const remote::ResponseData&) { outcomes.push_back("ok"); };
  s->errorHandler = [&outcomes](const remote::RemoteErrorPtr& e) { outcomes.push_back("error " + e->errorCode); };
  top.realRemote()->queue().addRequest(s);
  return s;
}

// The real server client goes through the platform's HTTP client, one
// request at a time; disposing the tree resets its queue, so what was
// waiting is never sent.
TEST(TopTest, TheRealServerClientsQueueIsResetWithTheTree) {
  platform::http::ScriptedTransport http;  // outlives the top object
  TopFixture f;
  f.config->apiServer = kind::ApiServerKind::Custom{"https", "api.example"};
  f.http = &http;
  auto& top = f.boot();
  std::vector<std::string> outcomes;
  queued(top, outcomes);
  queued(top, outcomes);
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_TRUE(http.requests()[0].url.starts_with("https://api.example/")) << http.requests()[0].url;
  EXPECT_EQ(top.realRemote()->queue().queuedCount(), 1u);
  top.dispose();
  EXPECT_EQ(top.realRemote()->queue().queuedCount(), 0u);
  EXPECT_TRUE(top.realRemote()->queue().requestState().is<remote::RequestState::None>());
  http.answer(0, platform::http::ScriptedReply::ok("{}"));
  http.poll();
  top.remote()->asyncUpdate();
  EXPECT_EQ(http.requests().size(), 1u);
}

// In read kind 2 every request carries the installed version that the
// asset downloader reads from its info file, and none while there is none.
// (The first request's answer is not a signed response, so it ends in an
// error, which empties the queue: the second is queued after that end.)
TEST(TopTest, TheRealServerClientsRequestsCarryTheDownloadersResourceVersion) {
  testsupport::ScopedSettings settings{{{testsupport::ScopedSettings::Key::StorageDirectory, "/storage"}}};
  platform::http::ScriptedTransport http;  // outlives the top object
  TopFixture f;
  f.config->apiServer = kind::ApiServerKind::Custom{"https", "api.example"};
  auto files = std::make_shared<platform::file::MemoryFileSystem>();
  f.files = files;
  f.http = &http;
  auto& top = f.boot();
  EXPECT_EQ(&top.downloaderSection(), top.section("assetDownloader"));
  std::vector<std::string> outcomes;
  queued(top, outcomes);
  ASSERT_EQ(http.requests().size(), 1u);
  const auto has = [](const std::vector<platform::http::HttpHeader>& hs, std::string_view name) {
    return std::any_of(hs.begin(), hs.end(), [&](const auto& h) { return h.name == name; });
  };
  EXPECT_FALSE(has(http.requests()[0].headers, "RES_VER"));
  http.answer(0, platform::http::ScriptedReply::ok("{}"));
  for (int i = 0; i < 600 && outcomes.empty(); ++i) {
    http.poll();
    f.frame();
  }
  ASSERT_EQ(outcomes.size(), 1u);
  files->putFile("/storage/asset/asset_download/dummy/info.json", std::string_view(R"({"version":"7.7.7"})"));
  queued(top, outcomes);
  ASSERT_EQ(http.requests().size(), 2u);
  EXPECT_EQ(remote::RemoteUtil::headerValue(http.requests()[1].headers, "RES_VER"), "7.7.7");
}

// Without a network the real server client's requests fail as a
// connection that cannot be made (after the queue's retries).
TEST(TopTest, WithoutANetworkTheRealServerClientsRequestsFailToConnect) {
  TopFixture f;
  f.config->apiServer = kind::ApiServerKind::Custom{"https", "api.example"};
  auto& top = f.boot();
  std::vector<std::string> outcomes;
  queued(top, outcomes);
  for (int i = 0; i < 120 && outcomes.empty(); ++i) f.frame();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].starts_with("error ")) << outcomes[0];
}

// Until the screen size section is built, its stand-in answers a portrait
// screen of exactly the layout's size.
TEST(TopTest, TheScreenSizeStandInAnswersTheLayoutsOwnScreen) {
  TopFixture f;
  auto& top = f.boot();
  const auto* screen = dynamic_cast<screen::ScreenSizeForSection*>(top.section("screenSize"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->orientX(), 0);
  EXPECT_EQ(screen->scale(), 1);
  EXPECT_EQ(screen->safeAreaTopMargin(), 0);
  EXPECT_EQ(screen->safeAreaBottomMargin(), 0);
  EXPECT_EQ(screen->screenWidth(), 1080);
  EXPECT_EQ(screen->screenHeight(), 1920);
}

// The developer overlay: enabled, the record/replay section tells the
// overlay's hook, which holds the configuration's replay log, the overlay's
// view draws into the overlay's layer, the recent note is the lines the
// overlay's logic kept, one a line, until the tree goes, and the
// game-master button goes to that logic. Disabled, the dummy hook takes
// the hook's place, no battery counter is booked, nothing keeps a line.
TEST(TopTest, TheOverlayTakesTheOperationHooksPlaceAndKeepsTheRecentNote) {
  using jp::tenu::kabo::reproduce::OperationHookForReproduce;
  const auto reproduceHook = [](Top& top) {
    const auto* entry =
        top.reproduce().gearOutside().getImplement().diffuser().findType(lang::typeNameOf<OperationHookForReproduce>);
    return entry != nullptr ? entry->as<OperationHookForReproduce>() : nullptr;
  };
  operation::OperationLogic::LogLines lines;
  {
    TopFixture f;
    f.config = std::make_shared<config::desktop::DevConfig_headless>();
    f.config->reproduceLog = lang::Some(reproduce::ReproduceLogEntry(reproduce::ReproduceLogEntry::ReproduceLog{"test", ""}));
    f.logLines = &lines;
    auto& top = f.boot();
    const auto* enabled = top.operation().getIf<operation::Operation::Enabled>();
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(reproduceHook(top), enabled->hook);
    EXPECT_TRUE(enabled->hook->reproduceLog() == f.config->reproduceLog);
    const auto view = std::dynamic_pointer_cast<operation::OperationOverView>(enabled->view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->logic(), enabled->logic);
    EXPECT_EQ(view->context(), top.operationLayer());
    EXPECT_NE(top.batteryCounter(), nullptr);
    lines.execute("first");
    lines.execute("");
    lines.execute("third");
    EXPECT_EQ(top.getRecentNote(), "first\n\nthird");
    top.setGMButtonVisible();
    EXPECT_TRUE(enabled->logic->gmButtonVisible());
  }
  EXPECT_TRUE(lines.empty());
  {
    TopFixture f;
    f.logLines = &lines;
    auto& top = f.boot();
    const auto* disabled = top.operation().getIf<operation::Operation::Disabled>();
    ASSERT_NE(disabled, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<operation::OperationDummyHook>(disabled->hook), nullptr);
    EXPECT_EQ(reproduceHook(top), disabled->hook);
    EXPECT_EQ(top.batteryCounter(), nullptr);
    EXPECT_TRUE(lines.empty());
    lines.execute("unheard");
    EXPECT_EQ(top.getRecentNote(), "");
    top.setGMButtonVisible();
  }
}

// The view draws into a layer of its own on the display root, which goes
// with the tree; touches reach this desktop as mouse input only.
TEST(TopTest, TheViewDrawsIntoALayerOfItsOwnAndTouchesComeAsMouseInput) {
  platform::runtime::TouchInput::setInputMode(platform::runtime::TouchInputMode::TouchPoint);
  TopFixture f;
  auto& top = f.boot();
  EXPECT_EQ(platform::runtime::TouchInput::inputMode(), platform::runtime::TouchInputMode::MouseOnly);
  ASSERT_FALSE(f.root->children().empty());
  const auto layer = f.root->children().front();
  EXPECT_EQ(layer->name(), "view");
  top.dispose();
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_TRUE(f.root->children().empty());
}

// The developer overlay's layer: a developer configuration lays it on the
// display root and registers it as the panels' continuation layer, right
// aligned, and offers the panels the display root's keys; the tree's end
// takes the layer off and forgets the registration, so that no panel made
// after a restart lands on it. The release configuration makes, registers
// and offers nothing.
TEST(TopTest, OnlyADeveloperConfigurationRegistersTheOverlaysContinuationLayer) {
  ContinuationComponentInfo::resetForTesting();
  const auto offersKeys = [](Top& top) {
    return top.gearOutside().getImplement().diffuser().findType(
               lang::typeNameOf<platform::display::KeyboardEvents>) != nullptr;
  };
  {
    TopFixture f;
    f.config = std::make_shared<config::tovix::DevConfig_patch>();
    auto& top = f.boot();
    EXPECT_EQ(top.operationLayer(), nullptr);
    // The view's layer alone.
    EXPECT_EQ(f.root->children().size(), 1u);
    EXPECT_EQ(ContinuationComponentInfo::getContinuationLayer(), nullptr);
    EXPECT_FALSE(offersKeys(top));
  }
  std::shared_ptr<platform::display::DisplayNode> first;
  {
    TopFixture f;
    f.config = std::make_shared<config::desktop::DevConfig_headless>();
    auto& top = f.boot();
    first = top.operationLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), f.root.get());
    EXPECT_EQ(ContinuationComponentInfo::getContinuationLayer(), first);
    EXPECT_EQ(ContinuationComponentInfo::getContinuationComponentAligenH(), 1);
    EXPECT_TRUE(offersKeys(top));
    // A panel below the view continues on it.
    auto panel = top.view().gearOutside().getImplement().addChild(
        std::make_shared<DebugPanelContainer>(std::make_shared<platform::display::DisplayNode>()));
    auto label = panel->addLabel("x", DebugPanelLayerType::ContinuationLayer{});
    EXPECT_EQ(label->parent(), first.get());
    top.dispose();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(first->children().empty());
    EXPECT_EQ(ContinuationComponentInfo::getContinuationLayer(), nullptr);
  }
  {
    // The next top object (a soft restart) registers a layer of its own.
    TopFixture f;
    f.config = std::make_shared<config::desktop::DevConfig_headless>();
    auto& top = f.boot();
    EXPECT_NE(top.operationLayer(), first);
    EXPECT_EQ(ContinuationComponentInfo::getContinuationLayer(), top.operationLayer());
  }
  EXPECT_EQ(ContinuationComponentInfo::getContinuationLayer(), nullptr);
  ContinuationComponentInfo::resetForTesting();
}

}  // namespace
}  // namespace vavuzav::context
