#pragma once
// A single-play quest of a story event.
#include <string_view>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"

namespace vavuzav::common::data::quest::event::quests {

class StoryEventQuestLogic : public virtual common::QuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.StoryEventQuestLogic";
};

}  // namespace vavuzav::common::data::quest::event::quests
