/*
 * Turns a quest and the way it is joined into one cost kind that carries the raw cost, plus the
 * reduced cost and its rate where there is one. The join is settled first as a temporary kind,
 * which calculate() then combines with the campaign into the final kind.
 */
#include "vavuzav/common/data/quest/cost/StaminaCostCalculator.hpp"

#include "vavuzav/common/data/campaign/CampaignRepository.hpp"
#include "vavuzav/common/data/campaign/CampaignTools.hpp"
#include "vavuzav/common/data/quest/cost/TemporaryReducedStaminaCostKind.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::quest::cost {

namespace {

using K = StaminaCostKind;
using T = TemporaryReducedStaminaCostKind;

// An invitation is tested first, so it makes the start free whatever the follow state. With
// neither present the cost stays as it is.
T reduceByJoin(lang::Int raw, const StaminaCostContext& context) {
  if (context.attentionKey.isSome()) return T::Zero{raw};
  if (context.establisherFollowState.isSome()) {
    if (context.establisherFollowState.get().value == 1) return T::Zero{raw};
    return T::Halved{raw, StaminaCostCalculator::getHalvedCost(raw), StaminaCostCalculator::RATE_TO_HALVE};
  }
  return T::AsIs{raw};
}

}  // namespace

// A cost of 15 gives 7.5 and so 7; a cost of 1 gives 0, yet its kind is still Halved, not Zero.
lang::Int StaminaCostCalculator::getHalvedCost(lang::Int cost) {
  return math::tolerantFloor(static_cast<double>(cost) * RATE_TO_HALVE + 1e-10);
}

StaminaCostKind StaminaCostCalculator::calculate(const id::QuestIdGroupKind& questId,
                                                 const StaminaCostContext& context) const {
  const auto quest = questRepository->getQuest(questId);
  const lang::Int raw = quest->get_rawStaminaCost();
  // Returning before the join and the campaign are looked at keeps both from touching a story
  // quest.
  if (quest->isStory()) return K::AsIs{raw};
  const T reduced = reduceByJoin(raw, context);
  const auto campaign = campaignRepository->getCampaignForQuest(questId, context.time);
  if (campaign::CampaignTools::hasStaminaConsumption(campaign)) {
    // The rate is an option, read only behind the check for a stamina campaign.
    const double rate = campaign.staminaCostRate.get();
    if (const auto* asIs = reduced.getIf<T::AsIs>())
      return K::HasCampaign{raw, campaign::CampaignTools::applyStaminaConsumptionRate(campaign, asIs->value), rate};
    // The campaign works on the cost already halved and floored: a raw 15 enters it as 7, not 7.5.
    // The rates multiply, so half with a campaign rate of 0.5 gives 0.25.
    if (const auto* halved = reduced.getIf<T::Halved>()) {
      return K::HalvedAndHasCampaign{raw, campaign::CampaignTools::applyStaminaConsumptionRate(campaign, halved->p1),
                                     halved->p2 * rate};
    }
    return K::Zero{raw};
  }
  if (const auto* halved = reduced.getIf<T::Halved>()) return K::Halved{halved->p0, halved->p1, halved->p2};
  if (reduced.is<T::Zero>()) return K::Zero{raw};
  return K::AsIs{raw};
}

}  // namespace vavuzav::common::data::quest::cost
