#pragma once
// The home screen's feature banners: every row of the banner table, sorted
// by display order, and the ones to show now. Ungrouped banners come in
// display order; each exclusive group then adds its first viewable banner,
// by group index, that sells nothing the player has already bought.
// Built anew for every request; every row is built before any filtering,
// so a row that cannot be built fails the whole listing.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerLogic.hpp"
#include "vavuzav/common/data/banner/feature/GlobalLogicForFeatureTransition.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureBannerRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureBannerRepository";

  explicit FeatureBannerRepository(std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);

  // Larger display order first, then the larger id.
  std::vector<FeatureBannerLogic> getBanners() const;
  std::vector<FeatureBannerLogic> getViewableBanners() const;

  // Negative: `a` first.
  static lang::Int sortDisplayOrder(const FeatureBannerLogic& a, const FeatureBannerLogic& b);
  static lang::Int sortGroupIndex(const FeatureBannerLogic& a, const FeatureBannerLogic& b);

 private:
  std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic_;
};

}  // namespace vavuzav::common::data::banner::feature
