#pragma once
// What starting a quest costs in stamina. A story quest costs its raw cost
// as it is. Otherwise a join through an invitation, or to the room of an
// establisher in follow state 1, is free; a join with another follow state
// costs half; then a stamina campaign in force scales what remains (the
// halved cost, where the join halved it; a free start stays free). Quests
// and campaigns are read afresh on every call.
#include <memory>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/cost/StaminaCostContext.hpp"
#include "vavuzav/common/data/quest/cost/StaminaCostKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::campaign {
class CampaignRepository;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::cost {

class StaminaCostCalculator {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.cost.StaminaCostCalculator";
  static constexpr double RATE_TO_HALVE = 0.5;

  StaminaCostCalculator(std::shared_ptr<repository::QuestRepository> questRepository,
                        std::shared_ptr<campaign::CampaignRepository> campaignRepository)
      : questRepository(std::move(questRepository)), campaignRepository(std::move(campaignRepository)) {}

  StaminaCostKind calculate(const id::QuestIdGroupKind& questId, const StaminaCostContext& context) const;
  // Half the cost, any fraction dropped (by the tolerant floor).
  static lang::Int getHalvedCost(lang::Int cost);

  std::shared_ptr<repository::QuestRepository> questRepository;
  std::shared_ptr<campaign::CampaignRepository> campaignRepository;
};

}  // namespace vavuzav::common::data::quest::cost
