/*
 * Finds an additional reward's row by group, then by index, and copies it into the object, so its
 * getters need no further table lookup.
 */
#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"

#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

AdditionalRewardLogic::AdditionalRewardLogic(const AdditionalRewardKey& key_, lang::Int questElement,
                                             const master::runtime::ILogicAssetContainer& logicAssets_)
    : key(key_),
      m_questElement(questElement),
      logicAssets(&logicAssets_),
      values(*logicAssets_.getMasterTable<AdditionalRewardTable>()
                  ->get_data()
                  .get(key_.group_id.value)
                  ->get(key_.index_.value)) {
  // The flag is inherited, so it is set in the body: an initialiser list cannot name a base
  // class's member.
  isAdditionalReward = true;
}

}  // namespace vavuzav::common::data::quest::reward
