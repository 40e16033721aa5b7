#pragma once
// The story definition the quests' detail factories make, over the quest's
// story values; the logic assets are kept for what the story player reads.
#include <memory>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/quest/story/StoryQuestLogic.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::story {

class StoryQuestLogicImpl final : public StoryQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.StoryQuestLogicImpl";

  StoryQuestLogicImpl(StoryQuestValues storyValues,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : values(std::move(storyValues)), logicAssets(std::move(logicAssets)) {}

  const StoryQuestValues& get_values() const override { return values; }

  StoryQuestValues values;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::quest::story
