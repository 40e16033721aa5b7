// A banner image chooses the first of its rows whose period holds: table
// order decides, an inherited period follows the owner's, an own range is
// compared at whole seconds, and a missing path is a coded failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Option.hpp"
#include "support/Raised.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::banner::BannerImageLogic;
using vavuzav::common::data::banner::BannerImagePeriodKind;
using vavuzav::common::data::banner::BannerImageTable;
using vavuzav::common::data::banner::BannerImageValues;
using vavuzav::common::time::TimeRange;
using vavuzav::error::ClientError;
using vztest::serverAt;

// The name becomes part of each path, so a returned path tells which row was chosen. The home path
// is always set; without the optional ones, the list and header paths stay None and asking for
// them has to fail.
BannerImageValues row(BannerImagePeriodKind period, const std::string& name, bool withOptional = true) {
  BannerImageValues v;
  v.period_kind = std::move(period);
  v.home_banner_path = "home/" + name;
  if (withOptional) {
    v.list_banner_path = lang::Some("list/" + name);
    v.header_mini_banner_path = lang::Some("header/" + name);
  }
  return v;
}

BannerImagePeriodKind overwrite(const std::string& from, const std::string& to, double toMs = 0) {
  return BannerImagePeriodKind::Overwrite{serverAt(from), serverAt(to, toMs)};
}

class BannerImageLogicTest : public ::testing::Test {
 protected:
  // Ids may repeat. Rows that share an id become the candidates of that banner, in the order given
  // here, and that order decides which one wins.
  void put(const std::vector<std::pair<lang::Int, BannerImageValues>>& rows) {
    vztest::putKeyedRows<BannerImageTable>(*global->assets, rows);
  }
  // The rows of the id are looked up during construction, so put has to come first, and an unknown
  // id already fails here. The parent range is what an Inherit row follows; None leaves such a row
  // unlimited.
  BannerImageLogic make(lang::Int id, lang::Option<TimeRange> parent) const { return {id, std::move(parent), global}; }

  // Shared with each banner made from it, so a test can change the tables and the clock through
  // the same object.
  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
};

TEST_F(BannerImageLogicTest, TableOrderDecidesWithinTheOwnersPeriod) {
  // Banner 1 has its dated row before the inheriting one, which then serves as a fallback. Banner
  // 2 has them the other way round, so its dated row can never be reached while the first one
  // holds.
  put({{1, row(overwrite("2024-05-01 00:00:00", "2024-05-10 00:00:00"), "may")},
       {1, row(BannerImagePeriodKind::Inherit{}, "base")},
       {2, row(BannerImagePeriodKind::Inherit{}, "always")},
       {2, row(overwrite("2024-05-01 00:00:00", "2024-05-10 00:00:00"), "never")}});
  const auto banner = make(1, lang::Some(TimeRange(serverAt("2024-04-01 00:00:00"), serverAt("2024-06-30 00:00:00"))));
  // On 5 May both rows hold and the first wins. On 20 May the dated row is over, and the
  // inheriting row answers because the parent range runs until 30 June.
  EXPECT_EQ(banner.getHomeBannerPathAt(serverAt("2024-05-05 00:00:00")), "home/may");
  EXPECT_EQ(banner.getHomeBannerPathAt(serverAt("2024-05-20 00:00:00")), "home/base");
  // By 1 July the parent range has ended too, so no row is left. That is a failure with the id and
  // the time in its message, not an empty path.
  const auto late = vztest::raised<ClientError>([&] { banner.getHomeBannerPathAt(serverAt("2024-07-01 00:00:00")); });
  ASSERT_TRUE(late);
  EXPECT_EQ(late->code(), 2771);
  EXPECT_EQ(late->internalMessage().get(),
            "在指定的时间未找到有效的浮窗信息。[BannerImageId: 1, Time: 2024-07-01 00:00:00]");

  // Without a parent range an inherited first row answers at every time,
  // however narrow the rows after it.
  const auto always = make(2, lang::None);
  EXPECT_EQ(always.getHomeBannerPathAt(serverAt("2030-01-01 00:00:00")), "home/always");
  EXPECT_EQ(always.getHomeBannerPathAt(serverAt("2024-05-05 00:00:00")), "home/always");
}

