#pragma once
// The story definition of a story quest: what it plays (its scenario,
// outline and movies).
#include <memory>
#include <string_view>

#include "vavuzav/common/data/quest/story/StoryQuestPeek.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestValues.hpp"

namespace vavuzav::common::data::quest::story {

class ScenarioCommandSource;

class StoryQuestLogic : public StoryQuestPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.StoryQuestLogic";

  virtual const StoryQuestValues& get_values() const = 0;
  // A new source over the quest's scenario on every call.
  virtual std::shared_ptr<ScenarioCommandSource> get_scenarioCommandSource() const = 0;
};

}  // namespace vavuzav::common::data::quest::story
