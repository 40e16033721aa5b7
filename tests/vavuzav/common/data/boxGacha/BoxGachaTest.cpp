// Box gachas: boxes chained by their required box, draw codes and the
// largest affordable draw, reset and close checks, rewards obtainable
// including resets, composite reward ids, server box records applied whole,
// and the lineup and featured orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleDataListTools.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleLimit.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaStateTools.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaSummaryData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaTables.hpp"
#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardCompositeIdTools.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/boxGacha/BoxGachaBoxInfo.hpp"
#include "vavuzav/remote/boxGacha/BoxGachaRewardInfo.hpp"

namespace {

using namespace vavuzav::common::data::boxGacha;
using vavuzav::common::data::general::TradeCostKind;
using vavuzav::common::data::reward::GeneralRewardKind;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using vavuzav::remote::boxGacha::BoxGachaBoxInfo;
using vavuzav::remote::boxGacha::BoxGachaRewardInfo;

BoxValues box(BoxGachaResetKind kind, lang::Option<lang::Int> limit, lang::Option<lang::Int> required = lang::None) {
  BoxValues v;
  v.name = "box";
  v.required_box_id = required;
  v.thumbnail = "open";
  v.locked_thumbnail = "locked";
  v.empty_thumbnail = "empty";
  v.logo_image = "logo";
  v.reset_kind = kind;
  v.reset_limit = limit;
  v.start_time = AppTime::make(1000);
  v.end_time = AppTime::make(5000);
  return v;
}

BoxRewardValues reward(lang::Int capsules, lang::Int order, lang::Int feature) {
  return {GeneralRewardKind::Stone{}, 10, capsules, order, {feature}};
}

// Box gacha 12 at 300 stones a draw (or the cost given). Box 1: rewards 1 (featured, 2
// capsules), 2 (3) and 3 (5); box 2 requires box 1; box 3, of 50 capsules,
// is reset when empty up to 3 times; box 4 is never reset.
struct Boxes {
  explicit Boxes(lang::Int cost = 300) {
    w.assets->put<BoxGachaTable>(vztest::csvSource<BoxGachaValues>(
        {"#id", "cost_kind", "cost_number", "start_time", "end_time", "background_animation", "change_bgm"},
        {{{"12"}, {TradeCostKind::AnyStone{}, cost, AppTime::make(0), AppTime::make(9000), "bg", lang::None}}}));
    const auto U = BoxGachaResetKind::Unavailable;
    const auto E = BoxGachaResetKind::AvailableIfEmpty;
    const auto R = BoxGachaResetKind::AvailableIfDrawnRequired;
    w.assets->put<BoxTable>(vztest::csvSource<BoxValues>(
        {"#gacha", "#box", "name", "short_name", "required_box_id", "thumbnail", "locked_thumbnail", "empty_thumbnail",
         "logo_image", "content_color", "gear_color", "advance_draw_number", "reset_kind", "reset_limit",
         "start_time", "end_time"},
        {{{"12", "2"}, box(U, lang::None, lang::Some(1))},
         {{"12", "1"}, box(R, lang::Some(2))},
         {{"12", "3"}, box(E, lang::Some(3))},
         {{"12", "4"}, box(U, lang::None)}}));
    w.assets->put<BoxRewardTable>(vztest::csvSource<BoxRewardValues>(
        {"#gacha", "#box", "#reward", "reward_kind", "number_per_capsule", "capsule_number", "list_order",
         "feature_kind"},
        {{{"12", "1", "1"}, reward(2, 5, 2)},
         {{"12", "1", "2"}, reward(3, 9, 0)},
         {{"12", "1", "3"}, reward(5, 1, 1)},
         {{"12", "2", "1"}, reward(1, 1, 0)},
         {{"12", "3", "45"}, reward(50, 1, 0)},
         {{"12", "4", "1"}, reward(4, 1, 2)}}));
    gacha = BoxGachaRepository(w.assets).getBoxGachaLogic(12);
  }
  BoxLogic& at(lang::Int id) const { return *gacha->getBox(id); }
  lang::Int composite(lang::Int boxId, lang::Int rewardId) const {
    return BoxRewardCompositeIdTools::make(12, boxId, rewardId).value;
  }
  // A server record of the box: drawn (reward id, count) pairs.
  void apply(lang::Int boxId, std::vector<std::pair<lang::Int, lang::Int>> drawn, lang::Int resets = 0,
             bool closed = false) {
    BoxGachaBoxInfo info;
    for (const auto& [rewardId, n] : drawn) info.all_drawn_reward_list.push_back({n, {composite(boxId, rewardId)}});
    info.reset_times = resets;
    info.is_closed = closed;
    at(boxId).applyBoxGachaBoxInfo(BoxGachaRepository(w.assets), info);
  }
  void stones(lang::Int n) {
    w.save->userInfo.free_vmoney.value = n;
    w.save->userInfo.vmoney.value = 0;
  }
  vztest::OwnedWorld w;
  std::shared_ptr<BoxGachaLogic> gacha;
};

TEST(BoxGacha, BoxesSortedAndChained) {
  Boxes t;
  EXPECT_EQ(t.gacha->getBoxIdsAll(), (std::vector<lang::Int>{1, 2, 3, 4}));
  EXPECT_EQ(t.gacha->getNextBoxOf(1).get()->get_id(), 2);
  EXPECT_FALSE(t.gacha->getNextBoxOf(2).isSome());
  EXPECT_FALSE(t.at(2).isUnlocked());
  EXPECT_EQ(t.at(2).getThumbnailPath(), "locked");
  // Closed while capsules remain: unlocked.
  t.apply(1, {}, 0, true);
  EXPECT_TRUE(t.at(2).isUnlocked());
  // Empty, not closed: unlocked too.
  t.apply(1, {{1, 2}, {2, 3}, {3, 5}});
  EXPECT_TRUE(t.at(2).isUnlocked());
  EXPECT_EQ(t.at(1).getThumbnailPath(), "empty");
  EXPECT_TRUE(t.at(1).isWithinPeriod(AppTime::make(5000)));
  EXPECT_FALSE(t.at(1).isWithinPeriod(AppTime::make(5001)));
}

TEST(BoxGacha, DrawCodesInTheirOrderAndTheLargestAffordableDraw) {
  Boxes t;
  t.stones(3000);
  auto& p = *t.w.player;
  EXPECT_EQ(t.at(2).canBeDrawn(p, 1), 1);  // locked
  t.apply(4, {}, 0, true);
  EXPECT_EQ(t.at(4).canBeDrawn(p, 1), 5);  // closed
  t.apply(4, {{1, 4}}, 0, true);
  EXPECT_EQ(t.at(4).canBeDrawn(p, 1), 5);  // closed before empty
  t.apply(4, {{1, 4}});
  EXPECT_EQ(t.at(4).canBeDrawn(p, 1), 2);  // empty
  EXPECT_EQ(t.at(1).canBeDrawn(p, 11), 3);  // more than remain, however rich
  EXPECT_EQ(t.at(1).canBeDrawn(p, 0), 4);
  EXPECT_EQ(t.at(1).canBeDrawn(p, 10), 0);
  EXPECT_TRUE(t.at(1).canDraw(p, 10));
  t.stones(2999);
  EXPECT_EQ(t.at(1).canBeDrawn(p, 10), 4);
  EXPECT_EQ(t.at(1).getCanDrawMaxNumber(p), 9);
  t.stones(3000);
  EXPECT_EQ(t.at(3).getCanDrawMaxNumber(p), 10);
  t.apply(3, {{45, 49}});
  EXPECT_EQ(t.at(3).getCanDrawMaxNumber(p), 10);  // however few remain
}

TEST(BoxGacha, ResetAndCloseChecksWithTheirMessages) {
  Boxes t;
  EXPECT_EQ(t.at(1).canReset(), BoxGachaResetableState::ExistsRequiredRewards);
  t.apply(1, {{1, 2}});
  EXPECT_EQ(t.at(1).canReset(), BoxGachaResetableState::Possible);  // required drawn, others remain
  t.apply(1, {{1, 2}}, 2);
  EXPECT_EQ(t.at(1).canReset(), BoxGachaResetableState::ResetLimitReached);
  EXPECT_EQ(t.at(2).canReset(), BoxGachaResetableState::IsLocked);
  EXPECT_EQ(t.at(3).canReset(), BoxGachaResetableState::NotEmpty);
  t.apply(3, {{45, 50}}, 3);
  EXPECT_EQ(t.at(3).canReset(), BoxGachaResetableState::ResetLimitReached);
  EXPECT_EQ(t.at(4).canReset(), BoxGachaResetableState::Unavailable);
  EXPECT_FALSE(t.at(4).get_isResetButtonRequired());
  EXPECT_TRUE(t.at(3).get_isResetButtonRequired());

  EXPECT_EQ(t.at(1).canClose(), BoxGachaClosableState::Unavailable);
  // Closed while a featured capsule remains: the featured one tells.
  t.apply(4, {}, 0, true);
  EXPECT_EQ(t.at(4).canClose(), BoxGachaClosableState::ExistsRequiredRewards);
  t.apply(4, {{1, 4}}, 0, true);
  EXPECT_EQ(t.at(4).canClose(), BoxGachaClosableState::BoxIsClosed);
  t.apply(4, {{1, 4}});
  EXPECT_EQ(t.at(4).canClose(), BoxGachaClosableState::Possible);
  // Box 2 of kind Unavailable has no next box; nothing requires 4 either.
  EXPECT_FALSE(t.at(2).isCloseButtonRequired(AppTime::make(2000)));

  EXPECT_EQ(BoxGachaResetableStateTool::resolveCantResetMessage(BoxGachaResetableState::NotEmpty),
            "box_gacha_cannot_reset_box_isnot_empty");
  EXPECT_EQ(BoxGachaClosableStateTool::resolveCantCloseMessage(BoxGachaClosableState::BoxIsClosed),
            "box_gacha_cannot_close_box_is_closed");
  const auto reset = vztest::raised<ClientError>(
      [] { BoxGachaResetableStateTool::resolveCantResetMessage(BoxGachaResetableState::Unavailable); });
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->code(), 3424);
  EXPECT_EQ(reset->messageText(), "Unavailable 不需要显示不可重置的消息");
  const auto close = vztest::raised<ClientError>(
      [] { BoxGachaClosableStateTool::resolveCantCloseMessage(BoxGachaClosableState::Possible); });
  ASSERT_TRUE(close);
  EXPECT_EQ(close->code(), 3426);
  EXPECT_EQ(close->messageText(), "Possible 不需要显示不可删除的消息");
}

