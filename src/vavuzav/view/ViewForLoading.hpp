#pragma once
// What the loading section and its tasks may ask of the view. Every load
// answers with its progress; a load with nothing to do is complete at once.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"

namespace vavuzav::view {

class ViewForLoading {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewForLoading";
  using ProgressPtr = std::shared_ptr<common::progress::IProgressManager>;
  virtual ~ViewForLoading() = default;

  virtual ProgressPtr startInitialize() = 0;
  // As ViewForLogic::resetAssets (a view implements it once).
  virtual void resetAssets(const std::vector<asset::AssetGroupKind>& keep) = 0;
  // Releases every held group not in `keep`, then adds `add` as
  // addAssetGroups does.
  virtual ProgressPtr changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                        const std::vector<asset::group::AssetGroup>& add) = 0;
  // Loads the view part of each group not held yet.
  virtual ProgressPtr addAssetGroups(const std::vector<asset::group::AssetGroup>& groups) = 0;
  // Adds the view part of the paths to the group, creating it first when
  // needed (reusing what the global and the related groups hold).
  virtual ProgressPtr addAssetToGroup(asset::AssetGroupKind group,
                                      const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                                      const std::vector<asset::AssetGroupKind>& related) = 0;
  // How many of the groups' view paths the view holds loaded (none in a
  // view that keeps no view assets).
  virtual std::size_t loadedAssets(const std::vector<asset::group::AssetGroup>&) const { return 0; }
};

}  // namespace vavuzav::view
