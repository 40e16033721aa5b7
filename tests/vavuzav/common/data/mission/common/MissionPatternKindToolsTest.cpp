// How a mission pattern shows a value: statistic 15 of the per-zone sum in
// thousandths, every other pattern and statistic as plain number text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/common/data/mission/common/MissionPatternKindTools.hpp"

namespace {

using vavuzav::common::data::mission::common::MissionPatternKind;
using vavuzav::common::data::mission::common::MissionPatternKindTools;

MissionPatternKind zoneCount(lang::Int statistics) {
  MissionPatternKind::battle_zone_statistics_count c;
  c.value.statistics.value = statistics;
  return c;
}

// A table of pattern, raw value and expected text drives the check. Thousandths are cut, not
// rounded: 15999 for statistic 15 shows "15", and 999 shows "0".
TEST(MissionPatternFormat, ValuesByPatternAndStatistic) {
  MissionPatternKind::battle_zone_statistics_max_value max;
  max.value.statistics_max_value.value = 15;
  struct Case {
    MissionPatternKind pattern;
    double value;
    std::string shown;
  };
  // The scaled form needs both the count pattern and statistic 15. Statistic 14 keeps 15999 as it
  // is, and so does the max-value pattern although it also carries 15. Plain values keep their
  // fraction, as 2.5 does.
  const std::vector<Case> cases{
      {zoneCount(15), 15999, "15"},
      {zoneCount(15), 999, "0"},
      {zoneCount(15), 1000, "1"},
      {zoneCount(14), 15999, "15999"},
      {max, 15999, "15999"},
      {MissionPatternKind::total_login_days{}, 120, "120"},
      {MissionPatternKind::total_login_days{}, 2.5, "2.5"},
      {MissionPatternKind::single_battle_clear_time{}, 1500, "1500"},
  };
  for (const auto& c : cases) {
    // The raw value is printed on failure because the pattern itself is not in the message.
    EXPECT_EQ(MissionPatternKindTools::formatProgressValue(c.pattern, c.value), c.shown) << c.value;
  }
}

}  // namespace
