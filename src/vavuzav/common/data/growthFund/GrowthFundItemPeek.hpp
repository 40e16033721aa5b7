/*
 * Lets code read a bonus's row data without knowing the class behind it; no method takes a player,
 * so purchase, unlock and received state cannot be asked here.
 */
#pragma once
// The read-only face of one growth-fund bonus.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundKind.hpp"

namespace vavuzav::common::data::growthFund {

class GrowthFundItemPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.growthFund.GrowthFundItemPeek";
  virtual ~GrowthFundItemPeek() = default;

  virtual lang::Int get_bonus_id() const = 0;
  virtual lang::Int get_freeVirtualMoney() const = 0;
  // References point to storage kept by the implementation.
  virtual const GrowthFundKind& get_growth_fund_kind() const = 0;
  virtual const std::string& get_name() const = 0;
  virtual lang::Int get_paidVirtualMoney() const = 0;
  virtual const std::string& get_thumbnail_id() const = 0;
};

}  // namespace vavuzav::common::data::growthFund
