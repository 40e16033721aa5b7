#pragma once
// The logic asset container as the loading section holds it: the game
// rules' lookups (ILogicAssetContainer) and the operations by which the
// section changes which asset groups are loaded. Each operation that adds
// or changes groups answers the progress of the reads it started, complete
// once they have been done and decoded. For each scene change the leading
// operations run first; the following ones only after their progress has
// completed and the builders' leading-loaded handlers have run.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {

class LogicAssetContainerForLoading : public virtual vavuzav::master::runtime::ILogicAssetContainer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LogicAssetContainerForLoading";
  using Progress = std::shared_ptr<common::progress::IProgressManager>;

  // Keeps exactly the caches of the listed groups, in both phases, and
  // disposes every other (those set aside by a deferred reset too);
  // disposing reads nothing, so there is nothing to wait for.
  virtual void reset(const std::vector<AssetGroupKind>& keep) = 0;
  // Prepares the file reader before the first load.
  virtual void initialize() = 0;
  virtual Progress changeLeadingGroups(const std::vector<AssetGroupKind>& keep,
                                       const std::vector<group::AssetGroup>& add) = 0;
  virtual Progress changeFollowingGroups(const std::vector<AssetGroupKind>& keep,
                                         const std::vector<group::AssetGroup>& add) = 0;
  virtual Progress addLeadingGroups(const std::vector<group::AssetGroup>& groups) = 0;
  virtual Progress addFollowingGroups(const std::vector<group::AssetGroup>& groups) = 0;
  virtual Progress addLeadingGroupsAt(const AssetGroupKind& kind,
                                      const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                      const std::vector<AssetGroupKind>& shareWith) = 0;
  virtual Progress addFollowingGroupsAt(const AssetGroupKind& kind,
                                        const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                        const std::vector<AssetGroupKind>& shareWith) = 0;
};

}  // namespace vavuzav::asset::logic
