/*
 * Applies the folded campaign rates to single amounts. Each method hands its amount back untouched
 * when the campaign has no rate of its kind, so a negative amount is then neither refused nor
 * raised to 0.
 */
#include "vavuzav/common/data/campaign/CampaignTools.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "lang/IntSaturate.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::campaign {

namespace {

// A reward amount: never below 0 (NaN included), never past the 32-bit top.
lang::Int amountOf(double value) { return std::max<lang::Int>(0, lang::saturateReal(value)); }

}  // namespace

lang::Int CampaignTools::applyStaminaConsumptionRate(const CampaignLogic& campaign, lang::Int cost) {
  if (campaign.staminaCostRate.isNone()) return cost;
  const double rate = campaign.staminaCostRate.get();
  // Settled before the raise to 1 below, which would otherwise make a free quest cost 1.
  if (rate == 0 || cost == 0) return 0;
  const lang::Int rated = math::tolerantFloor(static_cast<double>(cost) * rate);
  // Cost 1 at rate 0.5 floors to 0 and becomes 1; cost 10 at the same rate gives 5.
  return rated <= 0 ? 1 : rated;
}

lang::Int CampaignTools::applyItemRewardRate(const CampaignLogic& campaign, lang::Int count) {
  if (campaign.itemRewardRate.isNone()) return count;
  // Multiplied in 64 bits, since 100000 x 30000 = 3000000000 would overflow 32; amountOf then
  // stops it at 2147483647.
  const std::int64_t product = static_cast<std::int64_t>(count) * campaign.itemRewardRate.get();
  return amountOf(static_cast<double>(product));
}

lang::Int CampaignTools::applyExpRewardRate(const CampaignLogic& campaign, lang::Int exp) {
  if (campaign.expRewardRate.isNone()) return exp;
  const double rated = std::ceil(static_cast<double>(exp) * campaign.expRewardRate.get());
  // Must precede amountOf, which would quietly turn a negative into 0. The test is on the rounded
  // value: -1 x 0.5 rounds up to zero and passes.
  if (rated < 0) {
    throw error::ClientError(NEGATIVE_EXP, "指定的角色经验值" + lang::numberToText(rated) + " 必须大于或等于0");
  }
  return amountOf(rated);
}

lang::Int CampaignTools::applyManaRewardRate(const CampaignLogic& campaign, lang::Int mana) {
  if (campaign.manaRewardRate.isNone()) return mana;
  return amountOf(std::ceil(static_cast<double>(mana) * campaign.manaRewardRate.get()));
}

}  // namespace vavuzav::common::data::campaign
