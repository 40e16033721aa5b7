#pragma once
// A story quest's definition over its story values: the outline, the
// movies, and its scenario read through a new source on every request
// (nothing is kept: the scenario table is read again each time).
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestLogic.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::story {

class StoryQuestBaseImpl : public StoryQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.StoryQuestBaseImpl";

  StoryQuestBaseImpl(StoryQuestValues storyValues,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const StoryQuestValues& get_values() const override { return commonValues; }
  std::shared_ptr<ScenarioCommandSource> get_scenarioCommandSource() const override;
  const master::runtime::scenario::MasterScenarioPath& get_scenarioCommandPath() const {
    return commonValues.story_scenario_path;
  }
  std::string get_outline() const override { return commonValues.story_outline; }
  lang::Option<std::string> get_moviePath() const override;
  lang::Option<std::string> get_movieUiScalePath() const override;

  std::vector<std::string> getStoryCharacterIds() const;
  std::vector<data::story::StoryCharacterLogic> getStoryCharacters() const;
  std::vector<std::string> getImagePaths() const;

  StoryQuestValues commonValues;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::quest::story
