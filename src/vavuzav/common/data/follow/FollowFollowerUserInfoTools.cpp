/*
 * Edits the follow and follower lists in place, finding a user by viewer id alone with a scan from
 * the front. updateFollow picks one of the two edits by the state inside the entry it is given.
 * The lists hold separate copies of an entry, not a shared object, so a new state has to be
 * written into each list that shows the user.
 */
#include "vavuzav/common/data/follow/FollowFollowerUserInfoTools.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace vavuzav::common::data::follow {

namespace {

// Yields the first match, or the end of the list passed in when the user is absent, so callers
// must compare with that same list's end(). The iterator should not be kept across an append or
// erase on that list.
std::vector<FollowInfo>::iterator findUser(std::vector<FollowInfo>& list, const FollowInfo& entry) {
  return std::find_if(list.begin(), list.end(),
                      [&](const FollowInfo& e) { return e.viewer_id.value == entry.viewer_id.value; });
}

}  // namespace

FollowFollowerUserInfo FollowFollowerUserInfoTools::create(FollowFollowerInfo lists, player::ViewerId id,
                                                           bool twitterRelated, lang::Int maxFollowsCount,
                                                           lang::Int maxFollowersCount,
                                                           lang::Int maxDisplayFollowersCount) {
  FollowFollowerUserInfo info;
  info.followFollowerList = std::move(lists);
  info.inhibitRefreshListOnlyNextTime = false;
  info.id = id;
  info.twitterRelated = twitterRelated;
  info.maxFollowsCount = maxFollowsCount;
  info.maxFollowersCount = maxFollowersCount;
  info.maxDisplayFollowersCount = maxDisplayFollowersCount;
  return info;
}

bool FollowFollowerUserInfoTools::isFollowing(FollowState state) { return state.value == 1 || state.value == 2; }

void FollowFollowerUserInfoTools::updateFollow(FollowFollowerUserInfo& info, const FollowInfo& entry) {
  if (isFollowing(entry.follow_state)) {
    addFollow(info, entry);
  } else {
    removeFollow(info, entry);
  }
}

void FollowFollowerUserInfoTools::replaceList(FollowFollowerUserInfo& info, FollowFollowerInfo lists) {
  info.followFollowerList = std::move(lists);
}

void FollowFollowerUserInfoTools::addFollow(FollowFollowerUserInfo& info, const FollowInfo& entry) {
  auto& lists = info.followFollowerList;
  // Returning here keeps a repeated follow from adding a second entry for the user.
  if (findUser(lists.follow, entry) != lists.follow.end()) return;
  const auto follower = findUser(lists.follower, entry);
  if (follower != lists.follower.end()) {
    // The state is written before the copy is made so that the appended entry carries it too. The
    // other fields come from the follower entry, not from `entry`.
    follower->follow_state = entry.follow_state;
    // The copy is taken before the append: the two lists are apart.
    FollowInfo shared = *follower;
    lists.follow.push_back(std::move(shared));
    return;
  }
  lists.follow.push_back(entry);
}

void FollowFollowerUserInfoTools::removeFollow(FollowFollowerUserInfo& info, const FollowInfo& entry) {
  auto& lists = info.followFollowerList;
  const auto followed = findUser(lists.follow, entry);
  if (followed != lists.follow.end()) lists.follow.erase(followed);
  // Runs whether or not a follow entry was erased. The follower entry stays in its list, since
  // unfollowing a user does not stop that user from following the player.
  const auto follower = findUser(lists.follower, entry);
  if (follower != lists.follower.end()) follower->follow_state = entry.follow_state;
}

}  // namespace vavuzav::common::data::follow
