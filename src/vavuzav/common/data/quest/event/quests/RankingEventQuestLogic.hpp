#pragma once
// A quest of a ranking event.
#include <string_view>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"

namespace vavuzav::common::data::quest::event::quests {

class RankingEventQuestLogic : public virtual common::QuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.RankingEventQuestLogic";
};

}  // namespace vavuzav::common::data::quest::event::quests
