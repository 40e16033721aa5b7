#pragma once
// Per-kind questions about a quest reward: the character it gives, its
// number (1 for a character), the item it gives (an element reward's
// through the element map) and the files a reward kind needs shown.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::quest::reward {

struct QuestRewardKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.QuestRewardKindTools";

  static lang::Option<lang::Int> getCharacterId(const QuestRewardKind& kind);
  static lang::Int getNumber(const QuestRewardKind& kind);
  // Equipment has an id but is no item: None.
  static lang::Option<lang::Int> getItemId(const QuestRewardKind& kind, lang::Int element,
                                           const master::runtime::ILogicAssetContainer& logicAssets);

  // Only equipment needs a file of its own: its awakening level layout.
  static void resolvePathCollection(const QuestRewardKind& kind, ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  static void resolvePathCollectionEquipment(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  // What any reward kind may need, for a battle whose rewards are not known
  // before it ends.
  static void resolvePathCollectionAll(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
};

}  // namespace vavuzav::common::data::quest::reward