TEST_F(BannerImageLogicTest, AnOwnRangeHoldsThroughItsLastSecond) {
  put({{1, row(overwrite("2024-05-01 10:00:00", "2024-05-01 12:00:00"), "own")}});
  const auto banner = make(1, lang::None);
  // The time is cut to whole seconds before it is compared: 12:00:00.999 counts as 12:00:00, which
  // is still the end itself. One second later the range is over.
  EXPECT_EQ(banner.getHomeBannerPathAt(serverAt("2024-05-01 12:00:00", 999)), "home/own");
  EXPECT_EQ(banner.getHomeBannerPathAt(serverAt("2024-05-01 10:00:00")), "home/own");
  EXPECT_TRUE(vztest::raised<ClientError>([&] { banner.getHomeBannerPathAt(serverAt("2024-05-01 12:00:01")); }));
  // Cutting never rounds up: 09:59:59.999 counts as 09:59:59 and is still before the start.
  EXPECT_TRUE(vztest::raised<ClientError>([&] { banner.getHomeBannerPathAt(serverAt("2024-05-01 09:59:59", 999)); }));
  // The current-time forms read the facade's clock.
  global->now = serverAt("2024-05-01 11:00:00");
  // The clock was set after the banner was made, so these calls must read it anew and not use a
  // time kept from construction.
  EXPECT_EQ(banner.getListBannerPath(), "list/own");
  EXPECT_EQ(banner.getHeaderMiniBannerPath(), "header/own");
}

TEST_F(BannerImageLogicTest, MissingPathsFailFromTheChosenRow) {
  // Both rows hold on 5 May, but the first has no list or header path. The second has both, which
  // would hide the failure if the search moved on to it.
  put({{1, row(overwrite("2024-05-01 00:00:00", "2024-05-10 00:00:00"), "bare", false)},
       {1, row(BannerImagePeriodKind::Inherit{}, "full")}});
  const auto banner = make(1, lang::None);
  const auto at = serverAt("2024-05-05 00:00:00");
  EXPECT_EQ(banner.getHomeBannerPathAt(at), "home/bare");
  // The row is chosen by its period alone, and only then is the path read. A missing path
  // therefore fails, although the inheriting row could supply one.
  const auto list = vztest::raised<ClientError>([&] { banner.getListBannerPathAt(at); });
  ASSERT_TRUE(list);
  EXPECT_EQ(list->code(), 2771);
  EXPECT_EQ(list->internalMessage().get(), "列表浮窗信息不存在。[BannerImageId: 1, Time: 2024-05-05 00:00:00]");
  const auto header = vztest::raised<ClientError>([&] { banner.getHeaderMiniBannerPathAt(at); });
  ASSERT_TRUE(header);
  EXPECT_EQ(header->internalMessage().get(), "顶部浮窗信息不存在。[BannerImageId: 1, Time: 2024-05-05 00:00:00]");
  // Later, the inheriting row answers with its paths.
  EXPECT_EQ(banner.getListBannerPathAt(serverAt("2024-06-01 00:00:00")), "list/full");
  // The forms without period read the first row, whatever its period.
  const auto first = vztest::raised<ClientError>([&] { banner.getHeaderMiniBannerPathWithoutPeriod(); });
  ASSERT_TRUE(first);
  // No time was asked for, so the message names the id alone.
  EXPECT_EQ(first->internalMessage().get(), "顶部浮窗信息不存在。[BannerImageId: 1]");
  EXPECT_TRUE(vztest::raised<ClientError>([&] { banner.getListBannerPathWithoutPeriod(); }));
}

TEST_F(BannerImageLogicTest, BadRowsAndMissingIdsAreCodedFailures) {
  // The first range ends before it starts. The search must fail on it with its own code, and not
  // treat it as a range that never holds and go on to the inheriting row.
  put({{1, row(overwrite("2024-05-10 00:00:00", "2024-05-01 00:00:00"), "reversed")},
       {1, row(BannerImagePeriodKind::Inherit{}, "after")}});
  const auto reversed = vztest::raised<ClientError>([&] { make(1, lang::None).getValueAt(serverAt("2024-05-05 00:00:00")); });
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->code(), 2044);
  // The failure comes from making the banner; no getter is called.
  const auto missing = vztest::raised<ClientError>([&] { make(9, lang::None); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

// An id whose rows are all gone has no first row to read: the forms
// without period fail as for a missing path instead of reading past the
// end.
TEST_F(BannerImageLogicTest, AnIdWithoutRowsHasNoPaths) {
  namespace m = vavuzav::asset::master;
  // Stores id 5 with an empty table under it. The id is found, so making the banner succeeds,
  // unlike the absent id 9 above, and the lack of rows only shows when a path is asked for.
  global->assets->putNode<BannerImageTable>(m::MasterNode::keyed().add(5, m::MasterNode::leaf(m::Table{})));
  const auto banner = make(5, lang::None);
  const auto list = vztest::raised<ClientError>([&] { banner.getListBannerPathWithoutPeriod(); });
  ASSERT_TRUE(list);
  EXPECT_EQ(list->code(), 2771);
  EXPECT_TRUE(vztest::raised<ClientError>([&] { banner.getHeaderMiniBannerPathWithoutPeriod(); }));
  // The form with a period fails as well, since there is no row whose period could hold.
  EXPECT_TRUE(vztest::raised<ClientError>([&] { banner.getHomeBannerPath(); }));
}

}  // namespace
