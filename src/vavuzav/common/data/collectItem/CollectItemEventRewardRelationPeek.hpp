#pragma once
// The additional reward groups of a collect-item quest relation by enemy
// level, as the quest reward rules read them.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::common::data::collectItem {

class CollectItemEventRewardRelationPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.collectItem.CollectItemEventRewardRelationPeek";
  virtual ~CollectItemEventRewardRelationPeek() = default;

  // Every bracket whose minimum level the enemy level reaches (inclusive),
  // in ascending order of the minimums, whatever order the table holds.
  virtual std::vector<lang::Int> getAdditionalRewardGroupIdsByEnemyLevel(lang::Int enemyLevel) const = 0;
};

}  // namespace vavuzav::common::data::collectItem
