// The reward and stamina campaigns over hand-laid tables: the time rules at
// their bounds (weekly days from their own reset offset), the rows that
// cover a quest folded into the largest multiplier per kind and the
// smallest stamina rate, and what the campaign does to costs and rewards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/campaign/CampaignRepeatKind.hpp"
#include "vavuzav/common/data/campaign/CampaignRepository.hpp"
#include "vavuzav/common/data/campaign/CampaignTables.hpp"
#include "vavuzav/common/data/campaign/CampaignTools.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace c = vavuzav::common::data::campaign;
using c::CampaignRepeatKind;
using c::CampaignRewardMultiplierKind;
using c::CampaignTools;
using R = vavuzav::common::data::quest::id::QuestRangeReferenceIdKind;
using G = vavuzav::common::data::quest::id::QuestIdGroupKind;
using S = vavuzav::common::data::quest::id::SingleQuestIdKind;
using vztest::serverAt;

// The window covers all of May 2024, so the instant asked by campaignOf7, May 5th at 10:00, falls
// inside it.
CampaignRepeatKind may() { return CampaignRepeatKind::Once{serverAt("2024-05-01 00:00:00"), serverAt("2024-05-31 23:59:59")}; }
// Only the first of the two ids is set. The tests rely on this range covering the story quest
// 7'001 that campaignOf7 asks about, and on story8 not covering it.
R story7() { return R::StoryEventSingle{lang::Some(lang::Int{7}), lang::None}; }
R story8() { return R::StoryEventSingle{lang::Some(lang::Int{8}), lang::None}; }

TEST(CampaignRepeatKindTest, TimeRulesHoldAtTheirBoundsToTheMillisecond) {
  const auto once = CampaignRepeatKind::Once{serverAt("2024-05-01 10:00:00"), serverAt("2024-05-01 12:00:00")};
  // Mondays from 05:00, within May; 2024-05-06 is a Monday.
  const auto weekly = CampaignRepeatKind::Weekly{serverAt("2024-05-01 00:00:00"), serverAt("2024-05-31 23:59:59"), 1,
                                                 18'000'000};
  // May 8th is a Wednesday, so Monday May 6th has the right weekday but lies before the start. May
  // 13th is the first Monday that can hold.
  const auto lateWeekly = CampaignRepeatKind::Weekly{serverAt("2024-05-08 00:00:00"), serverAt("2024-05-31 23:59:59"),
                                                     1, 18'000'000};
  // A negative offset: the Monday begins at Sunday 22:00.
  const auto earlyWeekly = CampaignRepeatKind::Weekly{serverAt("2024-05-01 00:00:00"), serverAt("2024-05-31 23:59:59"),
                                                      1, -7'200'000};
  // Times are written to the second and ms is added on top, so 999 gives the last instant before
  // the next second. Once includes its end: 12:00:00.000 holds and one millisecond later does not.
  // A weekly day includes its beginning but not its end: 18'000'000 ms is 5 hours, so Monday runs
  // from 05:00 up to, but without, Tuesday 05:00. With -7'200'000 ms, minus 2 hours, it runs from
  // Sunday 22:00 up to Monday 22:00.
  const struct {
    CampaignRepeatKind rule;
    const char* at;
    double ms;
    bool holds;
  } cases[] = {
      {once, "2024-05-01 10:00:00", 0, true},
      {once, "2024-05-01 12:00:00", 0, true},
      {once, "2024-05-01 12:00:00", 1, false},
      {once, "2024-05-01 09:59:59", 999, false},
      {weekly, "2024-05-06 04:59:59", 999, false},
      {weekly, "2024-05-06 05:00:00", 0, true},
      {weekly, "2024-05-07 04:59:59", 999, true},
      {weekly, "2024-05-07 05:00:00", 0, false},
      // A Monday outside start..end.
      {lateWeekly, "2024-05-06 12:00:00", 0, false},
      {lateWeekly, "2024-05-13 12:00:00", 0, true},
      {earlyWeekly, "2024-05-05 21:59:59", 999, false},
      {earlyWeekly, "2024-05-05 22:00:00", 0, true},
      {earlyWeekly, "2024-05-06 21:59:59", 999, true},
      {earlyWeekly, "2024-05-06 22:00:00", 0, false},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c::CampaignRepository::isAppTimeWithinRepeatKind(k.rule, serverAt(k.at, k.ms)), k.holds)
        << k.at << "+" << k.ms;
  }
}

