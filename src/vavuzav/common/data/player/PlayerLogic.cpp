#include "vavuzav/common/data/player/PlayerLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::player {

PlayerLogic::PlayerLogic(std::shared_ptr<PlayerSaveRecords> save,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets, lang::Int byElement,
                         lang::Int forModerate)
    : saveData(std::move(save)), logicAssets(std::move(assets)), byElement_(byElement), forModerate_(forModerate) {}

lang::Int PlayerLogic::getItemNumber(master::generated::ItemId item) const {
  const auto it = saveData->items.find(item.value);
  return it == saveData->items.end() ? 0 : it->second;
}

std::vector<std::vector<lang::Option<master::generated::CharacterId>>> PlayerLogic::getPartiesCharacterIds() const {
  std::vector<std::vector<lang::Option<master::generated::CharacterId>>> out;
  for (const auto& party : saveData->parties) {
    auto& ids = out.emplace_back();
    for (const auto* slots : {&party.characters, &party.unison_characters}) {
      for (const auto& slot : *slots) {
        ids.push_back(slot.isSome() ? lang::Some(slot.get().id) : lang::Option<master::generated::CharacterId>());
      }
    }
  }
  return out;
}

std::vector<master::generated::CharacterId> PlayerLogic::getOwnedCharacterIds() const {
  std::vector<master::generated::CharacterId> out;
  for (const auto& [id, record] : saveData->characters) out.push_back({id});
  return out;
}

std::shared_ptr<character::OwnedCharacterLogic> PlayerLogic::getOwnedCharacter(master::generated::CharacterId id) const {
  const auto it = saveData->characters.find(id.value);
  if (it == saveData->characters.end()) {
    throw error::ClientError(2262, "角色ID" + lang::intToText(id.value) + "是玩家还未拥有的角色");
  }
  return std::make_shared<character::OwnedCharacterLogic>(it->second, shared_from_this(), logicAssets);
}

std::map<lang::Int, std::shared_ptr<character::OwnedCharacterLogic>> PlayerLogic::getOwnedCharacters() const {
  std::map<lang::Int, std::shared_ptr<character::OwnedCharacterLogic>> out;
  for (const auto id : getOwnedCharacterIds()) out.emplace(id.value, getOwnedCharacter(id));
  return out;
}

std::shared_ptr<character::repository::OwnedCharacterRepository> PlayerLogic::getCharacterRepository() const {
  return std::make_shared<character::repository::OwnedCharacterRepository>(shared_from_this(), logicAssets, byElement_,
                                                                           forModerate_);
}

}  // namespace vavuzav::common::data::player
