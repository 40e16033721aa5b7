#pragma once
// A condition the player must meet to pick a quest.
#include <string_view>

#include "vavuzav/common/data/quest/condition/PresentableQuestCondition.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::condition {

class QuestSelectableCondition : public PresentableQuestCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestSelectableCondition";

  virtual bool satisfied(const player::PlayerPeek& player) const = 0;
};

}  // namespace vavuzav::common::data::quest::condition
