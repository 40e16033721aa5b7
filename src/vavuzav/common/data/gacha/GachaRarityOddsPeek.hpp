#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::gacha {

// The chance of each rarity of a banner's draw, in percent.
class GachaRarityOddsPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaRarityOddsPeek";
  virtual ~GachaRarityOddsPeek() = default;
  virtual double getRarityOdds(lang::Int rarity) const = 0;
};

}  // namespace vavuzav::common::data::gacha
