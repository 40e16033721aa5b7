#pragma once
// The login bonus tables: group id -> day index -> the day's row, both
// levels in table order; the premium table likewise.
#include <memory>
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/bonus/LoginBonusValues.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusValues.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::bonus {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.bonus", LoginBonusTable, LoginBonusValues, "/bonus/login_bonus",
                      std::string, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.bonus", PremiumLoginBonusTable, PremiumLoginBonusValues,
                      "/bonus/premium_login_bonus", std::string, lang::Int);

// The days of one group, by index in table order.
using LoginBonusGroupRows = master::runtime::MasterMap<lang::Int, std::shared_ptr<const LoginBonusValues>>;

}  // namespace vavuzav::common::data::bonus

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::bonus::LoginBonusValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::bonus::PremiumLoginBonusValues);
