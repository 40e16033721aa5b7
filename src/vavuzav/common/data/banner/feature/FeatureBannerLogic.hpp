#pragma once
// One home feature banner: its row's order and exclusive group over the
// transition rules, and its picture. An Event link shows the event's own
// banner image; every other link the image its row names, within the
// banner's display period.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerValues.hpp"
#include "vavuzav/common/data/banner/feature/FeatureTransitionLogic.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureBannerLogic final : public FeatureTransitionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureBannerLogic";

  // The transition's failures, then 8601 for a banner image id without rows.
  FeatureBannerLogic(lang::Int id, const FeatureBannerValues& values,
                     std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);

  lang::Int getId() const noexcept { return id_; }
  lang::Int getDisplayOrder() const noexcept { return displayOrder_; }
  // 0: the banner stands alone; else the exclusive group it belongs to.
  lang::Int getGroup() const noexcept { return group_; }
  lang::Int getGroupIndex() const noexcept { return groupIndex_; }
  const BannerImageLogic& getBanner() const noexcept { return banner_; }
  // The product of a StoneBuy link; the empty text for every other link.
  std::string getProductId() const;
  // At the current time; 2771 when no row of the image holds then.
  std::string getBannerImagePath() const;

 private:
  BannerImageLogic initializeBanner() const;

  lang::Int id_;
  lang::Int displayOrder_;
  lang::Int group_;
  lang::Int groupIndex_;
  BannerImageLogic banner_;
};

}  // namespace vavuzav::common::data::banner::feature
