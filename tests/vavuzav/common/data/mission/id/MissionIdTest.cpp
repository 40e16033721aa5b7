// Mission identities and reward ids: the server's pairs to identities and
// back, the packing of mission and stage, and the display order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/mission/common/MissionCategoryTools.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKindTools.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKindTools.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardMultipliedIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/mission/CommonResponseMissionInfo.hpp"

namespace {

using namespace vavuzav::common::data::mission;
using common::MissionCategory;
using id::MissionIdKind;
using id::MissionRewardIdKind;
using id::MissionRewardIdKindTools;

TEST(MissionRewardIds, ServerPairsBecomeIdentitiesWithMissionAndStage) {
  struct Case {
    lang::Int category;
    lang::Int reward;
    MissionRewardIdKind kind;
    MissionIdKind mission;
    lang::Int stage;
  };
  const std::vector<Case> cases{
      {1, 2003, MissionRewardIdKind::Regular{{2003}}, MissionIdKind::Regular{{2}}, 3},
      {2, 7000, MissionRewardIdKind::Daily{{7000}}, MissionIdKind::Daily{{7}}, 0},
      {3, 999, MissionRewardIdKind::Event{{999}}, MissionIdKind::Event{{0}}, 999},
      {4, 12001, MissionRewardIdKind::CollectItemEvent{{12001}}, MissionIdKind::CollectItemEvent{{12}}, 1},
      {5, 40001, MissionRewardIdKind::Degree{{40001}}, MissionIdKind::Degree{{40}}, 1},
  };
  for (const auto& c : cases) {
    const auto kind =
        MissionRewardIdKindTools::fromMissionInfo({MissionCategory{c.category}, {c.reward}});
    ASSERT_TRUE(kind.isSome()) << c.category;
    EXPECT_EQ(kind.get(), c.kind);
    EXPECT_EQ(MissionRewardIdKindTools::toMissionIdKind(kind.get()), c.mission);
    EXPECT_EQ(MissionRewardIdKindTools::getStage(kind.get()), c.stage);
    EXPECT_EQ(id::MissionIdKindTools::toCategory(c.mission).value, c.category);
  }
  for (const lang::Int category : {0, 6, -1}) {
    EXPECT_TRUE(MissionRewardIdKindTools::fromCategoryAndRewardId({category}, {2003}).isNone());
    EXPECT_TRUE(id::MissionIdKindTools::fromCategoryAndAnyId({category}, {2}).isNone());
  }
}

TEST(MissionIds, SameNumberInTwoCategoriesNamesTwoMissions) {
  const auto regular = id::MissionIdKindTools::fromCategoryAndAnyId(MissionCategory::Regular, {12});
  const auto daily = id::MissionIdKindTools::fromCategoryAndAnyId(MissionCategory::Daily, {12});
  ASSERT_TRUE(regular.isSome() && daily.isSome());
  EXPECT_NE(regular.get(), daily.get());
  EXPECT_EQ(id::MissionIdKindTools::toAnyId(regular.get()).value, 12);
  EXPECT_EQ(id::MissionIdKindTools::toAnyId(daily.get()).value, 12);
  EXPECT_EQ(lang::show(regular.get()), "Regular(12)");
}

TEST(MissionCategories, OnlyOneToFiveAreCategories) {
  EXPECT_EQ(common::MissionCategoryTools::fromInt(4), MissionCategory::CollectItemEvent);
  EXPECT_EQ(common::MissionCategoryTools::fromInt(1), MissionCategory::Regular);
  for (const lang::Int bad : {0, 6}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { common::MissionCategoryTools::fromInt(bad); });
    ASSERT_TRUE(e) << bad;
    EXPECT_EQ(e->code(), 2033);
    EXPECT_EQ(e->messageText(), "任务类别 " + lang::show(bad) + " 不存在。");
  }
}

TEST(MissionRewardPacking, MissionTimesThousandPlusStage) {
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::create(2, 3), 2003);
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::create(0, 999), 999);
  const std::array<lang::Int, 1> factors{1000};
  const std::array<lang::Int, 2> parts{5, 0};
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::multiplied(factors, parts), 5000);
  // 32 bits wrap, as the stored ids do.
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::create(2'147'484, 0), static_cast<lang::Int>(2'147'484'000LL - 4'294'967'296LL));
}

TEST(MissionRewardOrder, DailyThenEventThenRegularThenCollectThenDegree) {
  std::vector<MissionRewardIdKind> ids{MissionRewardIdKind::Regular{{5001}}, MissionRewardIdKind::Daily{{7002}},
                                       MissionRewardIdKind::Degree{{1001}}, MissionRewardIdKind::Event{{3001}},
                                       MissionRewardIdKind::Daily{{7001}}};
  std::sort(ids.begin(), ids.end(), MissionRewardIdKindTools::less);
  const std::vector<MissionRewardIdKind> expected{MissionRewardIdKind::Daily{{7001}}, MissionRewardIdKind::Daily{{7002}},
                                                  MissionRewardIdKind::Event{{3001}}, MissionRewardIdKind::Regular{{5001}},
                                                  MissionRewardIdKind::Degree{{1001}}};
  EXPECT_EQ(ids, expected);
  EXPECT_LT(MissionRewardIdKindTools::sort(ids[0], ids[1]), 0);
  EXPECT_GT(MissionRewardIdKindTools::sort(ids[4], ids[0]), 0);
  EXPECT_EQ(MissionRewardIdKindTools::sort(ids[2], ids[2]), 0);
}

// Keys far apart: their difference leaves 32 bits, their order does not.
TEST(MissionRewardOrder, FarApartKeysKeepTheirOrder) {
  const MissionRewardIdKind low = MissionRewardIdKind::Daily{{-2'000'000'000}};
  const MissionRewardIdKind high = MissionRewardIdKind::Degree{{1'000'000}};
  EXPECT_LT(MissionRewardIdKindTools::sort(low, high), 0);
  EXPECT_GT(MissionRewardIdKindTools::sort(high, low), 0);
}

}  // namespace
