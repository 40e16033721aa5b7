#pragma once
// The home screen's secondary banners, in table order: every row, and the
// ones the secondary rule shows now. Built anew for every request.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryLogic.hpp"
#include "vavuzav/common/data/banner/feature/GlobalLogicForFeatureTransition.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureBannerSecondaryRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureBannerSecondaryRepository";

  explicit FeatureBannerSecondaryRepository(std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);

  std::vector<FeatureBannerSecondaryLogic> getBannerSecondaryLogics() const;
  std::vector<FeatureBannerSecondaryLogic> getViewableBanners() const;

 private:
  std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic_;
};

}  // namespace vavuzav::common::data::banner::feature
