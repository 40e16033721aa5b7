// A ranking event over hand-laid tables: its phases follow each other at
// whole seconds by the logic's clock whatever time is asked about; ranks
// best first, rated by the best border reaching the fraction; rewards only
// where kind and amount are both set; its quests, listed by it, show no
// status outside play, looked up by identity the common one; and the
// failures of its row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/quest/event/RankingEventLogic.hpp"
#include "vavuzav/common/data/quest/event/RankingEventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/common/data/reward/GeneralRewardKind.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
using vavuzav::common::data::banner::BannerImageTable;
using vavuzav::common::data::banner::BannerImageValues;
using vavuzav::common::data::reward::GeneralRewardKind;
using vavuzav::error::ClientError;
using Phase = ev::RankingEventTimeKind;
using Rank = vavuzav::common::data::event::ranking::RankingEventRank;
using vztest::serverAt;

// The border is a fraction of 1, while getRankRating takes a percentage: a border of 0.1 is
// reached by 10. The reward fields stay unset, so such a rank has no rewards.
ev::RankingEventRankingRewardValues border(double fraction) {
  ev::RankingEventRankingRewardValues v;
  v.rank_border = fraction;
  return v;
}

// The constructor lays the tables around the event but not the event's own row. That stays in the
// member row, with valid values, until make() writes it, so a test can spoil one field first and
// then watch what building the event does.
class RankingEventLogicTest : public ::testing::Test {
 protected:
  RankingEventLogicTest() {
    BannerImageValues banner;
    banner.home_banner_path = "home";
    vztest::putKeyedRows<BannerImageTable>(*global->assets,
                                           std::vector<std::pair<lang::Int, BannerImageValues>>{{30, banner}});
    row.string_id = "ranking";
    row.name = "Ranking";
    row.start_time = serverAt("2024-05-01 10:00:00");
    // The half second is there to show that ends count in whole seconds: play lasts through
    // 12:00:00.999, past the 500 ms written here, and stops at 12:00:01.
    row.playable_end_time = lang::Some(serverAt("2024-05-10 12:00:00", 500));
    row.aggregation_end_time = serverAt("2024-05-11 12:00:00");
    row.reward_receive_end_time = serverAt("2024-05-12 12:00:00");
    row.banner_image_id = 30;
    row.logo_image = "logo";
    ev::RankingEventSingleQuestValues quest;
    quest.name = "Seventh";
    quest.kind = q::common::RankingPhaseQuestKind::Story{{}};
    // The keys are event 8 and position 7, which give the quest the id 8 x 1000 + 7 = 8'007 used
    // in the tests.
    put2<ev::quests::RankingEventSingleQuestTable>(
        std::vector<std::pair<std::vector<lang::Int>, ev::RankingEventSingleQuestValues>>{{{8, 7}, quest}});
    // The best rank's rewards: pair 1 whole, pair 2 without amount, pair 3
    // without kind, pair 5 whole.
    auto best = border(0.01);
    best.reward1_kind = lang::Some(GeneralRewardKind{GeneralRewardKind::Stone{}});
    best.reward1_number = lang::Some(lang::Int{100});
    best.reward2_kind = lang::Some(GeneralRewardKind{GeneralRewardKind::Mana{}});
    best.reward3_number = lang::Some(lang::Int{3});
    best.reward5_kind = lang::Some(GeneralRewardKind{GeneralRewardKind::Mana{}});
    best.reward5_number = lang::Some(lang::Int{5});
    // The ranks are laid as 1, 3, 2, so a list that comes out as 1, 2, 3 has been sorted and does
    // not merely repeat the table.
    put2<ev::RankingEventRankingRewardTable>(
        std::vector<std::pair<std::vector<lang::Int>, ev::RankingEventRankingRewardValues>>{
            {{8, 1}, best}, {{8, 3}, border(0.5)}, {{8, 2}, border(0.1)}});
    std::vector<std::pair<lang::Int, ev::RankingEventRankAssetValues>> assets;
    // Colour and mark are derived from the rank, 10 and "mark1" for rank 1, so a value read from
    // another rank's row would be noticed.
    for (const lang::Int rank : {1, 2, 3}) {
      ev::RankingEventRankAssetValues v;
      v.slider_color = rank * 10;
      v.rank_mark_medium = "mark" + std::to_string(rank);
      assets.push_back({rank, v});
    }
    vztest::putKeyedRows<ev::RankingEventRankAssetTable>(*global->assets, assets);
    // The clock starts within the playable period. Tests that need another phase move it
    // themselves.
    global->now = serverAt("2024-05-02 10:00:00");
  }
  template <class Table, class Row>
  void put2(const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
    // Both key columns are named first, and each row must bring two keys to match them. The tables
    // filled here all have the event as first key.
    std::vector<std::string> names{"#event", "#key"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& [keys, r] : rows) keyed.push_back({{std::to_string(keys[0]), std::to_string(keys[1])}, r});
    global->assets->put<Table>(vztest::csvSource<Row>(names, keyed));
  }
  std::shared_ptr<ev::RankingEventLogic> make() {
    // The table is written anew from row on each call, so changes to row take effect at the next
    // make(). The constructor checks the row's times, which is why the failures below are raised
    // from here.
    vztest::putKeyedRows<ev::RankingEventTable>(*global->assets,
                                                std::vector<std::pair<lang::Int, ev::RankingEventValues>>{{8, row}});
    return std::make_shared<ev::RankingEventLogic>(8, repository, global);
  }

