#pragma once
// The name and amount of one login bonus slot.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bonus/LoginBonusKind.hpp"

namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::bonus {

struct LoginBonusKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.LoginBonusKindTools";

  // None for an empty slot; an item or character the tables lack fails
  // with their lookup's error.
  static lang::Option<std::string> getName(const LoginBonusKind& kind, context::global::GlobalLogicForSection& globalLogic);
  // 0 for an empty slot.
  static lang::Int getAmount(const LoginBonusKind& kind);
};

}  // namespace vavuzav::common::data::bonus
