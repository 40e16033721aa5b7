// Mission identities and reward ids: the server's pairs to identities and
// back, the packing of mission and stage, and the display order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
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

// Kinds are compared by constructor and carried value, kept as plain
// numbers in the table.
TEST(MissionRewardIds, ServerPairsBecomeIdentitiesWithMissionAndStage) {
  struct Case {
    lang::Int category;
    lang::Int reward;
    std::size_t constructor;
    lang::Int mission;
    lang::Int stage;
  };
  // The constructor index is the category minus one. A reward id splits by 1000: 2003 is mission 2
  // stage 3, 7000 is mission 7 stage 0, and 999 is mission 0 stage 999, so both ends of the stage
  // range and a zero mission are covered.
  const std::vector<Case> cases{
      {1, 2003, 0, 2, 3}, {2, 7000, 1, 7, 0}, {3, 999, 2, 0, 999}, {4, 12001, 3, 12, 1}, {5, 40001, 4, 40, 1},
  };
  for (const auto& c : cases) {
    const auto kind = MissionRewardIdKindTools::fromMissionInfo({MissionCategory{c.category}, {c.reward}});
    // The assertion stops the test here, since the lines below call get() on the option.
    ASSERT_TRUE(kind.isSome()) << c.category;
    EXPECT_EQ(kind.get().index(), c.constructor);
    // The reward id must come back unchanged, so nothing is lost when the server pair becomes an
    // identity.
    EXPECT_EQ(MissionRewardIdKindTools::rewardId(kind.get()), c.reward);
    const auto mission = MissionRewardIdKindTools::toMissionIdKind(kind.get());
    EXPECT_EQ(mission.index(), c.constructor);
    EXPECT_EQ(id::MissionIdKindTools::toAnyId(mission).value, c.mission);
    EXPECT_EQ(MissionRewardIdKindTools::getStage(kind.get()), c.stage);
    EXPECT_EQ(id::MissionIdKindTools::toCategory(mission).value, c.category);
  }
  // Here the whole identity is compared, carried value included, where the table above looks at
  // its parts.
  EXPECT_TRUE(MissionRewardIdKindTools::fromCategoryAndRewardId(MissionCategory::Regular, {2003}).get() ==
              MissionRewardIdKind(MissionRewardIdKind::Regular{{2003}}));
  // Numbers just outside 1 to 5, and a negative one, give none from both factories. An unknown
  // category is not an error at this level, unlike in MissionCategoryTools::fromInt, which raises.
  for (const lang::Int category : {0, 6, -1}) {
    EXPECT_TRUE(MissionRewardIdKindTools::fromCategoryAndRewardId({category}, {2003}).isNone());
    EXPECT_TRUE(id::MissionIdKindTools::fromCategoryAndAnyId({category}, {2}).isNone());
  }
}

// The category is part of the identity: number 12 is the same in both, yet the two kinds compare
// unequal. Code that keys missions by the bare number would mix them up.
TEST(MissionIds, SameNumberInTwoCategoriesNamesTwoMissions) {
  const auto regular = id::MissionIdKindTools::fromCategoryAndAnyId(MissionCategory::Regular, {12});
  const auto daily = id::MissionIdKindTools::fromCategoryAndAnyId(MissionCategory::Daily, {12});
  ASSERT_TRUE(regular.isSome() && daily.isSome());
  EXPECT_NE(regular.get(), daily.get());
  EXPECT_EQ(id::MissionIdKindTools::toAnyId(regular.get()).value, 12);
  EXPECT_EQ(id::MissionIdKindTools::toAnyId(daily.get()).value, 12);
  // The shown form carries the category name, and error texts about a mission embed it.
  EXPECT_EQ(lang::show(regular.get()), "Regular(12)");
}

