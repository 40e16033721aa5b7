// The root logic while it prepares a Scene or ChangeScene snapshot: the
// initial loading of the resident groups, then the global loading; the
// scene starts when the global loading completes.
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/input/HookEntranceTools.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/LogicStatusTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {

namespace {
using vavuzav::loading::global::GlobalLoadingInput;
using vavuzav::loading::initial::InitialLoadingInput;
}  // namespace

void Logic::startInitialLoad() {
  auto entrance = input::HookEntranceTools::createEntranceChild<SectionCommand::InitialLoading>(hook->dispatcher());
  loading->startInitalLoad(entrance, snapshotInitialAssetKinds_);
}

void Logic::prepareSnapshotInput(const SectionCommandRecord& record) {
  if (const auto* initial = record.c.getIf<SectionCommand::InitialLoading>()) {
    // The groups' path builders are not built, so no group hears that its
    // logic assets are loaded: only the end acts.
    if (initial->value == InitialLoadingInput::Complete) {
      reproduce::LogicStatusTools::applyLoadedAssets(*logicStatus_, snapshotInitialAssetKinds_);
      globalLoadingOrder_ = loading->startGlobalLoad(globalLoadingDispatcher_, false);
      globalLoadingOrder_->skipLogin(snapshotAssetGroups_);
    }
    return;
  }
  const auto& global = record.c.as<SectionCommand::GlobalLoading>().value;
  if (global.is<GlobalLoadingInput::StartLoading>()) {
    if (globalLoadingOrder_) globalLoadingOrder_->startLoading();
  } else if (global.is<GlobalLoadingInput::Complete>()) {
    if (logicStatus_->loadedData.isNone()) throw error::ClientError(2001, "无法获取LoadedData");
    if (const auto server = remote()) server->applyLoadedData(logicStatus_->loadedData.get());
    reproduce::LogicStatusTools::applyLoadedAssets(*logicStatus_, snapshotAssetGroups_);
    globalLoadingOrder_ = nullptr;
    if (globalLogic_->isAfterTutorialGlobalLoaded()) logicStatus_->afterTutorialGlobalLoaded = true;
    const reproduce::SnapshotKind kind = snapshotTarget_.get();
    startSnapshot(kind);
    // After the errors of a soft restart are shown.
    applyReservedDebugCommands();
  } else if (global.is<GlobalLoadingInput::Error>()) {
    cancelNote_.log("素材の読み込み中にエラー" + lang::show(global) + "を受取りました");
  }
}

}  // namespace vavuzav::context
