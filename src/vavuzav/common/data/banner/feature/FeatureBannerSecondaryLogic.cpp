/*
 * Builds a secondary banner from its row: the transition base takes the link and pop kind, then
 * the image logic gets the row's image id with the base's period as its parent range.
 */
#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryLogic.hpp"

#include <utility>

namespace vavuzav::common::data::banner::feature {

// banner_ reads secondaryBannerImageId_, so that member must stay declared before it.
FeatureBannerSecondaryLogic::FeatureBannerSecondaryLogic(lang::Int id, const FeatureBannerSecondaryValues& values,
                                                         std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : FeatureTransitionLogic(values.link, values.pop_kind, std::move(globalLogic)),
      id_(id),
      secondaryBannerImageId_(values.secondary_banner_image_id),
      banner_(secondaryBannerImageId_, getPeriod(), sharedGlobalLogic()) {}

lang::Option<time::AppTime> FeatureBannerSecondaryLogic::getStartTime() const {
  if (getPeriod().isNone()) return lang::None;
  return lang::Some(getPeriod().get().startTime());
}

std::string FeatureBannerSecondaryLogic::getBannerImagePath() const { return banner_.getHomeBannerPath(); }

}  // namespace vavuzav::common::data::banner::feature
