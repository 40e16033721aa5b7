#include "vavuzav/context/Top.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Bytes.hpp"
#include "lang/TypeName.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/context/downloadedCache/DownloadedCache.hpp"
#include "vavuzav/asset/file/HttpIntermediateDownloadTransport.hpp"
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/authentication/signatureGenerator/EmptySignatureGenerator.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorForLogic.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/channels/kestrun/ChannelKestrunSDKAndroid.hpp"
#include "vavuzav/channels/kestrun/RealKestrunChannelRemote.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/context/DebugPanelContainer.hpp"
#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/LogicForRestore.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundDownloadWorker.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundUnzipWorker.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLoading.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForSection.hpp"
#include "vavuzav/context/adjust/AdjustSectionForLogic.hpp"
#include "vavuzav/context/battery/BatterySectionForLogic.hpp"
#include "vavuzav/context/clock/ClockForActivity.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/clock/LogicForClock.hpp"
#include "vavuzav/context/global/GlobalLogicForPayment.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/lumora/DummyLumoraSection.hpp"
#include "vavuzav/context/lumora/LumoraSectionForLogic.hpp"
#include "vavuzav/context/lumora/RealLumoraSection.hpp"
#include "vavuzav/context/preference/SettingsAndPreferencesForLogic.hpp"
#include "vavuzav/context/remote/RemoteForAssetDownloader.hpp"
#include "vavuzav/context/remote/RemoteForDebugLogic.hpp"
#include "vavuzav/context/remote/RemoteForLoading.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/context/remote/RemoteForPayment.hpp"
#include "vavuzav/context/remote/RemoteForRecovery.hpp"
#include "vavuzav/context/remote/RemoteForSection.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"
#include "vavuzav/context/standin/ProductionView.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/context/top/RealDeviceHeaderSource.hpp"
#include "vavuzav/context/top/TimerClock.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/view/ViewForLoading.hpp"
#include "vavuzav/view/ViewForLogic.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace vavuzav::context {

namespace {

using jp::tenu::kabo::core::GearPreparationTool;
namespace kind = config::kind;
namespace face = standin::face;

}  // namespace

Top::Top(TopPlatform platform, std::shared_ptr<config::core::DevConfig> devConfig,
         std::shared_ptr<reproduce::SnapshotImpl> startSnapshot)
    : platform_(std::move(platform)), devConfig_(std::move(devConfig)), startSnapshot_(std::move(startSnapshot)) {
  if (!platform_.timerMs) platform_.timerMs = [] { return 0.0; };
  timerClock_ = std::make_shared<top::TimerClock>(platform_.timerMs);
  if (!startSnapshot_) startSnapshot_ = std::make_shared<reproduce::SnapshotImpl>();
  if (!startSnapshot_->logicStatus) startSnapshot_->logicStatus = std::make_shared<reproduce::LogicStatus>();
  systemIdleSection_ = std::make_shared<standin::SystemIdleSection>();
  gear.addPreparationHandler([this](GearPreparationTool& tool) { preparation(tool); });
  gear.addRunHandler([this] { run(); });
  // The local store names its battle-statistics file after it.
  if (platform_.clock != nullptr) {
    startDate_ = common::tools::DateUtil::getFormattedString(*platform_.clock);
  } else {
    startDate_ = common::tools::DateUtil::getFormattedString(lang::SystemClock());
  }
  // Only the first top object of a process sets the logger's filter.
  if (jp::tenu::util::Note::get_canSetTag()) jp::tenu::util::Note::setTags(devConfig_->noteTags, {});
}

Top::~Top() = default;

void Top::initialize() {
  try {
    gearOutside().initializeTop();
  } catch (...) {
    // The sections hold one another until they are disposed: a failed start
    // disposes the tree, so that nothing of it keeps running on the display
    // root or stays alive once the top object is dropped.
    dispose();
    throw;
  }
}

void Top::dispose() {
  if (!gearOutside().isDisposed()) gearOutside().disposeTop();
}

template <class S>
std::shared_ptr<S> Top::book(GearPreparationTool& tool, std::string field, std::string name,
                             std::shared_ptr<S> section) {
  bookings_.push_back(std::move(name));
  sections_[std::move(field)] = section.get();
  return tool.bookChild(std::move(section));
}

jp::tenu::kabo::core::GearHolder* Top::section(std::string_view field) const {
  const auto it = sections_.find(std::string(field));
  return it == sections_.end() ? nullptr : it->second;
}

