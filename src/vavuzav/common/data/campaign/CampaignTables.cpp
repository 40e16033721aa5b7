// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/campaign/CampaignTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::RewardCampaignValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::StaminaCampaignValues);