  // global and saveData must stay above repository, because its initialiser uses both and members
  // are initialised in the order of their declaration.
  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
  ev::RankingEventValues row;
};

TEST_F(RankingEventLogicTest, PhasesFollowAtWholeSecondsByTheLogicsClock) {
  const auto event = make();
  struct Case {
    const char* at;
    double ms;
    Phase phase;
  };
  // The cases come in pairs around each boundary: the last millisecond of a phase and the first of
  // the next. For example 12:00:00.999 on May 11th is still Aggregation and 12:00:01.000 is
  // RewardReceive, so no moment falls between two phases. Before the start and after the last end
  // the kind is the same, OutOfPeriod.
  const std::vector<Case> cases{
      {"2024-05-01 09:59:59", 999, Phase::OutOfPeriod},   {"2024-05-01 10:00:00", 0, Phase::Playable},
      {"2024-05-10 12:00:00", 999, Phase::Playable},      {"2024-05-10 12:00:01", 0, Phase::Aggregation},
      {"2024-05-11 12:00:00", 999, Phase::Aggregation},   {"2024-05-11 12:00:01", 0, Phase::RewardReceive},
      {"2024-05-12 12:00:00", 999, Phase::RewardReceive}, {"2024-05-12 12:00:01", 0, Phase::OutOfPeriod},
  };
  // The time asked about plays no part.
  const auto asked = serverAt("2024-05-05 10:00:00");
  for (const auto& c : cases) {
    global->now = serverAt(c.at, c.ms);
    EXPECT_EQ(event->getNowRankingEventTimeKind(asked), c.phase) << c.at << "." << c.ms;
  }
  // The loop has left the clock at 12:00:01 on May 12th, after the last phase. There is no label
  // even though the time passed in lies within play, so the label also follows the clock.
  EXPECT_TRUE(event->getRemainingTimeLabel(asked, false).isNone());
  global->now = serverAt("2024-05-11 10:00:00");
  EXPECT_TRUE(event->getRemainingTimeLabel(global->now, false).isSome());
  // This is asked for a time in the middle of play, so the answer does not depend on the phase:
  // there is no exchange period here.
  EXPECT_FALSE(event->isWithinExchangeablePeriod(serverAt("2024-05-02 10:00:00")));
  ASSERT_TRUE(event->getBrowsableEndTime().isSome());
  // Browsing lasts until rewards can no longer be received, well beyond the end of play. 11:00 on
  // May 12th is an hour before that end.
  EXPECT_EQ(event->getBrowsableEndTime().get(), row.reward_receive_end_time);
  EXPECT_TRUE(event->isWithinBrowsablePeriod(serverAt("2024-05-12 11:00:00")));
}

