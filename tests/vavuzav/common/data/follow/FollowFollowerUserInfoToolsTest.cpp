// The follow lists as the follow state towards one user changes: which
// list gains or loses the user, which entry is taken and which state the
// follower entry shows.
#include "vavuzav/common/data/follow/FollowFollowerUserInfoTools.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vavuzav::common::data::follow {
namespace followFollowerUserInfoToolsTest {
namespace {

// Applies follow-state changes to a small set of follow lists and compares the outcome as text. A
// fresh holder is built from fixed entries, handed to FollowFollowerUserInfoTools, and its lists
// are then written out as viewer id, state and name. The names show whether an entry came from the
// update or was taken over from the follower list. The remaining tests cover creation, duplicate
// entries, unfollowing and following again, and replacing the lists.
FollowInfo entry(double viewer, lang::Int state, std::string name = "") {
  FollowInfo e;
  e.viewer_id = player::ViewerId{viewer};
  e.follow_state = FollowState{state};
  e.name = std::move(name);
  return e;
}

// Each entry as viewer id, state and name: "7:1:a".
std::string listText(const std::vector<FollowInfo>& list) {
  // The separator goes in only once something has been written, so an empty list gives an empty
  // text. The id is held as a double and is cast first, otherwise to_string would print decimals
  // such as "7.000000".
  std::string out;
  for (const auto& e : list) {
    if (!out.empty()) out += " ";
    out += std::to_string(static_cast<long long>(e.viewer_id.value)) + ":" + std::to_string(e.follow_state.value) +
           ":" + e.name;
  }
  return out;
}

// The player follows 1 (who does not follow back) and 2 (who does); 2 and
// 3 follow the player. Names tell the lists' entries apart.
FollowFollowerUserInfo lists() {
  // User 2 stands in all three lists under a different name (f2, r2, m2), so a change that reaches
  // the wrong list shows up in the text.
  FollowFollowerInfo l;
  l.follow = {entry(1, 2, "f1"), entry(2, 1, "f2")};
  l.follower = {entry(2, 1, "r2"), entry(3, 0, "r3")};
  l.mutual_follow = {entry(2, 1, "m2")};
  l.followed_count = 2;
  // The three limits differ, so two of them passed in the wrong order would fail the creation
  // test.
  return FollowFollowerUserInfoTools::create(l, player::ViewerId{99}, true, 10, 20, 30);
}

TEST(FollowFollowerUserInfoToolsTest, CreationKeepsTheLimitsInOrderAndClearsTheRefreshFlag) {
  const auto info = lists();
  EXPECT_FALSE(info.inhibitRefreshListOnlyNextTime);
  EXPECT_EQ(info.id.value, 99);
  EXPECT_TRUE(info.twitterRelated);
  EXPECT_EQ(info.maxFollowsCount, 10);
  EXPECT_EQ(info.maxFollowersCount, 20);
  EXPECT_EQ(info.maxDisplayFollowersCount, 30);
}

TEST(FollowFollowerUserInfoToolsTest, AnUpdateAddsOrRemovesByTheNewState) {
  struct Case {
    const char* what;
    FollowInfo update;
    const char* follow;
    const char* follower;
  };
  // For entry(3, 1, "given"), user 3 is a follower but not yet followed. The follower entry r3
  // gets state 1 and is also appended to the follow list, so the name "given" appears in neither.
  const Case cases[] = {
      {"state 2 for a user in neither list appends the given entry", entry(4, 2, "new"),
       "1:2:f1 2:1:f2 4:2:new", "2:1:r2 3:0:r3"},
      {"state 1 for a follower takes the follower entry with the new state", entry(3, 1, "given"),
       "1:2:f1 2:1:f2 3:1:r3", "2:1:r2 3:1:r3"},
      {"state 2 for a followed user changes nothing", entry(1, 1, "given"), "1:2:f1 2:1:f2", "2:1:r2 3:0:r3"},
      {"state 1 for a followed follower changes nothing", entry(2, 2, "given"), "1:2:f1 2:1:f2", "2:1:r2 3:0:r3"},
      {"state 0 for a followed user who does not follow back removes the user", entry(1, 0),
       "2:1:f2", "2:1:r2 3:0:r3"},
      {"state 3 for a user in both lists removes and marks the follower entry", entry(2, 3),
       "1:2:f1", "2:3:r2 3:0:r3"},
      {"state 5 unfollows", entry(1, 5), "2:1:f2", "2:1:r2 3:0:r3"},
      {"state 0 for a user in neither list changes nothing", entry(8, 0), "1:2:f1 2:1:f2", "2:1:r2 3:0:r3"},
      {"state 0 for a follower only writes the state", entry(3, 0, "given"), "1:2:f1 2:1:f2", "2:1:r2 3:0:r3"},
  };
  for (const auto& c : cases) {
    // The update changes the holder in place, so every case starts from a new one.
    auto info = lists();
    FollowFollowerUserInfoTools::updateFollow(info, c.update);
    EXPECT_EQ(listText(info.followFollowerList.follow), c.follow) << c.what;
    EXPECT_EQ(listText(info.followFollowerList.follower), c.follower) << c.what;
    // The mutual list and the count are the server's.
    EXPECT_EQ(listText(info.followFollowerList.mutual_follow), "2:1:m2") << c.what;
    EXPECT_EQ(info.followFollowerList.followed_count, 2) << c.what;
  }
}

// Removing user 5 takes "a" out of the follow list and writes the update's state 0 on "c"; "b" and
// "d" keep their place and state 1.
TEST(FollowFollowerUserInfoToolsTest, OnlyTheFirstOfDuplicateEntriesIsRemovedOrMarked) {
  auto info = lists();
  info.followFollowerList.follow = {entry(5, 1, "a"), entry(5, 1, "b")};
  info.followFollowerList.follower = {entry(5, 1, "c"), entry(5, 1, "d")};
  FollowFollowerUserInfoTools::removeFollow(info, entry(5, 0));
  EXPECT_EQ(listText(info.followFollowerList.follow), "5:1:b");
  EXPECT_EQ(listText(info.followFollowerList.follower), "5:0:c 5:1:d");
}

// The first update drops f2 and sets r2 to state 0. User 2 is then only a follower, so the second
// update appends r2 with state 2 after f1 instead of bringing back f2 or using "given".
TEST(FollowFollowerUserInfoToolsTest, FollowingAgainAfterAnUnfollowTakesTheFollowerEntryOnceMore) {
  auto info = lists();
  FollowFollowerUserInfoTools::updateFollow(info, entry(2, 0));
  FollowFollowerUserInfoTools::updateFollow(info, entry(2, 2, "given"));
  EXPECT_EQ(listText(info.followFollowerList.follow), "1:2:f1 2:2:r2");
  EXPECT_EQ(listText(info.followFollowerList.follower), "2:2:r2 3:0:r3");
}

TEST(FollowFollowerUserInfoToolsTest, ReplacingTheListsTakesTheNewRecordWhole) {
  auto info = lists();
  FollowFollowerInfo other;
  // The new record leaves follow and mutual_follow empty, so comparing whole records also shows
  // that no old entry was merged in. The limits lie outside the record and stay.
  other.follower = {entry(6, 0, "x")};
  other.followed_count = 1;
  FollowFollowerUserInfoTools::replaceList(info, other);
  EXPECT_EQ(info.followFollowerList, other);
  EXPECT_EQ(info.maxFollowsCount, 10);
}

}  // namespace
}  // namespace followFollowerUserInfoToolsTest
}  // namespace vavuzav::common::data::follow
