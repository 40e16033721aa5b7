#pragma once
// The boss-battle repository as the additional rewards read it: its
// running pickup schedules, each as its stage node and reward group.
#include <string_view>
#include <vector>

#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/quest/reward/additional/BossBattleRepositoryForAdditionalReward.hpp"

namespace vavuzav::common::data::bossBattle {

class BossBattleRepositoryForAdditionalRewardImpl final
    : public quest::reward::additional::BossBattleRepositoryForAdditionalReward {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.bossBattle.BossBattleRepositoryForAdditionalRewardImpl";

  explicit BossBattleRepositoryForAdditionalRewardImpl(BossBattleRepository repository);

  std::vector<Schedule> getMultiPickupEventSchedulesWithinPeriod(time::AppTime time) const override;

  const BossBattleRepository repository;
};

}  // namespace vavuzav::common::data::bossBattle
