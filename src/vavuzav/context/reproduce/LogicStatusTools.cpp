#include "vavuzav/context/reproduce/LogicStatusTools.hpp"

#include <algorithm>

#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::reproduce {

bool LogicStatusTools::isBeforeTutorialDownload(const LogicStatus& status) { return status.loadedData.isNone(); }

std::vector<asset::AssetGroupKind> LogicStatusTools::resetAssetsWithGroups(
    LogicStatus& status, const std::vector<asset::AssetGroupKind>& kinds) {
  std::erase_if(status.loadedAssetGroups,
                [&](const asset::AssetGroupKind& g) { return std::find(kinds.begin(), kinds.end(), g) == kinds.end(); });
  return kinds;
}

void LogicStatusTools::applyLoadedAssets(LogicStatus& status, const std::vector<asset::AssetGroupKind>& kinds) {
  status.loadedAssetGroups = kinds;
}

void LogicStatusTools::applyLoadedData(LogicStatus& status, const common::data::save::LoadedData& data) {
  status.loadedData = lang::Some(data);
}

}  // namespace vavuzav::context::reproduce
