#pragma once
// One feature announcement: a picture shown within its period (whole
// seconds, both ends included) until the player has seen it.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureAnnouncementLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureAnnouncementLogic";

  // 8601 for an id the table lacks; 2044 for an end before the start.
  FeatureAnnouncementLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_id() const noexcept { return id_; }
  bool isViewable(time::AppTime time) const { return timeRange_.isWithin(time); }
  const std::string& get_imagePath() const { return values_->image_path; }
  lang::Int get_displayOrder() const { return values_->display_order; }
  const time::TimeRange& get_timeRange() const noexcept { return timeRange_; }

 private:
  lang::Int id_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<const FeatureAnnouncementValues> values_;
  time::TimeRange timeRange_;
};

}  // namespace vavuzav::common::data::banner::feature
