#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"

#include "vavuzav/asset/AssetGroupKind.hpp"

namespace vavuzav::asset::logic {

bool AssetGroupKindTools::isGlobalGroup(const AssetGroupKind& kind) {
  return kind.is<AssetGroupKind::Loading>() || kind.is<AssetGroupKind::Global>();
}

bool AssetGroupKindTools::isAfterGlobal(const AssetGroupKind& kind) {
  return !(kind.is<AssetGroupKind::Loading>() || kind.is<AssetGroupKind::Title>() ||
           kind.is<AssetGroupKind::AssetLoadMinigame>() || kind.is<AssetGroupKind::Global>() ||
           kind.is<AssetGroupKind::TakeOver>());
}

}  // namespace vavuzav::asset::logic
