// Growth funds: the rows by fund and bonus id, the contents of a bonus,
// and its state for a player (bought, unlocked, received) with the labels
// and tips each state shows.
#include "vavuzav/common/data/growthFund/GrowthFundLogic.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundTables.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::growthFund {
namespace {

using K = GrowthFundKind;
using B = GrowthFundBonusKind;

// The two optional slots, kind1 and kind2, decide what a bonus contains. The stone amounts are the
// same in every row, even in one without a stone slot.
GrowthFundValues row(lang::Int bonusId, K kind, lang::Option<B> kind1 = lang::None, lang::Option<B> kind2 = lang::None,
                     lang::Int order = 0) {
  GrowthFundValues v;
  v.bonus_id = bonusId;
  v.fund_kind = std::move(kind);
  v.name = "bonus" + std::to_string(bonusId);
  // Paid and free stones are added up when a stone bonus is counted: 30 + 70 gives the 100 that
  // extractItemCount is expected to return.
  v.charge_vmoney_num = 30;
  v.free_vmoney_num = 70;
  v.kind1 = std::move(kind1);
  v.kind2 = std::move(kind2);
  v.display_order = order;
  return v;
}

// Keys 1..5 hold bonuses 11..15: rank 10 and rank 20 (stones), main quest
// 301 (stones, then item 7), EX quest 4005 (item 7), and rank 1 again.
struct Funds {
  Funds() {
    // Row key and bonus id differ, so a lookup by one cannot pass for a lookup by the other: key 3
    // holds bonus 13, and no row has the key 13.
    assets->put<GrowthFundTable>(vztest::csvSource<GrowthFundValues>(
        {"#id", "bonus_id", "fund_kind", "name", "thumbnail_id", "quest_thumbnail_id", "reward_number_text",
         "reward_detail_description", "charge_vmoney_num", "free_vmoney_num", "kind1", "kind2", "display_order"},
        {{{"1"}, row(11, K::Laite{10}, lang::Some(B{B::Stone{}}))},
         {{"2"}, row(12, K::Laite{20}, lang::Some(B{B::Stone{}}))},
         {{"3"}, row(13, K::MainQuest{301}, lang::Some(B{B::Stone{}}), lang::Some(B{B::Item{{7}, 4}}))},
         {{"4"}, row(14, K::ExQuest{4005}, lang::None, lang::Some(B{B::Item{{7}, 2}}))},
         {{"5"}, row(15, K::Laite{1})}}));
    // Item bonuses refer to this row by id 7; their thumbnail and rarity are read from here, while
    // their count stands in the bonus itself.
    item::ItemValues item;
    item.name = "ticket";
    item.thumbnail_id = "item/ticket";
    item.rarity = 4;
    assets->put<item::ItemTable>(vztest::csvSource<item::ItemValues>(
        {"#id", "name", "description", "string_id", "thumbnail_id", "small_vector_icon_id", "rarity", "category",
         "effect_kind", "max_count", "sellable", "sale_price", "start_time", "end_time", "select_bonus_id"},
        {{{"7"}, item}}));
    // Ranks 1, 10 and 20 begin at 0, 100 and 200 points.
    vztest::putRanks(*assets, {{1, 0, 10, 0}, {10, 100, 10, 0}, {20, 200, 10, 0}});
  }
  // The id must be one of 11 to 15, since the option is unwrapped without a check; an unknown id
  // such as 99 gives None.
  GrowthFundItemLogic bonus(lang::Int id) const { return logic.getGrowthFundItemLogic(id).get(); }
  // A player of rank 10 with the given bought flags, cleared main quest 301
  // when asked, and the received bonus ids.
  std::shared_ptr<player::PlayerLogic> player(bool laite, bool main, bool ex, bool cleared301,
                                              std::vector<lang::Int> received = {}) {
    // 100 points is exactly where rank 10 begins, so bonus 11 is met with nothing to spare and
    // bonus 12, at rank 20, is not.
    world.save->userInfo.rank_point.value = 100;
    world.save->userInfo.is_bought_fund_laite = laite;
    world.save->userInfo.is_bought_fund_main_quest = main;
    world.save->userInfo.is_bought_fund_ex_quest = ex;
    // Each call rewrites the one save of this world, so progress left by an earlier call has to go
    // before quest 301 is perhaps added again.
    world.save->questProgress.clear();
    if (cleared301) {
      save::QuestProgress progress;
      progress.is_cleared = true;
      world.save->questProgress[quest::common::QuestCategory::MainQuest][quest::AnyQuestId{301}] = progress;
    }
    world.save->fundReceiveList = std::move(received);
    return world.makePlayer();
  }
  // Members are built in the order they are declared, so assets has to stand before world and
  // logic, which both receive it. The constructor body fills the tables only after all three
  // exist.
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  vztest::PlayerWorld world{assets};
  GrowthFundLogic logic{assets};
};

TEST(GrowthFundLogicTest, RowsByFundByBonusIdAndInDisplayOrder) {
  const Funds f;
  std::vector<lang::Int> laite;
  for (const auto& b : f.logic.getItemByKind(K::Laite{0})) laite.push_back(b.get_bonus_id());
  EXPECT_EQ(laite, (std::vector<lang::Int>{11, 12, 15}));  // the rank is not compared
  EXPECT_EQ(f.logic.getItemByKind(K::ExQuest{1}).size(), 1u);
  EXPECT_EQ(f.logic.getAllBonusIds(), (std::vector<lang::Int>{11, 12, 13, 14, 15}));
  EXPECT_TRUE(f.logic.getGrowthFundItemLogic(99).isNone());
  EXPECT_EQ(f.logic.getValues(3)->bonus_id, 13);
  // 13 is a bonus id but not a row key. getValues raises an error for a key it lacks, whereas
  // getGrowthFundItemLogic answers an unknown bonus id with None.
  const auto missing = vztest::raised<error::ClientError>([&] { f.logic.getValues(13); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  // The larger display order sorts first: a has 5 and b has 3, and comparing a with b is negative.
  const auto a = row(1, K::Laite{1}, lang::None, lang::None, 5);
  const auto b = row(2, K::Laite{1}, lang::None, lang::None, 3);
  EXPECT_LT(GrowthFundLogic::sortByDisplayOrder(a, b), 0);
  EXPECT_GT(GrowthFundLogic::sortByDisplayOrder(b, a), 0);
  EXPECT_EQ(GrowthFundLogic::sortByDisplayOrder(a, a), 0);
}

TEST(GrowthFundLogicTest, ContentsOfStoneAndItemBonuses) {
  const Funds f;
  // Bonus 11 holds stones alone, so it has no item to describe: the item count is 0, the thumbnail
  // None and the rarity 1.
  const auto stones = f.bonus(11);
  EXPECT_EQ(stones.getItemKinds().size(), 1u);
  EXPECT_EQ(stones.getItemNum(), 0);
  EXPECT_TRUE(stones.getItemThumbnailPath().isNone());
  EXPECT_EQ(stones.getItemFiveGradeRarity(), 1);
  EXPECT_EQ(stones.extractItemCount(B::Stone{}), 100);
  // The kinds come in slot order, stones before the item. The two 4s below have different sources:
  // the count is the bonus's own, the rarity that of item 7.
  const auto mixed = f.bonus(13);
  EXPECT_EQ(mixed.getItemKinds(), (std::vector<B>{B::Stone{}, B::Item{{7}, 4}}));
  EXPECT_EQ(mixed.getItemNum(), 4);
  EXPECT_EQ(mixed.getItemThumbnailPath(), lang::Some(std::string("item/ticket")));
  EXPECT_EQ(mixed.getItemFiveGradeRarity(), 4);
  EXPECT_EQ(mixed.extractItemCount(B::Item{{7}, 4}), 4);
  EXPECT_EQ(f.bonus(14).getItemKinds(), (std::vector<B>{B::Item{{7}, 2}}));  // the empty first slot is skipped
  EXPECT_TRUE(f.bonus(15).getItemKinds().empty());
}

// The three answers weigh the same facts differently. canFetch needs the fund bought and the
// condition met, and ignores whether the bonus was received. The label looks at received first,
// then at the condition, and never at the purchase. The tip names a missing purchase before an
// unmet condition, and is empty when neither is lacking.
TEST(GrowthFundLogicTest, StateLabelAndTipOfABonusForAPlayer) {
  struct Case {
    const char* what;
    lang::Int bonus;
    bool laite, main, ex, cleared301;
    // These are bonus ids, not row keys.
    std::vector<lang::Int> received;
    bool canFetch;
    const char* label;
    const char* tip;
  };
  const Case cases[] = {
      {"bought rank fund at exactly its rank", 11, true, false, false, false, {}, true, "growth_fund_fetch_label", ""},
      {"bought rank fund below its rank", 12, true, false, false, false, {}, false, "growth_fund_cannot_fetch_label",
       "growth_fund_not_rank value=10"},
      {"met rank, fund not bought", 11, false, true, true, false, {}, false, "growth_fund_fetch_label",
       "growth_fund_not_buy_laite"},
      {"received, still fetchable", 11, true, false, false, false, {11}, true, "growth_fund_fetched_label", ""},
      {"received while not bought", 12, false, false, false, false, {12}, false, "growth_fund_fetched_label",
       "growth_fund_not_buy_laite"},
      {"main quest cleared and bought", 13, false, true, false, true, {}, true, "growth_fund_fetch_label", ""},
      {"main quest not cleared", 13, false, true, false, false, {}, false, "growth_fund_cannot_fetch_label",
       "growth_fund_not_main_ex"},
      {"main fund not bought", 13, true, false, true, true, {}, false, "growth_fund_fetch_label",
       "growth_fund_not_buy_main"},
      {"EX quest without any EX progress", 14, false, false, true, true, {}, false, "growth_fund_cannot_fetch_label",
       "growth_fund_not_main_ex"},
      {"EX fund not bought", 14, true, true, false, false, {}, false, "growth_fund_cannot_fetch_label",
       "growth_fund_not_buy_ex"},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps flags, progress and receipts from reaching the next one.
    Funds f;
    const auto p = f.player(c.laite, c.main, c.ex, c.cleared301, c.received);
    const auto b = f.bonus(c.bonus);
    EXPECT_EQ(b.canFetch(*p), c.canFetch) << c.what;
    EXPECT_EQ(b.get_fetch_desc(*p), c.label) << c.what;
    EXPECT_EQ(b.get_tips(*p), c.tip) << c.what;
  }
}

TEST(GrowthFundLogicTest, DescriptionsAndThePageTipNameTheFund) {
  Funds f;
  const auto p = f.player(false, false, false, false);
  struct Case {
    lang::Int bonus;
    const char* desc;
    const char* notFetched;
  };
  // A rank is passed to the text as a number, a quest as a string, hence the quotes around 3 and
  // 4. The page name in the second text is itself a looked-up string, put in as an argument.
  const Case cases[] = {
      {11, "growth_fund_rank_do value=10", "growth_fund_fetch_not_bought_tip value='growth_fund_page_laite'"},
      {13, "growth_fund_main_quest_do value='3'",
       "growth_fund_fetch_not_bought_tip value='growth_fund_page_main_quest'"},
      {14, "growth_fund_ex_quest_do value='4'", "growth_fund_fetch_not_bought_tip value='growth_fund_page_ex_quest'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.bonus(c.bonus).get_desc(*p), c.desc) << c.bonus;
    EXPECT_EQ(f.bonus(c.bonus).get_not_fetch_tips(*p), c.notFetched) << c.bonus;
  }
  const auto b = f.bonus(13);
  EXPECT_FALSE(b.isQuestCleared(*p, quest::common::QuestCategory::ExQuest, 301));
  // This call to player writes to the same save that p was made from, so the check on p has to
  // come before it.
  EXPECT_TRUE(b.isQuestCleared(*f.player(false, false, false, true), quest::common::QuestCategory::MainQuest, 301));
}

}  // namespace
}  // namespace vavuzav::common::data::growthFund
