#pragma once
// The item an element reward stands for: the element map's row under 1,
// the map id and the enemy element (a missing row is 8601 of the map).
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

struct RewardResolver {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.RewardResolver";

  static lang::Int getItemIdFromElement(lang::Int element, lang::Int elementMapId,
                                        const master::runtime::ILogicAssetContainer& logicAssets);
};

}  // namespace vavuzav::common::data::quest::reward
