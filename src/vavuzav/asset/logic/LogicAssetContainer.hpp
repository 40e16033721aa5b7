#pragma once
// The client's logic asset container: over the asset groups of
// AssetGroupKind, the global groups' caches shared as AssetGroupKindTools
// says. Its operations are compiled once (LogicAssetContainer.cpp).
//
// A node of the component tree: the root logic makes it, books it as its
// child and owns it; disposing its gear disposes both layers' caches. The
// loading section holds it as LogicAssetContainerForLoading.
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/logic/BasicLogicAssetContainer.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"

namespace vavuzav::asset::logic {

extern template class BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>;

class LogicAssetContainer final : public jp::tenu::kabo::core::GearHolderImpl,
                                  public BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>,
                                  public LogicAssetContainerForLoading {
  using Basic = BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>;

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LogicAssetContainer";
  using Progress = LogicAssetContainerForLoading::Progress;
  LogicAssetContainer(std::shared_ptr<LogicFileReader> fileReader, std::shared_ptr<const lang::Clock> clock,
                      LogicAssetSettings settings = {});

  void reset(const std::vector<AssetGroupKind>& keep) override;
  void initialize() override;
  Progress changeLeadingGroups(const std::vector<AssetGroupKind>& keep, const std::vector<group::AssetGroup>& add) override;
  Progress changeFollowingGroups(const std::vector<AssetGroupKind>& keep,
                                 const std::vector<group::AssetGroup>& add) override;
  Progress addLeadingGroups(const std::vector<group::AssetGroup>& groups) override;
  Progress addFollowingGroups(const std::vector<group::AssetGroup>& groups) override;
  Progress addLeadingGroupsAt(const AssetGroupKind& kind, const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                              const std::vector<AssetGroupKind>& shareWith) override;
  Progress addFollowingGroupsAt(const AssetGroupKind& kind,
                                const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                const std::vector<AssetGroupKind>& shareWith) override;
  std::string toString() const override { return "[LogicAssetContainer]"; }
};

}  // namespace vavuzav::asset::logic
