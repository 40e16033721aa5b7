// The gacha repository: list order, the tutorial banner and the tutorial
// gacha over it, the campaign that applies to a draw, and the characters
// offered for trial reading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignData.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignLogic.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignValues.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/data/gacha/GachaOddsValues.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaFeatureContentLogic.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaLogic.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaValues.hpp"
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::gacha;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using vavuzav::master::generated::GachaId;

// Unwraps the ids so that whole lists can be compared with plain numbers in one expectation.
std::vector<lang::Int> values(const std::vector<GachaId>& ids) {
  std::vector<lang::Int> out;
  for (const auto id : ids) out.push_back(id.value);
  return out;
}

// A world with a player, banners and, on request, the tutorial and campaign tables. A test fills
// in the tables it needs first and then asks for a repository over them.
struct Repo {
  // Banners by (id, list order, start, end, tutorial-capable).
  struct Row {
    lang::Int id, order;
    double start, end;
    bool tutorial;
  };
  explicit Repo(const std::vector<Row>& rows) {
    std::vector<std::pair<lang::Int, GachaValues>> banners;
    for (const auto& r : rows) {
      auto v = vztest::gachaRow(r.start, r.end, vztest::characterPrize(false));
      v.list_order = r.order;
      v.canbe_tutorial = r.tutorial;
      // gachaRow fills in ticket item 21; clearing it leaves these banners without any reference
      // to a ticket item.
      v.once_ticket_item_id = lang::None;
      banners.push_back({r.id, v});
    }
    vztest::putGachaRows(*w.assets, banners);
  }
  // Writes the same row `count` times, so a test can set up an empty table or one with too many
  // rows. The costs 10, 100 and 5 and the period differ from the banners' own, which shows where a
  // value was read from.
  void tutorialRows(lang::Int count) {
    std::vector<std::string> lines;
    TutorialGachaValues row{"Tutorial", "banner", 10, 100, 5, "todds", "tmovie", "feature",
                            AppTime::make(7000000), AppTime::make(8000000)};
    // The key part of the cells is empty because this table has no "#id" column.
    std::vector<std::pair<std::vector<std::string>, TutorialGachaValues>> cells(static_cast<std::size_t>(count),
                                                                                {{}, row});
    w.assets->put<TutorialGachaTable>(vztest::csvSource<TutorialGachaValues>(
        {"title", "banner_image", "once_cost", "ten_times_cost", "daily_payment_cost", "odds_rarity_string_id",
         "movie_id", "feature_image", "start_time", "end_time"},
        cells));
  }
  // Campaigns by (id, kind, start, end, banners).
  struct Campaign {
    lang::Int id, kind;
    double start, end;
    std::vector<GachaId> gachas;
  };
  // The kind and the list of banners decide, together with the period, which campaign can apply to
  // a draw.
  void campaigns(const std::vector<Campaign>& rows) {
    std::vector<std::pair<std::vector<std::string>, GachaCampaignValues>> cells;
    for (const auto& c : rows) {
      cells.push_back({{std::to_string(c.id)},
                       {"c", AppTime::make(c.start), AppTime::make(c.end), c.kind, c.gachas}});
    }
    w.assets->put<GachaCampaignTable>(
        vztest::csvSource<GachaCampaignValues>({"#id", "title", "start_time", "end_time", "kind", "gacha_id"}, cells));
  }
  // Returns a new repository over the shared assets on every call.
  GachaRepository repo() const { return GachaRepository(w.assets); }
  vztest::OwnedWorld w;
};

TEST(GachaRepository, ListOrderThenIdAndTheFilters) {
  const Repo t({{5, 2, 1000000, 2000000, false},
                {3, 2, 1000000, 2000000, false},
                {9, 1, 3000000, 4000000, false},
                {1, 7, 1000000, 2000000, false}});
  const auto repo = t.repo();
  // Banner 9 leads with order 1, 3 and 5 share order 2 and are settled by id, and 1 comes last
  // with order 7 despite having the lowest id.
  EXPECT_EQ(values(repo.getGachaIds()), (std::vector<lang::Int>{9, 3, 5, 1}));
  // Banner 9 starts at 3000000 and drops out; the rest keep the order of the full list.
  EXPECT_EQ(values(repo.getGachaIdsWithinPeriod(*t.w.player, AppTime::make(1500000))),
            (std::vector<lang::Int>{3, 5, 1}));
  // Both bounds count at whole seconds.
  EXPECT_EQ(values(repo.getGachaIdsWithinPeriod(*t.w.player, AppTime::make(4000999))), (std::vector<lang::Int>{9}));
  EXPECT_EQ(repo.getGachas().size(), 4u);
  // 3 and 5 tie on their list order, so the sign comes from the ids; in the next line the orders 7
  // and 1 decide against the ids.
  EXPECT_LT(repo.compareByListOrder({3}, {5}), 0);
  EXPECT_GT(repo.compareByListOrder({1}, {9}), 0);
}

