#pragma once
// The story groups (a story quest's and a triggered scenario's): the
// scenario's table with the leading assets, and after it has loaded the
// story's movies, the movie's sheet and the scenario's own paths.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

namespace vavuzav::common::data::quest::story {
class ScenarioCommandSource;
}

namespace vavuzav::asset::builder {

class StoryQuestAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.StoryQuestAssetPathCollectionBuilder";
  StoryQuestAssetPathCollectionBuilder(
      std::shared_ptr<const common::data::quest::story::ScenarioCommandSource> scenarioCommandSource,
      lang::Option<std::string> movieAssetPath, lang::Option<std::string> movieUiScaleAssetPath);

  // The movie path with every "/movie" made "/sprite_sheet"; None without
  // a movie.
  lang::Option<std::string> movieSpriteSheetPath() const;
  void leadingLogicLoadedHandler(logic::LeadingLogicAssetCache& cache);

  const std::shared_ptr<const common::data::quest::story::ScenarioCommandSource> scenarioCommandSource;
  const lang::Option<std::string> movieAssetPath;
  const lang::Option<std::string> movieUiScaleAssetPath;
};

}  // namespace vavuzav::asset::builder
