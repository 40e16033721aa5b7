// The facade's views of titles, ability souls, the characters' pixel-art
// pictures, the characters who join through the story and the default
// player names.
#include <memory>

#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/repository/StoryJoinCharacterRepository.hpp"
#include "vavuzav/common/data/degree/DegreeLogic.hpp"
#include "vavuzav/common/data/item/GeneralAbilitySoulLogic.hpp"
#include "vavuzav/common/data/player/PlayerDefaultNameRepository.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/view/pixelArt/PixelArtCharacter.hpp"

namespace vavuzav::context::global {

std::shared_ptr<const common::data::degree::DegreePeek> GlobalLogic::getDegree(lang::Int id) const {
  return std::make_shared<common::data::degree::DegreeLogic>(id, logicAssets_);
}

common::data::item::GeneralAbilitySoulLogic GlobalLogic::getAbilitySoul(lang::Int id) const {
  return common::data::item::GeneralAbilitySoulLogic({id}, logicAssets_);
}

std::shared_ptr<view::pixelArt::PixelArtCharacter> GlobalLogic::getPixelArtCharacter(lang::Int characterId) const {
  const common::data::character::GeneralCharacterLogic character(characterId, logicAssets_);
  return std::make_shared<view::pixelArt::PixelArtCharacter>(characterId, character.getSpriteSheet(),
                                                             character.getPixelArtAnimationPath());
}

std::shared_ptr<common::data::character::repository::StoryJoinCharacterRepository>
GlobalLogic::getStoryJoinCharacterRepository() {
  return std::make_shared<common::data::character::repository::StoryJoinCharacterRepository>(getQuestRepository(),
                                                                                              logicAssets_);
}

std::shared_ptr<common::data::player::PlayerDefaultNameRepository> GlobalLogic::getPlayerDefaultNameRepository() {
  // The names are drawn from the status's own generator (it shares the
  // status's life), so a replay of the same inputs draws the same names.
  std::shared_ptr<common::random::RandomNumberGenerator> random(logicStatus_, &logicStatus_->random);
  return std::make_shared<common::data::player::PlayerDefaultNameRepository>(logicAssets_, std::move(random));
}

}  // namespace vavuzav::context::global
