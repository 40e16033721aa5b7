#include "vavuzav/context/Top.hpp"

#include <utility>

#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/util/Note.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/context/top/TimerClock.hpp"
#include "vavuzav/asset/file/HttpIntermediateDownloadTransport.hpp"
#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/context/standin/OperationDummyHook.hpp"
#include "vavuzav/context/standin/StandInSections.hpp"

namespace vavuzav::context {

namespace {

using jp::tenu::kabo::core::GearPreparationTool;
namespace kind = config::kind;

}  // namespace

Top::Top(TopPlatform platform, std::shared_ptr<config::core::DevConfig> devConfig,
         std::shared_ptr<reproduce::SnapshotImpl> startSnapshot)
    : platform_(std::move(platform)), devConfig_(std::move(devConfig)), startSnapshot_(std::move(startSnapshot)) {
  if (!startSnapshot_) startSnapshot_ = std::make_shared<reproduce::SnapshotImpl>();
  if (!startSnapshot_->logicStatus) startSnapshot_->logicStatus = std::make_shared<reproduce::LogicStatus>();
  gear.addPreparationHandler([this](GearPreparationTool& tool) { preparation(tool); });
  gear.addRunHandler([this] { run(); });
  startDate_ = platform_.timerMs ? platform_.timerMs() : 0;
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
std::shared_ptr<S> Top::book(GearPreparationTool& tool, std::shared_ptr<S> section) {
  bookings_.push_back(section->name());
  return tool.bookChild(std::move(section));
}

void Top::preparation(GearPreparationTool& tool) {
  tool.diffuse<config::core::DevConfig>(devConfig_);
  prepareChildren(tool);
  prepareEventDispatcher(tool);
  prepareRelation();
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
  screenSize_ = book(tool, std::make_shared<standin::ScreenSizeSection>());
  // The developer overlay is not built: every operation kind books the
  // dummy operation hook.
  operation_ = book(tool, std::make_shared<standin::OperationDummyHook>());
  // The root logic's asset container reads through the file reader, which
  // sends to the gateway: both exist before the root logic is booked.
  hook_ = std::make_shared<Hook>();
  if (!platform_.files) platform_.files = std::make_shared<platform::file::MemoryFileSystem>();
  prepareFileReader(tool);
  logic_ = tool.bookChild(std::make_shared<Logic>(
      c.showsDebugGuide, std::make_shared<asset::logic::LogicAssetContainer>(
                             std::make_shared<asset::logic::FileReaderForLogic>(fileReader_),
                             std::make_shared<top::TimerClock>(platform_.timerMs))));
  bookings_.push_back("Logic");
  tool.bookChild(hook_);
  bookings_.push_back("Hook");
  // The back key's processor is no section of its own: it rides beside the
  // gateway it sends to.
  backButton_ = tool.bookChild(std::make_shared<backButton::BackButtonEventProcessor>(platform_.keys));
  downloadedCache_ = book(tool, std::make_shared<standin::DownloadedCache>());
  restore_ = book(tool, std::make_shared<standin::Restore>());
  view_ = book(tool, std::make_shared<standin::StandInView>(
                         c.view.is<kind::ViewKind::EmptyView>() ? "EmptyView" : "ProductionView"));
  sound_ = book(tool, std::make_shared<standin::ProductionSoundSection>());
  loading_ = book(tool, std::make_shared<standin::ProductionLoading>());
  activity_ = book(tool, std::make_shared<standin::Activity>());
  localStore_ = book(tool, std::make_shared<localStore::LocalStore>(platform_.files));
  clock_ = book(tool, std::make_shared<standin::Clock>());
  achievement_ = book(tool, std::make_shared<standin::Achievement>());
  settingsAndPreferences_ = book(tool, std::make_shared<standin::DummySettingsAndPreferences>());
  battery_ = book(tool, std::make_shared<standin::BatterySection>());
  assetDownloader_ = book(tool, std::make_shared<standin::AssetDownloader>());
  // The push section is chosen before the replay overrides change the mode.
  if (c.lumoraMode.isSome()) {
    lumora_ = book(tool, std::make_shared<standin::RealLumoraSection>());
  } else {
    lumora_ = book(tool, std::make_shared<standin::DummyLumoraSection>());
  }
  adjustSection_ = book(tool, std::make_shared<standin::AdjustSection>());
  shareSection_ = book(tool, std::make_shared<standin::PlatformShareSection>());
  statusBarSection_ = book(tool, std::make_shared<standin::DummyStatusBarSection>());
  storeReviewSection_ = book(tool, std::make_shared<standin::StoreReviewSection>());
  vibrationSection_ = book(tool, std::make_shared<standin::VibrationSection>());
  signatureGenerator_ = book(tool, std::make_shared<standin::EmptySignatureGenerator>());

  if (c.reproduceLog.isSome()) applyReplayOverrides();

  if (const auto* dummy = c.remote.getIf<kind::RemoteKind::DummyRemote>()) {
    auto section = tool.bookChild(std::make_shared<remote::dummy::DummyRemote>(dummy->config));
    bookings_.push_back("DummyRemote");
    remoteReset_ = [s = section.get()] { s->reset(); };
    remote_ = section;
    remoteSection_ = section;
  } else if (c.remote.is<kind::RemoteKind::EmptyRemote>()) {
    auto section = tool.bookChild(std::make_shared<remote::empty::EmptyRemote>());
    bookings_.push_back("EmptyRemote");
    remote_ = section;
    remoteSection_ = section;
  } else {
    // The real server client's section is not built yet.
    standInRemote_ = book(tool, std::make_shared<standin::StandInRemote>("RealRemote", platform_.events));
    remoteReset_ = [s = standInRemote_.get()] { s->reset(); };
    remoteSection_ = standInRemote_;
  }
  if (c.payment.is<kind::PaymentKind::DummyPayment>()) {
    payment_ = book(tool, std::make_shared<standin::DummyPayment>());
  } else {
    payment_ = book(tool, std::make_shared<standin::RealPayment>());
  }
  // A socket number other than 0, 1 and 2 books no socket section.
  switch (c.socket) {
    case 0:
      socket_ = book(tool, std::make_shared<standin::DummySocket>());
      break;
    case 1:
      socket_ = book(tool, std::make_shared<standin::SockletDriver>());
      break;
    case 2:
      socket_ = book(tool, std::make_shared<standin::EmptySocket>());
      break;
    default:
      break;
  }
  reproduce_ = tool.bookChild(std::make_shared<reproduce::AdvancedReproduce>(c.reproduceRecord, platform_.recordSink));
  bookings_.push_back("AdvancedReproduce");
  channelSDK_ = book(tool, std::make_shared<standin::ChannelSDKMain>());
  versionLogic_ = book(tool, std::make_shared<standin::TovixVersionLogic>());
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
  globalDispatcher_ = tool.bookChild(std::make_shared<jp::tenu::util::GlobalDispatcher>());
  bookings_.push_back("GlobalDispatcher");
  if (platform_.root) globalDispatcher_->setDisplayContext(platform_.root);
  tool.diffuse<jp::tenu::util::GlobalDispatcher>(globalDispatcher_);
  prepareTransmission(tool);
}

void Top::prepareTransmission(GearPreparationTool& tool) {
  updateTransmission_ =
      tool.bookChild(std::make_shared<UpdateTransmission>(devConfig_->speedRate, [this] { frame(); }));
  bookings_.push_back("UpdateTransmission");
  globalDispatcher_->addFrameHandler([t = updateTransmission_.get()] { t->update(); });
}

void Top::prepareRelation() {
  // The hand-overs whose interfaces exist; the stand-ins take none.
  auto to = [](auto& receiver) -> jp::tenu::kabo::core::GearOutside& { return receiver->gearOutside(); };
  to(hook_).otherDiffuse<LogicForHook>(logic_);
  to(logic_).otherDiffuse<TopForLogic>(std::static_pointer_cast<TopForLogic>(std::static_pointer_cast<Top>(shared_from_this())));
  to(logic_).otherDiffuse<HookForLogic>(hook_);
  to(logic_).otherDiffuse<HookForDispatcher>(hook_);
  for (const auto& receiver : std::vector<std::shared_ptr<standin::StandInSection>>{
           payment_, sound_, socket_, view_, clock_, activity_, screenSize_, restore_,
           achievement_, battery_, assetDownloader_, lumora_, downloadedCache_, loading_}) {
    if (receiver) to(receiver).otherDiffuse<HookForSection>(hook_);
  }
  to(remoteSection_).otherDiffuse<HookForSection>(hook_);
  to(localStore_).otherDiffuse<HookForSection>(hook_);
  to(backButton_).otherDiffuse<HookForSection>(hook_);
  to(logic_).otherDiffuse<localStore::LocalStoreForLogic>(localStore_);
  to(logic_).otherDiffuse<loading::LoadingSectionForLogic>(loading_);
  to(logic_).otherDiffuse<SoundSectionForLogic>(sound_);
  to(logic_).otherDiffuse<crash::CrashUtil>(crashUtil_);
  to(logic_).otherDiffuse<clock::ClockForLogic>(clock_);
  // The real server client is a stand-in without operations: the root
  // logic then has no server to ask.
  if (remote_) to(logic_).otherDiffuse<remote::RemoteForLogic>(std::static_pointer_cast<remote::RemoteForLogic>(remote_));
  to(hook_).otherDiffuseWithKey<reproduce::AdvancedReproduce>(reproduce_, TopDiffuseKey::ReproduceKey);
  to(hook_).otherDiffuse<crash::CrashUtil>(crashUtil_);
  to(reproduce_).otherDiffuse<jp::tenu::kabo::reproduce::HookForReproduce>(hook_);
  to(reproduce_).otherDiffuse<jp::tenu::kabo::reproduce::OperationHookForReproduce>(
      std::static_pointer_cast<standin::OperationDummyHook>(operation_));
}

void Top::run() {
  reproduce_->startOutFramePhase();
  logic_->start(*startSnapshot_, 1);
  if (devConfig_->reproduceLog.isSome()) {
    const auto parsed = reproduce::ReproduceLogEntryTools::parse(devConfig_->reproduceLog.get());
    if (parsed.log) reproduce_->startReplay(parsed.log->convertReplay(), 0);
  }
}

bool Top::isApplicationActive() { return logic_->isApplicationActive(); }

void Top::perFrameUpdates() {
  view_->asyncUpdate();
  clock_->adjustTime();
  if (remote_) {
    remote_->asyncUpdate();
  } else {
    standInRemote_->asyncUpdate();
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

// The debug tools' counters and panels are not built: measuring counts the
// steps of the active frames, the panels show nothing.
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
