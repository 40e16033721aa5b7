// Booking the top object's sections, in their fixed order, with what each
// is made from (the configuration's kinds, the platform, the file reader).
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "lang/Option.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/HttpIntermediateDownloadTransport.hpp"
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/authentication/signatureGenerator/EmptySignatureGenerator.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/channels/kestrun/ChannelKestrunSDKAndroid.hpp"
#include "vavuzav/channels/kestrun/RealKestrunChannelRemote.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundDownloadWorker.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundUnzipWorker.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicAchievementRecords.hpp"
#include "vavuzav/context/lumora/DummyLumoraSection.hpp"
#include "vavuzav/context/lumora/RealLumoraSection.hpp"
#include "vavuzav/context/native/NativeExtensionInitializer.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"
#include "vavuzav/context/standin/FWordMain.hpp"
#include "vavuzav/context/standin/OfflineMasterFileReader.hpp"
#include "vavuzav/context/standin/ProductionView.hpp"
#include "vavuzav/context/top/PreloadMgr.hpp"
#include "vavuzav/context/top/RealDeviceHeaderSource.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace vavuzav::context {

namespace {

using jp::tenu::kabo::core::GearPreparationTool;
namespace kind = config::kind;

}  // namespace

template <class S>
std::shared_ptr<S> Top::book(GearPreparationTool& tool, std::string field, std::string name,
                             std::shared_ptr<S> section) {
  bookings_.push_back(std::move(name));
  sections_[std::move(field)] = section.get();
  return tool.bookChild(std::move(section));
}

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
  // The developer overlay is not built: every operation kind books the
  // dummy operation hook.
  operation_ = book(tool, "operation", "OperationDummyHook", std::make_shared<standin::OperationDummyHook>());
  // The root logic's asset container reads through the file reader, which
  // sends to the gateway: both exist before the root logic is booked.
  hook_ = std::make_shared<Hook>();
  if (!platform_.files) platform_.files = std::make_shared<platform::file::MemoryFileSystem>();
  prepareFileReader(tool);
  logic_ = book(tool, "logic", "Logic",
                std::make_shared<Logic>(
                    c.showsDebugGuide,
                    [this](asset::logic::LogicAssetSettings s) {
                      return std::make_shared<asset::logic::LogicAssetContainer>(logicFileReader(), timerClock_,
                                                                                   std::move(s));
                    },
                    Logic::UserOperationsPlatform{platform_.application, platform_.root, runtimeClock()}));
  if (!platform_.device) platform_.device = std::make_shared<top::RealDeviceHeaderSource>();
  logic_->globalLogic().setDeviceHeaderSource(platform_.device);
  book(tool, "hook", "Hook", hook_);
  // The back key's processor is no section of its own: it rides beside the
  // gateway it sends to.
  backButton_ = tool.bookChild(std::make_shared<backButton::BackButtonEventProcessor>(platform_.keys));
  downloadedCache_ =
      book(tool, "downloadedCache", "DownloadedCache",
           std::make_shared<downloadedCache::DownloadedCache>(remote::RemoteTransfer{
               platform_.http, platform_.clock != nullptr ? platform_.clock : timerClock_.get(), c.isStrictRemote()}));
  restore_ = book(tool, "restore", "Restore", std::make_shared<standin::Restore>());
  // The drawing view is not built: its stand-in is the headless view under
  // its name.
  const auto trace = view::empty::EmptyView::traceFromSettings();
  if (c.view.is<kind::ViewKind::EmptyView>()) {
    view_ = book(tool, "view", "EmptyView", std::make_shared<view::empty::EmptyView>(trace));
  } else {
    view_ = book(tool, "view", "ProductionView", std::make_shared<standin::ProductionView>(trace));
  }
  sound_ = book(tool, "sound", "ProductionSoundSection", std::make_shared<standin::ProductionSoundSection>());
  loading_ = book(tool, "loading", "ProductionLoading", std::make_shared<standin::ProductionLoading>());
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
  achievementRecords_ = std::make_shared<global::GlobalLogicAchievementRecords>(logic_->globalLogicPtr());
  settingsAndPreferences_ = book(tool, "settingsAndPreferences", "DummySettingsAndPreferences",
                                 std::make_shared<preference::DummySettingsAndPreferences>());
  battery_ = book(tool, "battery", "BatterySection", std::make_shared<battery::BatterySection>());
  // The battery runs are a tool of the developer overlay.
  if (operationEnabled())
    batteryCounter_ = book(tool, "batteryCounter", "BatteryCounter",
                           std::make_shared<debug::batteryCounter::BatteryCounter>(misclogChannel()));
  assetDownloader_ = book(
      tool, "assetDownloader", "AssetDownloader",
      std::make_shared<assetDownloader::AssetDownloader>(platform_.files, debugLoops(), assetDownloaderApplication()));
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

// The push section is chosen before the replay overrides change the mode.
void Top::prepareLumora(GearPreparationTool& tool) {
  const auto& mode = devConfig_->lumoraMode;
  if (mode.isNone()) {
    lumora_ = book(tool, "lumora", "DummyLumoraSection", std::make_shared<lumora::DummyLumoraSection>());
    return;
  }
  lumora::RealLumoraSection::Wiring w;
  w.applicationOption = [globalLogic = logic_->globalLogicPtr()] { return globalLogic->getApplicationOption(); };
  // The server client is booked after the push section.
  w.gameActiveState = [this](bool active) {
    if (remote_) remote_->gameActiveState(active);
  };
  lumora_ =
      book(tool, "lumora", "RealLumoraSection", std::make_shared<lumora::RealLumoraSection>(mode.get(), std::move(w)));
}

