#pragma once
// A spoiler warning comes before the quest while any listed quest is not
// cleared; an empty list never warns. Its texts name the quests still not
// cleared by the current player.
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/condition/QuestConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/WarningSpoilerCondition.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vavuzav::common::data::quest::condition {

class WarningSpoilerConditionByQuestClear final : public QuestConditionByQuestClear, public WarningSpoilerCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.WarningSpoilerConditionByQuestClear";
  using QuestConditionByQuestClear::QuestConditionByQuestClear;

  bool shouldBeShown(const player::PlayerPeek& player) const override { return !check(player); }
  std::vector<std::string> messages(context::global::GlobalLogicForSection& global) const override {
    return readableMessagesWhenUnselectable(global);
  }
};

}  // namespace vavuzav::common::data::quest::condition
