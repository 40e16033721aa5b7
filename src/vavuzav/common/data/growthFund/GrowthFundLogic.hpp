#pragma once
// The growth-fund table's rows as bonuses: by fund, by bonus id, all bonus
// ids, and the display order. Built anew for every request; it keeps only
// the logic asset container.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundItemLogic.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundKind.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::growthFund {

class GrowthFundLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.growthFund.GrowthFundLogic";

  explicit GrowthFundLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : logicAssets_(std::move(logicAssets)) {}

  // The row of a table key; 8601 for a key the table lacks.
  std::shared_ptr<const GrowthFundValues> getValues(lang::Int key) const;
  // Every row of the fund's constructor, in table order; the parameter is
  // not compared (Laite(0) lists every rank-fund row).
  std::vector<GrowthFundItemLogic> getItemByKind(const GrowthFundKind& kind) const;
  // The first row with the bonus id, in table order.
  lang::Option<GrowthFundItemLogic> getGrowthFundItemLogic(lang::Int bonusId) const;
  std::vector<lang::Int> getAllBonusIds() const;
  // Negative when `a` has the larger display order.
  static lang::Int sortByDisplayOrder(const GrowthFundValues& a, const GrowthFundValues& b);

 private:
  std::vector<std::shared_ptr<const GrowthFundValues>> rows() const;

  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::growthFund
