// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignCharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignEquipmentValues);