TEST(GachaRepository, ExactlyOneTutorialBannerWithinItsPeriod) {
  struct Case {
    std::vector<Repo::Row> rows;
    const char* count;
  };
  // At 1500000 the first set has a tutorial banner that has not started yet, hence 0 candidates;
  // in the second set both banners are running, hence 2.
  for (const auto& c : {Case{{{1, 1, 1000000, 2000000, false}, {2, 2, 3000000, 4000000, true}}, "0"},
                        Case{{{1, 1, 1000000, 2000000, true}, {2, 2, 1000000, 2000000, true}}, "2"}}) {
    Repo t(c.rows);
    // One row is the valid state of the tutorial table. A wrong number of rows raises the same
    // code 3043, so without this line the code alone would not tell the two errors apart.
    t.tutorialRows(1);
    const auto e = vztest::raised<ClientError>([&] { t.repo().getTutorialGacha(*t.w.player, AppTime::make(1500000)); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 3043);
    EXPECT_EQ(e->messageText(), std::string("正在举办的扭蛋中，必须始终保持有一个教程扭蛋候补。（现在的教程扭蛋候补数") +
                                    c.count + " ）");
  }
}

TEST(GachaRepository, TheTutorialGachaOverItsBanner) {
  Repo t({{1, 1, 1000000, 2000000, false}, {2, 2, 1000000, 2000000, true}});
  t.tutorialRows(1);
  const auto repo = t.repo();
  EXPECT_EQ(repo.getGachaIdCanbeTutorialAtTime(*t.w.player, AppTime::make(1500000)).value, 2);
  const auto g = repo.getTutorialGacha(*t.w.player, AppTime::make(1500000));
  std::vector<lang::Int> enabled;
  // Goes through the kinds 1 to 14 so that an unexpectedly enabled one shows up in the list, not
  // just a missing one.
  for (lang::Int k = 1; k <= 14; ++k) {
    if (g->isEnabledDrawKind({k})) enabled.push_back(k);
  }
  EXPECT_EQ(enabled, (std::vector<lang::Int>{1, 2, 5}));
  // The costs come from the tutorial row: 10 for a single draw, 100 for ten, and 5 for kind 5, the
  // daily paid draw.
  EXPECT_EQ(g->getCost({1}), 10);
  EXPECT_EQ(g->getCost({2}), 100);
  EXPECT_EQ(g->getCost({5}), 5);
  // The page is built from the tutorial row's costs as well, not from the 50, 500 and 30 that
  // gachaRow gives the banner.
  EXPECT_EQ(g->get_pageKind(), GachaPageKind(GachaPageKind::Normal{{10, 100, 5}}));
  // A kind outside the enabled three raises an error that names it, instead of returning some
  // default cost.
  const auto cost = vztest::raised<ClientError>([&] { g->getCost({3}); });
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->code(), 3320);
  EXPECT_EQ(cost->messageText(), "教程扭蛋未定义扭蛋类型:3");
  // The tutorial row's period, not the banner's.
  EXPECT_EQ(g->get_startTime(), AppTime::make(7000000));
  EXPECT_EQ(g->get_endTime(), AppTime::make(8000000));
  EXPECT_FALSE(g->get_showPeriod());
  // Only the link back to banner 2 is kept from the choice made by time; the period above is the
  // tutorial row's.
  EXPECT_EQ(g->getBaseGachaId().value, 2);
  // Index 5 lies past the single feature image, and the same content object is returned all the
  // same.
  EXPECT_EQ(g->getFeatureImage(5), g->featureContent);
  ASSERT_EQ(g->getFeatureImages().size(), 1u);
  // The tutorial's feature content stands for no character, so callers must be ready for an empty
  // id here.
  EXPECT_FALSE(g->featureContent->get_characterId().isSome());
  const auto preview = vztest::raised<ClientError>([&] { g->featureContent->getSkillPreviewValues("x"); });
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->code(), 3321);
  EXPECT_EQ(preview->messageText(), "教程扭蛋未定义技能预览");

  // Banner 1 exists and is running, but its row is not marked as tutorial-capable. This call takes
  // no time, so the period is not what refuses it.
  const auto notTutorial = vztest::raised<ClientError>([&] { repo.getGachaAsTutorial({1}); });
  ASSERT_TRUE(notTutorial);
  EXPECT_EQ(notTutorial->code(), 3044);
  EXPECT_EQ(notTutorial->messageText(), "扭蛋ID: 1 无法转换为教程扭蛋");
}

