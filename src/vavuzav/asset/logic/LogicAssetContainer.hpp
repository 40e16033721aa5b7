#pragma once
// The client's logic asset container: over the asset groups of
// AssetGroupKind, the global groups' caches shared as AssetGroupKindTools
// says. Its operations are compiled once (LogicAssetContainer.cpp).
//
// A node of the component tree: the root logic makes it, books it as its
// child and owns it; disposing its gear disposes both layers' caches. The
// loading section is handed it under LogicAssetContainerForLoading, a face
// until that interface is described.
#include <string>

#include "jp/tenu/kabo/core/DiffuseFace.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/logic/BasicLogicAssetContainer.hpp"

namespace vavuzav::asset::logic {

extern template class BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>;

class LogicAssetContainer final : public jp::tenu::kabo::core::GearHolderImpl,
                                  public BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>,
                                  public jp::tenu::kabo::core::DiffuseFace<"vavuzav.asset.logic.LogicAssetContainerForLoading"> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LogicAssetContainer";
  LogicAssetContainer(std::shared_ptr<LogicFileReader> fileReader, std::shared_ptr<const lang::Clock> clock,
                      LogicAssetSettings settings = {});
  std::string toString() const override { return "[LogicAssetContainer]"; }
};

}  // namespace vavuzav::asset::logic
