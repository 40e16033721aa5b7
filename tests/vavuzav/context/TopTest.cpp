#include "vavuzav/context/Top.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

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
  Top& boot() {
    top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events, nullptr, files, nullptr, http},
                                config, nullptr);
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

TEST(TopTest, TheReleaseConfigurationBooksEverySectionInOrder) {
  TopFixture f;
  f.config->payment = kind::PaymentKind::RealPayment{};
  const std::vector<std::string> expected = {
      "ScreenSizeSection", "OperationDummyHook", "Logic", "Hook", "DownloadedCache", "Restore", "ProductionView",
      "ProductionSoundSection", "ProductionLoading", "Activity", "LocalStore", "Clock", "Achievement",
      "DummySettingsAndPreferences", "BatterySection", "AssetDownloader", "RealLumoraSection", "AdjustSection",
      "PlatformShareSection", "DummyStatusBarSection", "StoreReviewSection", "VibrationSection",
      "EmptySignatureGenerator", "RealRemote", "RealPayment", "SockletDriver", "AdvancedReproduce", "ChannelSDKMain",
      "TovixVersionLogic", "GlobalDispatcher", "UpdateTransmission"};
  EXPECT_EQ(f.boot().bookings(), expected);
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
  EXPECT_EQ(top.view().draws(), 10);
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

TEST(TopTest, RepliesQueuedForADisposedTreeAreDropped) {
  TopFixture f;
  auto& top = f.boot();
  int delivered = 0;
  top.standInRemote()->request([&] { ++delivered; });
  top.standInRemote()->request([&] { ++delivered; });
  f.events.pump();
  EXPECT_EQ(delivered, 2);
  top.standInRemote()->request([&] { ++delivered; });
  top.dispose();
  f.top.reset();
  f.events.pump();
  EXPECT_EQ(delivered, 2);
}

}  // namespace
}  // namespace vavuzav::context
