#include "vavuzav/context/Logic.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/DiffuseEntry.hpp"
#include "jp/tenu/kabo/core/Diffuser.hpp"
#include "lang/Clock.hpp"
#include "lang/TypeName.hpp"
#include "lang/Show.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerFaces.hpp"
#include "vavuzav/asset/logic/LogicAssetSettings.hpp"
#include "vavuzav/channels/CheckUserOperations.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/context/LogicReadyInput.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/adjust/AdjustSectionForLogic.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/logic/ProcessingDialogBoard.hpp"
#include "vavuzav/context/missionCounter/MissionCounterLogic.hpp"
#include "vavuzav/context/top/DisplayRootPresses.hpp"
#include "vavuzav/context/top/LogicChannelScenes.hpp"
#include "vavuzav/context/SectionCommand_/LogicReady.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOtherLogic.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/logic/AttentionRemoteRelay.hpp"
#include "vavuzav/context/logic/ChangingDateAvailability.hpp"
#include "vavuzav/context/logic/GlobalLoadingDispatcher.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/logic/PaymentContact.hpp"
#include "vavuzav/context/logic/SocketContacts.hpp"
#include "vavuzav/context/logic/ToastSteps.hpp"
#include "vavuzav/context/loading/LoadingAssetGroups.hpp"
#include "vavuzav/context/logic/TitleLoginScene.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugSettings.hpp"
#include "vavuzav/context/reproduce/LogicStatusTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {

namespace {
using common::data::scene::ChangeSceneNextKind;
using common::data::scene::SceneKind;
}  // namespace

Logic::Logic(bool showsDebugGuide, const AssetFactory& makeAsset, UserOperationsPlatform userOperations)
    : devConfig(gear),
      localStore(gear),
      sound(gear),
      loading(gear),
      adjustSection(gear),
      showsDebugGuide_(showsDebugGuide),
      logicStatus_(std::make_shared<reproduce::LogicStatus>()),
      snapshotTarget_(std::make_unique<lang::Option<reproduce::SnapshotKind>>()),
      loadingAssetGroups_(std::make_unique<loading::LoadingAssetGroups>()),
      processingDialogs_(std::make_shared<logic::ProcessingDialogBoard>()),
      cancelNote_({NoteTag::CancelInput}),
      newsNote_({NoteTag::News}) {
  asset_ = makeAsset(assetSettings());
  // The container is held by declaration here: its faces come from its own source.
  using Faces = asset::logic::LogicAssetContainerFaces;
  globalLogic_ = std::make_shared<global::GlobalLogic>(logicStatus_, Faces::logicAssets(asset_), asset_);
  makeUserOperations(std::move(userOperations));
  paymentContact_ = std::make_shared<logic::PaymentContact>(
      *globalLogic_, [this]() -> logic::ILogicScene* { return state_.get(); });
  roomContact_ = std::make_shared<logic::CooperationRoomSocketContactImpl>(logicStatus_);
  battleContact_ = std::make_shared<logic::BattleSocketContact>(logicStatus_);
  // The invitation system asks at every check: the client's entry is kept
  // while the registries stand (the entry, not the client, which its
  // registry alone keeps alive).
  attentionRemote_ = std::make_shared<logic::AttentionRemoteRelay>(
      [this, kept = static_cast<const jp::tenu::kabo::core::DiffuseEntry*>(nullptr),
       keptAt = std::uint64_t{0}]() mutable -> std::shared_ptr<remote::RemoteForAttentionLogic> {
        const std::uint64_t now = jp::tenu::kabo::core::Diffuser::changes();
        if (keptAt != now) {
          kept = gear.diffuser().findType(lang::typeNameOf<remote::RemoteForLogic>);
          keptAt = now;
        }
        return kept ? kept->as<remote::RemoteForLogic>() : nullptr;
      });
  // Its store lives in the status, which a snapshot overwrites in place and
  // never replaces.
  attention_ = std::make_shared<attention::AttentionSystemLogic>(*this, *globalLogic_, logicStatus_->attentionStore,
                                                                 *attentionRemote_, *Faces::logicAssets(asset_));
  missionCounter_ = std::make_shared<missionCounter::MissionCounterLogic>();
  debugCommands_ = std::make_shared<debug::GlobalDebugCommandInterpreter>();
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
    tool.diffuse<Logic>(std::static_pointer_cast<Logic>(shared_from_this()));
    tool.diffuse<reproduce::LogicStatus>(logicStatus_);
    tool.diffuse<global::GlobalLogic>(globalLogic_);
    tool.diffuse<global::GlobalLogicForDataLogic>(globalLogic_);
    tool.diffuseWithKey<jp::tenu::util::Note>(std::make_shared<jp::tenu::util::Note>(
                                                   std::vector<jp::tenu::util::NoteCategory>{NoteTag::CancelInput}),
                                               NoteTag::CancelInput);
    tool.bookChild(globalLogic_);
    tool.bookChild(paymentContact_);
    tool.diffuse<logic::PaymentContact>(paymentContact_);
    tool.bookChild(roomContact_);
    tool.diffuse<attention::CooperationRoomSocketContact>(roomContact_);
    tool.bookChild(battleContact_);
    tool.diffuse<logic::BattleSocketContact>(battleContact_);
    tool.bookChild(Faces::holder(asset_));
    tool.bookChild(attention_);
    // The system finds the room contact on its own node when it runs.
    attention_->gearOutside().otherDiffuse<attention::CooperationRoomSocketContact>(roomContact_);
    tool.diffuse<attention::AttentionSystemLogicForOtherLogic>(attention_);
    tool.diffuse<missionCounter::SceneChangeDispatcherForMissionCounter>(
        std::static_pointer_cast<Logic>(shared_from_this()));
    tool.bookChild(missionCounter_);
    tool.diffuse<missionCounter::MissionCounterLogicForOtherLogic>(missionCounter_);
    hookDispatcherProvider_ = tool.bookChild(std::make_shared<input::HookDispatcherProvider>());
    tool.diffuse<input::HookDispatcherProvider>(hookDispatcherProvider_);
    tool.diffuse<logic::ProcessingDialogBoard>(processingDialogs_);
    globalLoadingDispatcher_ = logic::GlobalLoadingDispatcher::book(tool, *hookDispatcherProvider_);
    // Last: it reads everything registered above.
    tool.bookChild(debugCommands_);
  });
}