TEST(GachaRepository, TheTutorialTableMustHoldOneRow) {
  // No row and two rows are refused alike, with the same code and text.
  for (const lang::Int rows : {0, 2}) {
    Repo t({{2, 2, 1000000, 2000000, true}});
    t.tutorialRows(rows);
    // The banner itself is valid and capable, so the only thing left to fail is the number of
    // tutorial rows.
    const auto e = vztest::raised<ClientError>([&] { t.repo().getGachaAsTutorial({2}); });
    ASSERT_TRUE(e) << rows;
    EXPECT_EQ(e->code(), 3043);
    EXPECT_EQ(e->messageText(), "教程扭蛋主数据中包含多行信息。");
  }
}

TEST(GachaRepository, TheCampaignOfADraw) {
  // Banner 1 runs now; banner 2 has ended.
  Repo t({{1, 1, 1000000, 2000000, false}, {2, 2, 1000000, 1200000, false}});
  // The starts are staggered on purpose: 10 begins later than 11 and 12, which begin together; 13
  // differs in kind, 14 belongs only to the ended banner 2, and 15 belongs to both banners.
  t.campaigns({{10, 1, 1100000, 3000000, {{1}}},
               {11, 1, 1050000, 3000000, {{1}}},
               {12, 1, 1050000, 3000000, {{1}}},
               {13, 2, 1000000, 3000000, {{1}}},
               {14, 1, 1000000, 3000000, {{2}}},
               {15, 1, 1000000, 3000000, {{1}, {2}}}});
  const auto repo = t.repo();
  const auto now = AppTime::make(1500000);
  // Turns the optional result into a number. 0 can stand for no campaign because the ids used here
  // start at 10.
  auto chosen = [&](const std::vector<GachaCampaignData>& list, lang::Int kind) -> lang::Int {
    const auto c = repo.getGachaCampaignLogic(list, now, kind);
    return c.isSome() ? c.get()->id.value : 0;
  };
  // One player record: the campaign, the count held for it and the banner that count belongs to.
  auto rec = [](lang::Int campaign, lang::Int count, lang::Int gacha) {
    return GachaCampaignData{{campaign}, count, {gacha}};
  };
  struct Case {
    const char* what;
    std::vector<GachaCampaignData> list;
    lang::Int kind, expected;
  };
  // A campaign needs the asked kind and a count above 0 on a banner that is still running. Among
  // those left, the earliest start wins: 11 begins at 1050000 and beats 10 at 1100000 although 10
  // is recorded first. Campaign 14 itself runs until 3000000, but its banner ended at 1200000, so
  // nothing is chosen.
  for (const auto& c : {
           Case{"nothing", {}, 1, 0},
           Case{"the earlier start wins whatever the record order", {rec(10, 1, 1), rec(11, 1, 1)}, 1, 11},
           Case{"equal starts: the first met stays", {rec(12, 1, 1), rec(11, 1, 1)}, 1, 12},
           Case{"another kind is never chosen", {rec(13, 1, 1), rec(10, 1, 1)}, 1, 10},
           Case{"the kind asked for", {rec(13, 1, 1), rec(10, 1, 1)}, 2, 13},
           Case{"a count of 0 is no candidate", {rec(11, 0, 1), rec(10, 1, 1)}, 1, 10},
           Case{"only an ended banner", {rec(14, 1, 2)}, 1, 0},
           // 15 counts only on the ended banner 2; banner 1 comes from a
           // record of another campaign, where 15 has no count.
           Case{"a count on an ended banner only", {rec(15, 1, 2), rec(10, 0, 1)}, 1, 0},
       }) {
    EXPECT_EQ(chosen(c.list, c.kind), c.expected) << c.what;
  }
  // Ids in order of first appearance, counts above 0 only.
  std::vector<lang::Int> ids;
  // Campaign 10 is left out for its count of 0, and 11 appears once although it has records on two
  // banners.
  for (const auto id : repo.getGachaCampaignIds({rec(11, 1, 1), rec(10, 0, 1), rec(11, 2, 2), rec(12, 1, 1)})) {
    ids.push_back(id.value);
  }
  EXPECT_EQ(ids, (std::vector<lang::Int>{11, 12}));
  const GachaCampaignLogic campaign({15}, t.w.assets);
  // The first record for the banner gives the count: 4, not 6 and not their sum of 10. The record
  // on banner 1 is passed over.
  EXPECT_EQ(campaign.getCount({2}, {rec(15, 0, 1), rec(15, 4, 2), rec(15, 6, 2)}), 4);
  // The player has a record of 4 for banner 3, but campaign 15 does not list that banner, so it
  // counts as 0.
  EXPECT_EQ(campaign.getCount({3}, {rec(15, 4, 3)}), 0);
  // The end is 3000000 and the time is cut to whole seconds, so the campaign lasts through 3000999
  // and stops at 3001000.
  EXPECT_TRUE(campaign.isWithinPeriod(AppTime::make(3000999)));
  EXPECT_FALSE(campaign.isWithinPeriod(AppTime::make(3001000)));
}

