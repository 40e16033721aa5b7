#pragma once
// An ability soul as an item: the elements of the characters it fits (its
// effect's list as stored, order and repeats kept), its ability (number 31,
// each rule at its first-power value, a new object at every call) and that
// ability's text as its description, which replaces the item table's also
// where the soul is seen as an item. The elements, and so the state for a
// character, fail with ClientError 3064 for an item that is no soul.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/ability/AbilitySoulId.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/item/GeneralAbilitySoulPeek.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"

namespace vavuzav::common::data::item {

class GeneralAbilitySoulLogic : public ItemLogic, public GeneralAbilitySoulPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.GeneralAbilitySoulLogic";

  GeneralAbilitySoulLogic(master::generated::ItemId id,
                          std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : ItemLogic(id, std::move(logicAssets)) {}

  ability::AbilitySoulId abilitySoulId() const { return {id.value}; }
  std::vector<general::ElementKind> elements() const override;
  std::string get_thumbnailId() const override { return ItemLogic::get_thumbnailId(); }
  lang::Int get_rarity() const override { return ItemLogic::get_rarity(); }
  std::shared_ptr<ability::AbilitySoulAbilityLogic> getAbility() const;
  // The ability's text with the plain delimiter.
  std::string get_description() const override;
  bool isAvailableForCharacterElement(general::ElementKind element) const;
};

}  // namespace vavuzav::common::data::item
