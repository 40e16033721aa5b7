/*
 * Adapts the boss-battle repository to the interface the additional rewards use, copying two
 * fields of each running schedule in the order the repository gives them. The unlock and period
 * tests stay in the repository, so a locked system yields an empty list here too.
 */
#include "vavuzav/common/data/bossBattle/BossBattleRepositoryForAdditionalRewardImpl.hpp"

#include <utility>

namespace vavuzav::common::data::bossBattle {

BossBattleRepositoryForAdditionalRewardImpl::BossBattleRepositoryForAdditionalRewardImpl(
    BossBattleRepository repository_)
    : repository(std::move(repository_)) {}

std::vector<BossBattleRepositoryForAdditionalRewardImpl::Schedule>
BossBattleRepositoryForAdditionalRewardImpl::getMultiPickupEventSchedulesWithinPeriod(time::AppTime time) const {
  std::vector<Schedule> out;
  for (const auto& schedule : repository.getMultiPickupEventSchedulesWithinPeriod(time)) {
    out.push_back(
        Schedule{schedule.get_bossBattleStageNodeCompositeId(), schedule.get_bossBattleAdditionalScoreReward()});
  }
  return out;
}

}  // namespace vavuzav::common::data::bossBattle
