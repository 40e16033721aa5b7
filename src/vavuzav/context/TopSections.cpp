// Booking the top object's sections, in their fixed order, with what each
// is made from (the configuration's kinds, the platform, the file reader).
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "jp/tenu/util/GlobalDispatcher.hpp"
#include "lang/Bytes.hpp"
#include "lang/Option.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/HttpIntermediateDownloadTransport.hpp"
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"
#include "vavuzav/authentication/signatureGenerator/EmptySignatureGenerator.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/UpdateTransmission.hpp"
#include "vavuzav/context/achievement/Achievement.hpp"
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"
#include "vavuzav/context/activity/Activity.hpp"
#include "vavuzav/context/adjust/AdjustSection.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundDownloadWorker.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundUnzipWorker.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/context/backButton/BackButtonEventProcessor.hpp"
#include "vavuzav/context/battery/BatterySection.hpp"
#include "vavuzav/context/clock/ClockSection.hpp"
#include "vavuzav/context/debug/MisclogChannel.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"
#include "vavuzav/context/downloadedCache/DownloadedCache.hpp"
#include "vavuzav/context/global/GlobalLogicAchievementRecords.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/native/NativeExtensionInitializer.hpp"
#include "vavuzav/context/preference/DummySettingsAndPreferences.hpp"
#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/standin/FWordMain.hpp"
#include "vavuzav/context/standin/ProductionSoundSection.hpp"
#include "vavuzav/context/standin/ProductionView.hpp"
#include "vavuzav/loading/ContainerViewAssets.hpp"
#include "vavuzav/context/standin/OfflineAssetFiles.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"
#include "vavuzav/context/standin/ScreenSizeSection.hpp"
#include "vavuzav/loading/ProductionLoading.hpp"
#include "vavuzav/operation/Operation.hpp"
#include "vavuzav/operation/OperationDummyHook.hpp"
#include "vavuzav/operation/OperationHook.hpp"
#include "vavuzav/operation/OperationLogic.hpp"
#include "vavuzav/operation/OperationOverView.hpp"
#include "vavuzav/context/standin/StandInSections.hpp"
#include "vavuzav/context/top/FrameLoop.hpp"
#include "vavuzav/context/top/PreloadMgr.hpp"
#include "vavuzav/view/View.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace vavuzav::context {

namespace {

using jp::tenu::kabo::core::GearPreparationTool;
namespace kind = config::kind;

// The asset downloader's developer loops, over the runtime's HTTP client
// and millisecond timer. Without a network the loops are not built (a start
// only warns).
assetDownloader::AssetDownloader::DebugLoops debugLoops(const TopPlatform& platform, const lang::Clock& timerClock,
                                                        const config::core::DevConfig& config) {
  if (platform.http == nullptr) return {};
  const remote::RemoteTransfer transfer{platform.http, platform.clock != nullptr ? platform.clock : &timerClock,
                                        config.isStrictRemote()};
  const std::string base = config::setting::Settings::current().text(config::setting::SettingKey::DevelopContentBase);
  const auto timerMs = platform.timerMs;
  return {[transfer, base] { return std::make_shared<assetDownloader::AssetBackgroundDownloadWorker>(transfer, base); },
          [transfer, base, timerMs] {
            return std::make_shared<assetDownloader::AssetBackgroundUnzipWorker>(transfer, base, timerMs);
          }};
}

// What the asset downloader asks of the application.
assetDownloader::AssetDownloader::Application assetDownloaderApplication(std::function<bool()> isActive,
                                                                         platform::runtime::ApplicationEvents* events) {
  assetDownloader::AssetDownloader::Application app;
  app.isActive = std::move(isActive);
  if (events != nullptr) app.exit = [application = events] { application->exit(0); };
  return app;
}

}  // namespace

void Top::applyReplayOverrides() {
  auto& c = *devConfig_;
  c.remote = kind::RemoteKind::EmptyRemote{};
  c.payment = kind::PaymentKind::DummyPayment{};
  c.socket = 2;
  c.normalReport = false;
  c.saveCrashReport = false;
  c.sendCrashReport = false;
  c.lumoraMode = lang::None;
  c.disableApplicationDeactivate = true;
}

