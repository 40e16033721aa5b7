// The common event logic: closed periods at whole seconds from the start
// (none past an absent end), the banner's parent period to the latest end,
// the time left in milliseconds as stored, and the unlock test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Option.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/quest/event/EventWithFixedHeaderLogicBase.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using q::event::EventCommonValues;
using vavuzav::common::data::banner::BannerImagePeriodKind;
using vavuzav::common::data::banner::BannerImageTable;
using vavuzav::common::data::banner::BannerImageValues;
using vavuzav::common::time::AppTime;
using vavuzav::common::time::TimeRange;
using vztest::serverAt;

// The least kind over the fixed-header base.
class PlainEvent final : public q::event::EventWithFixedHeaderLogicBase {
 public:
  using EventWithFixedHeaderLogicBase::EventWithFixedHeaderLogicBase;
  // These overrides return fixed values just to make the class concrete. The periods, labels,
  // banner and unlock under test come from the bases, and the header text is handed to the
  // constructor.
  q::event::EventLogicKind toDetail() override { return q::event::EventLogicKind::AdventEvent{}; }
  lang::Option<std::string> get_logoImage() const override { return lang::None; }
  lang::Int get_availablePlayKind() const override { return 0; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return lang::None; }
  q::event::EventIdKind getEventId() const override { return q::event::EventIdKind::AdventEvent{{1}}; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }
};

// A kind whose browsable period outlasts its playable one.
class LongBrowsedEvent final : public q::event::EventLogicBase {
 public:
  // The values are taken by copy and moved on, so the caller keeps its own. The browsable end goes
  // to the base as a separate argument, because it is not one of the common row values.
  LongBrowsedEvent(EventCommonValues values, std::shared_ptr<vztest::EventGlobalLogic> global,
                   lang::Option<AppTime> browsableEnd)
      : EventLogicBase(std::move(values), nullptr, std::move(global), std::move(browsableEnd)) {}
  q::event::EventLogicKind toDetail() override { return q::event::EventLogicKind::RankingEvent{}; }
  lang::Option<std::string> get_logoImage() const override { return lang::None; }
  // This class sits directly on the common base, which has no fixed header, so it must supply one.
  // No test here reads it.
  std::string get_headerBackgroundImage() const override { return ""; }
  lang::Int get_availablePlayKind() const override { return 1; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return lang::None; }
  q::event::EventIdKind getEventId() const override { return q::event::EventIdKind::RankingEvent{{1}}; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }
};

class EventLogicBaseTest : public ::testing::Test {
 protected:
  // Leaves a valid event with a start, a banner that exists and no ends. Each test changes
  // `values` from there before it makes an event.
  EventLogicBaseTest() {
    BannerImageValues banner;
    banner.home_banner_path = "home";
    vztest::putKeyedRows<BannerImageTable>(*global->assets, std::vector<std::pair<lang::Int, BannerImageValues>>{
                                                                {30, banner}});
    values.string_id = "ev";
    values.name = "Event";
    values.start_time = serverAt("2024-05-01 10:00:00");
    values.banner_image_id = 30;
  }
  // The event takes the values as they are at this moment. Changing the fixture's values later
  // does not alter an event already made, so a test must call this again after each change.
  PlainEvent make() const { return {values, "header", nullptr, global}; }

  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  EventCommonValues values;
};

TEST_F(EventLogicBaseTest, PeriodsAreClosedAtWholeSeconds) {
  // The stored end has 500 ms, and still 12:00:00.999 counts as inside while 12:00:01 does not.
  // The fraction is dropped on both sides before comparing. At the start the same rule keeps
  // 09:59:59.999 outside, as it is not rounded up to 10:00:00.
  values.playable_end_time = lang::Some(serverAt("2024-05-01 12:00:00", 500));
  const auto event = make();
  EXPECT_TRUE(event.isWithinPeriod(serverAt("2024-05-01 10:00:00")));
  EXPECT_TRUE(event.isWithinPeriod(serverAt("2024-05-01 12:00:00", 999)));
  EXPECT_FALSE(event.isWithinPeriod(serverAt("2024-05-01 12:00:01")));
  EXPECT_FALSE(event.isWithinPeriod(serverAt("2024-05-01 09:59:59", 999)));
  // The browsable period ends with the playable one; no exchangeable end
  // lasts from the start on.
  EXPECT_FALSE(event.isWithinBrowsablePeriod(serverAt("2024-05-01 12:00:01")));
  // Having an end for play does not limit the exchange: with no end of its own it is still open
  // years later.
  EXPECT_TRUE(event.isWithinExchangeablePeriod(serverAt("2030-01-01 00:00:00")));
  EXPECT_FALSE(event.isWithinExchangeablePeriod(serverAt("2024-05-01 09:59:59", 999)));
  EXPECT_EQ(event.get_headerBackgroundImage(), "header");
  EXPECT_EQ(event.get_stringId(), "ev");
}

