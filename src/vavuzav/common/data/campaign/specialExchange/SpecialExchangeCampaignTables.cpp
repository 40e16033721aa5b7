// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignCharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignEquipmentValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::campaign::specialExchange, SpecialExchangeCampaignTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::campaign::specialExchange, SpecialExchangeCampaignCharacterTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::campaign::specialExchange, SpecialExchangeCampaignEquipmentTable);
