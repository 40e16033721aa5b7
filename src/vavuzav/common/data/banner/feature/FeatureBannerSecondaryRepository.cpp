/*
 * Turns each row of the secondary banner table into a logic object and filters the result on
 * request. No sort is applied, so both lists follow the order of the table's keys.
 */
#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryRepository.hpp"

#include <utility>

#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::banner::feature {

FeatureBannerSecondaryRepository::FeatureBannerSecondaryRepository(
    std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : globalLogic_(std::move(globalLogic)) {}

std::vector<FeatureBannerSecondaryLogic> FeatureBannerSecondaryRepository::getBannerSecondaryLogics() const {
  const auto& data = globalLogic_->getLogicAssets()->getMasterTable<FeatureBannerSecondaryTable>()->get_data();
  std::vector<FeatureBannerSecondaryLogic> out;
  for (const auto& id : data.rawKeys()) out.emplace_back(id, *data.get(id), globalLogic_);
  return out;
}

std::vector<FeatureBannerSecondaryLogic> FeatureBannerSecondaryRepository::getViewableBanners() const {
  std::vector<FeatureBannerSecondaryLogic> out;
  // Every row is built before the first check, so one that throws while being built fails this
  // listing too, even if it would not have been shown.
  for (auto& banner : getBannerSecondaryLogics()) {
    if (banner.isSecondaryViewable()) out.push_back(std::move(banner));
  }
  return out;
}

}  // namespace vavuzav::common::data::banner::feature
