/*
 * Declares two master tables with one row per lang::Int key. DailyChallengePointLogic and
 * DailyChallengePointCampaignLogic each copy their row by id at construction, and a campaign row
 * names its counter in daily_challenge_point_id.
 */
#pragma once
// The daily challenge point counters, keyed by counter id, and their
// campaigns, keyed by campaign id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignValues.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::challengePoint {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.challengePoint", DailyChallengePointTable, DailyChallengePointValues,
                      "/quest/event/daily_challenge_point", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.challengePoint", DailyChallengePointCampaignTable,
                      DailyChallengePointCampaignValues, "/campaign/daily_challenge_point_campaign", lang::Int);

}  // namespace vavuzav::common::data::challengePoint

// Counterparts of the VZ_MASTER_ROW_CELLS lines in the .cpp; change both together.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::challengePoint::DailyChallengePointValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::challengePoint::DailyChallengePointCampaignValues);
