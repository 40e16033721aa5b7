// The player model over its save record: every read is the record's value
// of the moment, sums of the paid and free parts wrap as 32-bit sums do,
// capacity checks compare the exact sum with the limit inclusively (so a
// sum past 2^31 is no room), pooled experience accrues by whole intervals
// within 0 and its maximum, and the notices, growth-fund banners and draw
// counters read their defaults where the record holds nothing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace playerLogicTest {

namespace {

using lang::Int;
using vavuzav::master::generated::EquipmentId;
using vavuzav::master::generated::GachaId;
using vavuzav::master::generated::ItemId;
namespace save = vavuzav::common::data::save;

// Added to a small amount, this passes the 32-bit range, which tells a wrapped sum from an exact
// one.
constexpr Int kMax = std::numeric_limits<Int>::max();

// A player world with a small, different limit for most resources, so that a check reading the
// wrong limit is likely to show. Item 7 may be held 20 times. Item 77 is the one the configuration
// names as the craft point item.
struct World : vztest::PlayerWorld {
  World() {
    vztest::putConfig(*assets, {{"max_virtual_money", "1000"},
                                {"max_mana", "100"},
                                {"max_star_crumb", "50"},
                                {"max_equipment_stack", "4"},
                                {"max_boss_boost_point", "3"},
                                {"max_boost_point", "5"},
                                {"max_bond_token", "9"},
                                {"craft_point_item_id", "77"},
                                {"pool_exp_gain_value", "10"},
                                {"pool_exp_gain_seconds", "60"},
                                {"max_pool_exp", "1000"},
                                {"growth_fund_unlock_chapter", "1001001"}});
    vztest::putItems(*assets, {{7, 20}, {77, 999}});
  }
  // Returns a reference into the save record, so what a test writes through it is what the player
  // reads.
  save::UserInfoSaveData& info() { return save->userInfo; }
};

TEST(PlayerLogic, ReadsTheRecordAsItStandsAndSumsThePartsIn32Bits) {
  World w;
  w.info().vmoney = {30};
  w.info().free_vmoney = {12};
  w.info().paid_mana = {5};
  w.info().free_mana = {6};
  w.info().name = "プレイヤー";
  w.save->items[{77}] = 4;
  const auto& p = *w.player;
  EXPECT_EQ(p.get_virtualMoney(), 42);
  EXPECT_EQ(p.get_paidVirtualMoney(), 30);
  EXPECT_EQ(p.get_mana(), 11);
  EXPECT_EQ(p.get_paidMana(), 5);
  EXPECT_EQ(p.get_name(), "プレイヤー");
  // The craft points are the held number of item 77, the id given by craft_point_item_id.
  EXPECT_EQ(p.get_craftPoint(), 4);
  // A change of the record is what the next read sees.
  w.info().free_mana = {kMax};
  // 5 paid and 2147483647 free make 2147483652, which less 2^32 is -2147483644, the minimum plus
  // 4.
  EXPECT_EQ(p.get_mana(), std::numeric_limits<Int>::min() + 4);  // wrapped
  // Item 8 is neither held nor in the item table; its number reads as 0, whereas canGetItem raises
  // an error for it.
  EXPECT_EQ(p.getItemNumber({8}), 0);
}

TEST(PlayerLogic, CapacityChecksAllowTheLimitExactlyAndNoWrappedSum) {
  World w;
  w.info().paid_mana = {30};
  w.info().free_mana = {20};
  w.info().vmoney = {1};
  w.info().star_crumb = {49};
  w.info().boost_point = {5};
  w.info().bond_token = {0};
  w.save->items[{7}] = 20;
  auto held = std::make_shared<save::EquipmentSaveData>();
  // The stack counts the copies beyond the first, so 2 means three held. With a maximum stack of
  // 4, five copies are allowed: two more here, or five of an equipment not held yet.
  held->stack = {2};  // three held
  w.save->equipments[{40}] = held;
  const auto& p = *w.player;
  // The got values are computed while this array is built, so the record has to be complete before
  // it; a change made later would not reach them. For mana 30 + 20 are held, and 50 more reach the
  // limit of 100 exactly.
  const struct {
    const char* name;
    bool got;
    bool want;
  } cases[] = {
      {"mana to the limit", p.canGetMana(50), true},
      {"mana one past it", p.canGetMana(51), false},
      {"mana past 2^31", p.canGetMana(kMax), false},
      {"stones past 2^31", p.canGetVirtualMoney(kMax), false},
      {"stones to the limit", p.canGetVirtualMoney(999), true},
      {"star crumbs to the limit", p.canGetStarCrumb(1), true},
      {"star crumbs past it", p.canGetStarCrumb(2), false},
      {"an item at its max_count, none more", p.canGetItem({7}, 0), true},
      {"an item past its max_count", p.canGetItem({7}, 1), false},
      {"an equipment not held: max stack + 1", p.canGetEquipment({41}, 5), true},
      {"an equipment not held: one more", p.canGetEquipment({41}, 6), false},
      {"an equipment held three times", p.canGetEquipment({40}, 2), true},
      {"an equipment held three times, one more", p.canGetEquipment({40}, 3), false},
      {"boost points at the limit", p.canGetBoostPoint(0), true},
      {"boost points past it", p.canGetBoostPoint(1), false},
      {"boss boost points to the limit", p.canGetBossBoostPoint(3), true},
      {"bond tokens past it", p.canGetBondToken(10), false},
      {"boost points usable", p.canUseBoostPointBy(vavuzav::common::data::player::BoostPointKind::BoostPoint), true},
      {"no boss boost points", p.canUseBossBoostPoint(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  // An item missing from the table has no maximum to compare with, so the check raises 8601 and
  // does not answer false.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { p.canGetItem({8}, 1); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

TEST(PlayerLogic, PooledExperienceAccruesByWholeIntervalsWithinZeroAndItsMaximum) {
  World w;
  w.info().pooled_exp = {100};
  // The record keeps the gain time in seconds and the clock runs in milliseconds; gain is the same
  // moment in the clock's unit.
  w.info().pooled_exp_gain_time = {1'767'214'800};
  const double gain = 1'767'214'800'000.0;
  // Each whole 60 s adds 10, and the number of intervals is rounded down: 125 s holds two, giving
  // 120. Before the gain time the same rounding turns 1 ms into a full step back, giving 90, and
  // 60001 ms into two, giving 80. An hour back would take away 600 and stops at 0; the last case
  // would add 600000 and stops at 1000.
  const struct {
    double now;
    Int pool;
  } cases[] = {
      {gain, 100},           {gain + 59'999, 100},  {gain + 60'000, 110},
      {gain + 125'000, 120}, {gain - 1, 90},  // a clock before the gain time lowers it by whole steps
      {gain - 60'001, 80},   {gain - 3'600'000, 0}, {gain + 3'600'000'000.0, 1000},
  };
  for (const auto& c : cases) {
    // The same player is asked again after each move of the clock. Every result is worked out from
    // the stored 100, so the cases do not build on each other.
    w.clock->set(c.now);
    EXPECT_EQ(w.player->get_currentPooledExp(), c.pool) << c.now - gain;
  }
  // Reading the pool has not moved the stored gain time.
  EXPECT_EQ(w.player->get_lastPooledExpGainTime().ms(), gain);

  // A gain interval of 0 would divide by zero: nothing accrues.
  World zero;
  // This configuration leaves out pool_exp_gain_seconds, which gives the interval of 0.
  vztest::putConfig(*zero.assets, {{"pool_exp_gain_value", "10"}, {"max_pool_exp", "1000"}});
  zero.info().pooled_exp = {100};
  zero.clock->set(gain + 3'600'000);
  EXPECT_EQ(zero.player->get_currentPooledExp(), 100);
}

TEST(PlayerLogic, NoticesAndGrowthFundBanners) {
  World w;
  // Notice 1 is listed twice, with 0 and with 1, and counts as updated. Notice 2 is listed only
  // with 2 and does not, and neither does 3, which is not listed.
  w.save->noticeList = {{{1}, {0}}, {{1}, {1}}, {{2}, {2}}};
  EXPECT_TRUE(w.player->userNoticeIsUpdated(1));
  EXPECT_FALSE(w.player->userNoticeIsUpdated(2));
  EXPECT_FALSE(w.player->userNoticeIsUpdated(3));

  EXPECT_TRUE(w.player->canUnLockChapter(0));  // even without any progress
  EXPECT_FALSE(w.player->canUnLockChapter(1001001));
  EXPECT_FALSE(w.player->canUnLockGrowthFundFeatureBanner());
  // The index operator creates the empty main quest map, and the reference lets the chapter be
  // changed in place below.
  auto& main = w.save->questProgress[vavuzav::common::data::quest::common::QuestCategory::MainQuest];
  // An entry for the chapter is not enough to unlock the fund; it has to be marked as cleared.
  main[{1001001}] = save::QuestProgress{lang::None, false, lang::None};
  EXPECT_FALSE(w.player->canUnLockGrowthFund());
  main[{1001001}].is_cleared = true;
  EXPECT_TRUE(w.player->canUnLockGrowthFund());

  const std::vector<Int> bonusIds{1, 2, 3};
  // This banner stays until all three funds are bought. The secondary one needs the main quest
  // fund bought and at least one of the given bonuses still to be received.
  EXPECT_TRUE(w.player->canShowGrowthFundFeatureBanner());
  EXPECT_FALSE(w.player->canShowGrowthFundSecondaryFeatureBanner(bonusIds));  // none bought
  w.info().is_bought_fund_main_quest = true;
  EXPECT_TRUE(w.player->canShowGrowthFundSecondaryFeatureBanner(bonusIds));
  // The received ids are in another order than bonusIds, so what counts is that each is there, not
  // where.
  w.save->fundReceiveList = {3, 1, 2};
  EXPECT_FALSE(w.player->canShowGrowthFundSecondaryFeatureBanner(bonusIds));  // every bonus received
  w.info().is_bought_fund_laite = true;
  EXPECT_TRUE(w.player->canShowGrowthFundFeatureBanner());
  w.info().is_bought_fund_ex_quest = true;
  EXPECT_FALSE(w.player->canShowGrowthFundFeatureBanner());  // all three bought
}

TEST(PlayerLogic, AGachaWithoutStatusHasBothDrawsOpenAndNoCounts) {
  World w;
  const auto& p = *w.player;
  EXPECT_TRUE(p.getGachaDrawableOncePerDay({5}));
  EXPECT_TRUE(p.getGachaDrawableTenTimesPerAccount({5}));
  EXPECT_EQ(p.getGachaOneDailyCount({5}), 0);
  EXPECT_EQ(p.getGachaTenDailyCount({5}), 0);
  EXPECT_EQ(p.getGachaCrazyDrawCount({5}), 0);
  // The record now exists but is partly empty. The count of 2 and the false flag are read as they
  // stand, while the fields holding none still give the defaults of a gacha without status.
  w.save->gachaStatus[{5}] = save::GachaSaveData{lang::None, lang::Some(Int{2}), lang::None, false, lang::None};
  EXPECT_TRUE(p.getGachaDrawableOncePerDay({5}));  // a none daily flag is open
  EXPECT_FALSE(p.getGachaDrawableTenTimesPerAccount({5}));
  EXPECT_EQ(p.getGachaOneDailyCount({5}), 2);
  EXPECT_EQ(p.getGachaTenDailyCount({5}), 0);
  // Only an explicit false closes the daily draw.
  w.save->gachaStatus[{5}].isDailyFirst = lang::Some(false);
  EXPECT_FALSE(p.getGachaDrawableOncePerDay({5}));
}

TEST(PlayerLogic, OwnedCharactersAreViewsOverTheirRecordsThatOutliveAReplacement) {
  vztest::OwnedWorld w;
  // The record returned here is the one the save data holds, so the change to exp below is seen
  // through the player.
  const auto record = w.add(1001);
  record->exp = {5};
  const auto view = w.player->getOwnedCharacter({1001});
  // The server's answer replaces the record, then the character is lost.
  w.save->characters[{1001}] = std::make_shared<save::CharacterSaveData>(*record);
  // The replacement is a separate copy, so writing 9 to it leaves the 5 in the old record alone.
  w.save->characters.at({1001})->exp = {9};
  EXPECT_EQ(view->characterSaveData, record);  // the old record, still held
  EXPECT_EQ(view->characterSaveData->exp.value, 5);
  // A view asked for now is made over the new record, so the two views of one character differ.
  EXPECT_EQ(w.player->getOwnedCharacter({1001})->characterSaveData->exp.value, 9);
  w.save->characters.erase({1001});
  // The earlier view still answers once the character is gone, with a stack of 0, while asking the
  // player for a new view raises 2262.
  EXPECT_EQ(view->get_stack(), 0);
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { w.player->getOwnedCharacter({1001}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2262);
}

}  // namespace

}  // namespace playerLogicTest
