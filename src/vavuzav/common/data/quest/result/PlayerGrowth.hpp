#pragma once
// The player's rank before and after a battle, with the rank points that
// reach each.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::result {

struct PlayerGrowth {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.result.PlayerGrowth";

  lang::Int sourceRank = 0;
  lang::Int destinationRank = 0;
  lang::Int beforeRankPoint = 0;
  lang::Int afterRankPoint = 0;

  bool operator==(const PlayerGrowth&) const = default;
};

}  // namespace vavuzav::common::data::quest::result
