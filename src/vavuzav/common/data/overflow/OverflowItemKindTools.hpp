#pragma once
// One overflow record of a server response read as what overflowed and
// what the server did with it.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/overflow/OverflowItemKind.hpp"
#include "vavuzav/remote/common/overflow/CommonResponseOverflowInfoFwd.hpp"

namespace vavuzav::common::data::overflow {

struct OverflowItemKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.overflow.OverflowItemKindTools";
  static constexpr lang::Int SOLD_AMOUNT_UNKNOWN = 5140;
  static constexpr lang::Int CONVERTED_EXP_UNKNOWN = 5141;

  // The process first (type 2 without amount_sold fails with 5140, type 5
  // without converted_pooled_exp with 5141, whatever else the record
  // holds), then the first overflowed thing present in the order free
  // mana, free stones, paid stones, star crumbs, recruit medals,
  // characters, items, equipment. None when nothing overflowed, and for a
  // process type no kind names (logged), which no toast could show.
  static lang::Option<OverflowItemKind> getFromResponse(const remote::common::overflow::CommonResponseOverflowInfo& record);
};

}  // namespace vavuzav::common::data::overflow