TEST(MissionCategories, OnlyOneToFiveAreCategories) {
  EXPECT_EQ(common::MissionCategoryTools::fromInt(4), MissionCategory::CollectItemEvent);
  EXPECT_EQ(common::MissionCategoryTools::fromInt(1), MissionCategory::Regular);
  for (const lang::Int bad : {0, 6}) {
    // The call is wrapped in a lambda so that raised can run it and hand back the error. The
    // result is asserted before its code and text are read through the pointer.
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { common::MissionCategoryTools::fromInt(bad); });
    ASSERT_TRUE(e) << bad;
    EXPECT_EQ(e->code(), 2033);
    EXPECT_EQ(e->messageText(), "任务类别 " + lang::show(bad) + " 不存在。");
  }
}

// Packing is mission times 1000 plus stage, so 2 and 3 give 2003, and a zero mission leaves the
// bare stage 999.
TEST(MissionRewardPacking, MissionTimesThousandPlusStage) {
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::create(2, 3), 2003);
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::create(0, 999), 999);
  // The general form takes one factor fewer than parts: 5 is multiplied by 1000, then the last
  // part 0 is added as it is, giving 5000.
  const std::array<lang::Int, 1> factors{1000};
  const std::array<lang::Int, 2> parts{5, 0};
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::multiplied(factors, parts), 5000);
  // 32 bits wrap, as the stored ids do.
  EXPECT_EQ(id::MissionRewardMultipliedIdTools::create(2'147'484, 0), static_cast<lang::Int>(2'147'484'000LL - 4'294'967'296LL));
}

// The category decides first and the reward id only breaks ties within it. Regular 5001 therefore
// follows event 3001, and degree 1001 comes last in spite of having the smallest id.
TEST(MissionRewardOrder, DailyThenEventThenRegularThenCollectThenDegree) {
  // (category, reward id) as the server sends them.
  const std::vector<std::pair<lang::Int, lang::Int>> sent{{1, 5001}, {2, 7002}, {5, 1001}, {3, 3001}, {2, 7001}};
  std::vector<MissionRewardIdKind> ids;
  for (const auto& [category, reward] : sent) {
    ids.push_back(MissionRewardIdKindTools::fromCategoryAndRewardId({category}, {reward}).get());
  }
  // The comparison given to std::sort must be a strict weak ordering. 7002 is sent before 7001 so
  // that the order within one category is tested too.
  std::sort(ids.begin(), ids.end(), MissionRewardIdKindTools::less);
  std::vector<std::pair<lang::Int, lang::Int>> order;
  for (const auto& id : ids) {
    order.emplace_back(id::MissionIdKindTools::toCategory(MissionRewardIdKindTools::toMissionIdKind(id)).value,
                       MissionRewardIdKindTools::rewardId(id));
  }
  EXPECT_EQ(order, (std::vector<std::pair<lang::Int, lang::Int>>{{2, 7001}, {2, 7002}, {3, 3001}, {1, 5001}, {5, 1001}}));
  // The three-way form must agree with less: negative when the first comes earlier, positive when
  // it comes later, zero for the same id. Only the sign counts, not the size.
  EXPECT_LT(MissionRewardIdKindTools::sort(ids[0], ids[1]), 0);
  EXPECT_GT(MissionRewardIdKindTools::sort(ids[4], ids[0]), 0);
  EXPECT_EQ(MissionRewardIdKindTools::sort(ids[2], ids[2]), 0);
}

// Keys far apart: their difference leaves 32 bits, their order does not.
TEST(MissionRewardOrder, FarApartKeysKeepTheirOrder) {
  const MissionRewardIdKind low = MissionRewardIdKind(MissionRewardIdKind::Daily{{-2'000'000'000}});
  const MissionRewardIdKind high = MissionRewardIdKind(MissionRewardIdKind::Degree{{1'000'000}});
  // Both argument orders are checked, because a comparison by wrapped subtraction would flip the
  // sign.
  EXPECT_LT(MissionRewardIdKindTools::sort(low, high), 0);
  EXPECT_GT(MissionRewardIdKindTools::sort(high, low), 0);
}

}  // namespace
