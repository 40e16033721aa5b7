#pragma once
// How a mission pattern shows a progress value.
#include <string>
#include <string_view>

#include "vavuzav/common/data/mission/common/MissionPatternKind.hpp"

namespace vavuzav::common::data::mission::common {

class MissionPatternKindTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionPatternKindTools";

  // Statistic 15 of battle_zone_statistics_count is counted in thousandths:
  // the value / 1000, floored, as an integer; every other pattern or
  // statistic the value's plain decimal text.
  static std::string formatProgressValue(const MissionPatternKind& pattern, double value);

  static constexpr lang::Int kThousandthsStatistics = 15;
};

}  // namespace vavuzav::common::data::mission::common