// GoogleTest builds a new fixture for each test, so tables laid by one test do not reach the next.
// A test lays both the reward and the stamina table before it calls campaignOf7.
class CampaignRepositoryTest : public ::testing::Test {
 protected:
  void rewards(const std::vector<c::RewardCampaignValues>& rows) {
    std::vector<std::pair<lang::Int, c::RewardCampaignValues>> keyed;
    // The size is read before the push, so the keys run 1, 2, ... in the order given.
    for (const auto& row : rows) keyed.push_back({static_cast<lang::Int>(keyed.size() + 1), row});
    vztest::putKeyedRows<c::RewardCampaignTable>(*assets, keyed);
  }
  void stamina(const std::vector<c::StaminaCampaignValues>& rows) {
    std::vector<std::pair<lang::Int, c::StaminaCampaignValues>> keyed;
    for (const auto& row : rows) keyed.push_back({static_cast<lang::Int>(keyed.size() + 1), row});
    vztest::putKeyedRows<c::StaminaCampaignTable>(*assets, keyed);
  }
  // Builds a new repository over whatever assets holds at the moment of the call, so a test can
  // lay other tables, or swap the container, and simply ask again.
  c::CampaignLogic campaignOf7() {
    return c::CampaignRepository(assets).getCampaignForQuest(G::Single{S::StoryEvent{{7'001}}},
                                                             serverAt("2024-05-05 10:00:00"));
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
};

TEST_F(CampaignRepositoryTest, RowsInForceThatCoverTheQuestFoldIntoOne) {
  // June does not contain May 5th, so rows with this window are out of force whenever campaignOf7
  // asks.
  const auto june = CampaignRepeatKind::Once{serverAt("2024-06-01 00:00:00"), serverAt("2024-06-30 23:59:59")};
  // The larger rate comes second for items and first for experience, so neither "first row wins"
  // nor "last row wins" would pass. Rates are not multiplied or added either: 2 and 3 give 3, not
  // 6 or 5. The two rows that must be ignored carry 9, which would show in the result if the time
  // or the quest were not checked.
  rewards({{may(), story7(), CampaignRewardMultiplierKind::Item{2}},
           {may(), story7(), CampaignRewardMultiplierKind::Item{3}},
           {may(), story7(), CampaignRewardMultiplierKind::Exp{2.0}},
           {may(), story7(), CampaignRewardMultiplierKind::Exp{1.5}},
           // Not in force, or not covering the quest.
           {june, story7(), CampaignRewardMultiplierKind::Item{9}},
           {may(), story8(), CampaignRewardMultiplierKind::Mana{9.0}}});
  // For stamina the smallest rate wins, so the rows to ignore carry 0.1 and 0.2, both below the
  // expected 0.5.
  stamina({{may(), story7(), 0.8}, {may(), story7(), 0.5}, {june, story7(), 0.1}, {may(), story8(), 0.2}});
  const auto campaign = campaignOf7();
  EXPECT_EQ(campaign.itemRewardRate, lang::Some(lang::Int{3}));
  EXPECT_EQ(campaign.expRewardRate, lang::Some(2.0));
  // The only mana row is for story8, so the kind stays None instead of becoming a rate of 1.
  EXPECT_TRUE(campaign.manaRewardRate.isNone());
  EXPECT_EQ(campaign.staminaCostRate, lang::Some(0.5));
  EXPECT_TRUE(CampaignTools::hasStaminaConsumption(campaign));

  // A rate of 0 makes every cost 0.
  stamina({{may(), story7(), 0.8}, {may(), story7(), 0.0}});
  // 0.0 is the smallest rate and counts as a real one, not as a missing rate: 30 becomes 0.
  EXPECT_EQ(CampaignTools::applyStaminaConsumptionRate(campaignOf7(), 30), 0);
}

TEST_F(CampaignRepositoryTest, NoRowInForceChangesNothing) {
  rewards({{may(), story8(), CampaignRewardMultiplierKind::Item{2}}});
  // An empty table is still a loaded one; it yields no rate and raises nothing, unlike the
  // container without tables further down.
  stamina({});
  const auto campaign = campaignOf7();
  EXPECT_FALSE(CampaignTools::hasStaminaConsumption(campaign));
  EXPECT_TRUE(campaign.itemRewardRate.isNone());
  // Without a rate the value passes through as it is, with no minimum and no rounding.
  EXPECT_EQ(CampaignTools::applyStaminaConsumptionRate(campaign, 10), 10);
  EXPECT_EQ(CampaignTools::applyItemRewardRate(campaign, 3), 3);
  EXPECT_EQ(CampaignTools::applyExpRewardRate(campaign, 101), 101);
  EXPECT_EQ(CampaignTools::applyManaRewardRate(campaign, 101), 101);
  // A table that is not loaded fails as the container does.
  assets = std::make_shared<vztest::AbilityAssets>();
  // The lambda reads the assets member when it runs, so it sees the new container, in which
  // neither campaign table was laid.
  const auto notLoaded = vztest::raised<vavuzav::error::ClientError>([&] { campaignOf7(); });
  ASSERT_TRUE(notLoaded);
  EXPECT_EQ(notLoaded->code(), 8013);
}

TEST(CampaignToolsTest, CostsAndRewardsUnderACampaign) {
  // The campaign is filled by position: stamina, item, experience, mana. Three of the four rates
  // are doubles, so a rate put in the wrong one of those places would still compile.
  const auto stamina = [](double rate, lang::Int cost) {
    return CampaignTools::applyStaminaConsumptionRate({lang::Some(rate), lang::None, lang::None, lang::None}, cost);
  };
  EXPECT_EQ(stamina(0.5, 10), 5);
  // 0.5 rounds down to 0, but a cost above 0 under a rate above 0 stays at least 1. The next line
  // is the same case with 0.9.
  EXPECT_EQ(stamina(0.5, 1), 1);
  EXPECT_EQ(stamina(0.3, 3), 1);
  // 100 x 0.57 is 56.99999999999999: the tolerant floor reads 57.
  EXPECT_EQ(stamina(0.57, 100), 57);
  // The minimum of 1 does not apply when the cost or the rate is itself 0.
  EXPECT_EQ(stamina(0.5, 0), 0);
  EXPECT_EQ(stamina(0.0, 7), 0);

  const auto exp = [](double rate, lang::Int value) {
    return CampaignTools::applyExpRewardRate({lang::None, lang::None, lang::Some(rate), lang::None}, value);
  };
  const auto mana = [](double rate, lang::Int value) {
    return CampaignTools::applyManaRewardRate({lang::None, lang::None, lang::None, lang::Some(rate)}, value);
  };
  const auto items = [](lang::Int rate, lang::Int value) {
    return CampaignTools::applyItemRewardRate({lang::None, lang::Some(rate), lang::None, lang::None}, value);
  };
  // A plain ceiling, as the server grants: 110.00000000000001 is 111.
  EXPECT_EQ(exp(1.5, 101), 152);
  EXPECT_EQ(exp(1.1, 100), 111);
  EXPECT_EQ(mana(1.5, 101), 152);
  EXPECT_EQ(mana(1.1, 100), 111);
  EXPECT_EQ(items(2, 3), 6);
  // A reward never turns negative or wraps: negative experience fails, the
  // others stop at 0 and at the 32-bit top.
  const auto negative = vztest::raised<vavuzav::error::ClientError>([&] { exp(-1.5, 100); });
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->code(), 2269);
  // The message quotes the product, 100 x -1.5 = -150, not the rate.
  EXPECT_EQ(negative->internalMessage(), lang::Some(std::string("指定的角色经验值-150 必须大于或等于0")));
  EXPECT_EQ(mana(-2.0, 100), 0);
  EXPECT_EQ(items(-2, 100), 0);
  // The product is 3'000'000'000, past the 32-bit top, so it stops there.
  EXPECT_EQ(items(3, 1'000'000'000), 2'147'483'647);
  // At the ends: rates that are no number or infinite, products past the
  // 32-bit range on either side.
  constexpr lang::Int kMax = 2'147'483'647, kMin = -2'147'483'647 - 1;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  enum class Reward { Exp, Mana, Items };
  // Items at 2 x 1'073'741'823 end one below the top and must come through exactly. -1 x kMin is
  // 2147483648, one past the top, and is held at kMax. For mana, 1e-300 is still above 0 and
  // rounds up to 1. For experience, a product that is no number and one of -0.0 both give 0
  // instead of the 2269 raised for a negative one.
  const struct {
    Reward reward;
    double rate;
    lang::Int value, amount;
  } ends[] = {
      {Reward::Items, 1, kMax, kMax},
      {Reward::Items, 2, 1'073'741'823, 2'147'483'646},
      {Reward::Items, -1, kMin, kMax},  // 2147483648
      {Reward::Items, 2, kMin, 0},
      {Reward::Mana, std::nan(""), 100, 0},
      {Reward::Mana, kInf, 100, kMax},
      {Reward::Mana, -kInf, 100, 0},
      {Reward::Mana, 1, kMax, kMax},
      {Reward::Mana, 0.5, kMin, 0},
      {Reward::Mana, 1e-300, 1, 1},
      {Reward::Exp, std::nan(""), 100, 0},
      {Reward::Exp, kInf, 1, kMax},
      {Reward::Exp, 2, kMax, kMax},
      {Reward::Exp, -0.0, 5, 0},
  };
  // Inside this loop c is the row and hides the namespace alias c.
  for (const auto& c : ends) {
    // Item rates are whole numbers, so the double from the table is cast. Rows for items must keep
    // finite whole rates, because casting NaN or infinity to an integer is undefined in C++.
    const lang::Int amount = c.reward == Reward::Exp    ? exp(c.rate, c.value)
                             : c.reward == Reward::Mana ? mana(c.rate, c.value)
                                                        : items(static_cast<lang::Int>(c.rate), c.value);
    EXPECT_EQ(amount, c.amount) << static_cast<int>(c.reward) << ": " << c.rate << " x " << c.value;
  }
}

}  // namespace
