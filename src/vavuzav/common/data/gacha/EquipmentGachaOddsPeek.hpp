/*
 * Gives read access to a banner's equipment odds on top of its rarity odds.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaOddsEquipmentPeek.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsPeek.hpp"

namespace vavuzav::common::data::gacha {

// Virtual inheritance lets a class that also reaches GachaRarityOddsPeek by another virtual path
// hold one such base, not two.
class EquipmentGachaOddsPeek : public virtual GachaRarityOddsPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.EquipmentGachaOddsPeek";
  virtual const std::vector<lang::Int>& getEquipmentIdsByRarity(lang::Int rarity) const = 0;
  virtual std::vector<lang::Int> getEquipmentIds() const = 0;
  // 2050 for an id no table lists.
  virtual std::shared_ptr<const GachaOddsEquipmentPeek> getEquipment(lang::Int equipmentId) const = 0;
};

}  // namespace vavuzav::common::data::gacha
