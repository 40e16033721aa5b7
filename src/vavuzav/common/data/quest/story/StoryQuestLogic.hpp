#pragma once
// The story definition of a story quest: what it plays (its scenario,
// outline and movies).
#include <string_view>

#include "vavuzav/common/data/quest/story/StoryQuestValues.hpp"

namespace vavuzav::common::data::quest::story {

class StoryQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.StoryQuestLogic";
  virtual ~StoryQuestLogic() = default;

  virtual const StoryQuestValues& get_values() const = 0;
};

}  // namespace vavuzav::common::data::quest::story
