#pragma once
// The read view of one schedule of a boss-battle pickup event: the stage
// node it features and when.
#include "lang/Int.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::bossBattle {

class BossBattleMultiPickupEventSchedulePeek {
 public:
  virtual ~BossBattleMultiPickupEventSchedulePeek() = default;
  // Chapter x 1000 + node.
  virtual lang::Int get_bossBattleStageNodeCompositeId() const = 0;
  virtual const time::TimeRange& getPeriod() const = 0;
};

}  // namespace vavuzav::common::data::bossBattle
