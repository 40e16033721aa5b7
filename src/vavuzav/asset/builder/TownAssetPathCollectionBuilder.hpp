#pragma once
// The town group of one town content: after its leading load, the
// content's background images, mask, particle animation with its sheet and
// music.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

class TownAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.TownAssetPathCollectionBuilder";
  TownAssetPathCollectionBuilder(std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic,
                                 lang::Int townContentId);
  void leadingLogicLoadedHandler(logic::LeadingLogicAssetCache& cache);

  const std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic;
  const lang::Int townContentId;
};

}  // namespace vavuzav::asset::builder
