// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/bonus/LoginBonusTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::bonus::LoginBonusValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::bonus::PremiumLoginBonusValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::bonus, LoginBonusTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::bonus, PremiumLoginBonusTable);
