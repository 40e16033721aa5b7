/*
 * Looks up one clear reward row by id during construction and copies it into the object, so later
 * questions about the kind need no table access. The element and category are stored as given,
 * without a check against the row.
 */
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"

#include "vavuzav/common/data/quest/reward/RewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

QuestClearRewardLogic::QuestClearRewardLogic(lang::Int id_, lang::Int questElement, QuestRewardCategoryKind category,
                                             const master::runtime::ILogicAssetContainer& logicAssets_)
    : id(id_),
      m_questElement(questElement),
      _category(category),
      logicAssets(&logicAssets_),
      values(*logicAssets_.getMasterTable<ClearRewardTable>()->get_data().get(id_)) {}

}  // namespace vavuzav::common::data::quest::reward
