#pragma once
// The player's follow, follower and mutual-follow lists as the follow
// screens carry them (FollowFollowerUserInfo), changed as the follow state
// towards one user changes. The server decides every follow; the lists are
// the client's copy of its answers.
//
// A user has one entry: following a user who follows the player takes the
// follower entry, with the new state, into the follow list, so both lists
// show the same entry; unfollowing writes the state into the follower
// entry. Neither change touches the mutual-follow list or the followed
// count, and neither re-sorts a list.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/follow/FollowFollowerInfo.hpp"
#include "vavuzav/common/data/follow/FollowFollowerUserInfo.hpp"
#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/follow/FollowState.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"

namespace vavuzav::common::data::follow {

struct FollowFollowerUserInfoTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.follow.FollowFollowerUserInfoTools";

  // The limits in the order follows, followers, displayed followers; the
  // refresh flag starts false.
  static FollowFollowerUserInfo create(FollowFollowerInfo lists, player::ViewerId id, bool twitterRelated,
                                       lang::Int maxFollowsCount, lang::Int maxFollowersCount,
                                       lang::Int maxDisplayFollowersCount);

  // States 1 and 2 follow the user; every other state does not.
  static bool isFollowing(FollowState state);

  // By the entry's state: addFollow when it follows, removeFollow otherwise.
  static void updateFollow(FollowFollowerUserInfo& info, const FollowInfo& entry);
  static void replaceList(FollowFollowerUserInfo& info, FollowFollowerInfo lists);
  // Nothing when the user is followed already; else the user's follower
  // entry, given the new state, or else `entry`, is appended to the follow
  // list.
  static void addFollow(FollowFollowerUserInfo& info, const FollowInfo& entry);
  // The user's first follow entry is removed; the user's first follower
  // entry takes the new state.
  static void removeFollow(FollowFollowerUserInfo& info, const FollowInfo& entry);
};

}  // namespace vavuzav::common::data::follow