TEST_F(RankingEventLogicTest, RanksBestFirstRatedByTheBestBorderReachingTheFraction) {
  const auto event = make();
  std::vector<lang::Int> ranks;
  for (const auto& rank : event->getRanks()) ranks.push_back(rank->rank.value);
  EXPECT_EQ(ranks, (std::vector<lang::Int>{1, 2, 3}));
  // 0.5 percent is 0.005, within the best border of 0.01.
  EXPECT_EQ(event->getRankRating(0.5).value, 1);
  EXPECT_EQ(event->getRankRating(10).value, 2);  // 0.1 reaches 0.1
  // 10.5 percent is 0.105, just past the border of 0.1, so the next border, 0.5, decides and gives
  // rank 3.
  EXPECT_EQ(event->getRankRating(10.5).value, 3);
  EXPECT_EQ(event->getRankRating(80).value, 3);  // beyond every border: the worst

  const auto best = event->getRank(Rank::BEST);
  EXPECT_EQ(best->get_color(), 10);
  EXPECT_EQ(best->get_rankMarkMediumImagePath(), "mark1");
  // Pairs 2 and 3 are each half set and pair 4 not at all, so they are skipped. The list closes
  // up: pair 5 becomes index 1, and an index into rewards is not the number of the pair.
  ASSERT_EQ(best->rewards.size(), 2U);
  EXPECT_TRUE(best->rewards[0].kind.is<GeneralRewardKind::Stone>());
  EXPECT_EQ(best->rewards[0].number, 100);
  EXPECT_EQ(best->rewards[1].number, 5);
  // There are rows for ranks 1 to 3, and asking for another raises an error. This differs from
  // getRankRating, which falls back to the worst rank.
  const auto missing = vztest::raised<ClientError>([&] { event->getRank({4}); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

TEST_F(RankingEventLogicTest, ListedQuestsShowNoStatusOutsidePlay) {
  const auto event = make();
  EXPECT_EQ(event->getSingleQuestIds(), (std::vector<lang::Int>{8'007}));
  // The same quest is fetched twice, through the event and through the quest repository. Its name
  // and identity do not depend on the way taken, but its status does, as the rest of the test
  // shows.
  const auto listed = event->getSingleQuest(8'007);
  const auto alone = repository->getSingleQuest(q::id::SingleQuestIdKind::RankingEvent{{8'007}});
  EXPECT_EQ(listed->get_idGroup(), (q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::RankingEvent{{8'007}}}));
  EXPECT_EQ(listed->get_rawName(), "Seventh");
  vztest::ProgressPlayer player;
  // The quest is cleared so that it has a status to show. Without one, the None expected later
  // would prove nothing.
  player.clear(11, 8'007);
  const auto at = serverAt("2024-05-02 10:00:00");
  EXPECT_NE(alone->getStatus(player, at), q::status::QuestStatusKind::None);
  // During play the event adds nothing: the listed quest answers just as the common one does.
  EXPECT_EQ(listed->getStatus(player, at), alone->getStatus(player, at));
  // Just the clock moves, into aggregation, while the time passed to getStatus stays within play.
  // The None that follows therefore comes from the event's phase.
  global->now = serverAt("2024-05-11 10:00:00");
  EXPECT_EQ(listed->getStatus(player, at), q::status::QuestStatusKind::None);
  // Looked up by its identity it knows no event.
  EXPECT_NE(alone->getStatus(player, at), q::status::QuestStatusKind::None);
}

TEST_F(RankingEventLogicTest, RowFailures) {
  // This runs first, while row is still valid, since the later steps change it and make() would
  // then fail before the header is reached.
  const auto header = vztest::raised<ClientError>([&] { make()->get_headerBackgroundImage(); });
  ASSERT_TRUE(header);
  EXPECT_EQ(header->code(), 2705);
  EXPECT_EQ(header->messageText(), "RankingEvent 不支持 headerBackgroundImage ");

  // Aggregation now ends at 12:00:00, half a second before the playable end of 12:00:00.500 and in
  // the same whole second. No time is left for the phase, and the row is refused.
  row.aggregation_end_time = serverAt("2024-05-10 12:00:00");
  const auto overlap = vztest::raised<ClientError>([&] { make(); });
  ASSERT_TRUE(overlap);
  EXPECT_EQ(overlap->code(), 2044);

  // The aggregation end is still the bad one from the step above, yet the error is now the missing
  // playable end, so that check takes precedence. The message names the event's id.
  row.playable_end_time = lang::None;
  const auto noEnd = vztest::raised<ClientError>([&] { make(); });
  ASSERT_TRUE(noEnd);
  EXPECT_EQ(noEnd->code(), 2703);
  EXPECT_EQ(noEnd->messageText(), "排位活动(ID: 8)没有比赛期间");
}

}  // namespace