template <class I, class P>
void Top::give(std::string_view receiverField, jp::tenu::kabo::core::GearHolder& receiver,
               std::string_view providerField, const std::shared_ptr<P>& provider) {
  receiver.gearOutside().otherDiffuse<I>(provider);
  handOvers_.push_back({std::string(receiverField), std::string(lang::typeNameOf<I>), std::string(providerField)});
}

void Top::preparation(GearPreparationTool& tool) {
  tool.diffuse<config::core::DevConfig>(devConfig_);
  // The developer panels' shortcuts listen to the display root's keys (a
  // client without keys: a keyboard that never raises one).
  if (operationEnabled()) {
    std::shared_ptr<platform::display::KeyboardEvents> keys = platform_.keys;
    if (!keys) keys = std::make_shared<platform::display::HeadlessKeyboard>();
    tool.diffuse<platform::display::KeyboardEvents>(keys);
  }
  prepareChildren(tool);
  prepareEventDispatcher(tool);
  prepareRelation();
  prepareView();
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
                      return std::make_shared<asset::logic::LogicAssetContainer>(
                          std::make_shared<asset::logic::FileReaderForLogic>(fileReader_), timerClock_, std::move(s));
                    },
                    Logic::UserOperationsPlatform{platform_.application, platform_.root, runtimeClock()}));
  if (!platform_.device) platform_.device = std::make_shared<top::RealDeviceHeaderSource>();
  logic_->globalLogic().setDeviceHeaderSource(platform_.device);
  book(tool, "hook", "Hook", hook_);
  // The back key's processor is no section of its own: it rides beside the
  // gateway it sends to.
  backButton_ = tool.bookChild(std::make_shared<backButton::BackButtonEventProcessor>(platform_.keys));
  downloadedCache_ = book(tool, "downloadedCache", "DownloadedCache",
                          std::make_shared<downloadedCache::DownloadedCache>(remote::RemoteTransfer{
                              platform_.http, platform_.clock != nullptr ? platform_.clock : timerClock_.get(),
                              c.isStrictRemote()}));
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
  activity_ = book(tool, "activity", "Activity", std::make_shared<activity::Activity>(platform_.files, platform_.application));
  localStore_ =
      book(tool, "localStore", "LocalStore", std::make_shared<localStore::LocalStore>(platform_.files, platform_.random));
  clock_ = book(tool, "clock", "Clock", std::make_shared<clock::ClockSection>(timerClock_));
  achievement_ = book(tool, "achievement", "Achievement", std::make_shared<achievement::Achievement>());
  // The missions that unlock achievements are not kept yet: nothing is
  // unlocked and no row maps a platform's id.
  achievementRecords_ = std::make_shared<achievement::NoAchievementRecords>();
  settingsAndPreferences_ = book(tool, "settingsAndPreferences", "DummySettingsAndPreferences",
                                 std::make_shared<preference::DummySettingsAndPreferences>());
  battery_ = book(tool, "battery", "BatterySection", std::make_shared<battery::BatterySection>());
  assetDownloader_ = book(tool, "assetDownloader", "AssetDownloader",
                          std::make_shared<assetDownloader::AssetDownloader>(
                              platform_.files, debugLoops(), assetDownloaderApplication()));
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
  channels::KestrunSDKExtension::getInstance().setDeveloperTrace(
      c.publishTarget.is<kind::PublishTargetKind::Dev>());
  versionLogic_ = book(tool, "versionLogic", "TovixVersionLogic", std::make_shared<standin::TovixVersionLogic>());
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
  lumora_ = book(tool, "lumora", "RealLumoraSection", std::make_shared<lumora::RealLumoraSection>(mode.get(), std::move(w)));
}

