// The event quests over hand-laid tables, reached through the quest
// model's repository as the rules outside reach them: each identity builds
// its kind's class over the row of event and position; the daily quests
// play the odds passed in, else the odds the server drew within the row's
// group, and keep them when made again from their identity; advent battles
// and world-story boss battles are known by their co-op identity.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/event/quests/AdventEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/ChallengeDungeonEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyExpManaEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyWeekEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/ExpertSingleEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/StoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/TowerDungeonEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventBossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
using G = q::id::QuestIdGroupKind;
using S = q::id::SingleQuestIdKind;
using M = q::id::MultiQuestIdKind;
using vavuzav::error::ClientError;

// The other fields keep their defaults, so a test sets just those that its point depends on.
template <class Row>
Row rowNamed(const std::string& name) {
  Row v;
  v.name = name;
  return v;
}

// The time limit serves as a marker that tells the test which odds row a quest has taken. The
// battle field is the same in each row.
ev::DailyEventQuestOddsValues odds(lang::Int timeLimit) {
  ev::DailyEventQuestOddsValues v;
  v.battle_time_limit = timeLimit;
  v.battle_field_data_id.value = "fd_daily";
  return v;
}

// The tables, the save data and the repository come from SingleChapterWorld. A test lays the
// tables it needs and then asks the repository, or builds a quest directly over the same assets.
struct EventQuestLogicTest : ::testing::Test, vztest::SingleChapterWorld {
  template <class Table, class Row>
  void putEventRows(const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
    // Keys are given as event and position. The odds tables use the same helper, though there the
    // two keys are the odds group and the odds id within it.
    put<Table>({"#event", "#position"}, rows);
  }
  // Calling this again lays both tables anew. A test uses that to move the quest to another odds
  // group while the odds rows stay the same.
  void putDailyWeek(lang::Int oddsGroup) {
    auto row = rowNamed<ev::DailyWeekEventQuestValues>("Day quest");
    row.odds_group_id = oddsGroup;
    putEventRows<eq::DailyWeekEventQuestTable>(
        std::vector<std::pair<std::vector<lang::Int>, ev::DailyWeekEventQuestValues>>{{{12, 3}, row}});
    // The time limit tells the odds rows apart: group x 10 + odds id.
    putEventRows<eq::DailyWeekEventQuestOddsTable>(
        std::vector<std::pair<std::vector<lang::Int>, ev::DailyEventQuestOddsValues>>{
            {{7, 1}, odds(71)}, {{7, 2}, odds(72)}, {{9, 1}, odds(91)}});
  }
  void draw(lang::Int category, lang::Int questId, lang::Int oddsId) {
    // The draw stores the odds id without its group, which the quest takes from its own row. A
    // second draw for the same category and quest replaces the first. The tests use category 6 for
    // the day-of-week quests and 14 for the exp and mana ones.
    saveData.drawnQuestList[{category}][{questId}] = {oddsId};
  }
  static lang::Int timeLimitOf(const eq::DailyWeekEventQuestLogic& quest) { return quest.oddsValues.battle_time_limit; }
};

