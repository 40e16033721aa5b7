// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/gacha/GachaTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::GachaValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::GachaFeatureContentValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::GachaSkillPreviewValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::GachaCampaignValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::TutorialGachaValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, GachaTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, GachaFeatureContentTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, GachaSkillPreviewTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, GachaCampaignTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, TutorialGachaTable);
