#pragma once
// The client's logic asset container: over the asset groups of
// AssetGroupKind, the global groups' caches shared as AssetGroupKindTools
// says. Its operations are compiled once (LogicAssetContainer.cpp).
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/logic/BasicLogicAssetContainer.hpp"

namespace vavuzav::asset::logic {

extern template class BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>;

class LogicAssetContainer final : public BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LogicAssetContainer";
  LogicAssetContainer(std::shared_ptr<LogicFileReader> fileReader, std::shared_ptr<const lang::Clock> clock,
                      LogicAssetSettings settings = {});
};

}  // namespace vavuzav::asset::logic