TEST(BoxGacha, RewardsObtainableIncludingResets) {
  Boxes t;
  t.apply(3, {{45, 30}}, 1);
  EXPECT_EQ(t.at(3).getNumRemainingRewardsIncludeReset(lang::None), lang::Some(20 + 50 * 2));
  EXPECT_EQ(t.at(3).getRemainingResetNumber(), lang::Some(2));
  // A summary wins over the box's own state, its closed flag too.
  EXPECT_EQ(t.at(3).getNumRemainingRewardsIncludeReset(lang::Some(BoxGachaSummaryData{true, 7, 0})),
            lang::Some(0 + 50 * 3));
  EXPECT_EQ(t.at(4).getNumRemainingRewardsIncludeReset(lang::None), lang::Some(4));
  t.apply(4, {{1, 1}}, 0, true);
  EXPECT_EQ(t.at(4).getNumRemainingRewardsIncludeReset(lang::None), lang::Some(0));
  // Never reset: what remains, limit or not.
  EXPECT_EQ(t.at(2).getNumRemainingRewardsIncludeReset(lang::None), lang::Some(1));
  EXPECT_EQ(t.at(1).getNumRemainingRewardsIncludeReset(lang::None), lang::Some(10 + 10 * 2));
}

// Box gacha 12 at 300 stones a draw with one box, reset when empty up to
// `limit` times, of rewards 1 and 2.
std::shared_ptr<BoxGachaLogic> oneBox(vztest::OwnedWorld& w, lang::Option<lang::Int> limit, BoxRewardValues first,
                                      BoxRewardValues second) {
  w.assets->put<BoxGachaTable>(vztest::csvSource<BoxGachaValues>(
      {"#id", "cost_kind", "cost_number", "start_time", "end_time", "background_animation", "change_bgm"},
      {{{"12"}, {TradeCostKind::AnyStone{}, 300, AppTime::make(0), AppTime::make(9000), "bg", lang::None}}}));
  w.assets->put<BoxTable>(vztest::csvSource<BoxValues>(
      {"#gacha", "#box", "name", "short_name", "required_box_id", "thumbnail", "locked_thumbnail", "empty_thumbnail",
       "logo_image", "content_color", "gear_color", "advance_draw_number", "reset_kind", "reset_limit", "start_time",
       "end_time"},
      {{{"12", "1"}, box(BoxGachaResetKind::AvailableIfEmpty, limit)}}));
  w.assets->put<BoxRewardTable>(vztest::csvSource<BoxRewardValues>(
      {"#gacha", "#box", "#reward", "reward_kind", "number_per_capsule", "capsule_number", "list_order",
       "feature_kind"},
      {{{"12", "1", "1"}, std::move(first)}, {{"12", "1", "2"}, std::move(second)}}));
  return BoxGachaRepository(w.assets).getBoxGachaLogic(12);
}

