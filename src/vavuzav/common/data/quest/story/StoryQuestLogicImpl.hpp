#pragma once
// The story definition the quests' detail factories make, over the quest's
// story values; it adds nothing to the base.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/quest/story/StoryQuestBaseImpl.hpp"

namespace vavuzav::common::data::quest::story {

class StoryQuestLogicImpl final : public StoryQuestBaseImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.StoryQuestLogicImpl";
  using StoryQuestBaseImpl::StoryQuestBaseImpl;
};

}  // namespace vavuzav::common::data::quest::story