Logic::~Logic() = default;

const lang::Option<reproduce::SnapshotKind>& Logic::snapshotTarget() const noexcept { return *snapshotTarget_; }

const lang::Option<std::vector<asset::group::AssetGroup>>& Logic::loadingAssetGroups() const noexcept {
  return loadingAssetGroups_->held();
}

asset::logic::LogicAssetSettings Logic::assetSettings() {
  asset::logic::LogicAssetSettings s;
  // Read at each call, from the live status (a snapshot is copied into it)
  // and the configuration (absorbed while preparing; false before).
  const auto status = logicStatus_;
  s.isBeforeTutorialDownload = [status] { return reproduce::LogicStatusTools::isBeforeTutorialDownload(*status); };
  s.ignoreQuestPeriod = [this] { return devConfig && devConfig->ignoreQuestPeriod; };
  s.overrideRecommendedElement = [status] { return status->battleDebugSettings.overrideRecommendedElement; };
  s.overrideQuestLevel = [status] { return status->battleDebugSettings.overrideQuestLevel; };
  s.overrideMaxOfFeverGauge = [status] { return status->battleDebugSettings.overrideMaxOfFeverGauge; };
  // The player's option, once the server's data is loaded.
  s.simpleAbilityDescription = [status] {
    return status->loadedData.isSome() && status->loadedData.get().userOption.simple_ability_description;
  };
  return s;
}

void Logic::start(const reproduce::SnapshotImpl& snapshot, lang::Int logType) {
  changeState(std::make_shared<logic::LogicInitialize>(*this), nullptr);
  hook->logicSnapshot(snapshot, logType);
}

void Logic::snapshotEvent(const reproduce::SnapshotKind& kind, lang::Int logType) {
  hook->logicSnapshot(reproduce::SnapshotImpl{kind, logicStatus_}, logType);
}

void Logic::update() {
  ++steps_;
  logic::TouchEffectSteps::update(logicStatus_->touchEffectLogic);
  logic::ToastSteps::update(logicStatus_->toastLogic, [](const ui::component::toast::ToastKind& toast) {
    jp::tenu::util::Note({NoteTag::Scene}).log("toast: " + logic::ToastSteps::text(toast));
  });
  roomContact_->update();
  attention_->update();
  missionCounter_->update();
  if (state_) state_->sceneUpdate();
  // The logic's time advances from the first time input on.
  if (logicStatus_->currentTime.isSome()) gear.absorb<clock::ClockForLogic>()->update(logicStatus_->currentTime.get());
}

std::shared_ptr<remote::RemoteForLogic> Logic::remote() {
  const auto* entry = gear.diffuser().findType(lang::typeNameOf<remote::RemoteForLogic>);
  return entry ? entry->as<remote::RemoteForLogic>() : nullptr;
}

