#pragma once
// One participant of a battle: its connection id (which identifies it in
// the battle and orders the participants), displayed name, account role,
// party, autoplay settings, and for co-op play its viewer id, host flag and
// entry time. The constructor stores its arguments unchanged.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/player/PlayerRoleKind.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/online/ConnectionId.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::party {
class BattlePartyLogic;
}

namespace vavuzav::common::data::battle {

class BattleSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.BattleSource";

  online::ConnectionId id;
  std::string username;
  player::PlayerRoleKind playerRoleKind{};
  party::BattleParty party;
  BattleAutoplayData autoplayData;
  lang::Option<player::ViewerId> viewerId;
  bool isHost = false;
  lang::Option<time::AppTime> entryTime;

  BattleSource() = default;
  BattleSource(online::ConnectionId id, bool isHost, std::string username, player::PlayerRoleKind playerRoleKind,
               party::BattleParty party, BattleAutoplayData autoplayData, lang::Option<player::ViewerId> viewerId,
               lang::Option<time::AppTime> entryTime);

  // -1, 0 or 1 by the ids' character codes (not alphabetical: "Z" < "a").
  static lang::Int compare(const BattleSource& a, const BattleSource& b);
  // The single-play participant: host, "---", role 1, no viewer id, no
  // entry time.
  static BattleSource createForSingleBatttle(online::ConnectionId id, party::BattleParty party,
                                             BattleAutoplayData autoplayData);

  // A new battle party logic over the party with that container each call;
  // nothing is kept.
  std::shared_ptr<party::BattlePartyLogic> getPartyLogic(
      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) const;

  auto tie() const { return std::tie(id, username, playerRoleKind, party, autoplayData, viewerId, isHost, entryTime); }
  static constexpr std::array<std::string_view, 8> kFieldNames{"id",           "username", "playerRoleKind", "party",
                                                               "autoplayData", "viewerId", "isHost",         "entryTime"};
  bool operator==(const BattleSource&) const = default;
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::common::data::battle
