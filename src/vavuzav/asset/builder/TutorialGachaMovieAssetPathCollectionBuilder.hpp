#pragma once
// The tutorial's draw movie: a single draw's layouts, the tutorial gacha's
// rarity odds and paths (its base gacha's), its movie's configuration and
// the sounds of loading number 3.
#include <memory>
#include <string_view>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/master/generated/GachaId.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

class TutorialGachaMovieAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.TutorialGachaMovieAssetPathCollectionBuilder";
  // The tutorial gacha's errors (3043, 3044) pass through.
  TutorialGachaMovieAssetPathCollectionBuilder(
      ::vavuzav::master::generated::GachaId gachaId, const std::shared_ptr<context::global::GlobalLogicForAssetResolver>& globalLogic);
};

}  // namespace vavuzav::asset::builder
