#pragma once
// Per-kind questions about a quest reward: the character it gives, its
// number (1 for a character) and the item it gives (an element reward's
// through the element map).
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

struct QuestRewardKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.QuestRewardKindTools";

  static lang::Option<lang::Int> getCharacterId(const QuestRewardKind& kind);
  static lang::Int getNumber(const QuestRewardKind& kind);
  // Equipment has an id but is no item: None.
  static lang::Option<lang::Int> getItemId(const QuestRewardKind& kind, lang::Int element,
                                           const master::runtime::ILogicAssetContainer& logicAssets);
};

}  // namespace vavuzav::common::data::quest::reward
