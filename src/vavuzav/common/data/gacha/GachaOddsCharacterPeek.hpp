#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::gacha {

// One character of a banner's odds.
class GachaOddsCharacterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaOddsCharacterPeek";
  virtual ~GachaOddsCharacterPeek() = default;
  virtual double get_weight() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual bool get_oddsUp() const = 0;
  // The percentage chance of this character in the owning group.
  virtual double get_odds() const = 0;
  virtual lang::Int get_characterId() const = 0;
  // Forced entries always; odds-up entries as the banner's setting says.
  virtual bool getTrialReading(bool oddsUpAsTrialReading) const = 0;
};

}  // namespace vavuzav::common::data::gacha
