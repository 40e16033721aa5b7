#pragma once
// One secondary home banner: the transition rules of its row and the
// banner image its row names for every link kind, within its display
// period.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryValues.hpp"
#include "vavuzav/common/data/banner/feature/FeatureTransitionLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureBannerSecondaryLogic final : public FeatureTransitionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureBannerSecondaryLogic";

  FeatureBannerSecondaryLogic(lang::Int id, const FeatureBannerSecondaryValues& values,
                              std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);

  lang::Int getId() const noexcept { return id_; }
  lang::Int getSecondaryBannerImageId() const noexcept { return secondaryBannerImageId_; }
  // None for an unlimited period.
  lang::Option<time::AppTime> getStartTime() const;
  const BannerImageLogic& getBanner() const noexcept { return banner_; }
  std::string getBannerImagePath() const;

 private:
  lang::Int id_;
  lang::Int secondaryBannerImageId_;
  BannerImageLogic banner_;
};

}  // namespace vavuzav::common::data::banner::feature
