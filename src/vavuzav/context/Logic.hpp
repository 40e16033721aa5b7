#pragma once
// The root logic: the one root of all game logic. The top object starts it
// from the configured snapshot when it runs and calls update once per
// logic step; the input gateway delivers every input and snapshot to it.
//
// It owns the logic status (the one mutable record of game state, which a
// snapshot is copied into), the facade over it and the current logic scene.
// Start: the placeholder scene LogicInitialize, then the gateway hands the
// snapshot back through setSnapshot. An Initialize snapshot enters the
// splash scene at once; a Scene or ChangeScene snapshot waits for its
// loadings (only their inputs are taken meanwhile) and then enters its
// scene; Blank stays in LogicInitialize until a replay brings the next
// snapshot. Inputs: the global ones are handled here, every other one goes
// to the current scene unchanged. The payment contact applies a finished
// purchase; the socket contacts keep a held connection's inputs or refuse
// them; the toasts and touch effects step with the logic. A scene change
// keeps the scene left alive, its dispatchers disabled, until the next
// change.
//
// It makes its logic asset container (through the factory it is given,
// with the settings read from its own state and the configuration), books
// it as a child and owns it; it books the facade, the payment and socket
// contacts, the dispatcher provider of its scenes and operations, and the
// global loading's dispatcher.
//
// It makes the idle watchdog when it is made, over the application's
// events, the display root's presses and the runtime's clock, and disposes
// it with itself; the top object updates it at the end of every frame.
// It makes the co-op invitation system, books it and steps it once per
// logic step; the system reads the root logic and the facade through the
// host interface the root logic implements.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/AssetGroupKindFwd.hpp"
#include "vavuzav/common/data/save/LoadedDataFwd.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/LogicForHook.hpp"
#include "vavuzav/context/LogicForOperationLogic.hpp"
#include "vavuzav/context/LogicForRestore.hpp"
#include "vavuzav/context/attention/AttentionSystemHost.hpp"
#include "vavuzav/context/clock/LogicForClock.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/logic/LogicSceneHost.hpp"
#include "vavuzav/context/missionCounter/SceneChangeDispatcherForMissionCounter.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotKindFwd.hpp"
#include "vavuzav/loading/global/GlobalLoadingInputFwd.hpp"

// What the root logic names by declaration only: the sections it absorbs
// (bound to the gear in the constructor), the parts it holds behind
// pointers. Their headers reach the loading's asset groups and the input
// vocabularies of the local store and the server; a file that uses one
// includes its header.
namespace lang {
class Clock;
}

namespace platform::display {
class DisplayNode;
}

namespace platform::runtime {
class ApplicationEvents;
class HeadlessApplicationEvents;
}  // namespace platform::runtime

namespace vavuzav::channels {
class CheckUserOperations;
}

namespace vavuzav::common::time {
class AppTime;
}

namespace vavuzav::asset::logic {
struct LogicAssetSettings;
}

namespace vavuzav::context {
class SoundSectionForLogic;
}

namespace vavuzav::context::adjust {
class AdjustSectionForLogic;
}

namespace vavuzav::context::loading {
class GlobalLoadingOrder;
class LoadingSectionForLogic;
}  // namespace vavuzav::context::loading

namespace vavuzav::context::localStore {
class LocalStoreForLogic;
}

namespace vavuzav::context::logic {
class BattleSocketContact;
class CooperationRoomSocketContactImpl;
class PaymentContact;
class ProcessingDialogBoard;
class ProcessingDialogManager;
}

namespace vavuzav::context::missionCounter {
class MissionCounterLogic;
}

namespace vavuzav::context::top {
class DisplayRootPresses;
class LogicChannelScenes;
}  // namespace vavuzav::context::top

namespace vavuzav::config::core {
class DevConfig;
}
namespace vavuzav::asset::logic {
class LogicAssetContainer;
}

namespace vavuzav::asset::group {
struct AssetGroup;
}

namespace vavuzav::context::global {
class GlobalLogic;
}

namespace vavuzav::context::loading {
class LoadingAssetGroups;
}

namespace vavuzav::context::remote {
class RemoteForLogic;
}

namespace vavuzav::context::attention {
class AttentionSystemLogic;
class AttentionSystemLogicForOperationLogic;
class CooperationRoomSocketContact;
}

namespace vavuzav::context::logic {
class AttentionRemoteRelay;
}

namespace vavuzav::context::input {
class HookDispatcherProvider;
}

