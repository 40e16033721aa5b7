#pragma once
// How the equipment filter starts, and when two filters are the same.
#include <string_view>
#include <vector>

#include "vavuzav/context/equipment/EquipmentFilterSetting.hpp"

namespace vavuzav::context::equipment {

struct EquipmentFilterSettingTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.equipment.EquipmentFilterSettingTools";
  // No element chosen.
  static EquipmentFilterSetting getOrigin() { return {}; }
  static bool equals(const EquipmentFilterSetting& a, const EquipmentFilterSetting& b) {
    return equalsElements(a.elements, b.elements);
  }
  // The same choices in the same order: none equals none, an element the
  // same element.
  static bool equalsElements(const std::vector<lang::Option<common::data::general::ElementKind>>& a,
                             const std::vector<lang::Option<common::data::general::ElementKind>>& b) {
    return a == b;
  }
};

}  // namespace vavuzav::context::equipment
