#pragma once
// The validating conversion of a category number: 1 to 5 are the five
// mission categories, any other number fails with ClientError 2033.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/common/MissionCategory.hpp"

namespace vavuzav::common::data::mission::common {

struct MissionCategoryTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionCategoryTools";
  static constexpr lang::Int UNKNOWN_CATEGORY = 2033;

  static MissionCategory fromInt(lang::Int value);
};

}  // namespace vavuzav::common::data::mission::common