void Logic::makeUserOperations(UserOperationsPlatform p) {
  platform::runtime::ApplicationEvents* application = p.application;
  if (application == nullptr) {
    quietApplication_ = std::make_unique<platform::runtime::HeadlessApplicationEvents>();
    application = quietApplication_.get();
  }
  std::shared_ptr<const lang::Clock> clock = p.clock;
  if (!clock) clock = std::make_shared<lang::VirtualClock>();
  presses_ = std::make_unique<top::DisplayRootPresses>(std::move(p.root));
  channelScenes_ = std::make_shared<top::LogicChannelScenes>(*this);
  userOperations_ = std::make_unique<channels::CheckUserOperations>(channelScenes_, *application, *presses_, clock);
  gear.disposeTask([this] { userOperations_->dispose(); });
}

// ---------------------------------------------------------------------------
// Snapshots

void Logic::setSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos&) {
  snapshot_ = std::make_shared<reproduce::SnapshotImpl>(snapshot);
  if (snapshot.logicStatus == logicStatus_) {
    startSnapshot(snapshot.kind);
    return;
  }
  std::vector<asset::AssetGroupKind> kept;
  if (snapshot.logicStatus) {
    // Of the groups the snapshot's status had loaded, the resident ones
    // (equal parameters included) are loaded first.
    snapshotAssetGroups_ = snapshot.logicStatus->loadedAssetGroups;
    const auto resident = asset::AssetGroupResolver::getResidentGroups(
        reproduce::LogicStatusTools::isBeforeTutorialDownload(*snapshot.logicStatus));
    for (const auto& g : snapshotAssetGroups_) {
      if (std::find(resident.begin(), resident.end(), g) != resident.end()) kept.push_back(g);
    }
    *logicStatus_ = *snapshot.logicStatus;
  }
  // The application is active from the moment the logic holds a snapshot:
  // the frame loop steps the logic only while this flag of the game state
  // is set, and nothing of the game state sets it otherwise until the
  // activity section (which reports deactivation) is built. A blank
  // snapshot, which a replay starts from, steps too, so that the log can
  // play the snapshot it opens with.
  logicStatus_->isApplicationActive = true;
  if (snapshot.kind.is<reproduce::SnapshotKind::Initialize>()) {
    startSnapshot(snapshot.kind);
  } else if (!snapshot.kind.is<reproduce::SnapshotKind::Blank>()) {
    // Scene and ChangeScene: the scene starts once the loadings are done.
    *snapshotTarget_ = lang::Some(snapshot.kind);
    reproduce::LogicStatusTools::resetAssetsWithGroups(*logicStatus_, {});
    snapshotInitialAssetKinds_ = reproduce::LogicStatusTools::resetAssetsWithGroups(*logicStatus_, kept);
    startInitialLoad();
  }
}

void Logic::startSnapshot(const reproduce::SnapshotKind& kind) {
  *snapshotTarget_ = lang::None;
  hook->finishSnapshotSetup();
  input::RootSend::ready(*hook->dispatcher(), SectionCommand_::LogicReady{LogicReadyInput::Snapshot});
  if (kind.is<reproduce::SnapshotKind::Initialize>()) {
    changeState(std::make_shared<logic::SplashScene>(*this), nullptr);
  } else if (const auto* s = kind.getIf<reproduce::SnapshotKind::Scene>()) {
    state_->internalChangeScene(ChangeSceneNextKind::Scene{*s->value});
  } else if (const auto* c = kind.getIf<reproduce::SnapshotKind::ChangeScene>()) {
    state_->internalChangeScene(c->value);
  }
  // The errors of a soft restart reach the player here.
  if (!logicStatus_->errorMessage.empty()) {
    std::string text;
    for (const auto& e : logicStatus_->errorMessage) {
      if (!text.empty()) text += "\n";
      text += e.code;
      if (devConfig->showInternalErrorMessage) text += " " + e.internalMessage;
    }
    auto error = std::make_shared<common::error::DisplayableError>(text, text);
    state_->openErrorDialog(error, [status = logicStatus_] { status->errorMessage.clear(); });
  }
}

// ---------------------------------------------------------------------------
// Scenes

logic::ILogicScenePtr Logic::createScene(const SceneKind& kind) {
  // The title logs the player in (its own logic is not built).
  if (kind.is<SceneKind::Title>())
    return std::make_shared<logic::TitleLoginScene>(
        *this, std::make_shared<const SceneKind>(kind),
        logic::TitleLoginScene::Login{remote(), hook ? hook->dispatcher() : nullptr,
                                      [this](const common::data::save::LoadedData& data) { applyLoadedData(data); },
                                      [this] { return logicStatus_->miscData.isSome(); },
                                      [this] { enterAfterLogin(); }});
  return std::make_shared<logic::LogicScene>(*this, std::make_shared<const SceneKind>(kind),
                                             std::string(SceneKind::kConstructors[kind.index()]));
}

