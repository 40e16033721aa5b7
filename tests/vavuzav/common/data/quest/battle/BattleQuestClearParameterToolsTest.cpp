// The clear parameters of a finished battle: the contribution places made
// once (host, earlier entry, a known entry before none, smaller viewer id,
// the player's own missing id counting 1), the co-op record with the mates'
// final scores and its errors, the shared values, the MVP (a tie keeps the
// player's own), the statistics, the ranking record and the round trips.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/battle/RoundtripStatisticsTools.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace battleQuestClearParameterToolsTest {

namespace {

namespace battle = vavuzav::common::data::quest::battle;
namespace id = vavuzav::common::data::quest::id;
using battle::BattleClearParameter;
using battle::BattleClearParameterTools;
using battle::BattleQuestClearParameterTools;
using Tools = battle::BattleQuestClearParameterTools;
using vavuzav::common::data::player::ViewerIdString;
using vavuzav::common::data::player::ViewerIdTools;
using vavuzav::common::time::AppTime;
using vavuzav::common::time::TimeSpan;
using vavuzav::error::ClientError;

// Names the practice quest the definition is built over; whatever else a definition may ask of a
// quest is left to QuestLogicStub.
class Quest final : public vztest::QuestLogicStub {
 public:
  id::QuestIdGroupKind get_idGroup() const override {
    return id::QuestIdGroupKind{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};
  }
};

// A None viewer or entry leaves that field unset, which is how the player's own battle (no viewer
// id) and a mate without an entry time are made. Score 1'000, multiplier 1 and 60 seconds are the
// same for every battle, so a test that changes one of them on one battle can tell whose value was
// taken.
BattleClearParameter battleOf(lang::Option<double> viewer, double contribution, bool host, lang::Option<double> entry) {
  BattleClearParameter b;
  if (viewer.isSome()) b.viewerId = lang::Some(ViewerIdTools::make(viewer.get()));
  b.contributionScore.value = contribution;
  b.isHost = host;
  if (entry.isSome()) b.entryTime = lang::Some(AppTime::make(entry.get()));
  b.battleScore.value = 1'000;
  b.timeMultiplier = 1;
  b.clearTime = TimeSpan::make(60'000);
  return b;
}

// The tables go in here because create() builds a new definition on each call, and the row must
// name a field the table holds by then. The assets exist before this body runs, through their
// default member initializer.
struct ClearParameters : ::testing::Test {
  ClearParameters() {
    vztest::putScoreBonusTable(*assets);
    // The definition is built with its floor, so its field must be known.
    vztest::putTable<battle::FieldDataTable>(
        *assets, vztest::csvSource<battle::FieldDataValues>({"#id", "field", "terrain", "zone"},
                                                            {{{"fd"}, battle::FieldDataValues{}}}));
    row.battle_field_data_id.value = "fd";
  }

  // Goes through a real definition, built from the row as it stands at the call and gone when the
  // call returns; only the clear parameter outlives it. Passing None for others means a single
  // battle, while an empty list already means co-op and then needs a room.
  battle::BattleQuestClearParameter create(lang::Option<std::vector<BattleClearParameter>> others,
                                           lang::Option<vavuzav::common::data::cooperation::RoomNumber> room,
                                           const Tools::ParasiteCheck& parasite = {}) const {
    using Kind = vavuzav::common::data::quest::common::BattleQuestKind;
    const battle::BattleQuestLogicImpl definition(quest, Kind::Normal{row}, assets);
    return Tools::create({"play"}, me, std::move(others), lang::None, false, definition, parasite, room);
  }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  battle::BattleQuestValues row;
  Quest quest;
  // No viewer id, contribution 10 and entry time 200, so that mates with the same contribution tie
  // with it and the later ordering rules have to decide.
  BattleClearParameter me = battleOf(lang::None, 10, false, lang::Some(200.0));
};

// Without others the player is ranked 1 alone and no co-op record is made. The host and MVP
// statistics are then absent, which is not the same as false: compare the empty list in
// CoopErrorsAndTheEmptyList.
TEST_F(ClearParameters, SingleBattle) {
  const auto p = create(lang::None, lang::None);
  EXPECT_EQ(p.myContributionScoreResult.rank.value, 1);
  EXPECT_TRUE(p.otherContributionScoreResult.empty());
  EXPECT_FALSE(p.multiParamter.value.has_value());
  EXPECT_FALSE(Tools::isMultiPlayBatttle(p));
  const auto s = Tools::getStatistics(p);
  EXPECT_FALSE(s.is_host.has_value());
  EXPECT_FALSE(s.is_mvp.has_value());
  EXPECT_EQ(Tools::battleScore(p), 1'000);
}

// All five battles contribute 10, so only the tie rules order them. Viewer 9 leads as host
// although it has no entry time, and viewer 8 follows with entry 100 against 200. The player and
// viewer 7 share entry 200, where the missing id counts as 1 and beats 7. Viewer 5 comes last for
// want of an entry time, even though its id is smaller than 7.
TEST_F(ClearParameters, ContributionOrderAndCoopRecord) {
  std::vector<BattleClearParameter> others{
      battleOf(lang::Some(9.0), 10, true, lang::None),          // the host: first
      battleOf(lang::Some(8.0), 10, false, lang::Some(100.0)),  // earlier entry: second
      battleOf(lang::Some(5.0), 10, false, lang::None),         // no entry time: last
      battleOf(lang::Some(7.0), 10, false, lang::Some(200.0)),  // my entry time, id 7 > 1
  };
  // The three shared values come from three different mates, so taking them all from one battle,
  // such as the host's, would fail the checks below.
  others[0].battleScore.value = 2'000;
  others[1].clearTime = TimeSpan::make(30'000);
  others[2].timeMultiplier = 1.5;
  std::vector<double> askedMates;
  const auto p = create(lang::Some(others), lang::Some(vavuzav::common::data::cooperation::RoomNumber{"123456"}),
                        [&](double mine, const std::vector<double>& mates) {
                          // The answer is true only when the first argument is the player's own
                          // 10, so isParasite below proves both that the check was asked with it
                          // and that its result was kept.
                          askedMates = mates;
                          return mine == 10;
                        });
  EXPECT_EQ(p.myContributionScoreResult.rank.value, 3);
  const auto rank = [&](const char* v) { return p.otherContributionScoreResult.at(ViewerIdString{v}).rank.value; };
  // Read in the order 9, 8, 7, 5; the gap at 3 is the player's own place.
  EXPECT_EQ((std::vector<int>{rank("9"), rank("8"), rank("7"), rank("5")}), (std::vector<int>{1, 2, 4, 5}));
  // Shared: the largest score and multiplier, the shortest time.
  EXPECT_EQ(Tools::battleScore(p), 2'000);
  EXPECT_EQ(Tools::timeMultiplier(p), 1.5);
  EXPECT_EQ(Tools::clearTime(p).ms(), 30'000);
  // Every mate's final score starts from the shared values.
  ASSERT_TRUE(p.multiParamter.value.has_value());
  const auto& multi = *p.multiParamter.value;
  EXPECT_EQ(multi.roomNumber.value, "123456");
  ASSERT_EQ(multi.matesResults.size(), 4u);
  // Viewer 8 gets the shared 2'000 times the shared 1.5, which is 3'000. Its own score and
  // multiplier would only give 1'000 times 1.
  EXPECT_EQ(multi.matesResults.at(ViewerIdString{"8"}).score, 3'000);
  EXPECT_EQ(askedMates.size(), 4u);
  EXPECT_TRUE(multi.isParasite);
  EXPECT_FALSE(multi.isolated);
  EXPECT_TRUE(Tools::isMultiPlayBatttle(p));
}

TEST_F(ClearParameters, CoopErrorsAndTheEmptyList) {
  // An empty list of other battles still makes a co-op record.
  const auto empty = create(lang::Some(std::vector<BattleClearParameter>{}),
                            lang::Some(vavuzav::common::data::cooperation::RoomNumber{"1"}));
  ASSERT_TRUE(empty.multiParamter.value.has_value());
  EXPECT_TRUE(empty.multiParamter.value->matesResults.empty());
  // Having a co-op record and counting as multiplayer are separate questions: the record is there,
  // but with no mates the answer is false. A caller that needs the room must look at the record,
  // not at this method.
  EXPECT_FALSE(Tools::isMultiPlayBatttle(empty));
  const auto s = Tools::getStatistics(empty);
  // With a record present the statistics are filled in: not the host, since the player's battle
  // says so, and the MVP, since there is nobody to compare with.
  EXPECT_EQ(s.is_host, false);
  EXPECT_EQ(s.is_mvp, true);
  // Once a list of others is given, even an empty one, a missing room number is an error and not a
  // fall back to a single battle.
  const auto noRoom =
      vztest::raised<ClientError>([&] { create(lang::Some(std::vector<BattleClearParameter>{}), lang::None); });
  ASSERT_TRUE(noRoom);
  EXPECT_EQ(noRoom->code(), 5006);
  // Mates' places and results are looked up by viewer id, so a mate without one is refused. Only
  // the player's own id may be missing.
  const auto noId = vztest::raised<ClientError>([&] {
    create(lang::Some(std::vector<BattleClearParameter>{battleOf(lang::None, 1, false, lang::None)}),
           lang::Some(vavuzav::common::data::cooperation::RoomNumber{"1"}));
  });
  ASSERT_TRUE(noId);
  EXPECT_EQ(noId->code(), 15100);
}

// A mate's viewer id from a reply is written in digits only when it is a
// viewer id; any other real is refused as making one would be, never
// converted out of range.
TEST(BattleQuestClearParameterTools, ViewerIdTextsAndTheIdsRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  // The upper edge is 2^53 - 1: it is written out in full, and 2^53, the very next case, is
  // refused. At the lower edge 1 passes and 0 does not, and 2.5 shows that a fraction is refused
  // and not cut off.
  const struct {
    double id;
    const char* text;  // null: refused
  } cases[] = {
      {1, "1"},
      {9007199254740991.0, "9007199254740991"},
      {9007199254740992.0, nullptr},
      {9223372036854775808.0, nullptr},  // 2^63
      {1e300, nullptr},
      {inf, nullptr},
      {-inf, nullptr},
      {std::numeric_limits<double>::quiet_NaN(), nullptr},
      {0, nullptr},
      {-9223372036854775808.0, nullptr},
      {2.5, nullptr},
  };
  for (const auto& c : cases) {
    // The value is set directly, not through ViewerIdTools::make, so that the refusal comes from
    // viewerIdString itself and not from making the id.
    vavuzav::common::data::player::ViewerId id;
    id.value = c.id;
    if (c.text != nullptr) {
      EXPECT_EQ(Tools::viewerIdString(id), ViewerIdString{c.text}) << c.id;
      continue;
    }
    const auto e = vztest::raised<ClientError>([&] { Tools::viewerIdString(id); });
    ASSERT_TRUE(e) << c.id;
    EXPECT_EQ(e->code(), 5230) << c.id;
  }
}

TEST_F(ClearParameters, MvpTieKeepsThePlayersOwn) {
  me.mvpScore = 5;
  auto other = battleOf(lang::Some(9.0), 0, false, lang::None);
  other.mvpScore = 5;
  const auto room = lang::Some(vavuzav::common::data::cooperation::RoomNumber{"1"});
  auto p = create(lang::Some(std::vector<BattleClearParameter>{other}), room);
  // Addresses are compared because both battles hold the score 5 and a check by value could not
  // tell them apart. The method returns a reference into p, so it is valid only as long as p is.
  EXPECT_EQ(&Tools::getMvpBattle(p), &p.myBattle);
  EXPECT_EQ(Tools::getStatistics(p).is_mvp, true);
  // Changing p after it was made changes the answer, so the MVP is worked out at each call and not
  // stored by create(). 6 against 5 is enough; only a strictly higher score takes the place.
  p.multiOtherBattle.get()[0].mvpScore = 6;
  EXPECT_EQ(&Tools::getMvpBattle(p), &p.multiOtherBattle.get()[0]);
  EXPECT_EQ(Tools::getStatistics(p).is_mvp, false);
}

TEST(BattleClearParameterTools, RankingRecordAndStatistics) {
  BattleClearParameter b;
  b.battleScore.value = 4'321.9;
  b.clearTime = TimeSpan::make(1'234.7);
  b.phaseResults.resize(3);
  // The middle phase stays uncleared, so the expected clear_phase of 2 is a count of cleared
  // phases and not the position of the last one, which would be 3.
  b.phaseResults[0].cleared = true;
  b.phaseResults[2].cleared = true;
  const auto r = BattleClearParameterTools::getRecordForRankingEvent(b);
  EXPECT_EQ(r.elapsed_time_ms.ms(), 1'234);
  EXPECT_EQ(r.score.value, 4'321);  // the battle score, floored
  EXPECT_TRUE(r.is_accomplished);
  b.clearTime = TimeSpan::make(1'001);
  // The expected value makes the same trip through seconds and back, so it carries whatever
  // rounding the division and multiplication leave instead of assuming an exact 1'001.
  EXPECT_EQ(BattleClearParameterTools::getRecordForRankingEvent(b).elapsed_time_ms.ms(), 1'001.0 / 1000 * 1000);
  EXPECT_EQ(BattleClearParameterTools::getStatistics(b).clear_phase, 2);
  // A negative score is refused with an error; it is neither floored nor raised to 0.
  b.battleScore.value = -1;
  const auto e = vztest::raised<ClientError>([&] { BattleClearParameterTools::getRecordForRankingEvent(b); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2375);
}

// The mean after each record is 20, 30 and 40. Every call updates the same statistics in place, so
// the count has to advance together with the mean.
TEST(RoundtripStatisticsTools, RunningMeanAndMaximum) {
  battle::RoundtripStatistics s;
  for (const double t : {20.0, 40.0, 60.0}) battle::RoundtripStatisticsTools::record(s, t);
  EXPECT_EQ(s.recordCount, 3);
  EXPECT_EQ(s.averageTime, 40);
  EXPECT_EQ(s.maxTime, 60);
}

}  // namespace

}  // namespace battleQuestClearParameterToolsTest
