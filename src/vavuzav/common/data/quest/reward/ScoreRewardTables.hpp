#pragma once
// The tables a score reward group reads, each keyed by a group id and an
// index within the group, in stored order.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::reward {

// score reward group id -> index -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.reward", ScoreRewardTable, ScoreRewardValues, "/reward/score_reward",
                      lang::Int, lang::Int);
// rare group id -> index -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.reward", RareScoreRewardTable, RareScoreRewardValues,
                      "/reward/rare_score_reward", lang::Int, lang::Int);
// additional reward group id -> index -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.reward", AdditionalRewardTable, AdditionalRewardValues,
                      "/reward/event/additional_reward", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::quest::reward

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::reward::ScoreRewardValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::reward::RareScoreRewardValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::reward::AdditionalRewardValues);
