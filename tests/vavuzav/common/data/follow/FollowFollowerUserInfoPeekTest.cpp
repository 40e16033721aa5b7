// The follow lists' holder through its read-only face: the face offers no
// operation, so what passes the holder on through it must reach the same
// holder, and the holder still compares and shows its own fields (the face
// adds none of its own).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "vavuzav/common/data/follow/FollowFollowerUserInfo.hpp"
#include "vavuzav/common/data/follow/FollowFollowerUserInfoPeek.hpp"
#include "vavuzav/common/data/follow/FollowFollowerUserInfoTools.hpp"

namespace vavuzav::common::data::follow {
namespace followFollowerUserInfoPeekTest {
namespace {

static_assert(std::is_base_of_v<FollowFollowerUserInfoPeek, FollowFollowerUserInfo>);

FollowInfo entry(double viewer, lang::Int state) {
  FollowInfo e;
  e.viewer_id = player::ViewerId{viewer};
  e.follow_state = FollowState{state};
  return e;
}

FollowFollowerUserInfo holder() {
  FollowFollowerInfo l;
  l.follow = {entry(1, 2)};
  l.follower = {entry(1, 2), entry(3, 0)};
  l.followed_count = 2;
  return FollowFollowerUserInfoTools::create(l, player::ViewerId{99}, true, 10, 20, 30);
}

TEST(FollowFollowerUserInfoPeekTest, TheFaceReachesTheHolderItWasTakenFrom) {
  const struct {
    const char* what;
    FollowFollowerUserInfo info;
  } cases[] = {
      {"empty", FollowFollowerUserInfo{}}, {"lists and limits", holder()}, {"refresh held back", [] {
                                                                              auto h = holder();
                                                                              h.inhibitRefreshListOnlyNextTime = true;
                                                                              return h;
                                                                            }()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FollowFollowerUserInfoPeek& peek = c.info;
    const auto* back = dynamic_cast<const FollowFollowerUserInfo*>(&peek);
    ASSERT_EQ(back, &c.info);
    // A copy made from the face is the holder, field for field.
    const FollowFollowerUserInfo copy = *back;
    EXPECT_TRUE(copy == c.info);
    EXPECT_EQ(copy.toString(), c.info.toString());
  }
}

TEST(FollowFollowerUserInfoPeekTest, HoldersCompareByEveryFieldAndNothingElse) {
  const std::function<void(FollowFollowerUserInfo&)> changes[] = {
      [](auto& h) { h.followFollowerList.follower.pop_back(); },
      [](auto& h) { h.followFollowerList.followed_count = 3; },
      [](auto& h) { h.inhibitRefreshListOnlyNextTime = true; },
      [](auto& h) { h.id = player::ViewerId{98}; },
      [](auto& h) { h.twitterRelated = false; },
      [](auto& h) { h.maxFollowsCount = 11; },
      [](auto& h) { h.maxFollowersCount = 21; },
      [](auto& h) { h.maxDisplayFollowersCount = 31; },
  };
  const auto base = holder();
  EXPECT_TRUE(holder() == base);
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    auto other = holder();
    changes[i](other);
    EXPECT_FALSE(other == base) << "change " << i;
    EXPECT_NE(other.toString(), base.toString()) << "change " << i;
  }
}

}  // namespace
}  // namespace followFollowerUserInfoPeekTest
}  // namespace vavuzav::common::data::follow