TEST(GachaRepository, TrialReadingKeepsTheLaterEndAndSortsByRarityElementId) {
  auto tables = vztest::ownedAssets();
  // The path assets are laid over `tables`, so one object answers for both the ordinary tables and
  // the odds tables stored by path.
  auto assets = std::make_shared<vztest::PathAssets>(tables);
  auto banner = [](double end, std::string rarity5) {
    // The same table id fills all three rarity slots, so a banner needs just one character table
    // here.
    auto v = vztest::gachaRow(1000000, end, vztest::characterPrize(false, rarity5, rarity5, rarity5));
    v.once_ticket_item_id = lang::None;
    return v;
  };
  vztest::putGachaRows(*tables, {{1, banner(2000000, "a")}, {2, banner(3000000, "b")}, {3, banner(3000000, "c")}});
  // Every entry is marked as forced for trial reading and listed as rarity 5. The order expected
  // below puts 2004 last as rarity 4, so the sort goes by the character's own rarity, not by this
  // column.
  auto odds = [&](const std::string& id, const std::vector<lang::Int>& characters) {
    std::vector<std::pair<std::vector<std::string>, GachaOddsValues>> cells;
    for (const auto c : characters) cells.push_back({{id}, {c, 5, 1, false, true}});
    assets->putAt<GachaOddsTable>("/gacha_odds/" + id,
                                  vztest::csvSource<GachaOddsValues>({"#id", "character_id", "rarity", "weight",
                                                                      "odds_up", "to_use_as_trial_reading_forced"},
                                                                     cells));
  };
  // The three banners share this rarity table because gachaRow gives them the same "odds" id.
  assets->putAt<GachaRarityOddsTable>(
      "/gacha_odds/odds",
      vztest::csvSource<GachaRarityOddsValues>({"#id", "rarity", "weight"}, {{{"odds"}, {5, 100}}}));
  // 2003 is in all three tables, so it has three ends to choose from; 2001 and 2004 are only in
  // that of banner 1.
  odds("a", {2004, 2003, 2001});
  odds("b", {2003});
  odds("c", {2003});
  // Supplies only the player; the repository below reads the assets built in this test, not those
  // of this world.
  vztest::OwnedWorld w;
  const GachaRepository repo(assets);
  // All three banners are running at this time. 2003 first gets 2000000 from banner 1, then the
  // later 3000000 of banner 2, and the equal end of banner 3 changes nothing.
  const auto entries = repo.getAvaliableTrialReadingCharacterData(*w.player, AppTime::make(1500000));
  std::vector<std::pair<lang::Int, AppTime>> got;
  for (const auto& e : entries) got.push_back({e.character->get_id().value, e.periodTime});
  // 2001 and 2003 are of rarity 5 (red before blue), 2004 of rarity 4; 2003
  // ends with banner 2, the first of the two later ends.
  EXPECT_EQ(got, (std::vector<std::pair<lang::Int, AppTime>>{
                     {2001, AppTime::make(2000000)}, {2003, AppTime::make(3000000)}, {2004, AppTime::make(2000000)}}));
}

}  // namespace
