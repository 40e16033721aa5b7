/*
 * Loads one announcement row by its id and builds the display period from the row's two times.
 */
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementLogic.hpp"

#include <utility>

#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"

namespace vavuzav::common::data::banner::feature {

// Member order matters: values_ is read through logicAssets_, and timeRange_ is built from
// values_.
FeatureAnnouncementLogic::FeatureAnnouncementLogic(
    lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id_(id),
      logicAssets_(std::move(logicAssets)),
      values_(logicAssets_->getMasterTable<FeatureAnnouncementTable>()->get_data().get(id)),
      timeRange_(values_->start_time, values_->end_time) {}

}  // namespace vavuzav::common::data::banner::feature