namespace vavuzav::context::debug {
class GlobalDebugCommandInterpreter;
}

namespace vavuzav::context {

// What the root logic's idle watchdog listens to; each outlives the logic.
// None: no application event, no press, a clock standing at 0.
struct LogicUserOperationsPlatform {
  platform::runtime::ApplicationEvents* application = nullptr;
  std::shared_ptr<platform::display::DisplayNode> root;
  // The runtime's millisecond counter since the application started.
  std::shared_ptr<const lang::Clock> clock;
};

class Logic final : public jp::tenu::kabo::core::GearHolderImpl,
                    public LogicForHook,
                    public LogicForRestore,
                    public LogicForOperationLogic,
                    public clock::LogicForClock,
                    public logic::LogicSceneHost,
                    public attention::AttentionSystemHost,
                    public missionCounter::SceneChangeDispatcherForMissionCounter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.Logic";

  // Makes the logic asset container the facade reads master data through,
  // given the settings it reads (the before-download test, the
  // configuration's quest-period switch, the battle debug overrides).
  using AssetFactory =
      std::function<std::shared_ptr<asset::logic::LogicAssetContainer>(asset::logic::LogicAssetSettings)>;
  using UserOperationsPlatform = LogicUserOperationsPlatform;
  Logic(bool showsDebugGuide, const AssetFactory& makeAsset, UserOperationsPlatform userOperations = {});
  ~Logic() override;

  // Starts from the snapshot through the gateway (logType 1 from the top
  // object's run).
  void start(const reproduce::SnapshotImpl& snapshot, lang::Int logType);
  // Restarts at a kind from the live status.
  void snapshotEvent(const reproduce::SnapshotKind& kind, lang::Int logType);
  // One logic step.
  void update();
  // The idle watchdog (the top object updates it on every frame).
  channels::CheckUserOperations& userOperations() noexcept { return *userOperations_; }
  // The current scene as the login channel and the watchdog reach it.
  const std::shared_ptr<top::LogicChannelScenes>& channelScenes() const noexcept { return channelScenes_; }