// The box's sums at the limits of 32 bits: the counts shown wrap, the
// draw test decides on the exact count left. One box of two rewards (a and
// b capsules) at 300 stones a draw, reset when empty up to `limit` times.
TEST(BoxGacha, SumsAtTheLimitsWrapAndTheDrawTestIsExact) {
  constexpr lang::Int kMax = INT32_MAX, kMin = INT32_MIN;
  struct Case {
    const char* what;
    lang::Int a, b, drawnA, drawnB, limit, resets;
    lang::Int total, remaining, resetsLeft, includingResets, drawCode;
    BoxGachaResetableState reset;
  };
  using R = BoxGachaResetableState;
  const Case cases[] = {
      {"in range", 2, 3, 1, 0, 2, 1, 5, 4, 1, 4 + 5 * 1, 0, R::NotEmpty},
      // 2147483706 capsules: a wrapped count of them is negative, yet the
      // box is far from empty, so it is neither drawn out nor reset as empty.
      {"a lineup past 32 bits", 60, kMax - 1, 0, 0, 3, 0, -2147483590, -2147483590, 3, 232, 0, R::NotEmpty},
      // Drawn counts summing past 32 bits wrap to -2, which would leave 12.
      {"drawn past 32 bits", 5, 5, kMax, kMax, 1, 0, 10, 12, 1, 22, 2, R::Possible},
      {"one more drawn than held", 1, 0, 2, 0, kMin, 0, 1, -1, kMin, kMax, 2, R::ResetLimitReached},
      {"resets below the range", 2, 3, 0, 0, 0, kMin, 5, 5, kMin, -2147483643, 0, R::NotEmpty},
      {"nothing drawn of nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, R::ResetLimitReached},
      {"one left", 1, kMax, 0, kMax, -1, -1, kMin, 1, 0, 1, 0, R::ResetLimitReached},
      {"one left, a reset allowed", 1, kMax, 0, kMax, 2, 1, kMin, 1, 1, kMin + 1, 0, R::NotEmpty},
  };
  for (const Case& c : cases) {
    vztest::OwnedWorld w;
    w.save->userInfo.free_vmoney.value = 3000;
    const auto gacha = oneBox(w, lang::Some(c.limit), reward(c.a, 1, 0), reward(c.b, 2, 0));
    BoxLogic& b = *gacha->getBox(1);
    BoxGachaBoxInfo info;
    info.all_drawn_reward_list = {{c.drawnA, BoxRewardCompositeIdTools::make(12, 1, 1)},
                                  {c.drawnB, BoxRewardCompositeIdTools::make(12, 1, 2)}};
    info.reset_times = c.resets;
    b.applyBoxGachaBoxInfo(BoxGachaRepository(w.assets), info);
    EXPECT_EQ(b.get_numTotalRewards(), c.total) << c.what;
    EXPECT_EQ(b.get_numRemainingRewards(), c.remaining) << c.what;
    EXPECT_EQ(b.getRemainingResetNumber(), lang::Some(c.resetsLeft)) << c.what;
    EXPECT_EQ(b.getNumRemainingRewardsIncludeReset(lang::None), lang::Some(c.includingResets)) << c.what;
    EXPECT_EQ(b.canBeDrawn(*w.player, 1), c.drawCode) << c.what;
    EXPECT_EQ(b.getThumbnailPath(), c.drawCode == 2 ? "empty" : "open") << c.what;
    EXPECT_EQ(b.canReset(), c.reset) << c.what;
  }
}

// Whether a capsule is left is decided on the exact lineup count less the
// drawn count, in the highlight, the lineup order and the featured list
// alike: reward 1 (kMin capsules, 1 drawn) wraps to the largest count but
// has none; reward 2 (10 capsules, -2147483647 drawn) wraps negative but
// has plenty. Both are featured.
TEST(BoxGacha, TheCapsulesLeftAreDecidedExactly) {
  constexpr lang::Int kMax = INT32_MAX, kMin = INT32_MIN;
  vztest::OwnedWorld w;
  const auto gacha = oneBox(w, lang::None, reward(kMin, 1, 2), reward(10, 2, 2));
  BoxLogic& b = *gacha->getBox(1);
  BoxGachaBoxInfo info;
  info.all_drawn_reward_list = {{1, BoxRewardCompositeIdTools::make(12, 1, 1)},
                                {-kMax, BoxRewardCompositeIdTools::make(12, 1, 2)}};
  b.applyBoxGachaBoxInfo(BoxGachaRepository(w.assets), info);
  const auto lineup = b.getAllRewardLineups();
  ASSERT_EQ(lineup.size(), 2u);
  EXPECT_EQ(lineup[0]->id, 2);
  EXPECT_TRUE(lineup[0]->get_isHighlighted());
  EXPECT_EQ(lineup[0]->get_remainingCount(), kMin + 9);  // the count shown wraps
  EXPECT_EQ(lineup[1]->id, 1);
  EXPECT_FALSE(lineup[1]->get_isHighlighted());
  EXPECT_EQ(lineup[1]->get_remainingCount(), kMax);
  const auto featured = b.getRemainingFeaturedRewards();
  ASSERT_EQ(featured.size(), 2u);
  EXPECT_EQ(featured[0].reward.id.value, 2);
  EXPECT_EQ(featured[1].reward.id.value, 1);
}

// A price is met by the exact paid + free sum, as the shop decides it: two
// parts whose wrapped sum is negative still pay, and a sum below the range
// (wrapped to the largest) does not. The largest draw is the exact sum's
// quotient, held at the ends of the integer range; a cost of 0 gives 0.
// Box 1 of the fixture.
TEST(BoxGacha, DrawsArePaidFromTheExactSumOfTheStones) {
  constexpr lang::Int kMax = INT32_MAX, kMin = INT32_MIN;
  const struct {
    lang::Int cost, paid, free;
    lang::Int drawCode, maxDraws;
  } cases[] = {
      {300, 3000, 0, 0, 10},
      {300, kMax, 1, 0, 7158278},  // 2^31 / 300
      {300, kMax, kMax, 0, 14316557},
      {300, kMin, -1, 4, -7158278},
      {300, kMin, 300, 4, -7158277},
      {1, kMax, 1, 0, kMax},  // 2^31 draws paid for; the count wrapped to kMin
      {1, kMax, kMax, 0, kMax},
      {1, kMax - 1, 1, 0, kMax},
      {1, kMin, 0, 4, kMin},
      {1, kMin, -1, 4, kMin},  // -2^31 - 1; the count wrapped to kMax
      {0, kMax, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Boxes t(c.cost);
    t.w.save->userInfo.vmoney.value = c.paid;
    t.w.save->userInfo.free_vmoney.value = c.free;
    EXPECT_EQ(t.at(1).canBeDrawn(*t.w.player, 1), c.drawCode) << c.cost << ": " << c.paid << " " << c.free;
    EXPECT_EQ(t.at(1).getCanDrawMaxNumber(*t.w.player), c.maxDraws) << c.cost << ": " << c.paid << " " << c.free;
  }
}

TEST(BoxGacha, CompositeIdsNameTheirBox) {
  Boxes t;
  EXPECT_EQ(t.at(3).getRewardCompositeIdOf(45).value, 1000000000 + 12 * 100000 + 3 * 1000 + 45);
  const auto e = vztest::raised<ClientError>([&] { t.at(4).getRewardIdFromCompositeId({t.composite(3, 45)}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3427);
  EXPECT_EQ(e->messageText(), "ボックス報酬の合成IDが、このボックスに合致していません。(BoxGachaId:12, BoxId:3)");
  EXPECT_EQ(t.at(3).getRewardIdFromCompositeId({1001203045}), 45);
  // Ids the composition cannot hold are refused rather than aliased.
  for (const auto& ids : std::vector<std::vector<lang::Int>>{{10000, 1, 1}, {12, 100, 1}, {12, 1, 1000}, {-1, 1, 1}}) {
    const auto bad = vztest::raised<ClientError>([&] { BoxRewardCompositeIdTools::make(ids[0], ids[1], ids[2]); });
    ASSERT_TRUE(bad) << ids[0] << "," << ids[1] << "," << ids[2];
    EXPECT_EQ(bad->code(), 3427);
  }
}

TEST(BoxGacha, AServerRecordIsAppliedWholeOrNotAtAll) {
  Boxes t;
  t.apply(1, {{2, 1}}, 1);
  const BoxGachaRepository repo(t.w.assets);
  BoxGachaBoxInfo info;
  info.coming_next_reward_list = {{t.composite(1, 3)}};
  info.all_drawn_reward_list = {{1, {t.composite(1, 1)}}, {2, {t.composite(2, 1)}}};  // the second of box 2
  info.reset_times = 2;
  info.is_closed = true;
  EXPECT_TRUE(vztest::raised<ClientError>([&] { t.at(1).applyBoxGachaBoxInfo(repo, info); }));
  const auto& b = t.at(1);
  EXPECT_TRUE(b.comingRewards.empty());
  EXPECT_EQ(b.allDrawnRewards.keys(), (std::vector<lang::Int>{2}));
  EXPECT_EQ(b.resetTimes, 1);
  EXPECT_FALSE(b.isClosed);

  info.all_drawn_reward_list = {{1, {t.composite(1, 1)}}, {2, {t.composite(1, 1)}}};
  t.at(1).applyBoxGachaBoxInfo(repo, info);
  ASSERT_EQ(b.comingRewards.size(), 1u);
  EXPECT_EQ(b.comingRewards[0].number, 5);  // the full box's capsules
  EXPECT_EQ(b.allDrawnRewards.get(1).number, 2);  // the later entry wins
  EXPECT_EQ(b.resetTimes, 2);
  EXPECT_TRUE(b.isClosed);
  // An empty drawn list makes the whole lineup remain again.
  t.apply(1, {});
  EXPECT_EQ(t.at(1).get_numRemainingRewards(), 10);

  const auto singles = t.at(1).convertDrawnRewardListToSingleCapsuleArray(repo, {{3, {t.composite(1, 2)}}});
  ASSERT_EQ(singles.size(), 3u);
  for (const auto& c : singles) {
    EXPECT_EQ(c.number, 1);
    EXPECT_EQ(c.reward.id.value, 2);
  }
  // A reply drawing more capsules than the box's 10 is refused before
  // anything is made of it; a count below 0 makes nothing.
  EXPECT_EQ(t.at(1)
                .convertDrawnRewardListToSingleCapsuleArray(repo, {{-5, {t.composite(1, 1)}}, {10, {t.composite(1, 2)}}})
                .size(),
            10u);
  for (const lang::Int drawn : {11, 715827883, INT32_MAX}) {
    const auto e = vztest::raised<ClientError>([&] {
      t.at(1).convertDrawnRewardListToSingleCapsuleArray(repo, {{drawn, {t.composite(1, 2)}}});
    });
    ASSERT_TRUE(e) << drawn;
    EXPECT_EQ(e->code(), 3428);
    EXPECT_EQ(e->messageText(), "ボックスの抽選結果が、ボックスのカプセル数を超えています。(Drawn:" +
                                    std::to_string(drawn) + ", Lineup:10)");
  }
  // A reward of another box is refused as such, whatever its count.
  const auto other = vztest::raised<ClientError>([&] {
    t.at(1).convertDrawnRewardListToSingleCapsuleArray(repo, {{1, {t.composite(1, 2)}}, {11, {t.composite(2, 1)}}});
  });
  ASSERT_TRUE(other);
  EXPECT_EQ(other->code(), 3427);
  // A lineup far beyond what a box may hold does not size the expansion:
  // one capsule past the bound is refused.
  vztest::OwnedWorld w;
  const auto huge = oneBox(w, lang::None, reward(INT32_MAX, 1, 0), reward(1, 2, 0));
  for (const lang::Int drawn : {kMaxBoxCapsules + 1, 715827883}) {
    const auto e = vztest::raised<ClientError>([&] {
      huge->getBox(1)->convertDrawnRewardListToSingleCapsuleArray(
          BoxGachaRepository(w.assets), {{drawn - 1, BoxRewardCompositeIdTools::make(12, 1, 1)},
                                         {1, BoxRewardCompositeIdTools::make(12, 1, 2)}});
    });
    ASSERT_TRUE(e) << drawn;
    EXPECT_EQ(e->code(), 3428);
    EXPECT_EQ(e->messageText(), "ボックスの抽選結果が、ボックスのカプセル数の上限を超えています。(Drawn:" +
                                    std::to_string(drawn) + ", Max:1048576)");
  }
}

TEST(BoxGacha, LineupFeaturedAndResultPanelOrders) {
  Boxes t;
  // Reward 3 (list order 1) drawn out goes after reward 2 (list order 9).
  t.apply(1, {{3, 5}, {1, 1}});
  std::vector<lang::Int> lineup;
  for (const auto& c : t.at(1).getAllRewardLineups()) lineup.push_back(c->id);
  EXPECT_EQ(lineup, (std::vector<lang::Int>{1, 2, 3}));
  EXPECT_TRUE(t.at(1).getAllRewardLineups()[0]->get_isHighlighted());
  const auto featured = t.at(1).getRemainingFeaturedRewards();
  ASSERT_EQ(featured.size(), 1u);
  EXPECT_EQ(featured[0].number, 1);
  auto data = [](lang::Int feature) {
    BoxCapsuleData d;
    d.featureKind = {feature};
    return d;
  };
  EXPECT_LT(BoxCapsuleDataListTools::sortForResultPanel(data(0), data(1)), 0);
  EXPECT_LT(BoxCapsuleDataListTools::sortForResultPanel(data(1), data(2)), 0);
  EXPECT_EQ(BoxCapsuleDataListTools::sortForResultPanel(data(7), data(0)), 0);
}

}  // namespace
