#pragma once
// The display rarity of a bonus day: 1 to 5 when stored, none when not.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::bonus {

struct LoginBonusRarity {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.LoginBonusRarity";
  static constexpr lang::Int INVALID_RARITY = 2352;

  // ClientError 2352 for a stored rarity outside 1 to 5.
  static lang::Option<lang::Int> validate(const lang::Option<lang::Int>& rarity);
};

}  // namespace vavuzav::common::data::bonus
