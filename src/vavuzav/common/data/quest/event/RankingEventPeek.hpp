#pragma once
// What the rank list reads of a ranking event: its ranks, best first.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/event/RankingEventRankLogic.hpp"

namespace vavuzav::common::data::quest::event {

class RankingEventPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.RankingEventPeek";
  virtual ~RankingEventPeek() = default;

  virtual std::vector<std::shared_ptr<RankingEventRankLogic>> getRanks() const = 0;
};

}  // namespace vavuzav::common::data::quest::event
