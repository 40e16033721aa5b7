// The root logic while it prepares a Scene or ChangeScene snapshot: the
// initial loading of the resident groups, then the global loading; the
// scene starts when the global loading completes. Each loading's groups
// are resolved when it starts and told of its two reports (leading, then
// following); the list is dropped when the global loading completes.
#include <memory>
#include <string>

#include "jp/tenu/util/Note.hpp"
#include "lang/Show.hpp"
#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/input/HookEntranceTools.hpp"
#include "vavuzav/context/loading/LoadingAssetGroups.hpp"
#include "vavuzav/context/logic/ToastStatusPeek.hpp"
#include "vavuzav/context/logic/TouchEffectStatusPeek.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/LogicStatusTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/view/ViewForLogic.hpp"

namespace vavuzav::context {

namespace {
using vavuzav::loading::global::GlobalLoadingInput;
using vavuzav::loading::initial::InitialLoadingInput;
}  // namespace

std::vector<asset::group::AssetGroup> Logic::holdLoadingAssetGroups(std::string_view loading,
                                                                   const std::vector<asset::AssetGroupKind>& kinds) {
  return loadingAssetGroups_->hold(loading, [&] { return asset::AssetResolver::resolve(kinds, globalLogic_); });
}

void Logic::startInitialLoad() {
  auto entrance = input::HookEntranceTools::createEntranceChild<SectionCommand::InitialLoading>(hook->dispatcher());
  loading->startInitalLoad(entrance, snapshotInitialAssetKinds_,
                           holdLoadingAssetGroups("initial loading", snapshotInitialAssetKinds_));
}

void Logic::prepareSnapshotInput(const SectionCommandRecord& record) {
  if (const auto* initial = record.c.getIf<SectionCommand::InitialLoading>()) {
    if (initial->value == InitialLoadingInput::LeadingLogicAssetLoaded) {
      loadingAssetGroups_->leadingLoaded(*asset_);
    } else if (initial->value == InitialLoadingInput::FollowingLogicAssetLoaded) {
      loadingAssetGroups_->followingLoaded(*asset_);
    } else if (initial->value == InitialLoadingInput::Complete) {
      reproduce::LogicStatusTools::applyLoadedAssets(*logicStatus_, snapshotInitialAssetKinds_);
      globalLoadingOrder_ = loading->startGlobalLoad(globalLoadingDispatcher_, false);
      globalLoadingOrder_->skipLogin(snapshotAssetGroups_, holdLoadingAssetGroups("global loading", snapshotAssetGroups_));
    }
    return;
  }
  const auto& global = record.c.as<SectionCommand::GlobalLoading>().value;
  if (global.is<GlobalLoadingInput::LeadingLogicAssetLoaded>()) {
    loadingAssetGroups_->leadingLoaded(*asset_);
  } else if (global.is<GlobalLoadingInput::FollowingLogicAssetLoaded>()) {
    loadingAssetGroups_->followingLoaded(*asset_);
  } else if (global.is<GlobalLoadingInput::StartLoading>()) {
    if (globalLoadingOrder_) globalLoadingOrder_->startLoading();
  } else if (global.is<GlobalLoadingInput::Complete>()) {
    if (logicStatus_->loadedData.isNone()) throw error::ClientError(2001, "无法获取LoadedData");
    if (const auto server = remote()) server->applyLoadedData(logicStatus_->loadedData.get());
    reproduce::LogicStatusTools::applyLoadedAssets(*logicStatus_, snapshotAssetGroups_);
    // The view draws the touch effects and toasts from the status's models
    // from the snapshot's first scene on.
    const auto drawing = gear.absorb<view::ViewForLogic>();
    drawing->initializeTouchEffect(std::make_shared<logic::TouchEffectStatusPeek>(logicStatus_));
    drawing->initializeToast(std::make_shared<logic::ToastStatusPeek>(logicStatus_));
    loadingAssetGroups_->drop();
    globalLoadingOrder_ = nullptr;
    if (globalLogic_->isAfterTutorialGlobalLoaded()) afterTutorialGlobalLoaded_ = true;
    chooseTownContent();
    const reproduce::SnapshotKind kind = snapshotTarget_->get();
    startSnapshot(kind);
    // After the errors of a soft restart are shown.
    applyReservedDebugCommands();
  } else if (global.is<GlobalLoadingInput::Error>()) {
    cancelNote_.log("素材の読み込み中にエラー" + lang::show(global) + "を受取りました");
  }
}

}  // namespace vavuzav::context
