#pragma once
// Every participant of a co-op battle. Built in code, `sources` is the
// local player followed by the others in their order; read back from
// storage it is taken as stored.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/common/data/battle/BattleSource.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/remote/quest/start/followBonus/FollowBonusInfo.hpp"

namespace vavuzav::common::data::battle {

class MultiBattleSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.MultiBattleSource";

  BattleSource myBattleSource;
  std::vector<BattleSource> otherBattleSources;
  std::vector<remote::quest::start::followBonus::FollowBonusInfo> followBonusInfo;
  std::vector<BattleSource> sources;

  MultiBattleSource() = default;
  MultiBattleSource(BattleSource myBattleSource, std::vector<BattleSource> otherBattleSources,
                    std::vector<remote::quest::start::followBonus::FollowBonusInfo> followBonusInfo);

  // The other participants' viewer ids in order; ClientError 15100
  // "ViewerId未知" at the first one without.
  std::vector<player::ViewerId> getMatesViewerIds() const;

  auto tie() const { return std::tie(myBattleSource, otherBattleSources, followBonusInfo, sources); }
  static constexpr std::array<std::string_view, 4> kFieldNames{"myBattleSource", "otherBattleSources",
                                                               "followBonusInfo", "sources"};
  bool operator==(const MultiBattleSource&) const = default;
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::common::data::battle
