#pragma once
// An ability soul considered for one owned character: whether it can be
// set in the character's slot. Both tests always run, each that holds
// adding its reason in this order: the character's element is not among
// the soul's (UnmatchedElement); the slot already holds this soul
// (UsedSameAbilitySoul). A different soul in the slot is no reason, and the
// player's count of the soul plays no part. The character is read as it
// stands at each call.
#include <memory>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/item/GeneralAbilitySoulLogic.hpp"
#include "vavuzav/common/data/item/UseAbilitySoulState.hpp"

namespace vavuzav::common::data::item {

class OwnedCharacterAbilitySoulLogic : public GeneralAbilitySoulLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.OwnedCharacterAbilitySoulLogic";

  OwnedCharacterAbilitySoulLogic(std::shared_ptr<const character::OwnedCharacterLogic> character,
                                 ability::AbilitySoulId soul,
                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : GeneralAbilitySoulLogic({soul.value}, std::move(logicAssets)), character(std::move(character)) {}

  UseAbilitySoulState getUseAbilitySoulState() const;

  const std::shared_ptr<const character::OwnedCharacterLogic> character;
};

}  // namespace vavuzav::common::data::item
