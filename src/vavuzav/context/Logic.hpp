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
// to the current scene unchanged. A scene change keeps the scene left
// alive, its dispatchers disabled, until the next change.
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
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/LogicForHook.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/clock/LogicForClock.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/logic/LogicSceneHost.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vavuzav::asset::logic {
class LogicAssetContainer;
}

namespace vavuzav::context::remote {
class RemoteForLogic;
}

namespace vavuzav::context {

class Logic final : public jp::tenu::kabo::core::GearHolderImpl,
                    public LogicForHook,
                    public clock::LogicForClock,
                    public logic::LogicSceneHost {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.Logic";

  // `asset`: the logic asset container the facade reads master data
  // through; the root logic owns it and disposes it with itself.
  Logic(bool showsDebugGuide, std::shared_ptr<asset::logic::LogicAssetContainer> asset);

  // Starts from the snapshot through the gateway (logType 1 from the top
  // object's run).
  void start(const reproduce::SnapshotImpl& snapshot, lang::Int logType);
  // Restarts at a kind from the live status.
  void snapshotEvent(const reproduce::SnapshotKind& kind, lang::Int logType);
  // One logic step.
  void update();
  // Whether the frame loop runs logic steps; true until the activity
  // section's inputs say otherwise (they are not delivered yet).
  bool isApplicationActive() const;
  // The publisher channel's idle watchdog, on every frame (not built).
  void checkUserOperations(bool applicationActive);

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
  const logic::ILogicScenePtr& state() const noexcept { return state_; }
  const logic::ILogicScenePtr& oldState() const noexcept { return oldState_; }
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& changeStateDispatcher() { return changeStateDispatcher_; }
  // Some while a snapshot is prepared.
  const lang::Option<reproduce::SnapshotKind>& snapshotTarget() const noexcept { return snapshotTarget_; }

  // --- Errors and the day.
  // The date-changed dialog; closing it goes to the title scene.
  void openDateChangedDialog(common::time::AppTime before, common::time::AppTime after);
  // For scenes: shows a pending day change (the continuation is then not
  // called) or calls the continuation at once.
  void changeDateIfRequired(const std::function<void()>& continuation);

  bool showsDebugGuide() const noexcept { return showsDebugGuide_; }
  const std::shared_ptr<reproduce::LogicStatus>& logicStatus() const noexcept { return logicStatus_; }
  global::GlobalLogic& globalLogic() noexcept { return *globalLogic_; }
  asset::logic::LogicAssetContainer& asset() noexcept { return *asset_; }
  // The snapshot put in place last, if any.
  const std::shared_ptr<reproduce::SnapshotImpl>& currentSnapshot() const noexcept { return snapshot_; }
  lang::Int steps() const noexcept { return steps_; }
  lang::Int events() const noexcept { return events_; }
  std::string toString() const override { return "[Logic]"; }

 private:
  void startSnapshot(const reproduce::SnapshotKind& kind);
  void startInitialLoad();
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
  // The server client as the root logic asks it; null while the top object
  // has none with operations.
  std::shared_ptr<remote::RemoteForLogic> remote();

  jp::tenu::kabo::core::Absorb<HookForLogic> hook{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<localStore::LocalStoreForLogic> localStore{gear};
  jp::tenu::kabo::core::Absorb<SoundSectionForLogic> sound{gear};
  jp::tenu::kabo::core::Absorb<loading::LoadingSectionForLogic> loading{gear};

  bool showsDebugGuide_;
  std::shared_ptr<asset::logic::LogicAssetContainer> asset_;
  std::shared_ptr<reproduce::LogicStatus> logicStatus_;
  std::shared_ptr<global::GlobalLogic> globalLogic_;
  std::shared_ptr<reproduce::SnapshotImpl> snapshot_;
  logic::ILogicScenePtr state_;
  logic::ILogicScenePtr oldState_;
  lang::Option<reproduce::SnapshotKind> snapshotTarget_;
  // The resident groups kept for the snapshot's initial loading, and every
  // group the snapshot's status had loaded (the global loading's).
  std::vector<asset::AssetGroupKind> snapshotInitialAssetKinds_;
  std::vector<asset::AssetGroupKind> snapshotAssetGroups_;
  std::shared_ptr<loading::GlobalLoadingOrder> globalLoadingOrder_;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> changeStateDispatcher_;
  jp::tenu::util::Note cancelNote_;
  jp::tenu::util::Note newsNote_;
  bool applicationActive_ = true;
  lang::Int steps_ = 0;
  lang::Int events_ = 0;
};

}  // namespace vavuzav::context
