/*
 * Keeps the best value met so far for each kind of campaign, one row at a time.
 */
#include "vavuzav/common/data/campaign/CampaignLogicBase.hpp"

namespace vavuzav::common::data::campaign {

namespace {

template <class T>
void keepGreater(lang::Option<T>& slot, T value) {
  // The none test must come first: it lets the first value in whatever its size, and keeps get()
  // from being called on an empty slot.
  if (slot.isNone() || value > slot.get()) slot = lang::Some(value);
}

}  // namespace

void CampaignLogicBase::setStaminaCostRate(double rate) {
  if (staminaCostRate.isNone() || rate < staminaCostRate.get()) staminaCostRate = lang::Some(rate);
}

void CampaignLogicBase::addRewardMultipliers(const CampaignRewardMultiplierKind& kind) {
  using K = CampaignRewardMultiplierKind;
  // A row raises only the slot of its own kind.
  if (const auto* item = kind.getIf<K::Item>()) keepGreater(itemRewardRate, item->value);
  if (const auto* exp = kind.getIf<K::Exp>()) keepGreater(expRewardRate, exp->value);
  if (const auto* mana = kind.getIf<K::Mana>()) keepGreater(manaRewardRate, mana->value);
}

}  // namespace vavuzav::common::data::campaign
