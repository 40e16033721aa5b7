#pragma once
// The checks a server answer passes before the player model writes any of
// it: the whole answer is refused with the error of its first fault, so a
// refused answer leaves the save record as it was.
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"
#include "vavuzav/remote/common/user/CommonResponseUserInfo.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"

namespace vavuzav::common::data::player {

class PlayerLogic;

class PlayerResponseChecks {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerResponseChecks";

  explicit PlayerResponseChecks(const PlayerLogic& player) : player_(player) {}

  // The user info and the characters; the other sections cannot fault.
  void checkCommonResponse(const ::vavuzav::remote::common::CommonResponse& response) const;
  // Rank points other than the held ones must reach the rank table (7200).
  void checkUserInfo(const ::vavuzav::remote::common::user::CommonResponseUserInfo& info) const;
  // A character not owned before its entry needs entry_count (2274) and
  // bond_token_list (2280); both time texts must read (7100); a stack is
  // never negative (2273).
  void checkCharacterList(const std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>& list) const;
  // Three slots in each list (2334), a leader (2330), the id of a stored
  // party (2335).
  void checkPartyInfo(const lang::Option<::vavuzav::remote::party::PartyInfo>& info) const;

 private:
  const PlayerLogic& player_;
};

}  // namespace vavuzav::common::data::player
