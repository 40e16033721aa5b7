// The root logic's side of the data loaded from the server, and its asset
// switches.
#include <vector>

#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/common/data/localStore/StoredTowerDungeonEventResetData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/TopForLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/MiscDataLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/LogicStatusTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/view/ViewForLogic.hpp"

namespace vavuzav::context {

void Logic::applyLoadedData(const common::data::save::LoadedData& data) {
  // Models read from the old data must not outlive it.
  globalLogic_->clearCache();
  applyLoadedDataToMiscData(data);
  reproduce::LogicStatusTools::applyLoadedData(*logicStatus_, data);
  gear.absorb<TopForLogic>()->setGMButtonVisible();
}

// The loading flow between the title and the home screen is the
// snapshot's: the resident groups are loaded (the initial loading, then the
// global one) and the scene starts at the global loading's completion,
// where the held developer commands run once the global data after the
// tutorial are there. The status is a copy, so the snapshot loads instead
// of starting at once; the held commands and the back stack travel in it.
void Logic::enterAfterLogin() {
  auto status = std::make_shared<reproduce::LogicStatus>(*logicStatus_);
  status->loadedAssetGroups =
      asset::AssetGroupResolver::getResidentGroups(reproduce::LogicStatusTools::isBeforeTutorialDownload(*status));
  hook->logicSnapshot(reproduce::SnapshotImpl{reproduce::SnapshotKind::Scene{common::data::scene::SceneKind{common::data::scene::SceneKind::Home{lang::None}}},
                                              std::move(status)},
                      1);
}

void Logic::applyLoadedDataToMiscData(const common::data::save::LoadedData& data) {
  if (logicStatus_->miscData.isNone()) throw error::ClientError(6500, "无法获取本地保存的ID");
  std::vector<common::data::localStore::StoredTowerDungeonEventResetData> resets;
  resets.reserve(data.towerDungeonList.size());
  // In the server's order: the stored list appends new events in it.
  for (const auto& event : data.towerDungeonList) {
    resets.push_back({event.event_id, event.reset_month,
                      common::data::localStore::StoredTowerDungeonResetKind{event.reset_status.value}});
  }
  global::MiscDataLogic(logicStatus_->miscData.get(), localStore ? localStore.get().get() : nullptr)
      .setTowerDungeonResetData(resets);
}

void Logic::resetAssets(const std::vector<asset::AssetGroupKind>& kinds) {
  reproduce::LogicStatusTools::applyLoadedAssets(*logicStatus_, kinds);
  asset_->reset(kinds);
  gear.absorb<view::ViewForLogic>()->resetAssets(kinds);
  sound->resetAssets(kinds);
}

void Logic::reserveResetAssets(const std::vector<asset::AssetGroupKind>& kinds) {
  asset_->reserveReset(kinds);
  gear.absorb<view::ViewForLogic>()->reserveResetAssets(kinds);
  sound->reserveResetAssets(kinds);
}

}  // namespace vavuzav::context
