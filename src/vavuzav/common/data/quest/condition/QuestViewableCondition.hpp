#pragma once
// A condition under which a quest is listed for the player at a time.
#include <string_view>

#include "vavuzav/common/data/quest/condition/PresentableQuestCondition.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::condition {

class QuestViewableCondition : public PresentableQuestCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestViewableCondition";

  virtual bool satisfied(const player::PlayerPeek& player, time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::quest::condition
