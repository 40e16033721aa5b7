// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::challengePoint::DailyChallengePointValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::challengePoint::DailyChallengePointCampaignValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::challengePoint, DailyChallengePointTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::challengePoint, DailyChallengePointCampaignTable);
