#pragma once
// One quest relation of a collect-item event: the quests it covers (every
// quest without a range) and the reward relation they draw on.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationPeek.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"

namespace vavuzav::common::data::collectItem {

struct CollectItemEventQuestRelationData {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.collectItem.CollectItemEventQuestRelationData";

  lang::Int sequenceNumber = 0;
  lang::Option<quest::id::QuestRangeReferenceIdKind> questRangeKind;
  std::shared_ptr<const CollectItemEventRewardRelationPeek> rewardRelationPeek;
};

}  // namespace vavuzav::common::data::collectItem
