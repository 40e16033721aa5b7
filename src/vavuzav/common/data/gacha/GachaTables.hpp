#pragma once
// The gacha table: gacha id -> banner row; the feature content table:
// gacha id -> index -> featured piece; the skill preview table: preview id
// -> row; the campaign table: campaign id -> row; the tutorial gacha table:
// its one row, by position.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignValues.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValues.hpp"
#include "vavuzav/common/data/gacha/GachaSkillPreviewValues.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/ListMasterTable.hpp"

namespace vavuzav::common::data::gacha {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaTable, GachaValues, "/gacha/gacha", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaFeatureContentTable, GachaFeatureContentValues,
                      "/gacha/gacha_feature_content", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaSkillPreviewTable, GachaSkillPreviewValues,
                      "/gacha/gacha_skill_preview", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaCampaignTable, GachaCampaignValues,
                      "/gacha/gacha_campaign", lang::Int);
VZ_LIST_MASTER_TABLE("vavuzav.common.data.gacha", TutorialGachaTable, TutorialGachaValues, "/gacha/tutorial_gacha");

}  // namespace vavuzav::common::data::gacha

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaFeatureContentValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaSkillPreviewValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaCampaignValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::TutorialGachaValues);