TEST_F(EventQuestLogicTest, EachIdentityBuildsItsKindOverTheRowOfEventAndPosition) {
  using Story = std::vector<std::pair<std::vector<lang::Int>, ev::StoryEventSingleQuestValues>>;
  auto numbered = rowNamed<ev::StoryEventSingleQuestValues>("Third");
  numbered.sub_name = lang::Some(std::string("1-3"));
  putEventRows<eq::StoryEventSingleQuestTable>(
      Story{{{12, 3}, numbered}, {{12, 0}, rowNamed<ev::StoryEventSingleQuestValues>("Zeroth")}});
  // 12'003 splits into event 12 and position 3, the keys of the row.
  const auto third = repository->getSingleQuest(S::StoryEvent{{12'003}});
  EXPECT_EQ(third->get_rawName(), "Third");
  EXPECT_EQ(third->get_formattedQuestNumber(), "1-3");
  EXPECT_EQ(third->get_idGroup(), (G::Single{S::StoryEvent{{12'003}}}));
  // 12 x 1000 is position 0 of event 12; without a sub name no number.
  const auto zeroth = repository->getSingleQuest(S::StoryEvent{{12'000}});
  EXPECT_EQ(zeroth->get_rawName(), "Zeroth");
  EXPECT_EQ(zeroth->get_formattedQuestNumber(), "");
  // 12'004 has a known event but no such position, and 13'003 a known position but no such event.
  // Both keys must match, and either miss gives the same error.
  for (const lang::Int missing : {12'004, 13'003}) {
    const auto e = vztest::raised<ClientError>([&] { repository->getSingleQuest(S::StoryEvent{{missing}}); });
    ASSERT_TRUE(e) << missing;
    EXPECT_EQ(e->code(), 8601);
  }

  // Four tables get a row under the same keys, 4 and 1, so the number 4'001 is the same in the
  // four cases below. The kind of the identity alone must choose the table and the class.
  putEventRows<eq::ChallengeDungeonEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::ChallengeDungeonEventQuestValues>>{
          {{4, 1}, rowNamed<ev::ChallengeDungeonEventQuestValues>("Floor")}});
  putEventRows<eq::TowerDungeonEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::TowerDungeonEventQuestValues>>{
          {{4, 1}, rowNamed<ev::TowerDungeonEventQuestValues>("Floor")}});
  putEventRows<eq::ExpertSingleEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::ExpertSingleEventQuestValues>>{
          {{4, 1}, rowNamed<ev::ExpertSingleEventQuestValues>("Expert")}});
  putEventRows<eq::WorldStoryEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::WorldStoryEventQuestValues>>{
          {{4, 1}, rowNamed<ev::WorldStoryEventQuestValues>("Chapter")}});
  struct Case {
    S id;
    std::type_index type;
  };
  const std::vector<Case> cases{
      {S::ChallengeDungeonEvent{{4'001}}, typeid(eq::ChallengeDungeonEventQuestLogic)},
      {S::TowerDungeonEvent{{4'001}}, typeid(eq::TowerDungeonEventQuestLogic)},
      {S::ExpertSingleEvent{{4'001}}, typeid(eq::ExpertSingleEventQuestLogic)},
      {S::WorldStoryEvent{{4'001}}, typeid(eq::WorldStoryEventSingleQuestLogic)},
  };
  for (const auto& c : cases) {
    const auto quest = repository->getSingleQuest(c.id);
    // typeid gives the class of the object built when it is applied to a reference to a
    // polymorphic type. Applied to the pointer it would name the pointer's type, the same for each
    // case.
    const q::common::QuestLogic& logic = *quest;
    EXPECT_EQ(std::type_index(typeid(logic)), c.type) << lang::show(c.id);
    EXPECT_EQ(quest->get_idGroup(), G::Single{c.id});
  }
}

TEST_F(EventQuestLogicTest, DailyQuestsPlayPassedOrDrawnOddsAndKeepThemThroughTheirIdentity) {
  putDailyWeek(7);
  // Drawn odds id 2 in the row's group 7: row (7, 2), carried as 7002.
  draw(6, 12'003, 2);
  const eq::DailyWeekEventQuestLogic drawn(12'003, lang::None, repository, assets);
  // The group and the drawn id are joined as 7 x 1000 + 2 = 7'002. The time limit of 72 confirms
  // that row (7, 2) was read.
  EXPECT_EQ(drawn.oddsId, 7'002);
  EXPECT_EQ(timeLimitOf(drawn), 72);
  // The identity is taken now, before the next draw, and carries the odds with it. Without them a
  // quest made again later could play other odds than the one it stands for.
  const G identity = drawn.get_idGroup();
  EXPECT_EQ(identity,
            (G::Single{S::DailyWeekEvent{{12'003}, lang::Some(q::id::DailyWeekEventQuestOddsCompositeId{7'002})}}));
  EXPECT_EQ(drawn.get_formattedQuestNumber(), "");

  // Odds passed in are played as they are, whatever the row's group.
  const eq::DailyWeekEventQuestLogic passed(12'003, lang::Some(9'001), repository, assets);
  // 9'001 means odds 1 of group 9. The row names group 7 and the draw says 2, but neither is
  // consulted.
  EXPECT_EQ(timeLimitOf(passed), 91);

  // A later draw reaches quests made without odds, not the one made again
  // from the identity taken before it.
  draw(6, 12'003, 1);
  const auto again = repository->getQuest(identity);
  EXPECT_EQ(timeLimitOf(dynamic_cast<const eq::DailyWeekEventQuestLogic&>(*again)), 72);
  // The new draw of 1 in group 7 leads to row (7, 1), so a quest made without odds now has the
  // limit 71.
  EXPECT_EQ(timeLimitOf(eq::DailyWeekEventQuestLogic(12'003, lang::None, repository, assets)), 71);

  // The question takes an odds id without a group and looks in the group of the quest's row: group
  // 7 has ids 1 and 2, but no 3.
  EXPECT_TRUE(drawn.isOddsIdAvailable(1));
  EXPECT_FALSE(drawn.isOddsIdAvailable(3));
  // The quest's row now names group 8, which has no odds rows. The quest can still be built, since
  // its odds 7'001 are passed in, but availability goes by the row's group and not by that of the
  // odds passed in.
  putDailyWeek(8);
  EXPECT_FALSE(eq::DailyWeekEventQuestLogic(12'003, lang::Some(7'001), repository, assets).isOddsIdAvailable(1));
}

TEST_F(EventQuestLogicTest, DailyQuestsWithoutOddsFailUntilTheServerDrawsThem) {
  putDailyWeek(7);
  // A draw of another category or quest is not this quest's.
  draw(14, 12'003, 2);
  // This draw has the right category but the wrong quest, the other way round from the line
  // before. Both category and quest must match, so neither draw is taken.
  draw(6, 12'004, 2);
  const auto week =
      vztest::raised<ClientError>([&] { eq::DailyWeekEventQuestLogic(12'003, lang::None, repository, assets); });
  ASSERT_TRUE(week);
  EXPECT_EQ(week->code(), 2760);
  EXPECT_EQ(week->messageText(), "DailyWeekEventQuest 12003 的oddsId不存在。");

  // The other daily kind is checked through the repository, with an identity that carries no odds.
  // It fails in the same way, with a code and message of its own.
  auto row = rowNamed<ev::DailyExpManaEventQuestValues>("Mana quest");
  row.odds_group_id = 7;
  putEventRows<eq::DailyExpManaEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::DailyExpManaEventQuestValues>>{{{5, 1}, row}});
  putEventRows<eq::DailyExpManaEventQuestOddsTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::DailyEventQuestOddsValues>>{{{7, 2}, odds(72)}});
  const auto mana = vztest::raised<ClientError>([&] {
    repository->getSingleQuest(S::DailyExpManaEvent{{5'001}, lang::None});
  });
  ASSERT_TRUE(mana);
  EXPECT_EQ(mana->code(), 2761);
  EXPECT_EQ(mana->messageText(), "DailyExpManaEventQuest 5001 的oddsId不存在。");
  // Once the draw is there the same request succeeds, with no other change. The save data is read
  // when the quest is built, and the earlier failure is not remembered.
  draw(14, 5'001, 2);
  const auto built = repository->getSingleQuest(S::DailyExpManaEvent{{5'001}, lang::None});
  // The request had no odds, but the identity given back has the drawn ones filled in, so the two
  // identities are not equal. Code that uses identities as keys has to take this into account.
  EXPECT_EQ(
      built->get_idGroup(),
      (G::Single{S::DailyExpManaEvent{{5'001}, lang::Some(q::id::DailyExpManaEventQuestOddsCompositeId{7'002})}}));
}

TEST_F(EventQuestLogicTest, AdventBattlesAndWorldStoryBossBattlesAreKnownByTheirCoOpIdentity) {
  // Both rows belong to event 12 and differ in kind: position 1 is a story and position 2 a
  // battle. The kind decides whether the quest is known by a single or a co-op identity.
  auto story = rowNamed<ev::AdventEventQuestValues>("Prologue");
  story.kind = q::common::NormalQuestKind::Story{{}};
  auto battle = rowNamed<ev::AdventEventQuestValues>("Boss");
  battle.kind = q::common::NormalQuestKind::LoseBattle{{}};
  putEventRows<eq::AdventEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::AdventEventQuestValues>>{{{12, 1}, story}, {{12, 2}, battle}});
  const eq::AdventEventQuestLogic prologue(12'001, repository, assets);
  EXPECT_EQ(prologue.get_idGroup(), (G::Single{S::AdventEvent{{12'001}}}));
  // A story has no co-op identity, and asking for one raises an error that names the quest.
  const auto notMulti = vztest::raised<ClientError>([&] { prologue.get_multiIdKind(); });
  ASSERT_TRUE(notMulti);
  EXPECT_EQ(notMulti->code(), 2203);
  EXPECT_EQ(notMulti->messageText(), "12001 不是多人关卡");
  // Asked for alone or in a room, the battle is the co-op quest; its
  // details come from the single-play factory, which has no story for it.
  for (const G& id : {G{G::Single{S::AdventEvent{{12'002}}}}, G{G::Multi{M::AdventEvent{{12'002}}}}}) {
    const auto quest = repository->getQuest(id);
    // The identity returned is the co-op one even when the single one was asked for, so a caller
    // must not expect to get back the identity it passed in.
    EXPECT_EQ(quest->get_idGroup(), (G::Multi{M::AdventEvent{{12'002}}}));
    const auto noStory = vztest::raised<ClientError>([&] { quest->getStoryDetail(); });
    ASSERT_TRUE(noStory);
    EXPECT_EQ(noStory->code(), 2361);
  }

  auto worldBoss = rowNamed<ev::WorldStoryEventBossBattleQuestValues>("World boss");
  worldBoss.battle_field_data_id.value = "fd_boss";
  putEventRows<eq::WorldStoryEventBossBattleQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::WorldStoryEventBossBattleQuestValues>>{{{5, 1}, worldBoss}});
  // As with the advent battle, a single identity goes in and the co-op one comes out.
  const auto boss = repository->getSingleQuest(S::WorldStoryEventBossBattle{{5'001}});
  EXPECT_EQ(boss->get_idGroup(), (G::Multi{M::WorldStoryEventBossBattle{{5'001}}}));
  EXPECT_TRUE(boss->isBattle());
  // This battle has no story either, but it reports that with another code than the advent battle
  // above, 2260 and not 2361.
  const auto noStory = vztest::raised<ClientError>([&] { boss->getStoryDetail(); });
  ASSERT_TRUE(noStory);
  EXPECT_EQ(noStory->code(), 2260);
}

}  // namespace
