/*
 * Builds the announcements from their table, sorts them, and filters out those that are completed
 * or outside their period. The filtered list starts from the full one, so it keeps the same order,
 * and a row that cannot be built fails both listings even if it would have been filtered out.
 */
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementRepository.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"

namespace vavuzav::common::data::banner::feature {

FeatureAnnouncementRepository::FeatureAnnouncementRepository(
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : logicAssets_(std::move(logicAssets)) {}

lang::Int FeatureAnnouncementRepository::sortDisplayOrder(const FeatureAnnouncementLogic& a,
                                                          const FeatureAnnouncementLogic& b) {
  // Orders 20, 30, 20 with ids 4, 1, 9 sort as ids 1, 9, 4: the larger order leads, then the
  // larger id.
  if (a.get_displayOrder() != b.get_displayOrder()) return a.get_displayOrder() > b.get_displayOrder() ? -1 : 1;
  if (a.get_id() != b.get_id()) return a.get_id() > b.get_id() ? -1 : 1;
  return 0;
}

std::vector<FeatureAnnouncementLogic> FeatureAnnouncementRepository::getAnnouncements() const {
  std::vector<FeatureAnnouncementLogic> out;
  for (const auto& id : logicAssets_->getMasterTable<FeatureAnnouncementTable>()->get_data().rawKeys()) {
    out.emplace_back(id, logicAssets_);
  }
  std::stable_sort(out.begin(), out.end(), [](const FeatureAnnouncementLogic& a, const FeatureAnnouncementLogic& b) {
    return sortDisplayOrder(a, b) < 0;
  });
  return out;
}

std::vector<FeatureAnnouncementLogic> FeatureAnnouncementRepository::getUncompletedAnnouncements(
    time::AppTime time, const std::vector<master::generated::FeatureAnnouncementId>& completedIds) const {
  std::vector<FeatureAnnouncementLogic> out;
  for (auto& announcement : getAnnouncements()) {
    if (!announcement.isViewable(time)) continue;
    const bool completed = std::any_of(completedIds.begin(), completedIds.end(), [&](const auto& id) {
      return id.value == announcement.get_id();
    });
    // Moving out is fine here, since the loop walks a temporary list that nothing else reads.
    if (!completed) out.push_back(std::move(announcement));
  }
  return out;
}

}  // namespace vavuzav::common::data::banner::feature
