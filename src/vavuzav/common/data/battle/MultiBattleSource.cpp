/*
 * Gathers the local player, the other participants and the follow bonuses into one object, and
 * derives from them the joint participant list and the mates' viewer ids.
 */
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"

#include <utility>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::battle {

MultiBattleSource::MultiBattleSource(BattleSource my, std::vector<BattleSource> others,
                                     std::vector<remote::quest::start::followBonus::FollowBonusInfo> followBonus)
    : myBattleSource(std::move(my)), otherBattleSources(std::move(others)), followBonusInfo(std::move(followBonus)) {
  // Read from the members, since the parameters of similar content have already been moved from.
  // The entries are copies, so a later change to otherBattleSources does not reach sources.
  sources.reserve(otherBattleSources.size() + 1);
  sources.push_back(myBattleSource);
  sources.insert(sources.end(), otherBattleSources.begin(), otherBattleSources.end());
}

std::vector<player::ViewerId> MultiBattleSource::getMatesViewerIds() const {
  std::vector<player::ViewerId> ids;
  ids.reserve(otherBattleSources.size());
  for (const BattleSource& other : otherBattleSources) {
    // Throwing drops the ids gathered so far, so a caller never receives a partial list.
    if (other.viewerId.isNone()) throw error::ClientError(15100, std::string("ViewerId未知"));
    ids.push_back(other.viewerId.get());
  }
  return ids;
}

}  // namespace vavuzav::common::data::battle
