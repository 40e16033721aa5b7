/*
 * Fills the home collection during construction, from the generated rows first and the feature
 * announcements after them. The announcements are picked by the time and the completed ids at that
 * moment, so a later change shows only in a newly made builder.
 */
#include "vavuzav/asset/builder/HomeAssetPathCollectionBuilder.hpp"

#include "vavuzav/asset/builder/StartGroupRows.hpp"
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementRepository.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vavuzav::asset::builder {

HomeAssetPathCollectionBuilder::HomeAssetPathCollectionBuilder(
    std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic)
    : globalLogic(std::move(globalLogic)) {
  // Read through `this->` because the parameter of the same name has been moved from.
  const auto assets = this->globalLogic->getLogicAssets();
  StartGroupRows::runCollection(StartGroupRows::Collection::Home, *this, assets.get());
  const auto& completed = this->globalLogic->getStoredMiscData().featureAnnouncement.completedIds;
  const auto announcements =
      this->globalLogic->getFeatureAnnouncementRepository()->getUncompletedAnnouncements(this->globalLogic->getTime(),
                                                                                         completed);
  for (const auto& a : announcements) addImage(a.get_imagePath());
}

}  // namespace vavuzav::asset::builder
