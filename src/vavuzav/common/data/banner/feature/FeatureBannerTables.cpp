// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::banner::feature::FeatureBannerValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::banner::feature::FeatureBannerSecondaryValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::banner::feature::FeatureAnnouncementValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::banner::feature::FeatureGuideDialogValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::banner::feature, FeatureBannerTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::banner::feature, FeatureBannerSecondaryTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::banner::feature, FeatureAnnouncementTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::banner::feature, FeatureGuideDialogTable);
