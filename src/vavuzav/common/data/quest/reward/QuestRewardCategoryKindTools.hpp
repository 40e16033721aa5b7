#pragma once
// The shown name of where a main reward comes from, by its UI string key.
#include <string>
#include <string_view>

#include "vavuzav/common/data/quest/reward/QuestRewardCategoryKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

struct QuestRewardCategoryKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.QuestRewardCategoryKindTools";

  static std::string_view nameKey(const QuestRewardCategoryKind& category);
  static std::string getName(const QuestRewardCategoryKind& category,
                             const master::runtime::ILogicAssetContainer& logicAssets);
};

}  // namespace vavuzav::common::data::quest::reward
