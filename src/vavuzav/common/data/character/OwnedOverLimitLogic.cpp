/*
 * Decides whether an owned character can take an over-limit step and what pays for it. Item
 * effects from the master table are filtered by the character's rarity, then sorted by target
 * rarity so that the closest match comes first. The state check relies on that order when it picks
 * a crystal, and it prefers a duplicate when one is held. The same matching rule serves both the
 * held items and the full item table.
 */
#include "vavuzav/common/data/character/OwnedOverLimitLogic.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character {

namespace {

// Compares instead of subtracting, so values far apart cannot overflow.
lang::Int threeWay(lang::Int a, lang::Int b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

OwnedOverLimitLogic::OwnedOverLimitLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets,
                                         std::shared_ptr<const OwnedCharacterLogic> owned)
    : logicAssets(std::move(assets)), character(std::move(owned)) {}

// Fetched on first use and kept for later calls on this helper.
item::ItemTable& OwnedOverLimitLogic::get_itemTable() const {
  if (!itemTable_) itemTable_ = logicAssets->getMasterTable<item::ItemTable>();
  return *itemTable_;
}

item::ItemEffectKind OwnedOverLimitLogic::getEffectKindByItemId(master::generated::ItemId id) const {
  return get_itemTable().get_data().get(id.value)->effect_kind;
}

// Meant for crystals: another kind of item throws 2278, so callers below filter with serves first.
lang::Int OwnedOverLimitLogic::getTargetRarity(master::generated::ItemId id) const {
  const auto effect = getEffectKindByItemId(id);
  const auto* crystal = effect.getIf<item::ItemEffectKind::OverLimitAwakingCrystal>();
  if (!crystal) throw error::ClientError(2278, "道具 " + lang::intToText(id.value) + " 不是觉醒结晶");
  return crystal->value.target_character_rarity;
}

bool OwnedOverLimitLogic::serves(const item::ItemEffectKind& effect) const {
  const auto* crystal = effect.getIf<item::ItemEffectKind::OverLimitAwakingCrystal>();
  if (!crystal) return false;
  const lang::Int rarity = character->get_rarity();
  const lang::Int target = crystal->value.target_character_rarity;
  // An equal rarity matches. A lower one matches if the crystal allows it: rarity 3 can use a
  // target 5 crystal with the flag set, but rarity 5 cannot use a target 3 crystal.
  return rarity == target || (rarity < target && crystal->value.is_allow_below_rarity);
}

std::vector<item::OwnedItemLogic> OwnedOverLimitLogic::getOwnAwakingCrystalToOverLimit(
    const std::vector<item::OwnedItemLogic>& owned) const {
  std::vector<item::OwnedItemLogic> out;
  for (const auto& i : owned) {
    if (i.number == 0) continue;
    if (serves(getEffectKindByItemId(i.id))) out.push_back(i);
  }
  // Served targets are at or above the character's rarity, so ascending order puts an exact match
  // first. For rarity 3, targets 5, 3, 4 become 3, 4, 5; equal targets keep their input order.
  std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
    return compareTargetRarityByOwnItemLogic(a, b) < 0;
  });
  return out;
}

// Walks the whole item table, so the result lists usable crystals whether or not the player holds
// them.
std::vector<master::generated::ItemId> OwnedOverLimitLogic::getAwakingCrystalToOverLimit() const {
  std::vector<master::generated::ItemId> out;
  for (const lang::Int id : get_itemTable().get_data().keys()) {
    if (serves(getEffectKindByItemId({id}))) out.push_back({id});
  }
  std::stable_sort(out.begin(), out.end(), [&](auto a, auto b) { return compareTargetRarityByItemId(a, b) < 0; });
  return out;
}

OverLimitState OwnedOverLimitLogic::getOverLimitState(const std::vector<item::OwnedItemLogic>& owned) const {
  std::vector<OverLimitImpossibleReason> reasons;
  // At or above the maximum is the upper limit (a stored step may lie past
  // it when the rarity's maximum is lowered).
  if (character->overLimitStep >= character->get_maxOverLimitStep()) {
    reasons.push_back(OverLimitImpossibleReason::ReachingUpperLimit);
  }
  const bool hasStack = character->get_stack() > 0;
  const auto crystals = getOwnAwakingCrystalToOverLimit(owned);
  // Added independently of the upper limit, so a character at its maximum with nothing to pay
  // reports both reasons.
  if (!hasStack && crystals.empty()) reasons.push_back(OverLimitImpossibleReason::InsufficientEitherStackOrItem);
  if (!reasons.empty()) return OverLimitState::Impossible{std::move(reasons)};
  if (hasStack) return OverLimitState::PossibleByStack{};
  // Without a duplicate, the checks above leave at least one crystal, so front is valid. The flag
  // tells an exact rarity match from a crystal meant for a higher rarity.
  const auto id = crystals.front().id;
  return OverLimitState::PossibleByAwakingCrystal{id, getTargetRarity(id) == character->get_rarity()};
}

lang::Int OwnedOverLimitLogic::compareTargetRarityByOwnItemLogic(const item::OwnedItemLogic& a,
                                                                  const item::OwnedItemLogic& b) const {
  return threeWay(getTargetRarity(a.id), getTargetRarity(b.id));
}

lang::Int OwnedOverLimitLogic::compareTargetRarityByItemId(master::generated::ItemId a,
                                                           master::generated::ItemId b) const {
  return threeWay(getTargetRarity(a), getTargetRarity(b));
}

}  // namespace vavuzav::common::data::character
