/*
 * Turns table rows into bonus objects by walking the whole table for each query, so lookups by
 * bonus id are linear. The table key and the bonus id are separate: getValues takes the former,
 * getGrowthFundItemLogic the latter.
 */
#include "vavuzav/common/data/growthFund/GrowthFundLogic.hpp"

#include "vavuzav/common/data/growthFund/GrowthFundTables.hpp"

namespace vavuzav::common::data::growthFund {

// Copies shared pointers, not rows, so a bonus built from one shares the row with the table.
std::vector<std::shared_ptr<const GrowthFundValues>> GrowthFundLogic::rows() const {
  const auto& data = logicAssets_->getMasterTable<GrowthFundTable>()->get_data();
  std::vector<std::shared_ptr<const GrowthFundValues>> out;
  for (const auto& key : data.rawKeys()) out.push_back(data.get(key));
  return out;
}

std::shared_ptr<const GrowthFundValues> GrowthFundLogic::getValues(lang::Int key) const {
  return logicAssets_->getMasterTable<GrowthFundTable>()->get_data().get(key);
}

std::vector<GrowthFundItemLogic> GrowthFundLogic::getItemByKind(const GrowthFundKind& kind) const {
  std::vector<GrowthFundItemLogic> out;
  for (const auto& row : rows()) {
    if (row->fund_kind.index() == kind.index()) out.emplace_back(logicAssets_, row);
  }
  return out;
}

// None when no row matches, unlike getValues, which fails.
lang::Option<GrowthFundItemLogic> GrowthFundLogic::getGrowthFundItemLogic(lang::Int bonusId) const {
  for (const auto& row : rows()) {
    if (row->bonus_id == bonusId) return lang::Some(GrowthFundItemLogic(logicAssets_, row));
  }
  return lang::None;
}

std::vector<lang::Int> GrowthFundLogic::getAllBonusIds() const {
  std::vector<lang::Int> out;
  for (const auto& row : rows()) out.push_back(row->bonus_id);
  return out;
}

// Larger orders sort first: 30 against 10 gives -1. Comparing instead of subtracting avoids
// overflow.
lang::Int GrowthFundLogic::sortByDisplayOrder(const GrowthFundValues& a, const GrowthFundValues& b) {
  if (a.display_order == b.display_order) return 0;
  return a.display_order > b.display_order ? -1 : 1;
}

}  // namespace vavuzav::common::data::growthFund