TEST_F(EventLogicBaseTest, WithoutEndsThereAreNoRangesNorLabels) {
  const auto event = make();
  // A missing end leaves the event open without limit, but the range is None because a range needs
  // both times.
  EXPECT_TRUE(event.isWithinPeriod(serverAt("2099-01-01 00:00:00")));
  EXPECT_TRUE(event.getPlayableTimeRange().isNone());
  EXPECT_TRUE(event.getRemainingTimeLabel(serverAt("2024-05-01 11:00:00"), false).isNone());
  EXPECT_TRUE(event.getDisplayRemainingExchangeableTime(serverAt("2024-05-01 11:00:00")).isNone());
  EXPECT_TRUE(event.getBannerImageLogic().get_parentTimeRange().isNone());

  values.playable_end_time = lang::Some(serverAt("2024-05-02 10:00:00"));
  const auto playable = make();
  // The flag chooses which end the label counts to: true the exchangeable one, absent here, and
  // false the playable one just set.
  EXPECT_TRUE(playable.getRemainingTimeLabel(serverAt("2024-05-01 11:00:00"), true).isNone());
  EXPECT_TRUE(playable.getRemainingTimeLabel(serverAt("2024-05-01 11:00:00"), false).isSome());
}

TEST_F(EventLogicBaseTest, TheBannerRunsToTheLatestEnd) {
  // The banner's end is the later of the two, whichever field holds it. An absent end is passed
  // over and does not make the period endless; only with both absent, as in the test before, is
  // there no range.
  struct Case {
    lang::Option<AppTime> playable;
    lang::Option<AppTime> exchangeable;
    lang::Option<AppTime> bannerEnd;
  };
  const auto may2 = serverAt("2024-05-02 00:00:00");
  const auto may9 = serverAt("2024-05-09 00:00:00");
  const std::vector<Case> cases{
      {lang::Some(may2), lang::Some(may9), lang::Some(may9)},
      {lang::Some(may9), lang::Some(may2), lang::Some(may9)},
      {lang::Some(may2), lang::Some(may2), lang::Some(may2)},
      {lang::None, lang::Some(may9), lang::Some(may9)},
      {lang::Some(may2), lang::None, lang::Some(may2)},
  };
  for (const auto& c : cases) {
    values.playable_end_time = c.playable;
    values.exchangeable_end_time = c.exchangeable;
    // `auto` keeps a copy of the range, so it stays usable after the temporary event is gone.
    const auto range = make().getBannerImageLogic().get_parentTimeRange();
    // Must be fatal, because the next line takes the value out of the option.
    ASSERT_TRUE(range.isSome());
    EXPECT_EQ(range.get(), TimeRange(values.start_time, c.bannerEnd.get()));
  }
  // A browsable end handed in by the kind reaches past both.
  values.playable_end_time = lang::Some(may2);
  values.exchangeable_end_time = lang::Some(may2);
  const auto later = serverAt("2024-05-20 00:00:00");
  // The third end, 20 May, lies past the two set to 2 May and so becomes the banner's end.
  const LongBrowsedEvent ranking{values, global, lang::Some(later)};
  EXPECT_EQ(ranking.getBannerImageLogic().get_parentTimeRange().get(), TimeRange(values.start_time, later));
  // On 19 May the event can still be browsed although play ended on 2 May, so the two periods are
  // checked against separate ends.
  EXPECT_TRUE(ranking.isWithinBrowsablePeriod(serverAt("2024-05-19 00:00:00")));
  EXPECT_FALSE(ranking.isWithinPeriod(serverAt("2024-05-19 00:00:00")));
}

TEST_F(EventLogicBaseTest, RemainingExchangeableTimeKeepsMilliseconds) {
  values.exchangeable_end_time = lang::Some(serverAt("2024-05-02 10:00:00"));
  const auto event = make();
  // From 09:59:59.500 to 10:00:00 leaves 500 ms. Dropping fractions, as the period checks do,
  // would make this a full second.
  EXPECT_EQ(event.getDisplayRemainingExchangeableTime(serverAt("2024-05-02 09:59:59", 500)).get(), 500);
  // Exactly 30 minutes are left, and the label's count is 31. A whole number of minutes is
  // therefore shown as the next one up.
  EXPECT_EQ(event.getRemainingTimeLabel(serverAt("2024-05-02 09:30:00"), true).get(),
            "remaining_time_minutes minutes=31");
}

TEST_F(EventLogicBaseTest, UnlockAndConstructionFailures) {
  EXPECT_TRUE(make().isUnlocked());
  // Both events share `global`, so locking "event" there is enough to change the answer of the
  // common unlock test.
  global->locked.insert("event");
  EXPECT_FALSE(make().isUnlocked());

  // No banner row has the id 31, so the event fails while it is made and not when its banner is
  // first asked for.
  values.banner_image_id = 31;
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { make(); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  // The valid banner is put back first. Otherwise the next failure could still be the missing
  // banner and not the reversed period.
  values.banner_image_id = 30;
  // The exchange would end at 09:00, an hour before the event starts at 10:00. Such a reversed
  // period is rejected at construction with its own code, 2044.
  values.exchangeable_end_time = lang::Some(serverAt("2024-05-01 09:00:00"));
  const auto reversed = vztest::raised<vavuzav::error::ClientError>([&] { make(); });
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->code(), 2044);
}

}  // namespace
