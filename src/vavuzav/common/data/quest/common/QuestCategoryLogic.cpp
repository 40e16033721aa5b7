/*
 * Copies the category's row out of the master table, so the object needs the asset container only
 * while it is being constructed.
 */
#include "vavuzav/common/data/quest/common/QuestCategoryLogic.hpp"

#include "vavuzav/common/data/quest/common/QuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::common {

QuestCategoryLogic::QuestCategoryLogic(lang::Int id_, const master::runtime::ILogicAssetContainer& logicAssets)
    : id(id_), values(*logicAssets.getMasterTable<QuestCategoryTable>()->get_data().get(id_)) {}

}  // namespace vavuzav::common::data::quest::common
