#pragma once
// The view's asset layer: the caches of the view assets of the loaded
// groups, which a view without a display of its own (the headless view)
// still keeps when it is given one. The view books it below itself, so the
// layer finds the facade and the file reader among the view's ancestors,
// and hands it every group change and reset of ViewForLoading and
// ViewForLogic.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/view/ViewForLoading.hpp"

namespace vavuzav::view {

class ViewAssetLayer : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewAssetLayer";
  using ProgressPtr = ViewForLoading::ProgressPtr;

  virtual ProgressPtr changeGroups(const std::vector<asset::AssetGroupKind>& keep,
                                   const std::vector<asset::group::AssetGroup>& add) = 0;
  virtual ProgressPtr addGroups(const std::vector<asset::group::AssetGroup>& groups) = 0;
  virtual ProgressPtr addToGroup(const asset::AssetGroupKind& group,
                                 const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                                 const std::vector<asset::AssetGroupKind>& related) = 0;
  virtual void reset(const std::vector<asset::AssetGroupKind>& keep) = 0;
  virtual void reserveReset(const std::vector<asset::AssetGroupKind>& keep) = 0;
  // How many of the groups' view paths the layer holds loaded.
  virtual std::size_t loaded(const std::vector<asset::group::AssetGroup>& groups) const = 0;
};

}  // namespace vavuzav::view
