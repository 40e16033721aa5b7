/*
 * Finds a rare reward's row in two steps, first the group id and then the index within it, and
 * copies the row into the object. Later reads use that copy, so they do not go back to the table.
 */
#include "vavuzav/common/data/quest/reward/RareScoreRewardLogic.hpp"

#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

RareScoreRewardLogic::RareScoreRewardLogic(const RareScoreRewardKey& key_, lang::Int questElement,
                                           const master::runtime::ILogicAssetContainer& logicAssets_)
    : key(key_),
      m_questElement(questElement),
      logicAssets(&logicAssets_),
      values(*logicAssets_.getMasterTable<RareScoreRewardTable>()
                  ->get_data()
                  .get(key_.group_id.value)
                  ->get(key_.index_.value)) {}

}  // namespace vavuzav::common::data::quest::reward
