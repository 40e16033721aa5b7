// The banners', the feature announcements' and the notifications' tables,
// put by the home tests and the event tests alike: this source is in both
// test binaries.
#include <string>

#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundTables.hpp"
#include "vavuzav/common/data/notification/NotificationTables.hpp"

namespace vztest {

namespace feature = vavuzav::common::data::banner::feature;

template void putTable<vavuzav::common::data::banner::BannerImageTable>(AbilityAssets&, const std::string&);
template void putTable<feature::FeatureBannerTable>(AbilityAssets&, const std::string&);
template void putTable<feature::FeatureBannerSecondaryTable>(AbilityAssets&, const std::string&);
template void putTable<feature::FeatureAnnouncementTable>(AbilityAssets&, const std::string&);
template void putTable<feature::FeatureGuideDialogTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::growthFund::GrowthFundTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::notification::NotificationTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
