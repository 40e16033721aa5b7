/*
 * Turns a progress value into display text, dropping the fraction for one scaled statistic.
 */
#include "vavuzav/common/data/mission/common/MissionPatternKindTools.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::mission::common {

std::string MissionPatternKindTools::formatProgressValue(const MissionPatternKind& pattern, double value) {
  const auto* count = pattern.getIf<MissionPatternKind::battle_zone_statistics_count>();
  // getIf gives null for other patterns, so the pointer is tested before the statistic: 2500 then
  // shows as 2.
  if (count && count->value.statistics.value == kThousandthsStatistics) {
    return lang::intToText(math::tolerantFloor(value / 1000));
  }
  return lang::numberToText(value);
}

}  // namespace vavuzav::common::data::mission::common
