#pragma once
// A battle's demand on the items the player holds before it starts.
#include <string_view>

#include "vavuzav/common/data/quest/condition/PresentableQuestCondition.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::condition {

class QuestItemStartableCondition : public PresentableQuestCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestItemStartableCondition";

  virtual bool satisfied(const player::PlayerPeek& player) const = 0;
};

}  // namespace vavuzav::common::data::quest::condition
