#pragma once
// The gacha table: gacha id -> banner row; the feature content table:
// gacha id -> index -> featured piece; the skill preview table: preview id
// -> row.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValues.hpp"
#include "vavuzav/common/data/gacha/GachaSkillPreviewValues.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::gacha {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaTable, GachaValues, "/gacha/gacha", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaFeatureContentTable, GachaFeatureContentValues,
                      "/gacha/gacha_feature_content", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaSkillPreviewTable, GachaSkillPreviewValues,
                      "/gacha/gacha_skill_preview", std::string);

}  // namespace vavuzav::common::data::gacha

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaFeatureContentValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaSkillPreviewValues);
