#pragma once
// An equipment's status curve: its key levels (the table's levels in table
// order, read once) and their hit points and attack. Between two key
// levels a value is the ceiling of A x (1 - t) + B x t with t the level's
// share of the way, in 64-bit floating point in exactly this form (so a
// whole number can be lifted by one, as the stored results have it); above
// the last key level the curve stays flat. A level below the first key
// level, or an equipment without key levels, fails with ClientError 2283.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/EquipmentStatusValues.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::common::data::item {

class EquipmentStatusLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.EquipmentStatusLogic";
  using Levels = master::runtime::MasterMap<lang::Int, std::shared_ptr<const EquipmentStatusValues>>;
  using Column = std::function<lang::Int(const EquipmentStatusValues&)>;

  // ClientError 8013 when the status table has no entry for the id.
  EquipmentStatusLogic(master::generated::EquipmentId id,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int getHpAt(lang::Int level) const;
  lang::Int getAtkAt(lang::Int level) const;
  lang::Int getParameterAt(lang::Int level, const Column& column) const;
  // The last key level that is not above the level.
  lang::Int searchRowIndex(lang::Int level) const;
  const EquipmentStatusValues& getByRowIndex(lang::Int index) const;

  master::generated::EquipmentId id;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::shared_ptr<const Levels> levels;
  std::vector<lang::Int> keyLevels;
};

}  // namespace vavuzav::common::data::item
