#pragma once
// The running round-trip statistics of a battle connection: each sample
// moves the mean and may raise the maximum, which starts at 0.
#include <string_view>

#include "vavuzav/common/data/quest/battle/RoundtripStatistics.hpp"

namespace vavuzav::common::data::quest::battle {

struct RoundtripStatisticsTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.RoundtripStatisticsTools";

  static void record(RoundtripStatistics& s, double time) {
    s.recordCount += 1;
    const double w = 1.0 / static_cast<double>(s.recordCount);
    s.averageTime = s.averageTime * (1.0 - w) + time * w;
    if (time > s.maxTime) s.maxTime = time;
  }
};

}  // namespace vavuzav::common::data::quest::battle
