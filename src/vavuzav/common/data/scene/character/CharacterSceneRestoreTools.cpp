/*
 * Builds the party-edit record by setting three fields on a default-constructed
 * CharacterSceneRestore; whatever else the record holds keeps its default.
 */
#include "vavuzav/common/data/scene/character/CharacterSceneRestoreTools.hpp"

#include "vavuzav/common/data/scene/character/CharacterSceneRestore.hpp"

namespace vavuzav::common::data::scene::character {

CharacterSceneRestore CharacterSceneRestoreTools::createRestoreDataForPartyEdit() {
  CharacterSceneRestore restore;
  restore.history.push_back(CharacterSceneState::Menu{});
  restore.presentation.tableScrollX = 0.0;
  restore.presentation.previousPartyCharacterComparisonData = lang::None;
  return restore;
}

}  // namespace vavuzav::common::data::scene::character
