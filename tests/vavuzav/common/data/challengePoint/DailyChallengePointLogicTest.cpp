// A daily challenge point counter over its row and the saved records: the
// point and the running campaign's saved additional point, the campaign
// period at whole seconds, the records and campaigns that cannot be told
// apart (2830), and the inclusive maximum.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointLogic.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace cp = vavuzav::common::data::challengePoint;
using vztest::serverAt;

class DailyChallengePointLogicTest : public ::testing::Test {
 protected:
  DailyChallengePointLogicTest() {
    cp::DailyChallengePointValues counter;
    counter.name = "Tries";
    counter.max_challenge_point = 5;
    counter.max_display_challenge_point = 3;
    vztest::putKeyedRows<cp::DailyChallengePointTable>(
        *global->assets, std::vector<std::pair<lang::Int, cp::DailyChallengePointValues>>{{7, counter}, {8, counter}});
    // 71 and 72 run on May 1st and 2nd, 73 overlaps 72, 81 is another
    // counter's.
    vztest::putKeyedRows<cp::DailyChallengePointCampaignTable>(
        *global->assets, std::vector<std::pair<lang::Int, cp::DailyChallengePointCampaignValues>>{
                             {71, campaign(7, "2024-05-01 00:00:00", "2024-05-01 23:59:59", 90)},
                             {72, campaign(7, "2024-05-02 00:00:00", "2024-05-02 23:59:59", 90)},
                             {73, campaign(7, "2024-05-02 12:00:00", "2024-05-03 12:00:00", 90)},
                             {81, campaign(8, "2024-05-01 00:00:00", "2024-05-01 23:59:59", 90)}});
  }
  static cp::DailyChallengePointCampaignValues campaign(lang::Int counter, const char* start, const char* end,
                                                        lang::Int additional) {
    return {counter, serverAt(start), serverAt(end), additional};
  }
  static cp::DailyChallengePointData record(lang::Int counter, lang::Int point,
                                            std::vector<std::pair<lang::Int, lang::Int>> campaigns) {
    cp::DailyChallengePointData r;
    r.id = {counter};
    r.point = point;
    for (const auto& [id, additional] : campaigns) r.campaign_list.push_back({additional, {id}});
    return r;
  }
  cp::DailyChallengePointLogic counter() const {
    return cp::DailyChallengePointLogic(7, global->assets, [g = global]() -> const auto& { return g->challengePoints; });
  }

  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
};

TEST_F(DailyChallengePointLogicTest, NoRecordCountsNothing) {
  global->challengePoints = {record(8, 4, {{81, 2}})};
  const auto c = counter();
  EXPECT_EQ(c.getPoint(), 0);
  EXPECT_EQ(c.getAddtionalPoint(serverAt("2024-05-01 12:00:00")), 0);
  EXPECT_TRUE(c.getCampaigns().empty());
  EXPECT_FALSE(c.isWithinCampaign(serverAt("2024-05-01 12:00:00")));
  EXPECT_TRUE(c.getDailyChallengePointCampaignData(serverAt("2024-05-01 12:00:00")).isNone());
}

TEST_F(DailyChallengePointLogicTest, TheRunningCampaignAddsItsSavedPoint) {
  // The saved entry grants 2, whatever the master row states; the other
  // counter's campaign listed here never runs for this one.
  global->challengePoints = {record(7, 3, {{81, 50}, {71, 2}, {72, 4}})};
  const auto c = counter();
  const struct {
    const char* at;
    double ms;
    lang::Int total;
  } cases[] = {
      {"2024-04-30 23:59:59", 999, 3},
      {"2024-05-01 00:00:00", 0, 5},
      {"2024-05-01 23:59:59", 999, 5},
      {"2024-05-02 00:00:00", 0, 7},
      {"2024-05-03 00:00:00", 0, 3},
  };
  for (const auto& c_ : cases) EXPECT_EQ(c.getTotalPoint(serverAt(c_.at, c_.ms)), c_.total) << c_.at;
  const auto running = c.getCampaign(serverAt("2024-05-01 12:00:00"));
  ASSERT_TRUE(running.isSome());
  EXPECT_EQ(running.get().id, 71);
  EXPECT_EQ(running.get().getAdditionalChallengePoint(), 90);
  // The total is not capped by the maximum; the maximum itself is within.
  EXPECT_TRUE(c.withinMax(5));
  EXPECT_FALSE(c.withinMax(6));
  EXPECT_EQ(c.get_maxDisplayChallengePoint(), 3);
}

TEST_F(DailyChallengePointLogicTest, RecordsAndCampaignsThatCannotBeToldApart) {
  const auto code = [&](const auto& call) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(call);
    return e ? e->code() : 0;
  };
  // Two campaigns running at once; one listed twice.
  global->challengePoints = {record(7, 1, {{72, 1}, {73, 1}})};
  EXPECT_EQ(code([&] { counter().getTotalPoint(serverAt("2024-05-02 13:00:00")); }), 2830);
  EXPECT_EQ(counter().getTotalPoint(serverAt("2024-05-02 11:00:00")), 2);
  global->challengePoints = {record(7, 1, {{71, 1}, {71, 1}})};
  EXPECT_EQ(code([&] { counter().getCampaign(serverAt("2024-05-01 13:00:00")); }), 2830);
  EXPECT_EQ(counter().getTotalPoint(serverAt("2024-05-02 13:00:00")), 1);
  // Two records of the counter.
  global->challengePoints = {record(7, 1, {}), record(7, 2, {})};
  EXPECT_EQ(code([&] { counter().getPoint(); }), 2830);
  // A missing counter row.
  EXPECT_EQ(code([&] { cp::DailyChallengePointLogic(9, global->assets, [g = global]() -> const auto& {
                   return g->challengePoints;
                 }); }),
            8601);
}

}  // namespace