std::shared_ptr<const lang::Clock> Top::runtimeClock() const {
  if (platform_.clock == nullptr) return timerClock_;
  // The runtime's clock outlives the top object: held without owning it.
  return std::shared_ptr<const lang::Clock>(std::shared_ptr<const lang::Clock>(), platform_.clock);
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

void Top::checkUserOperations(bool applicationActive) {
  logic_->userOperations().update(*channelSDK_, applicationActive);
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
  const remote::RemoteTransfer transfer{platform_.http,
                                        platform_.clock != nullptr ? platform_.clock : timerClock_.get(),
                                        devConfig_->isStrictRemote()};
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

// Every hand-over, in the order of the wiring's tables (the overlay
// disabled). The faces (standin::face) stand for interfaces whose
// operations are not built yet.
void Top::prepareRelation() {
  auto top = std::static_pointer_cast<Top>(shared_from_this());
  auto globalLogic = logic_->globalLogicPtr();
  auto asset = logic_->assetContainer();
  auto& hook = *hook_;
  auto& logic = *logic_;
  give<LogicForHook>("hook", hook, "logic", logic_);
  give<TopForLogic>("logic", logic, "top", top);
  give<view::ViewForLogic>("logic", logic, "view", view_);
  give<HookForLogic>("logic", logic, "hook", hook_);
  give<HookForDispatcher>("logic", logic, "hook", hook_);
  give<remote::RemoteForLogic>("logic", logic, "remote", remote_);
  give<remote::RemoteForDebugLogic>("logic", logic, "remote", remote_);
  give<face::PaymentForLogic>("logic", logic, "payment", payment_);
  give<channels::ChannelSDKMain>("logic", logic, "channelSDK", channelSDK_);
  give<standin::TovixVersionLogic>("logic", logic, "versionLogic", versionLogic_);
  give<SoundSectionForLogic>("logic", logic, "sound", sound_);
  give<loading::LoadingSectionForLogic>("logic", logic, "loading", loading_);
  if (socket_) give<face::SocketDriverForContact>("logic", logic, "socket", socket_);
  give<localStore::LocalStoreForLogic>("logic", logic, "localStore", localStore_);
  give<preference::SettingsAndPreferencesForLogic>("logic", logic, "settingsAndPreferences", settingsAndPreferences_);
  give<face::StatusBarSectionForLogic>("logic", logic, "statusBarSection", statusBarSection_);
  give<face::StoreReviewSectionForLogic>("logic", logic, "storeReviewSection", storeReviewSection_);
  give<face::SystemIdleSectionForLogic>("logic", logic, "systemIdleSection", systemIdleSection_);
  give<face::RestoreForLogic>("logic", logic, "restore", restore_);
  give<achievement::AchievementForLogic>("logic", logic, "achievement", achievement_);
  give<achievement::AchievementForDebugLogic>("logic", logic, "achievement", achievement_);
  give<battery::BatterySectionForLogic>("logic", logic, "battery", battery_);
  give<lumora::LumoraSectionForLogic>("logic", logic, "lumora", lumora_);
  give<assetDownloader::AssetDownloaderForLogic>("logic", logic, "assetDownloader", assetDownloader_);
  give<adjust::AdjustSectionForLogic>("logic", logic, "adjustSection", adjustSection_);
  give<face::ShareSectionForLogic>("logic", logic, "shareSection", shareSection_);
  give<clock::ClockForLogic>("logic", logic, "clock", clock_);
  give<authentication::signatureGenerator::SignatureGeneratorForLogic>("logic", logic, "signatureGenerator",
                                                                  signatureGenerator_);
  give<face::UpdateTransmissionForLogic>("logic", logic, "updateTransmission", updateTransmission_);
  give<face::VibrationSectionForLogic>("logic", logic, "vibrationSection", vibrationSection_);

  give<HookForSection>("payment", *payment_, "hook", hook_);
  give<remote::RemoteForPayment>("payment", *payment_, "remote", remote_);
  give<global::GlobalLogicForPayment>("payment", *payment_, "globalLogic", globalLogic);
  give<Logic>("payment", *payment_, "logic", logic_);
  give<HookForSection>("sound", *sound_, "hook", hook_);
  give<global::GlobalLogicForSection>("sound", *sound_, "globalLogic", globalLogic);
  if (socket_) {
    give<HookForSection>("socket", *socket_, "hook", hook_);
    give<face::LocalStoreForSection>("socket", *socket_, "localStore", localStore_);
  }
  auto& remote = *remoteSection_;
  give<HookForSection>("remote", remote, "hook", hook_);
  give<global::GlobalLogicForRemote>("remote", remote, "globalLogic", globalLogic);
  give<face::LocalStoreForSection>("remote", remote, "localStore", localStore_);
  give<clock::ClockForRemote>("remote", remote, "clock", clock_);
  give<screen::ScreenSizeForSection>("remote", remote, "screenSize", screenSize_);
  give<adjust::AdjustSection>("remote", remote, "adjustSection", adjustSection_);
  give<face::RestoreForRemote>("remote", remote, "restore", restore_);
  give<assetDownloader::AssetDownloaderForSection>("remote", remote, "assetDownloader", assetDownloader_);
  give<downloadedCache::DownloadedCacheForSection>("remote", remote, "downloadedCache", downloadedCache_);
  // Downloaded textures come through the single-file download.
  fileReader_->setFileDownloader([cache = std::weak_ptr<downloadedCache::DownloadedCache>(downloadedCache_)](
                                     const std::string& url, std::function<void(lang::Bytes)> callback) {
    if (auto c = cache.lock()) c->downloadFile(url, std::move(callback));
  });
  auto& view = *view_;
  give<face::SoundSectionForView>("view", view, "sound", sound_);
  give<HookForSection>("view", view, "hook", hook_);
  give<global::GlobalLogicForSection>("view", view, "globalLogic", globalLogic);
  give<face::LocalStoreForSection>("view", view, "localStore", localStore_);
  give<screen::ScreenSizeForSection>("view", view, "screenSize", screenSize_);
  give<face::StatusBarSection>("view", view, "statusBarSection", statusBarSection_);
  give<HookForSection>("clock", *clock_, "hook", hook_);
  give<clock::LogicForClock>("clock", *clock_, "logic", logic_);
  give<global::GlobalLogicForSection>("clock", *clock_, "globalLogic", globalLogic);
  give<HookForSection>("activity", *activity_, "hook", hook_);
  give<HookForSection>("screenSize", *screenSize_, "hook", hook_);
  give<screen::ScreenSizeForSection>("statusBarSection", *statusBarSection_, "screenSize", screenSize_);
  give<HookForSection>("localStore", *localStore_, "hook", hook_);
  give<remote::RemoteForSection>("localStore", *localStore_, "remote", remote_);
  give<remote::RemoteForSection>("restore", *restore_, "remote", remote_);
  give<HookForSection>("restore", *restore_, "hook", hook_);
  give<face::LocalStoreForSection>("restore", *restore_, "localStore", localStore_);
  give<LogicForRestore>("restore", *restore_, "logic", logic_);
  give<HookForSection>("achievement", *achievement_, "hook", hook_);
  give<global::GlobalLogicForSection>("achievement", *achievement_, "globalLogic", globalLogic);
  give<achievement::AchievementRecordsForAchievement>("achievement", *achievement_, "achievementRecords",
                                                      achievementRecords_);
  give<HookForSection>("battery", *battery_, "hook", hook_);
  give<HookForSection>("assetDownloader", *assetDownloader_, "hook", hook_);
  give<remote::RemoteForAssetDownloader>("assetDownloader", *assetDownloader_, "remote", remote_);
  give<face::LocalStoreForSection>("assetDownloader", *assetDownloader_, "localStore", localStore_);
  give<global::GlobalLogicForSection>("assetDownloader", *assetDownloader_, "globalLogic", globalLogic);
  give<master::runtime::ILogicAssetContainer>("assetDownloader", *assetDownloader_, "asset", asset);
  give<clock::ClockForActivity>("activity", *activity_, "clock", clock_);
  give<face::LocalStoreForSection>("lumora", *lumora_, "localStore", localStore_);
  give<global::GlobalLogicForSection>("lumora", *lumora_, "globalLogic", globalLogic);
  give<HookForSection>("lumora", *lumora_, "hook", hook_);
  give<remote::RemoteForLogic>("lumora", *lumora_, "remote", remote_);
  give<HookForSection>("downloadedCache", *downloadedCache_, "hook", hook_);
  give<global::GlobalLogicForSection>("adjustSection", *adjustSection_, "globalLogic", globalLogic);
  give<global::GlobalLogicForSection>("shareSection", *shareSection_, "globalLogic", globalLogic);
  auto& loading = *loading_;
  give<HookForSection>("loading", loading, "hook", hook_);
  give<view::ViewForLoading>("loading", loading, "view", view_);
  give<face::SoundSectionForLoading>("loading", loading, "sound", sound_);
  give<face::LocalStoreForSection>("loading", loading, "localStore", localStore_);
  give<remote::RemoteForLoading>("loading", loading, "remote", remote_);
  give<face::PaymentForLoading>("loading", loading, "payment", payment_);
  give<asset::logic::LogicAssetContainerForLoading>("loading", loading, "asset", asset);
  give<assetDownloader::AssetDownloaderForLoading>("loading", loading, "assetDownloader", assetDownloader_);
  give<remote::RemoteForRecovery>("loading", loading, "remote", remote_);
  give<global::GlobalLogicForSection>("loading", loading, "globalLogic", globalLogic);
  hook.gearOutside().otherDiffuseWithKey<reproduce::AdvancedReproduce>(reproduce_, TopDiffuseKey::ReproduceKey);
  handOvers_.push_back({"hook", "ReproduceKey", "reproduce"});
  give<jp::tenu::kabo::reproduce::HookForReproduce>("reproduce", *reproduce_, "hook", hook_);
  give<remote::RemoteForDebugLogic>("reproduce", *reproduce_, "remote", remote_);
  // The overlay disabled (the only kind built): the dummy operation hook.
  give<jp::tenu::kabo::reproduce::OperationHookForReproduce>("reproduce", *reproduce_, "operation", operation_);

  // Beside the tables: the crash-report facility the root logic and the
  // gateway use, and the gateway the back key's processor sends to.
  logic.gearOutside().otherDiffuse<crash::CrashUtil>(crashUtil_);
  hook.gearOutside().otherDiffuse<crash::CrashUtil>(crashUtil_);
  backButton_->gearOutside().otherDiffuse<HookForSection>(hook_);
}

// The view draws into the display root (the headless view draws nothing
// and needs no layer of its own); the developer overlay's layer goes above
// what it draws.
void Top::prepareView() {
  if (!platform_.root) return;
  view_->setContext(platform_.root);
  if (operationEnabled()) prepareOperationLayer();
}

bool Top::operationEnabled() const { return !devConfig_->operation.is<kind::OperationKind::Disabled>(); }

// The overlay's layer is the panels' continuation layer, right-aligned.
// The registration is process-wide and would outlive this top object: it
// is cleared as the layer is taken off, so that no panel made after a
// restart is put on a layer nobody shows.
void Top::prepareOperationLayer() {
  operationLayer_ = std::make_shared<platform::display::DisplayNode>("operation");
  platform_.root->addChild(operationLayer_);
  DebugPanelContainer::setContinuationInfo(operationLayer_, 1);
  view_->gearOutside().disposeTask([layer = operationLayer_] {
    layer->removeFromParent();
    ContinuationComponentInfo::clearContinuationLayer(*layer);
  });
}

void Top::run() {
  // The frames follow the application's own events: inactive from a
  // deactivation to the next activation.
  if (platform_.application != nullptr) {
    activateListener_ = platform_.application->addActivateListener([this] { applicationActive_ = true; });
    deactivateListener_ = platform_.application->addDeactivateListener([this] { applicationActive_ = false; });
    gear.disposeTask([this] {
      platform_.application->removeListener(activateListener_);
      platform_.application->removeListener(deactivateListener_);
    });
  }
  reproduce_->startOutFramePhase();
  logic_->start(*startSnapshot_, 1);
  if (devConfig_->reproduceLog.isSome()) {
    const auto parsed = reproduce::ReproduceLogEntryTools::parse(devConfig_->reproduceLog.get());
    if (parsed.log) reproduce_->startReplay(parsed.log->convertReplay(), 0);
  }
}

// The application's events and the game state's flag (set from the moment
// the logic holds a snapshot) must both allow the frame.
bool Top::isApplicationActive() { return applicationActive_ && logic_->globalLogic().isApplicationActive(); }

void Top::notifyInvoke(const invokeObserver::InvokeInput& input) {
  if (auto entrance = hook_->dispatcher()) entrance->instant(SectionCommand::Invoke{input});
}

// The view's asyncUpdate runs before these (view::ViewFrame).
void Top::perFrameUpdates() {
  clock_->adjustTime();
  if (remoteAsyncUpdate_) {
    remoteAsyncUpdate_();
  } else {
    remote_->asyncUpdate();
  }
  battery_->asyncUpdate();
  lumora_->asyncUpdate();
  hook_->asyncUpdate();
  if (socket_) socket_->asyncUpdate();
  signatureGenerator_->asyncUpdate();
}

void Top::countSteps(lang::Int steps) {
  if (fpsCounter_) fpsCount_ += steps;
}

void Top::resetLogicAll() {
  if (remoteReset_) remoteReset_();
}

// The debug tools' counters are not built: measuring counts the steps of
// the active frames.
void Top::startFpsMeasuring(const std::string&) {
  fpsCounter_ = true;
  fpsCount_ = 0;
}
void Top::stopFpsMeasuring() { fpsCounter_ = false; }
void Top::startBatteryMeasuring(const std::string&, double) {}
void Top::stopBatteryMeasuring() {}
void Top::showStats() { startFpsMeasuring("stats"); }
void Top::hideStats() { stopFpsMeasuring(); }

}  // namespace vavuzav::context
