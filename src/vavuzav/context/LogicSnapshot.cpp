// The root logic while it prepares a Scene or ChangeScene snapshot: the
// initial loading of the resident groups, then the global loading; the
// scene starts when the global loading completes.
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/input/HookEntranceTools.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {

namespace {
using vavuzav::loading::global::GlobalLoadingInput;
using vavuzav::loading::initial::InitialLoadingInput;
}  // namespace

void Logic::startInitialLoad() {
  auto entrance = input::HookEntranceTools::createEntranceChild<SectionCommand::InitialLoading>(hook->dispatcher());
  // The resident groups are those of the loading and the global group; the
  // asset groups are not described yet, so none is named.
  loading->startInitalLoad(entrance, {});
}

void Logic::prepareSnapshotInput(const SectionCommandRecord& record) {
  if (const auto* initial = record.c.getIf<SectionCommand::InitialLoading>()) {
    // The logic assets of the groups read are not built: only the end acts.
    if (initial->value == InitialLoadingInput::Complete) {
      auto entrance = input::HookEntranceTools::createEntranceChild<SectionCommand::GlobalLoading>(hook->dispatcher());
      globalLoadingOrder_ = loading->startGlobalLoad(entrance, false);
      globalLoadingOrder_->skipLogin(logicStatus_->loadedAssetGroups);
    }
    return;
  }
  const auto& global = record.c.as<SectionCommand::GlobalLoading>().value;
  if (global.is<GlobalLoadingInput::StartLoading>()) {
    if (globalLoadingOrder_) globalLoadingOrder_->startLoading();
  } else if (global.is<GlobalLoadingInput::Complete>()) {
    if (logicStatus_->loadedData.isNone()) throw error::ClientError(2001, "无法获取LoadedData");
    globalLoadingOrder_ = nullptr;
    const reproduce::SnapshotKind kind = snapshotTarget_.get();
    startSnapshot(kind);
  } else if (global.is<GlobalLoadingInput::Error>()) {
    cancelNote_.log("素材の読み込み中にエラー" + lang::show(global) + "を受取りました");
  }
}

}  // namespace vavuzav::context
