/*
 * Answers questions about a reward kind by testing which alternative it holds. The item question
 * also takes the enemy element and the master tables, because an element reward names a map rather
 * than an item. The path methods add UI layouts to the caller's builder and return nothing.
 */
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/quest/reward/RewardResolver.hpp"

namespace vavuzav::common::data::quest::reward {

lang::Option<lang::Int> QuestRewardKindTools::getCharacterId(const QuestRewardKind& kind) {
  if (const auto* c = kind.getIf<QuestRewardKind::Character>()) return lang::Some(c->id);
  return lang::None;
}

lang::Int QuestRewardKindTools::getNumber(const QuestRewardKind& kind) {
  return kind.visit([](const auto& k) -> lang::Int {
    // Tested at compile time, so an alternative without a number member still compiles and takes
    // the other branch.
    if constexpr (requires { k.number; }) {
      return k.number;
    } else {
      return 1;  // a character reward is one character
    }
  });
}

lang::Option<lang::Int> QuestRewardKindTools::getItemId(const QuestRewardKind& kind, lang::Int element,
                                                        const master::runtime::ILogicAssetContainer& logicAssets) {
  if (const auto* item = kind.getIf<QuestRewardKind::Item>()) return lang::Some(item->id);
  // The element argument matters in this case alone: map id 7 asked with element 2 gives the item
  // in that map's row for 2, while an item reward ignores the element.
  if (const auto* e = kind.getIf<QuestRewardKind::Element>()) {
    return lang::Some(RewardResolver::getItemIdFromElement(element, e->elementMapId, logicAssets));
  }
  return lang::None;
}

void QuestRewardKindTools::resolvePathCollection(const QuestRewardKind& kind,
                                                 ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  if (kind.is<QuestRewardKind::Equipment>()) resolvePathCollectionEquipment(builder);
}

void QuestRewardKindTools::resolvePathCollectionEquipment(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  builder.addUis({"scene/common_ui/equipment_awakening_level"});
}

// Shares the equipment method with the per-kind path, so a layout added there reaches both. A new
// kind with files of its own has to be added here as well.
void QuestRewardKindTools::resolvePathCollectionAll(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  resolvePathCollectionEquipment(builder);
}

}  // namespace vavuzav::common::data::quest::reward
