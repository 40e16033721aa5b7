#pragma once
// The audiences a room can be shared with: all of them in code order, which
// ones a resumed room shares again from scratch, and their icons.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/cooperation/RoomShareType.hpp"

namespace vavuzav::common::data::cooperation {

struct RoomShareTypeTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.cooperation.RoomShareTypeTools";
  // The ClientError code of a share type without reset information.
  static constexpr lang::Int UNKNOWN_SHARE_TYPE = 3073;

  // A new list each call: MutualFollow, Follower, Random (1, 2, 3).
  static std::vector<RoomShareType> createAll();
  // Only Random is reset; a value outside 1..3 raises UNKNOWN_SHARE_TYPE.
  static bool needResetWhenRoomResumed(RoomShareType type);
  // None for a value outside 1..3.
  static lang::Option<std::string_view> getImagePath(RoomShareType type);
};

}  // namespace vavuzav::common::data::cooperation
