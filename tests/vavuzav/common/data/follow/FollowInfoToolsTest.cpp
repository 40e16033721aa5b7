// The follow screens' orders and field copy: later times first, ties by
// the smaller viewer id, the follower order's missing start time, and a
// sorting that fails leaving the list as it was.
#include "vavuzav/common/data/follow/FollowInfoTools.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::follow {
namespace followInfoToolsTest {
namespace {

// Checks the three orders of the follow screens, the sort that applies them and the copying of
// fields between entries. Entries are built from a viewer id, a login time and an optional follow
// start time, sorted with a chosen comparison, and read back as a line of ids. The follower order
// needs the start time and raises a client error without it, which the sort passes on to its
// caller.
FollowInfo infoEntry(double viewer, double lastLogin, lang::Option<double> followed = lang::None) {
  FollowInfo e;
  e.viewer_id = player::ViewerId{viewer};
  e.last_login_time = time::UnixTime{lastLogin};
  if (followed.isSome()) e.followed_time = lang::Some(time::UnixTime{followed.get()});
  return e;
}

std::string ids(const std::vector<FollowInfo>& list) {
  std::string out;
  for (const auto& e : list) out += (out.empty() ? "" : " ") + std::to_string(static_cast<long long>(e.viewer_id.value));
  return out;
}

TEST(FollowInfoToolsTest, TheListsSortLaterTimesFirstAndTiesByAscendingViewerId) {
  struct Case {
    const char* what;
    FollowInfoTools::Compare compare;
    const char* order;
  };
  // By login, 4 (300) leads, 2 and 9 tie at 200 and go by id, and 7 (100) is last. By start time,
  // 7 (40) leads, 2 and 9 tie at 20, and 4 (5) is last.
  const Case cases[] = {
      {"follow", &FollowInfoTools::compareForFollowList, "4 2 9 7"},
      {"mutual follow", &FollowInfoTools::compareForMutualFollowList, "4 2 9 7"},
      {"follower", &FollowInfoTools::compareForFollowerList, "7 2 9 4"},
  };
  for (const auto& c : cases) {
    // Logins: 4 latest, 9 and 2 tied; the follower times run the other way.
    std::vector<FollowInfo> list{infoEntry(9, 200, lang::Some(20.0)), infoEntry(7, 100, lang::Some(40.0)),
                                 infoEntry(4, 300, lang::Some(5.0)), infoEntry(2, 200, lang::Some(20.0))};
    FollowInfoTools::sort(list, c.compare);
    EXPECT_EQ(ids(list), c.order) << c.what;
  }
  // Same time and same id compare as 0, so neither entry goes before the other.
  EXPECT_EQ(FollowInfoTools::compareForFollowList(infoEntry(3, 1), infoEntry(3, 1)), 0);
}

TEST(FollowInfoToolsTest, AFollowerWithoutItsStartTimeIsError2820AndTheListStaysAsItWas) {
  // The entry without a start time is in the middle, and its id is above the 32-bit range, so the
  // message must print it without narrowing or exponent form.
  std::vector<FollowInfo> list{infoEntry(5, 0, lang::Some(1.0)), infoEntry(12345678901, 0), infoEntry(8, 0, lang::Some(3.0))};
  const auto before = list;
  try {
    FollowInfoTools::sort(list, &FollowInfoTools::compareForFollowerList);
    ADD_FAILURE() << "sorted";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2820);
    EXPECT_EQ(e.internalMessage(), lang::Some(std::string("被关注日期不明: viewer_id=12345678901")));
  }
  // The order must be untouched even if some comparisons succeeded before the failing one.
  EXPECT_EQ(list, before);
}

TEST(FollowInfoToolsTest, TheFirstEntryIsTestedFirstForItsStartTime) {
  try {
    // Both entries lack the time, so the id in the message tells which argument was tested first.
    FollowInfoTools::compareForFollowerList(infoEntry(1, 0), infoEntry(2, 0));
    ADD_FAILURE() << "compared";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.internalMessage(), lang::Some(std::string("被关注日期不明: viewer_id=1")));
  }
}

TEST(FollowInfoToolsTest, FillReplacesWhatTheSourceCarriesAndKeepsWhatItLacks) {
  FollowInfo target = infoEntry(1, 10, lang::Some(7.0));
  target.name = "old";
  target.profile_image_url = lang::Some(std::string("old.png"));
  target.rank = 3;
  // The source has neither a start time nor an image address, so the target keeps 7.0 and
  // "old.png". Its plain fields, such as name and rank, overwrite the old values.
  FollowInfo source = infoEntry(1, 20);
  source.name = "new";
  source.rank = 9;
  source.follow_state = FollowState{2};
  FollowInfoTools::fill(target, source);
  EXPECT_EQ(target.name, "new");
  EXPECT_EQ(target.rank, 9);
  EXPECT_EQ(target.follow_state.value, 2);
  EXPECT_EQ(target.last_login_time.seconds, 20);
  EXPECT_EQ(target.followed_time, lang::Some(time::UnixTime{7.0}));
  EXPECT_EQ(target.profile_image_url, lang::Some(std::string("old.png")));
}

}  // namespace
}  // namespace followInfoToolsTest
}  // namespace vavuzav::common::data::follow
