#pragma once
// The co-op contribution order: larger contribution first, then the host,
// then the earlier entry (a known entry time before none), then the smaller
// viewer id. Places count from 1.
//
// Contributions and entry times arrive from the other players' devices and
// may be NaN or infinite. They are ordered by a sanitised key, so the
// comparison never sees NaN: a NaN contribution ranks below every number
// (minus infinity included), a NaN entry time counts as unknown.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::quest::battle {

struct ContributionEntry {
  bool isMe = false;
  // The player's own entry carries its viewer id or the dummy id 1.
  double viewerId = 0;
  bool isHost = false;
  double contributionScore = 0;
  lang::Option<double> entryTime;
};

struct ContributionOrder {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.ContributionOrder";

  // The place of each entry, by the entries' positions as given.
  static std::vector<lang::Int> ranks(const std::vector<ContributionEntry>& entries);
};

}  // namespace vavuzav::common::data::quest::battle
