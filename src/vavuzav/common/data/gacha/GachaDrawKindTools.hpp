#pragma once
// The classifications of a draw kind: how many draws it makes and how it is
// paid. Every kind falls in exactly one payment type; the draw count is 1
// for the once kinds and 10 for all others.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaDrawKind.hpp"
#include "vavuzav/common/data/gacha/GachaFreeDrawKind.hpp"
#include "vavuzav/common/data/gacha/GachaPaymentType.hpp"

namespace vavuzav::common::data::gacha {

struct GachaDrawKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaDrawKindTools";

  // 1, 3, 5, 10, 11 and 12.
  static bool isOnce(GachaDrawKind kind) noexcept;
  // 5 and 7: paid virtual money only.
  static bool isPaidOnly(GachaDrawKind kind) noexcept;
  // 3, 4, 9, 10, 12, 13 and 14.
  static bool isTicket(GachaDrawKind kind) noexcept;
  // 8 and 11.
  static bool isFree(GachaDrawKind kind) noexcept;
  static lang::Int drawCount(GachaDrawKind kind) noexcept { return isOnce(kind) ? 1 : 10; }
  // Free, ticket, paid-only, and otherwise any virtual money.
  static GachaPaymentType paymentType(GachaDrawKind kind) noexcept;
};

struct GachaFreeDrawKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaFreeDrawKindTools";
  // Once gives FreeOnce (11), TenTimes gives FreeTenTimes (8).
  static GachaDrawKind getGachaDrawKind(GachaFreeDrawKind kind) noexcept;
};

}  // namespace vavuzav::common::data::gacha
