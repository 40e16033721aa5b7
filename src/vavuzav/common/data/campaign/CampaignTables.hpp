#pragma once
// The reward and stamina campaign tables, each keyed by a row id and walked
// in table order.
#include "lang/Int.hpp"
#include "vavuzav/common/data/campaign/RewardCampaignValues.hpp"
#include "vavuzav/common/data/campaign/StaminaCampaignValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::campaign {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.campaign", RewardCampaignTable, RewardCampaignValues,
                      "/campaign/reward_campaign", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.campaign", StaminaCampaignTable, StaminaCampaignValues,
                      "/campaign/stamina_campaign", lang::Int);

}  // namespace vavuzav::common::data::campaign

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::campaign::RewardCampaignValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::campaign::StaminaCampaignValues);
