#pragma once
// An instant item with the odds it is drawn by.
#include <string_view>
#include <tuple>

#include "vavuzav/common/data/item/InstantItemOdds.hpp"

namespace vavuzav::common::data::item {

struct InstantItemOddsCandidate {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.InstantItemOddsCandidate";
  InstantItem item;
  double odds = 0;
  auto tie() const { return std::tie(item, odds); }
};

}  // namespace vavuzav::common::data::item
