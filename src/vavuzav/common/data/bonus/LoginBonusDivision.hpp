#pragma once
// The page of a group's days that holds one day, and the page after it.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/bonus/LoginBonusLogic.hpp"

namespace vavuzav::common::data::bonus {

struct LoginBonusDivision {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.LoginBonusDivision";
  std::vector<LoginBonusLogic> bonusList;
  // Empty when the day lies on the last page.
  std::vector<LoginBonusLogic> nextBonusList;
  lang::Int divisionIndex = 0;
  lang::Int divisionTotal = 0;
  lang::Int indexFoundInDivision = 0;
};

}  // namespace vavuzav::common::data::bonus
