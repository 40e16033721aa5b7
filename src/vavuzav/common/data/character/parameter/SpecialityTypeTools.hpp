#pragma once
// What a speciality type is called, shown and flipped with. The types are
// shown Fighter, Knight, Ranged, Supporter, Special: the display order is
// not the value order. Only the five values of the type are given.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/ability/SpecialityType.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character::parameter {

struct SpecialityTypeTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.parameter.SpecialityTypeTools";

  static lang::Int getDisplayOrder(ability::SpecialityType type);
  static std::string_view getNameKey(ability::SpecialityType type);
  // The UI string of the name key (8601 for a key without a string).
  static std::string getName(ability::SpecialityType type, const master::runtime::ILogicAssetContainer& uiStrings);
  static std::string_view getImagePath(ability::SpecialityType type);
  // The key of the type's row of the power-flip table.
  static std::string_view getPowerFlipActionId(ability::SpecialityType type);
};

struct GenderKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.parameter.GenderKindTools";

  static std::string getName(ability::GenderKind gender, const master::runtime::ILogicAssetContainer& uiStrings);
};

}  // namespace vavuzav::common::data::character::parameter