void Top::prepareChildren(GearPreparationTool& tool) {
  auto& c = *devConfig_;
  screenSize_ = book(tool, "screenSize", "ScreenSizeSection", std::make_shared<standin::ScreenSizeSection>());
  prepareOperation(tool);
  // A fresh device in memory completes its streams on the runtime's queue,
  // which the runtime's frame driver pumps: on a queue of its own no read of
  // it would ever complete.
  if (!platform_.files) {
    std::shared_ptr<platform::EventQueue> events;
    if (platform_.events) events = std::shared_ptr<platform::EventQueue>(std::shared_ptr<platform::EventQueue>(), platform_.events);
    platform_.files = std::make_shared<platform::file::MemoryFileSystem>(std::move(events));
  }
  bookLogic(tool);
  hook_ = book(tool, "hook", "Hook", std::make_shared<Hook>());
  // The back key's processor is no section of its own: it rides beside the
  // gateway it sends to.
  backButton_ = tool.bookChild(std::make_shared<backButton::BackButtonEventProcessor>(platform_.keys));
  downloadedCache_ =
      book(tool, "downloadedCache", "DownloadedCache",
           std::make_shared<downloadedCache::DownloadedCache>(remote::RemoteTransfer{
               platform_.http, platform_.clock != nullptr ? platform_.clock : timerClock_.get(), c.isStrictRemote()}));
  prepareFileReader(tool);
  restore_ = book(tool, "restore", "Restore", std::make_shared<standin::Restore>());
  // The drawing view is not built: its stand-in draws nothing but keeps
  // the groups' view assets in the view asset container. The headless
  // view keeps nothing.
  if (c.view.is<kind::ViewKind::EmptyView>()) {
    view_ = book(tool, "view", "EmptyView", std::make_shared<view::empty::EmptyView>());
  } else {
    view_ = book(tool, "view", "ProductionView",
                 std::make_shared<standin::ProductionView>(
                     standin::ProductionView::traceFromSettings(),
                     std::make_shared<vavuzav::loading::ContainerViewAssets>(timerClock_)));
  }
  sound_ = book(tool, "sound", "ProductionSoundSection", std::make_shared<standin::ProductionSoundSection>(timerClock_));
  loading_ = book(tool, "loading", "ProductionLoading", std::make_shared<vavuzav::loading::ProductionLoading>());
  activity_ =
      book(tool, "activity", "Activity", std::make_shared<activity::Activity>(platform_.files, platform_.application));
  localStore_ = book(tool, "localStore", "LocalStore",
                     std::make_shared<localStore::LocalStore>(platform_.files, platform_.random, startDate_));
  clock_ = book(tool, "clock", "Clock", std::make_shared<clock::ClockSection>(timerClock_));
  // Google Play Games where the device's game-services kit offers it; the
  // section falls back to the empty platform otherwise.
  achievement_ = book(tool, "achievement", "Achievement", std::make_shared<achievement::Achievement>([] {
                        return std::make_shared<achievement::GooglePlayGamesAchievement>(
                            native::NativeExtensionInitializer::get_instance().gameServices(),
                            config::setting::Settings::current().text(config::setting::SettingKey::GoogleClientId));
                      }));
  // The achievements the player's regular missions unlock, and the master
  // rows that map each platform's id, read through the facade.
  achievementRecords_ = std::make_shared<global::GlobalLogicAchievementRecords>(globalLogicPtr());
  settingsAndPreferences_ = book(tool, "settingsAndPreferences", "DummySettingsAndPreferences",
                                 std::make_shared<preference::DummySettingsAndPreferences>());
  battery_ = book(tool, "battery", "BatterySection", std::make_shared<battery::BatterySection>());
  assetDownloader_ = book(
      tool, "assetDownloader", "AssetDownloader",
      std::make_shared<assetDownloader::AssetDownloader>(platform_.files, debugLoops(platform_, *timerClock_, c),
                                                         assetDownloaderApplication(logicApplicationActive(), platform_.application)));
  prepareLumora(tool);
  adjustSection_ = book(tool, "adjustSection", "AdjustSection", std::make_shared<adjust::AdjustSection>());
  shareSection_ = book(tool, "shareSection", "PlatformShareSection", std::make_shared<standin::PlatformShareSection>());
  statusBarSection_ =
      book(tool, "statusBarSection", "DummyStatusBarSection", std::make_shared<standin::DummyStatusBarSection>());
  storeReviewSection_ =
      book(tool, "storeReviewSection", "StoreReviewSection", std::make_shared<standin::StoreReviewSection>());
  vibrationSection_ = book(tool, "vibrationSection", "VibrationSection", std::make_shared<standin::VibrationSection>());
  signatureGenerator_ =
      book(tool, "signatureGenerator", "EmptySignatureGenerator",
           std::make_shared<authentication::signatureGenerator::EmptySignatureGenerator>());

  if (c.reproduceLog.isSome()) applyReplayOverrides();
  prepareRemote(tool);
  if (c.payment.is<kind::PaymentKind::DummyPayment>()) {
    payment_ = book(tool, "payment", "DummyPayment", std::make_shared<standin::DummyPayment>());
  } else {
    payment_ = book(tool, "payment", "RealPayment", std::make_shared<standin::RealPayment>());
  }
  // A socket number other than 0, 1 and 2 books no socket section.
  switch (c.socket) {
    case 0:
      socket_ = book(tool, "socket", "DummySocket", std::make_shared<standin::DummySocket>());
      break;
    case 1:
      socket_ = book(tool, "socket", "SockletDriver", std::make_shared<standin::SockletDriver>());
      break;
    case 2:
      socket_ = book(tool, "socket", "EmptySocket", std::make_shared<standin::EmptySocket>());
      break;
    default:
      break;
  }
  reproduce_ = book(tool, "reproduce", "AdvancedReproduce",
                    std::make_shared<reproduce::AdvancedReproduce>(c.reproduceRecord, platform_.recordSink));
  // The publisher channel needs the real server client; without it the
  // holder makes the dummy channel.
  channels::ChannelSDKMain::PublisherChannelFactory publisher;
  if (realRemote_) publisher = [this] { return makePublisherChannel(); };
  channelSDK_ = book(tool, "channelSDK", "ChannelSDKMain",
                     std::make_shared<channels::ChannelSDKMain>(c.remote, std::move(publisher)));
  // The SDK's reports carry the player's name and id: traced in developer
  // builds only.
  channels::KestrunSDKExtension::getInstance().setDeveloperTrace(c.publishTarget.is<kind::PublishTargetKind::Dev>());
  versionLogic_ = book(tool, "versionLogic", "TovixVersionLogic", std::make_shared<standin::TovixVersionLogic>());
  top::PreloadMgr::renew(std::make_shared<top::PreloadMgr>(devConfig_, assetDownloader_, remote_));
  standin::FWordMain::Init(fileReader_);
}

