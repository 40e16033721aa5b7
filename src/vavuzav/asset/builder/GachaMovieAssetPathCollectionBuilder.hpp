#pragma once
// The draw movie of one gacha: the log and entry animations (one entry for
// a single draw, ten otherwise), the ball movie layout, and with a gacha
// its rarity odds, its own paths and its two configurations; the sounds of
// loading number 3.
#include <memory>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/master/generated/GachaId.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

class GachaMovieAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.GachaMovieAssetPathCollectionBuilder";
  static constexpr lang::Int SOUND_LOADING = 3;
  GachaMovieAssetPathCollectionBuilder(lang::Option<::vavuzav::master::generated::GachaId> gachaId, bool isSingleDraw,
                                       const std::shared_ptr<context::global::GlobalLogicForAssetResolver>& globalLogic);

  // The layouts every draw movie starts with; the tutorial's movie too.
  static void addMovieLayouts(group::AssetPathCollectionBuilder& builder, bool isSingleDraw);
};

}  // namespace vavuzav::asset::builder
