#pragma once
// The read view of one equipment of the equipment table: its row, its
// status curve, its ability at a level, its ability soul and its orb view.
#include <memory>
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/EquipmentPlusValueKind.hpp"

namespace vavuzav::common::data::ability {
class AbilityPeek;
}

namespace vavuzav::common::data::item {

class ItemPeek;
class OrbDetailPeek;

class GeneralEquipmentPeek {
 public:
  virtual ~GeneralEquipmentPeek() = default;
  virtual const std::string& stringId() const = 0;
  virtual const std::string& name() const = 0;
  virtual const std::string& description() const = 0;
  virtual lang::Int rarity() const = 0;
  virtual lang::Int maxLevel() const = 0;
  virtual bool sellable() const = 0;
  virtual lang::Int salePrice() const = 0;
  virtual const std::string& pixelArtPath() const = 0;
  virtual lang::Int initialLevel() const = 0;
  virtual bool awakenable() const = 0;
  virtual lang::Int getHp(lang::Int level) const = 0;
  virtual lang::Int getAtk(lang::Int level) const = 0;
  virtual lang::Int getInitialLevelHp() const = 0;
  virtual lang::Int getInitialLevelAtk() const = 0;
  virtual lang::Int getMaxValue(character::EquipmentPlusValueKind kind) const = 0;
  virtual std::shared_ptr<const ability::AbilityPeek> getAbilityPeek(lang::Int level) const = 0;
  virtual std::shared_ptr<const ItemPeek> getAbilitySoulPeek() const = 0;
  // ClientError 2281 for plain equipment.
  virtual std::shared_ptr<const OrbDetailPeek> getOrbDetail() const = 0;
};

}  // namespace vavuzav::common::data::item
