/*
 * Builds the home banners from their table and picks the ones to show. getViewableBanners starts
 * from the sorted list, passes ungrouped banners straight to the answer and collects the others by
 * group number. Each group is then reordered by group index and gives at most one banner, so
 * grouped banners follow all ungrouped ones whatever their display order.
 */
#include "vavuzav/common/data/banner/feature/FeatureBannerRepository.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/master/generated/StoreProductId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::banner::feature {

FeatureBannerRepository::FeatureBannerRepository(std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : globalLogic_(std::move(globalLogic)) {}

lang::Int FeatureBannerRepository::sortDisplayOrder(const FeatureBannerLogic& a, const FeatureBannerLogic& b) {
  if (a.getDisplayOrder() != b.getDisplayOrder()) return a.getDisplayOrder() > b.getDisplayOrder() ? -1 : 1;
  if (a.getId() != b.getId()) return a.getId() > b.getId() ? -1 : 1;
  return 0;
}

lang::Int FeatureBannerRepository::sortGroupIndex(const FeatureBannerLogic& a, const FeatureBannerLogic& b) {
  // The smaller index comes first, the reverse of sortDisplayOrder, where the larger value leads.
  if (a.getGroupIndex() == b.getGroupIndex()) return 0;
  return a.getGroupIndex() < b.getGroupIndex() ? -1 : 1;
}

std::vector<FeatureBannerLogic> FeatureBannerRepository::getBanners() const {
  const auto& data = globalLogic_->getLogicAssets()->getMasterTable<FeatureBannerTable>()->get_data();
  std::vector<FeatureBannerLogic> out;
  for (const auto& id : data.rawKeys()) out.emplace_back(id, *data.get(id), globalLogic_);
  std::stable_sort(out.begin(), out.end(),
                   [](const FeatureBannerLogic& a, const FeatureBannerLogic& b) { return sortDisplayOrder(a, b) < 0; });
  return out;
}

std::vector<FeatureBannerLogic> FeatureBannerRepository::getViewableBanners() const {
  std::vector<FeatureBannerLogic> answer;
  // Groups in ascending number, each in display order.
  std::map<lang::Int, std::vector<FeatureBannerLogic>> groups;
  for (auto& banner : getBanners()) {
    if (!banner.isViewable()) continue;
    if (banner.getGroup() == 0) {
      answer.push_back(std::move(banner));
    } else {
      groups[banner.getGroup()].push_back(std::move(banner));
    }
  }
  // Without a viewable grouped banner, the player and the payment logic are not needed.
  if (groups.empty()) return answer;
  const auto player = globalLogic_->get_player();
  const auto& payment = globalLogic_->getPaymentLogic();
  for (auto& [group, banners] : groups) {
    // The sort must be stable so that equal indices keep their display order: indices 2, 1, 1 come
    // out as the second, third and first banner.
    std::stable_sort(banners.begin(), banners.end(),
                     [](const FeatureBannerLogic& a, const FeatureBannerLogic& b) { return sortGroupIndex(a, b) < 0; });
    for (auto& banner : banners) {
      const auto product = banner.getProductId();
      // A banner without a product qualifies at once. If a group's first banner sells a bought
      // product and its second an unbought one, the second is shown and the break leaves the third
      // untried. If every product in the group is bought, the group adds nothing.
      if (product.empty() || !payment.isPurchased(*player, master::generated::StoreProductId{product})) {
        answer.push_back(std::move(banner));
        break;
      }
    }
  }
  return answer;
}

}  // namespace vavuzav::common::data::banner::feature
