/*
 * Fixed rules for each room share type, chosen by comparing against the three known values. The
 * functions are independent and stateless, but treat an unknown value differently: the reset rule
 * throws, while the icon lookup returns None.
 */
#include "vavuzav/common/data/cooperation/RoomShareTypeTools.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::cooperation {

std::vector<RoomShareType> RoomShareTypeTools::createAll() {
  return {RoomShareType::MutualFollow, RoomShareType::Follower, RoomShareType::Random};
}

bool RoomShareTypeTools::needResetWhenRoomResumed(RoomShareType type) {
  // The types are listed one by one instead of defaulting to false, so a newly added type raises
  // an error until its reset behaviour is decided here.
  if (type == RoomShareType::MutualFollow || type == RoomShareType::Follower) return false;
  if (type == RoomShareType::Random) return true;
  throw error::ClientError(UNKNOWN_SHARE_TYPE,
                           "为定义用于 RoomShareType(" + lang::intToText(type.value) + ") 的重置信息");
}

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them. A new type needs its own branch here, or it has no icon.
lang::Option<std::string_view> RoomShareTypeTools::getImagePath(RoomShareType type) {
  if (type == RoomShareType::MutualFollow) {
    return lang::Some(std::string_view{"scene/general/sprite_sheet/vector_icon-assets/mutual_follow_arrow"});
  }
  if (type == RoomShareType::Follower) {
    return lang::Some(std::string_view{"scene/general/sprite_sheet/vector_icon-assets/follower_arrow"});
  }
  if (type == RoomShareType::Random) {
    return lang::Some(std::string_view{"scene/general/sprite_sheet/vector_icon-assets/random_invitation"});
  }
  return lang::None;
}

}  // namespace vavuzav::common::data::cooperation
