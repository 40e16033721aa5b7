#pragma once
// The read view of a boss-battle pickup event: how much its rewards rise
// and when it runs.
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::bossBattle {

class BossBattleMultiPickupEventPeek {
 public:
  virtual ~BossBattleMultiPickupEventPeek() = default;
  virtual double get_rewardIncreaseRate() const = 0;
  virtual const time::TimeRange& getPeriod() const = 0;
};

}  // namespace vavuzav::common::data::bossBattle
