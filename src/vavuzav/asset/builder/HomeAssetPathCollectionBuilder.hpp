#pragma once
// The home group: the stage-node vignettes, the bulk login bonus layout
// and the images of the feature announcements viewable now that the player
// has not completed, in display order.
#include <memory>
#include <string_view>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

class HomeAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.HomeAssetPathCollectionBuilder";
  explicit HomeAssetPathCollectionBuilder(std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic);

  const std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic;
};

}  // namespace vavuzav::asset::builder