std::unique_ptr<channels::ChannelSDKImpl> Top::makePublisherChannel() {
  channels::kestrun::ChannelKestrunSDK::Wiring w;
  w.remote = std::make_shared<channels::kestrun::RealKestrunChannelRemote>(realRemote_->client()->service().wiring());
  w.scenes = logic_->channelScenes();
  w.application = platform_.application;
  w.clock = runtimeClock();
  w.config = devConfig_.get();
  w.storeDeviceToken = [globalLogic = logic_->globalLogicPtr()](const std::string& token) {
    auto misc = globalLogic->getMiscData();
    auto record = misc.getDeviceTokenData();
    record.deviceTokenId = token;
    misc.setDeviceTokenData(record);
  };
  w.restartClient = platform_.restartClient;
  return std::make_unique<channels::kestrun::ChannelKestrunSDKAndroid>(std::move(w));
}

void Top::prepareRemote(GearPreparationTool& tool) {
  const auto& c = *devConfig_;
  if (const auto* dummy = c.remote.getIf<kind::RemoteKind::DummyRemote>()) {
    // The fake server reads its caps from the game configuration, and its
    // player the master data.
    auto section =
        book(tool, "remote", "DummyRemote",
             std::make_shared<remote::dummy::DummyRemote>(
                 dummy->config, std::shared_ptr<const common::data::config::ConfigProvider>(logic_->globalLogicPtr()),
                 timerClock_, logic_->globalLogicPtr()->getLogicAssets()));
    remoteReset_ = [s = section.get()] { s->reset(); };
    remote_ = section;
    remoteSection_ = section;
  } else if (c.remote.is<kind::RemoteKind::EmptyRemote>()) {
    auto section = book(tool, "remote", "EmptyRemote", std::make_shared<remote::empty::EmptyRemote>());
    remote_ = section;
    remoteSection_ = section;
  } else {
    realRemote_ = book(tool, "remote", "RealRemote",
                       std::make_shared<remote::real::RealRemoteSection>(devConfig_, platform_.http, runtimeClock(),
                                                                         platform_.device));
    remoteReset_ = [s = realRemote_.get()] { s->queue().reset(); };
    remoteAsyncUpdate_ = [s = realRemote_.get()] { s->asyncUpdate(); };
    remote_ = realRemote_->client();
    remoteSection_ = realRemote_;
  }
}

// Without a network the loops are not built (a start only warns).
assetDownloader::AssetDownloader::DebugLoops Top::debugLoops() const {
  if (platform_.http == nullptr) return {};
  const remote::RemoteTransfer transfer{
      platform_.http, platform_.clock != nullptr ? platform_.clock : timerClock_.get(), devConfig_->isStrictRemote()};
  const std::string base = config::setting::Settings::current().text(config::setting::SettingKey::DevelopContentBase);
  const auto timerMs = platform_.timerMs;
  return {[transfer, base] { return std::make_shared<assetDownloader::AssetBackgroundDownloadWorker>(transfer, base); },
          [transfer, base, timerMs] {
            return std::make_shared<assetDownloader::AssetBackgroundUnzipWorker>(transfer, base, timerMs);
          }};
}

assetDownloader::AssetDownloader::Application Top::assetDownloaderApplication() const {
  assetDownloader::AssetDownloader::Application app;
  // Weak: the root logic holds the section in its registry.
  app.isActive = [weak = std::weak_ptr<Logic>(logic_)] {
    const auto logic = weak.lock();
    return !logic || logic->globalLogic().isApplicationActive();
  };
  if (platform_.application != nullptr) app.exit = [application = platform_.application] { application->exit(0); };
  return app;
}

void Top::prepareFileReader(GearPreparationTool& tool) {
  asset::file::FileReader::Wiring w;
  w.devConfig = devConfig_;
  w.fileSystem = platform_.files;
  w.hook = hook_;
  // The screen-size section is a stand-in without a screen: the full scale.
  w.imageScale = context::screen::ImageScale::Medium;
  if (platform_.http) {
    intermediateFetch_ = std::make_shared<asset::file::HttpIntermediateDownloadTransport>(*platform_.http);
    w.remote = intermediateFetch_;
    // A disposed tree has no downloads running: they would keep the
    // readers that asked alive.
    gear.disposeTask([this] { intermediateFetch_->close(); });
  }
  // Its bundle lists are read when the logic asset container initialises.
  fileReader_ = std::make_shared<asset::file::FileReader>(std::move(w));
  tool.diffuse<asset::file::FileReader>(fileReader_);
}

// Without the real server nothing was downloaded: the offline master data
// set stands over the device's files (a replay runs without a server too,
// its configuration changed once the root logic is made, and reads the
// same tables as the run it replays).
std::shared_ptr<asset::logic::LogicFileReader> Top::logicFileReader() const {
  return std::make_shared<standin::OfflineMasterFileReader>(
      std::make_shared<asset::logic::FileReaderForLogic>(fileReader_),
      [config = devConfig_] { return standin::OfflineMasterData::inUse(*config); });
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
