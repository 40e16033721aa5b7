#pragma once
// The sound section as the loading section sees it: the sounds of a
// loading's groups, loaded once the groups' following handlers have run.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"

namespace vavuzav::context {

class SoundSectionForLoading {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.SoundSectionForLoading";
  using ProgressPtr = std::shared_ptr<common::progress::IProgressManager>;
  virtual ~SoundSectionForLoading() = default;
  // Releases the sounds of every held group not in `keep`, then loads
  // those of each group of `add` not held yet.
  virtual ProgressPtr changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                        const std::vector<asset::group::AssetGroup>& add) = 0;
  // How many of the groups' sound paths the section holds loaded.
  virtual std::size_t loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const = 0;
};

}  // namespace vavuzav::context
