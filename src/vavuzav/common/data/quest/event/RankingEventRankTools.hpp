#pragma once
// The order of ranks: a smaller rank is better, and the rank above BEST (0)
// names no rank.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/event/ranking/RankingEventRank.hpp"

namespace vavuzav::common::data::quest::event {

struct RankingEventRankTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.RankingEventRankTools";
  using Rank = data::event::ranking::RankingEventRank;

  static Rank nextBetter(Rank rank) noexcept { return Rank{lang::wrapSub(rank.value, 1)}; }
  static bool isBetterThan(Rank a, Rank b) noexcept { return a.value < b.value; }
  // Positive when a is the worse rank.
  static lang::Int rankGapTo(Rank a, Rank b) noexcept { return lang::wrapSub(a.value, b.value); }
};

}  // namespace vavuzav::common::data::quest::event
