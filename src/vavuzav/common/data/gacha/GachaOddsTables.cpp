// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::GachaRarityOddsValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::GachaOddsValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::gacha::EquipmentGachaOddsValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, GachaRarityOddsTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, GachaOddsTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::gacha, EquipmentGachaOddsTable);
