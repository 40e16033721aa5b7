/*
 * Serves a story quest's movies from its stored values and hands each scenario question to a
 * freshly made ScenarioCommandSource. The character and image lists therefore need the scenario
 * table loaded, while the movie paths do not.
 */
#include "vavuzav/common/data/quest/story/StoryQuestBaseImpl.hpp"

#include <utility>

#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::story {

StoryQuestBaseImpl::StoryQuestBaseImpl(StoryQuestValues storyValues,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : commonValues(std::move(storyValues)), logicAssets(std::move(logicAssets_)) {}

std::shared_ptr<ScenarioCommandSource> StoryQuestBaseImpl::get_scenarioCommandSource() const {
  // The source gets its own copy of the path and a share of the asset container, so it may outlive
  // this quest.
  return std::make_shared<ScenarioCommandSource>(commonValues.story_scenario_path, logicAssets);
}

lang::Option<std::string> StoryQuestBaseImpl::get_moviePath() const {
  // The option is tested before get, and the typed path is unwrapped to its plain text.
  if (commonValues.story_movie_path.isNone()) return lang::None;
  return lang::Some(commonValues.story_movie_path.get().value);
}

lang::Option<std::string> StoryQuestBaseImpl::get_movieUiScalePath() const {
  if (commonValues.story_movie_ui_scale_path.isNone()) return lang::None;
  return lang::Some(commonValues.story_movie_ui_scale_path.get().value);
}

std::vector<std::string> StoryQuestBaseImpl::getStoryCharacterIds() const {
  // The temporary source lives until the call ends, and the list comes back by value.
  return get_scenarioCommandSource()->getStoryCharacterIds();
}
std::vector<data::story::StoryCharacterLogic> StoryQuestBaseImpl::getStoryCharacters() const {
  return get_scenarioCommandSource()->getStoryCharacters();
}
std::vector<std::string> StoryQuestBaseImpl::getImagePaths() const {
  return get_scenarioCommandSource()->getImagePaths();
}

}  // namespace vavuzav::common::data::quest::story
