/*
 * Copies a score reward row when made, whatever its lottery kind, and checks that it is a Common
 * row when its weight or kind is asked.
 */
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"

#include <string>

#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

CommonScoreRewardLogic::CommonScoreRewardLogic(const ScoreRewardKey& key_, lang::Int questElement,
                                               const master::runtime::ILogicAssetContainer& logicAssets_)
    : key(key_),
      m_questElement(questElement),
      logicAssets(&logicAssets_),
      values(*logicAssets_.getMasterTable<ScoreRewardTable>()
                  ->get_data()
                  .get(key_.group_id.value)
                  ->get(key_.index_.value)) {}

// Both getters pass through here: getIf gives null for a row of another kind, and the error then
// names the key. The reference points into values, so it lasts as long as this object.
const QuestRewardLotteryKind::Common& CommonScoreRewardLogic::common() const {
  const auto* c = values.lottery.getIf<QuestRewardLotteryKind::Common>();
  if (c == nullptr) {
    throw error::ClientError(RARE_ROW_READ_AS_COMMON,
                             "key:" + key.toString() + "的分数奖励是稀有奖励，但试图将普通奖励作为获取信息。");
  }
  return *c;
}

lang::Int CommonScoreRewardLogic::get_weight() const { return common().common_weight; }

QuestRewardKind CommonScoreRewardLogic::get_kind() const { return common().common_kind; }

}  // namespace vavuzav::common::data::quest::reward
