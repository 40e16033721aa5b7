/*
 * Builds battle participants, either from given values or with the fixed settings of single play,
 * orders them by connection id, and creates the party logic for their party on request.
 */
#include "vavuzav/common/data/battle/BattleSource.hpp"

#include <utility>

#include "lang/Utf16.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"

namespace vavuzav::common::data::battle {

BattleSource::BattleSource(online::ConnectionId id, bool isHost, std::string username,
                           player::PlayerRoleKind playerRoleKind, party::BattleParty party,
                           BattleAutoplayData autoplayData, lang::Option<player::ViewerId> viewerId,
                           lang::Option<time::AppTime> entryTime)
    : id(std::move(id)),
      username(std::move(username)),
      playerRoleKind(playerRoleKind),
      party(std::move(party)),
      autoplayData(autoplayData),
      viewerId(std::move(viewerId)),
      isHost(isHost),
      entryTime(std::move(entryTime)) {}

// Just the id takes part, so two sources with the same id but different parties compare as 0 here
// while operator== reports them as unequal.
lang::Int BattleSource::compare(const BattleSource& a, const BattleSource& b) {
  const int c = lang::compareUtf16(a.id.value, b.id.value);
  // Reduces the result to its sign, so a difference of 7 becomes 1 and callers can rely on exactly
  // -1, 0 or 1.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

BattleSource BattleSource::createForSingleBatttle(online::ConnectionId id, party::BattleParty party,
                                                  BattleAutoplayData autoplayData) {
  return BattleSource(std::move(id), true, "---", player::PlayerRoleKind{1}, std::move(party), autoplayData,
                      lang::None, lang::None);
}

std::shared_ptr<party::BattlePartyLogic> BattleSource::getPartyLogic(
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) const {
  return std::make_shared<party::BattlePartyLogic>(party, std::move(logicAssets));
}

}  // namespace vavuzav::common::data::battle
