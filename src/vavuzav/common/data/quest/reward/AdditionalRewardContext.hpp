#pragma once
// What a score reward question needs to add the rewards of running events:
// the repository that names them and the time at which the quest's rewards
// are decided. Callers pass it as an Option; None asks for none.
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::reward {

class AdditionalRewardRepository;

struct AdditionalRewardContext {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.AdditionalRewardContext";

  const AdditionalRewardRepository* additionalRewardRepository = nullptr;
  time::AppTime timeToDecideReward;
};

}  // namespace vavuzav::common::data::quest::reward
