/*
 * Books what a story needs in two stages. The constructor lets the scenario source add its leading
 * assets, and once those are loaded the handler adds the movies, the sheet and the scenario's
 * remaining paths.
 */
#include "vavuzav/asset/builder/StoryQuestAssetPathCollectionBuilder.hpp"

#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"

namespace vavuzav::asset::builder {

StoryQuestAssetPathCollectionBuilder::StoryQuestAssetPathCollectionBuilder(
    std::shared_ptr<const common::data::quest::story::ScenarioCommandSource> scenarioCommandSource,
    lang::Option<std::string> movieAssetPath, lang::Option<std::string> movieUiScaleAssetPath)
    : scenarioCommandSource(std::move(scenarioCommandSource)),
      movieAssetPath(std::move(movieAssetPath)),
      movieUiScaleAssetPath(std::move(movieUiScaleAssetPath)) {
  // Written with this-> because the parameter of the same name has been moved from and is null by
  // now. The member is what holds the source.
  this->scenarioCommandSource->leadingResolvePathCollection(*this);
  leadingLogicLoadedDispatcher().add([this](logic::LeadingLogicAssetCache& cache) { leadingLogicLoadedHandler(cache); });
}

lang::Option<std::string> StoryQuestAssetPathCollectionBuilder::movieSpriteSheetPath() const {
  if (movieAssetPath.isNone()) return lang::None;
  static constexpr std::string_view from = "/movie";
  static constexpr std::string_view to = "/sprite_sheet";
  std::string path = movieAssetPath.get();
  // The search resumes behind the inserted text. In "a/movie/b" the match at 1 gives
  // "a/sprite_sheet/b", and the next search starts at 1 + 13 = 14.
  for (std::size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + to.size())) {
    path.replace(at, from.size(), to);
  }
  return lang::Some(std::move(path));
}

void StoryQuestAssetPathCollectionBuilder::leadingLogicLoadedHandler(logic::LeadingLogicAssetCache&) {
  if (movieAssetPath.isSome()) movie().add(movieAssetPath.get());
  if (movieUiScaleAssetPath.isSome()) movie().add(movieUiScaleAssetPath.get());
  if (const auto sheet = movieSpriteSheetPath(); sheet.isSome()) addSpriteSheet(sheet.get());
  // Books the sounds of the story's loading number: they join in this same
  // leading dispatch, after this handler.
  scenarioCommandSource->resolvePathCollection(*this);
}

}  // namespace vavuzav::asset::builder
