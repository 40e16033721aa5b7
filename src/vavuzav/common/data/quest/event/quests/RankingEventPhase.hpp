#pragma once
// What a ranking quest asks of the event it was listed by: the event's
// phase, which decides whether the quest shows a status at all.
#include <string_view>

#include "vavuzav/common/data/quest/event/RankingEventTimeKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::event::quests {

class RankingEventPhase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.RankingEventPhase";
  virtual ~RankingEventPhase() = default;

  // Decided by the logic's current time, whatever the time given.
  virtual RankingEventTimeKind getNowRankingEventTimeKind(time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::quest::event::quests
