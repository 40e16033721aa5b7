/*
 * Declares the integer-keyed master table whose rows are skill-preview quest values, together with
 * the extern declaration for that row type's cells.
 */
#pragma once
// The skill-preview quest table.
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::skillPreview {

// skill-preview quest id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.skillPreview", SkillPreviewQuestTable, SkillPreviewQuestValues,
                      "/skill_preview/skill_preview_quest", lang::Int);

}  // namespace vavuzav::common::data::quest::skillPreview

// Stands at global scope, so the row type needs its full namespace.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::skillPreview::SkillPreviewQuestValues);
