#pragma once
// The equipment list's filter: the elements chosen, each an element or
// none (equipment whose abilities name no element). The screen that uses
// it keeps it; it is not part of the logic status.
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::context::equipment {

struct EquipmentFilterSetting {
  static constexpr std::string_view kTypeName = "vavuzav.context.equipment.EquipmentFilterSetting";
  std::vector<lang::Option<common::data::general::ElementKind>> elements;
};

}  // namespace vavuzav::context::equipment
