#pragma once
// The feature announcements: every row, sorted by display order (larger
// first, then the larger id), and those the player has not seen that show
// at a time. Built anew for every request; the seen ids come from the
// stored miscellaneous data, and ids no longer in the table are ignored.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/FeatureAnnouncementId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureAnnouncementRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureAnnouncementRepository";

  explicit FeatureAnnouncementRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::vector<FeatureAnnouncementLogic> getAnnouncements() const;
  std::vector<FeatureAnnouncementLogic> getUncompletedAnnouncements(
      time::AppTime time, const std::vector<master::generated::FeatureAnnouncementId>& completedIds) const;
  // Negative: `a` first.
  static lang::Int sortDisplayOrder(const FeatureAnnouncementLogic& a, const FeatureAnnouncementLogic& b);

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::banner::feature
