#pragma once
// Every reward a quest shows: its kind and the enemy element (0 to 5) an
// element reward is resolved against.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKind.hpp"

namespace vavuzav::common::data::quest::reward {

class QuestRewardLogic {
 public:
  virtual ~QuestRewardLogic() = default;
  virtual lang::Int get_questElement() const = 0;
  virtual QuestRewardKind get_kind() const = 0;

  // True only for the rewards that running events add to quests.
  bool isAdditionalReward = false;
};

}  // namespace vavuzav::common::data::quest::reward
