// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/campaign/CampaignTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::RewardCampaignValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::StaminaCampaignValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::campaign, RewardCampaignTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::campaign, StaminaCampaignTable);
