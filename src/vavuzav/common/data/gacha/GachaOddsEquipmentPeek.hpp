/*
 * Lets callers read one equipment entry of the odds without its concrete class; unlike
 * GachaOddsCharacterPeek, it has no trial reading question.
 */
#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::gacha {

// One equipment of a banner's odds.
class GachaOddsEquipmentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaOddsEquipmentPeek";
  // Virtual, so deleting through this type is well defined.
  virtual ~GachaOddsEquipmentPeek() = default;
  virtual double get_weight() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual bool get_oddsUp() const = 0;
  virtual double get_odds() const = 0;
  virtual lang::Int get_equipmentId() const = 0;
};

}  // namespace vavuzav::common::data::gacha
