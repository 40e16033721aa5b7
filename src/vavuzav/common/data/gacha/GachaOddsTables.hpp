#pragma once
// The odds tables of a banner, each loaded from "/gacha_odds/" + its string
// id and holding its rows, in stored order, under that same string id.
#include <string>

#include "vavuzav/common/data/gacha/EquipmentGachaOddsValues.hpp"
#include "vavuzav/common/data/gacha/GachaOddsValues.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::gacha {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaRarityOddsTable,
                      master::runtime::RowsOf<GachaRarityOddsValues>, "/gacha_odds", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaOddsTable, master::runtime::RowsOf<GachaOddsValues>,
                      "/gacha_odds", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", EquipmentGachaOddsTable,
                      master::runtime::RowsOf<EquipmentGachaOddsValues>, "/gacha_odds", std::string);

}  // namespace vavuzav::common::data::gacha

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaRarityOddsValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaOddsValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::EquipmentGachaOddsValues);
