/*
 * Declares three master tables through macros, with lang::Int keys. The campaign table gives one
 * row per id, and SpecialExchangeCampaignRepository walks its keys to list the campaigns. The
 * other two give a list of rows per id, holding what a campaign's ticket trades for.
 */
#pragma once
// The special exchange campaigns, keyed by campaign id, and the characters
// and equipment each campaign offers, a list of rows under its id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignCharacterValues.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignEquipmentValues.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::campaign::specialExchange {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.campaign.specialExchange", SpecialExchangeCampaignTable,
                      SpecialExchangeCampaignValues, "/campaign/special_exchange/special_exchange_campaign",
                      lang::Int);
// RowsOf makes the entry under one campaign id a list, so that a single campaign can offer several
// characters.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.campaign.specialExchange", SpecialExchangeCampaignCharacterTable,
                      ::vavuzav::master::runtime::RowsOf<SpecialExchangeCampaignCharacterValues>,
                      "/campaign/special_exchange/special_exchange_campaign_character", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.campaign.specialExchange", SpecialExchangeCampaignEquipmentTable,
                      ::vavuzav::master::runtime::RowsOf<SpecialExchangeCampaignEquipmentValues>,
                      "/campaign/special_exchange/special_exchange_campaign_equipment", lang::Int);

}  // namespace vavuzav::common::data::campaign::specialExchange

// These lines pair with the VZ_MASTER_ROW_CELLS lines in the .cpp, where the cells are
// instantiated; keep both sets in step when adding or removing a row type.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignCharacterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignEquipmentValues);
