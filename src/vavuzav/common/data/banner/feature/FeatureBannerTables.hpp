/*
 * Declares four keyed tables, each with its own row type and its own path under /feature_banner.
 * Each table declared here is paired with a VZ_MASTER_TABLE_DEFINE line in
 * FeatureBannerTables.cpp, and each row type with a VZ_MASTER_ROW_CELLS line there, so adding or
 * removing a table means changing both files.
 */
#pragma once
// The tables of the feature banners, secondary banners, feature
// announcements and guide dialogs: id -> one row.
#include "lang/Int.hpp"
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementValues.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryValues.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerValues.hpp"
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::banner::feature {

// The row type stands here without the RowsOf wrapper that BannerImageTable uses, so a lookup by
// id gives a single row and not a list.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.banner.feature", FeatureBannerTable, FeatureBannerValues,
                      "/feature_banner/feature_banner", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.banner.feature", FeatureBannerSecondaryTable, FeatureBannerSecondaryValues,
                      "/feature_banner/feature_banner_secondary", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.banner.feature", FeatureAnnouncementTable, FeatureAnnouncementValues,
                      "/feature_banner/feature_announcement", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.banner.feature", FeatureGuideDialogTable, FeatureGuideDialogValues,
                      "/feature_banner/feature_guide_dialog", lang::Int);

}  // namespace vavuzav::common::data::banner::feature

// These lines stand outside the namespace and so name the row types in full.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::banner::feature::FeatureBannerValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::banner::feature::FeatureBannerSecondaryValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::banner::feature::FeatureAnnouncementValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::banner::feature::FeatureGuideDialogValues);
