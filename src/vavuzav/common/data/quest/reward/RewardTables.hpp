#pragma once
// The reward tables the quest rewards read: the clear rewards and the
// element map (first key, of which only 1 is read; map id; enemy element).
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/ClearRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/RewardElementMapValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::reward {

// clear reward id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.reward", ClearRewardTable, ClearRewardValues, "/reward/clear_reward",
                      lang::Int);
// 1 -> element map id -> enemy element -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.reward", RewardElementMapTable, RewardElementMapValues,
                      "/reward/reward_element_map", lang::Int, lang::Int, lang::Int);

}  // namespace vavuzav::common::data::quest::reward

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::reward::ClearRewardValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::reward::RewardElementMapValues);