// With the overlay disabled, the dummy operation hook; enabled, the
// overlay's logic, hook and view (made with that logic), and right after
// them the battery counter, a tool of the overlay.
void Top::prepareOperation(GearPreparationTool& tool) {
  if (!operationEnabled()) {
    operation_ = operation::Operation::Disabled{
        book(tool, "operation", "OperationDummyHook", std::make_shared<operation::OperationDummyHook>())};
    return;
  }
  auto logic = book(tool, "operationLogic", "OperationLogic", std::make_shared<operation::OperationLogic>(platform_.logLines));
  auto hook = book(tool, "operationHook", "OperationHook", std::make_shared<operation::OperationHook>());
  auto view = book(tool, "operationView", "OperationOverView", std::make_shared<operation::OperationOverView>(logic));
  operation_ = operation::Operation::Enabled{std::move(logic), std::move(hook), std::move(view)};
  batteryCounter_ = book(tool, "batteryCounter", "BatteryCounter",
                         std::make_shared<debug::batteryCounter::BatteryCounter>(misclogChannel()));
}

void Top::prepareFileReader(GearPreparationTool& tool) {
  asset::file::FileReader::Wiring w;
  w.devConfig = devConfig_;
  w.fileSystem = platform_.files;
  w.hook = hook_;
  // The screen-size section's scale, fixed from its construction on.
  w.imageScale = screenSize_->imageScale();
  // Without the real server the device has no view or sound files: the
  // offline set's placeholders stand for them (as its master files do).
  w.memoryFiles = [config = devConfig_](std::string_view name,
                                        lang::Int readKind) -> std::shared_ptr<const std::vector<std::uint8_t>> {
    if (!standin::OfflineMasterData::inUse(*config)) return nullptr;
    return standin::OfflineAssetFiles::file(name, readKind);
  };
  if (platform_.http) {
    intermediateFetch_ = std::make_shared<asset::file::HttpIntermediateDownloadTransport>(*platform_.http);
    w.remote = intermediateFetch_;
    // A disposed tree has no downloads running: they would keep the
    // readers that asked alive.
    gear.disposeTask([this] { intermediateFetch_->close(); });
  }
  // Downloaded textures come through the single-file download. The reader
  // outlives the tree: it keeps the cache no longer than the tree does.
  w.downloadFile = [cache = std::weak_ptr<downloadedCache::DownloadedCache>(downloadedCache_)](
                       const std::string& url, std::function<void(lang::Bytes)> callback) {
    if (auto c = cache.lock()) c->downloadFile(url, std::move(callback));
  };
  // Its bundle lists are read when the logic asset container initialises,
  // through the logic caches' reader made with the root logic.
  fileReader_ = std::make_shared<asset::file::FileReader>(std::move(w));
  logicReader_->setReader(fileReader_);
  tool.diffuse<asset::file::FileReader>(fileReader_);
}

void Top::prepareEventDispatcher(GearPreparationTool& tool) {
  globalDispatcher_ =
      book(tool, "globalDispatcher", "GlobalDispatcher", std::make_shared<jp::tenu::util::GlobalDispatcher>());
  if (platform_.root) globalDispatcher_->setDisplayContext(platform_.root);
  tool.diffuse<jp::tenu::util::GlobalDispatcher>(globalDispatcher_);
  prepareTransmission(tool);
}

void Top::prepareTransmission(GearPreparationTool& tool) {
  updateTransmission_ = book(tool, "updateTransmission", "UpdateTransmission",
                             std::make_shared<UpdateTransmission>(devConfig_->speedRate, [this] { frame(); }));
  globalDispatcher_->addFrameHandler([t = updateTransmission_.get()] { t->update(); });
}

}  // namespace vavuzav::context