  // --- LogicForHook.
  void notifyEvent(const SectionCommandRecord& record, const lang::SourcePos& factorPos) override;
  void setSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos& factorPos) override;

  // --- LogicForClock: 1 not now, 2 change now, 3 when the scene asks.
  lang::Int getChangingDateAvailability() override;

  // --- Scenes.
  // Makes the scene current: the scene left before the last change is
  // disposed, the current one kept (dispatchers disabled); then every
  // handler of changeStateDispatcher runs (a change from inside one raises
  // TenuError 1002 after the new scene is current).
  void changeState(const logic::ILogicScenePtr& scene, const common::data::scene::SceneKind* fallbackKind) override;
  logic::ILogicScenePtr createScene(const common::data::scene::SceneKind& kind) override;
  void disposeOldState();
  void resolveSceneAssetGroups(const common::data::scene::SceneKind& kind);
  // Stores the town content of the present time (after a global loading).
  void chooseTownContent();
  const logic::ILogicScenePtr& state() const noexcept { return state_; }
  const logic::ILogicScenePtr& oldState() const noexcept { return oldState_; }
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& changeStateDispatcher() override { return changeStateDispatcher_; }
  // Some while a snapshot is prepared.
  const lang::Option<reproduce::SnapshotKind>& snapshotTarget() const noexcept;
  // The asset groups of the scene last entered; None when they could not
  // be resolved (a warning said why).
  const lang::Option<std::vector<asset::AssetGroupKind>>& sceneAssetGroups() const noexcept {
    return sceneAssetGroups_;
  }
  // The groups of the snapshot's loading that runs; None when no loading
  // runs or its groups could not be resolved or their handlers failed.
  const lang::Option<std::vector<asset::group::AssetGroup>>& loadingAssetGroups() const noexcept;

  // --- The co-op invitation system: the developer tools' interface and
  // the whole system (for the tests).
  attention::AttentionSystemLogicForOperationLogic& getAttentionSystemForOperationLogic() override;
  attention::AttentionSystemLogic& attention() noexcept { return *attention_; }

  // --- Developer commands: the held ones are tried again after the data
  // load and after the global load that follows the tutorial.
  void applyReservedDebugCommands();
  debug::GlobalDebugCommandInterpreter& debugCommands() noexcept { return *debugCommands_; }
  // Set once the global load that follows the tutorial has finished; the
  // commands that need it wait until then. It lasts for the root logic's
  // life and is no part of the status a snapshot or a log stores.
  bool afterTutorialGlobalLoaded() const noexcept { return afterTutorialGlobalLoaded_; }
  void setAfterTutorialGlobalLoaded(bool loaded) noexcept { afterTutorialGlobalLoaded_ = loaded; }

  // --- AttentionSystemHost: the root logic's scene and status, the
  // facade's flags and the configuration's switch.
  bool enableAttention() override;
  bool hasLoaded() override;
  bool isGlobalLoaded() override;
  bool isDuringTutorial() override;
  bool isGameSystemUnlocked(std::string_view name) override;
  bool mayWork(std::string_view gameSystem) override;
  bool attentionEnableInBattle() override;
  bool isInCooperationRoom() override;
  std::uint32_t randomUInt() override;
  const common::data::scene::SceneKind* currentSceneKind() override;
  bool isMainLoop() override;

  // --- Errors and the day.
  // The date-changed dialog; closing it goes to the title scene.
  void openDateChangedDialog(common::time::AppTime before, common::time::AppTime after);
  // For scenes: shows a pending day change (the continuation is then not
  // called) or calls the continuation at once.
  void changeDateIfRequired(const std::function<void()>& continuation);

  // --- Data loaded from the server, applied from outside once loaded: the
  // facade's caches are dropped, the tower-dungeon reset states go to the
  // stored miscellany (ClientError 6500 while it is not read yet; the
  // status then keeps its old data), the status takes the data and the top
  // object is told (the developer overlay shows its button).
  void applyLoadedData(const common::data::save::LoadedData& data);
  void applyLoadedDataToMiscData(const common::data::save::LoadedData& data);
  // After the title's login: into the home screen through a snapshot over
  // the live status that loads the resident groups for where the player's
  // tutorial stands.
  void enterAfterLogin();

  // --- Asset switches, the same kinds to each keeper of loaded assets:
  // now (the status records them as loaded; the logic asset container, the
  // view and the sound section keep only those), or set aside for the
  // next reset (the status untouched).
  void resetAssets(const std::vector<asset::AssetGroupKind>& kinds);
  void reserveResetAssets(const std::vector<asset::AssetGroupKind>& kinds);

  // --- The contacts: the purchase's processing dialog goes to the payment
  // contact.
  void setPaymentContactProcessingDialogManager(std::shared_ptr<logic::ProcessingDialogManager> manager);
  logic::PaymentContact& paymentContact() noexcept { return *paymentContact_; }
  // Touches begun since the start, each a touch effect.
  lang::Int touchEffects() const noexcept { return touchEffects_; }

  bool showsDebugGuide() const noexcept { return showsDebugGuide_; }
  const std::shared_ptr<reproduce::LogicStatus>& logicStatus() const noexcept { return logicStatus_; }
  global::GlobalLogic& globalLogic() noexcept { return *globalLogic_; }
  const std::shared_ptr<global::GlobalLogic>& globalLogicPtr() const noexcept { return globalLogic_; }
  asset::logic::LogicAssetContainer& asset() noexcept { return *asset_; }
  const std::shared_ptr<asset::logic::LogicAssetContainer>& assetContainer() const noexcept { return asset_; }
  // Null before the root logic is prepared.
  const std::shared_ptr<input::HookDispatcherProvider>& hookDispatcherProvider() const noexcept {
    return hookDispatcherProvider_;
  }
  // The snapshot put in place last, if any.
  const std::shared_ptr<reproduce::SnapshotImpl>& currentSnapshot() const noexcept { return snapshot_; }
  lang::Int steps() const noexcept { return steps_; }
  lang::Int events() const noexcept { return events_; }
  std::string toString() const override { return "[Logic]"; }

 private:
  void makeUserOperations(UserOperationsPlatform platform);
  void startSnapshot(const reproduce::SnapshotKind& kind);
  void startInitialLoad();
  // Resolves and holds the kinds' groups for the named loading; what it holds.
  std::vector<asset::group::AssetGroup> holdLoadingAssetGroups(std::string_view loading,
                                                               const std::vector<asset::AssetGroupKind>& kinds);
  void prepareSnapshotInput(const SectionCommandRecord& record);
  void handleInput(const SectionCommandRecord& record);
  void localStoreLoadInput(const SectionCommandRecord& record);
  void timeInput(const SectionCommandRecord& record);
  void remoteCommonInput(const SectionCommandRecord& record);
  void assetDownloaderCommonInput(const SectionCommandRecord& record);
  void achievementCommonInput(const SectionCommandRecord& record);
  void paymentCommonInput(const SectionCommandRecord& record);
  void fileNotFoundInput(const SectionCommandRecord& record);
  void measuringInput(const SectionCommandRecord& record);
  void receiveCommonResponse(const SectionCommandRecord& record);
  void applyCommonConfigInput(const SectionCommandRecord& record);
  asset::logic::LogicAssetSettings assetSettings();
  // The server client as the root logic asks it; null while the top object
  // has none with operations.
  std::shared_ptr<remote::RemoteForLogic> remote();

  jp::tenu::kabo::core::Absorb<HookForLogic> hook{gear};
  // Bound to the gear in the constructor, so that this header can name the
  // settings by declaration (their header reaches the reproduce log's and the
  // delayed commands' vocabularies); a file that reads them includes it. The
  // sections below are bound there too.
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig;
  jp::tenu::kabo::core::Absorb<localStore::LocalStoreForLogic> localStore;
  jp::tenu::kabo::core::Absorb<SoundSectionForLogic> sound;
  jp::tenu::kabo::core::Absorb<loading::LoadingSectionForLogic> loading;
  // The analytics section: the push token goes to it.
  jp::tenu::kabo::core::Absorb<adjust::AdjustSectionForLogic> adjustSection;

  bool showsDebugGuide_;
  bool afterTutorialGlobalLoaded_ = false;
  std::shared_ptr<asset::logic::LogicAssetContainer> asset_;
  std::shared_ptr<reproduce::LogicStatus> logicStatus_;
  std::shared_ptr<global::GlobalLogic> globalLogic_;
  std::shared_ptr<reproduce::SnapshotImpl> snapshot_;
  // The payment and socket contacts, the invitation system's way to the
  // server, and the system.
  std::shared_ptr<logic::PaymentContact> paymentContact_;
  std::shared_ptr<logic::CooperationRoomSocketContactImpl> roomContact_;
  std::shared_ptr<logic::BattleSocketContact> battleContact_;
  std::shared_ptr<logic::AttentionRemoteRelay> attentionRemote_;
  std::shared_ptr<attention::AttentionSystemLogic> attention_;
  // The client-side mission counts, sent at every scene change.
  std::shared_ptr<missionCounter::MissionCounterLogic> missionCounter_;
  std::shared_ptr<debug::GlobalDebugCommandInterpreter> debugCommands_;
  logic::ILogicScenePtr state_;
  logic::ILogicScenePtr oldState_;
  // Held by pointer so that the root logic's users need not see every
  // scene kind a snapshot may name.
  std::unique_ptr<lang::Option<reproduce::SnapshotKind>> snapshotTarget_;
  // The resident groups kept for the snapshot's initial loading, and every
  // group the snapshot's status had loaded (the global loading's).
  std::vector<asset::AssetGroupKind> snapshotInitialAssetKinds_;
  std::vector<asset::AssetGroupKind> snapshotAssetGroups_;
  lang::Option<std::vector<asset::AssetGroupKind>> sceneAssetGroups_;
  std::unique_ptr<loading::LoadingAssetGroups> loadingAssetGroups_;
  std::shared_ptr<loading::GlobalLoadingOrder> globalLoadingOrder_;
  std::shared_ptr<input::HookDispatcherProvider> hookDispatcherProvider_;
  std::shared_ptr<logic::ProcessingDialogBoard> processingDialogs_;
  // The global loading of a snapshot reports through it (its own handler
  // does nothing: the inputs are taken while the snapshot is prepared).
  std::shared_ptr<input::HookEntrance<vavuzav::loading::global::GlobalLoadingInput>> globalLoadingDispatcher_;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> changeStateDispatcher_;
  jp::tenu::util::Note cancelNote_;
  jp::tenu::util::Note newsNote_;
  lang::Int steps_ = 0;
  lang::Int events_ = 0;
  lang::Int touchEffects_ = 0;
  // The watchdog's listening without a runtime: events never raised.
  std::unique_ptr<platform::runtime::HeadlessApplicationEvents> quietApplication_;
  std::unique_ptr<top::DisplayRootPresses> presses_;
  std::shared_ptr<top::LogicChannelScenes> channelScenes_;
  std::unique_ptr<channels::CheckUserOperations> userOperations_;
};

}  // namespace vavuzav::context
