#pragma once
// A scenario as the story scene and the asset layer read it: its command
// rows (the scenario table loaded by the path, then its entry under the
// path text), the story characters it uses, the images it shows and the
// assets it books. It keeps only the path and reads the tables on every
// call; every operation but leadingResolvePathCollection needs the
// scenario table loaded (8013 otherwise).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"
#include "vavuzav/common/data/story/StoryCharacterLogic.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"
#include "vavuzav/master/runtime/scenario/MasterScenarioPath.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::story {
class StoryCharacterTable;
}

namespace vavuzav::common::data::quest::story {

class ScenarioCommandSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.ScenarioCommandSource";
  static constexpr lang::Int FACE_IMAGE_NOT_FOUND = 3707;
  // The loading group of the story scene's music and sound effects.
  static constexpr lang::Int SOUND_LOADING_GROUP = 10;

  ScenarioCommandSource(master::runtime::scenario::MasterScenarioPath path,
                        std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::shared_ptr<const data::story::ScenarioCommands> get_commands() const;
  // In command order, one per Text and CharacterIn command, repeats kept.
  std::vector<std::string> getStoryCharacterIds() const;
  std::vector<data::story::StoryCharacterLogic> getStoryCharacters() const;
  // Each image once.
  std::vector<std::string> getImagePaths() const;
  // Adds the images of the faces asked for; 3707 unless every face asked
  // is found (so also when none is asked).
  static void readFaceImage(data::story::StoryCharacterTable& characterTable, vavuzav::common::ds::OrderedSet<std::string>& paths,
                            const std::string& characterId, const std::vector<std::string>& faces);
  // Sound of the loading group, the tap icon, the two layouts, the images,
  // then voices and music in command order.
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  // The scenario table itself, to load with the leading assets.
  void leadingResolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;

  const master::runtime::scenario::MasterScenarioPath path;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::quest::story