// The groups the entered scene needs. A scene whose groups cannot be told
// still runs: it holds no list. Before any server data is loaded (a
// developer's scene change ahead of the login) no town content can be
// chosen yet, which is no fault: one plain line says so, without the
// error's code, which would read as a failure; any other failure, and this
// one after the login, is a warning.
void Logic::resolveSceneAssetGroups(const SceneKind& kind) {
  const std::string name(SceneKind::kConstructors[kind.index()]);
  try {
    sceneAssetGroups_ = lang::Some(asset::AssetGroupResolver::resolveAssetGroups(
        kind, reproduce::LogicStatusTools::isBeforeTutorialDownload(*logicStatus_), *logicStatus_, *devConfig));
  } catch (const error::ClientError& e) {
    sceneAssetGroups_ = lang::None;
    jp::tenu::util::Note note({NoteTag::Asset});
    if (logicStatus_->loadedData.isNone() && e.code() == asset::AssetGroupResolver::TOWN_CONTENT_REQUIRED) {
      note.log("asset groups of " + name + " wait for the server data: no town content is chosen before the login");
    } else {
      note.warning("asset groups of " + name + " not resolved: " + e.what());
    }
  }
}

// The town backdrop of the present time, once the global group's tables
// are in; a failure leaves none chosen and is a warning.
void Logic::chooseTownContent() {
  try {
    globalLogic_->updateTownContent();
  } catch (const error::ClientError& e) {
    jp::tenu::util::Note({NoteTag::Asset}).warning(std::string("no town content chosen: ") + e.what());
  }
}

void Logic::disposeOldState() {
  if (!oldState_) return;
  auto old = std::move(oldState_);
  oldState_ = nullptr;
  gear.removeChild(*old);
}

void Logic::changeState(const logic::ILogicScenePtr& scene, const SceneKind* fallbackKind) {
  disposeOldState();
  const std::string from = state_ ? state_->sceneName() : std::string("none");
  // The invitation system hears of every change: polling goes on into a
  // scene that may receive invitations and stops before any other.
  const SceneKind* kind = scene->sceneKind();
  lang::Option<SceneKind> next = lang::None;
  if (kind) next = lang::Some(*kind);
  if (kind) resolveSceneAssetGroups(*kind);
  attention_->notifyTransitionStarting(next);
  if (state_) {
    // The scene left for: the new scene's kind, else the fallback.
    const SceneKind* leavingFor = kind ? kind : fallbackKind;
    roomContact_->leavingSceneHandler(leavingFor);
    battleContact_->leavingSceneHandler(leavingFor);
    paymentContact_->leavingSceneHandler();
    state_->completeLeaveWait();
    state_->disableHookDispatchers();
    oldState_ = state_;
  }
  state_ = scene;
  gear.addChild(scene);
  jp::tenu::util::Note({NoteTag::Scene}).log("scene change: " + from + " -> " + scene->sceneName());
  if (kind) attention_->notifyTransitionFinished(*kind);
  changeStateDispatcher_.execute();
}

void Logic::setPaymentContactProcessingDialogManager(std::shared_ptr<logic::ProcessingDialogManager> manager) {
  paymentContact_->setProcessingDialogManager(std::move(manager));
}

void Logic::applyReservedDebugCommands() { debugCommands_->applyReservedDebugCommands(); }

// ---------------------------------------------------------------------------
// The day

lang::Int Logic::getChangingDateAvailability() {
  return logic::ChangingDateAvailability::of(globalLogic_->isDuringTutorial(), state_ && state_->isMainLoop(),
                                             state_ ? state_->sceneKind() : nullptr);
}

void Logic::openDateChangedDialog(common::time::AppTime before, common::time::AppTime after) {
  auto error = std::make_shared<common::error::DisplayableError>(
      globalLogic_->uiString("change_date_dialog_message"),
      "隔天(" + global::GlobalLogic::serverZoneText(before) + " → " + global::GlobalLogic::serverZoneText(after) + ")");
  state_->openErrorDialog(error, [this] { state_->gotoTitleScene(); });
}

void Logic::changeDateIfRequired(const std::function<void()>& continuation) {
  if (logicStatus_->requiredChangingDate.isSome()) {
    const auto pending = logicStatus_->requiredChangingDate.get();
    logicStatus_->requiredChangingDate = lang::None;
    openDateChangedDialog(pending.before, pending.after);
    return;
  }
  continuation();
}

}  // namespace vavuzav::context
