#pragma once
// What the additional rewards read of the boss-battle pickups: the pickup
// schedules running at a time (none while the boss-battle system is
// locked; otherwise event by event in table order, each event's by
// ascending schedule id), each as the stage node it features and the
// additional score reward group it adds.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleAdditionalScoreRewardValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::reward::additional {

class BossBattleRepositoryForAdditionalReward {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.reward.additional.BossBattleRepositoryForAdditionalReward";

  struct Schedule {
    // chapter x 1000 + stage node
    lang::Int bossBattleStageNodeCompositeId = 0;
    lang::Option<bossBattle::BossBattleAdditionalScoreRewardValues> bossBattleAdditionalScoreReward;
  };

  virtual ~BossBattleRepositoryForAdditionalReward() = default;
  virtual std::vector<Schedule> getMultiPickupEventSchedulesWithinPeriod(time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::quest::reward::additional
