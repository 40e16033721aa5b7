#pragma once
// What the additional rewards read of the collect-item events: the events
// available at a time (none while the system is locked for the player,
// otherwise those whose period holds the time, by descending event id),
// their quest relations in table order, and the reward groups a relation
// names for an enemy level (those whose minimum level is at most it, by
// ascending minimum).
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::reward::additional {

class CollectItemEventRepositoryForAdditionalReward {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.reward.additional.CollectItemEventRepositoryForAdditionalReward";

  class RewardRelation {
   public:
    virtual ~RewardRelation() = default;
    virtual std::vector<lang::Int> getAdditionalRewardGroupIdsByEnemyLevel(lang::Int enemyLevel) const = 0;
  };

  struct QuestRelation {
    lang::Int sequenceNumber = 0;
    // None: every quest.
    lang::Option<id::QuestRangeReferenceIdKind> questRangeKind;
    std::shared_ptr<const RewardRelation> rewardRelationPeek;
  };

  class Event {
   public:
    virtual ~Event() = default;
    virtual std::vector<QuestRelation> getQuestRelationData() const = 0;
  };

  virtual ~CollectItemEventRepositoryForAdditionalReward() = default;
  virtual std::vector<std::shared_ptr<const Event>> getAvailableCollectItemEvents(time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::quest::reward::additional
