#pragma once
// Which additional rewards apply to a quest at a time: the keys of the
// additional reward table that the running collect-item events and
// boss-battle pickups name for it, in their order and with repeats (the
// score reward group sorts them and drops repeats where it lists all
// rewards). Errors of the event tables pass to the caller.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardKey.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::reward {

class AdditionalRewardRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.AdditionalRewardRepository";
  virtual ~AdditionalRewardRepository() = default;

  virtual std::vector<AdditionalRewardKey> getAdditionalRewardKeyByParam(const id::QuestIdGroupKind& quest,
                                                                         lang::Int enemyLevel,
                                                                         const time::AppTime& time) const = 0;
};

}  // namespace vavuzav::common::data::quest::reward
