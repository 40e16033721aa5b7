#pragma once
// The view's asset layer over the view asset container: the headless view
// hands it its group changes and resets, and the container's caches read
// the groups' textures, sheets, fonts, layouts and rich text through the
// file reader (which the container finds among the view's ancestors).
#include <cstddef>
#include <memory>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/asset/view/ViewAssetContainer.hpp"
#include "vavuzav/view/ViewAssetLayer.hpp"

namespace vavuzav::loading {

class ContainerViewAssets final : public view::ViewAssetLayer {
 public:
  explicit ContainerViewAssets(std::shared_ptr<const lang::Clock> clock = nullptr);

  ProgressPtr changeGroups(const std::vector<asset::AssetGroupKind>& keep,
                           const std::vector<asset::group::AssetGroup>& add) override;
  ProgressPtr addGroups(const std::vector<asset::group::AssetGroup>& groups) override;
  ProgressPtr addToGroup(const asset::AssetGroupKind& group,
                         const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                         const std::vector<asset::AssetGroupKind>& related) override;
  void reset(const std::vector<asset::AssetGroupKind>& keep) override;
  void reserveReset(const std::vector<asset::AssetGroupKind>& keep) override;
  // Sheets, layouts, fonts, style sheets, rich text, images and character
  // images that some cache of the container answers for.
  std::size_t loaded(const std::vector<asset::group::AssetGroup>& groups) const override;

  asset::view::ViewAssetContainer& container() const noexcept { return *container_; }
  std::string toString() const override { return "[ContainerViewAssets]"; }

 private:
  std::shared_ptr<asset::view::ViewAssetContainer> container_;
};

}  // namespace vavuzav::loading
