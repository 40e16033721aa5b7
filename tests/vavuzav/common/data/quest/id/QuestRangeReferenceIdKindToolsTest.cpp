// Master ranges of quests: what a range contains (both forms of boss
// battles and advent quests, an absent list accepting anything, an empty
// one nothing) and what it lists (table order, the co-op boss battles only,
// the combined daily kind refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/support/EventListStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace questRangeReferenceIdKindToolsTest {

namespace {

using namespace vavuzav::common::data::quest::id;
using vavuzav::error::ClientError;
using R = QuestRangeReferenceIdKind;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;
using G = QuestIdGroupKind;
using T = QuestIdGroupKindTools;
using Tools = QuestRangeReferenceIdKindTools;
using Ints = std::vector<lang::Int>;
using Range = lang::Option<R>;
using Odds = DailyWeekEventQuestOddsCompositeId;

// Taking R by value turns each alternative, such as R::Main, into the common kind before it is
// wrapped, so the rows below can hold it beside lang::None, which stands for no range at all.
Range some(R r) { return lang::Some(std::move(r)); }
// A wrapped list is present even when it has no elements. list({}) and lang::None are therefore
// different inputs: with three main quests in the table, the first as chapter list yields no
// quest, the second yields them all.
lang::Option<Ints> list(Ints v) { return lang::Some(std::move(v)); }

// Repository whose four quest tables are plain fields. A test fills them and getQuestIds reads
// them back through the overridden getters, which hand out copies in the order the test wrote.
struct Quests final : vztest::QuestRepositoryStub {
  // These start empty, so a test that leaves a field alone has a table without quests.
  Ints main, ex, boss, practice;
  Ints get_mainQuestIds() override { return main; }
  Ints get_exQuestIds() override { return ex; }
  Ints get_bossBattleQuestIds() override { return boss; }
  Ints get_practiveQuestIds() override { return practice; }
};

// Each row asks containsQuest about one quest. Chapter quests pack their place as chapter x
// 1,000,000 + stage x 1,000 + position, so 1'002'003 is chapter 1, stage 2, position 3; event
// quests pack event x 1,000 + position, so 15'002 is event 15, position 2. Every part the range
// names must match, along with the kind: fromEx(1'002'003) fails a Main range of chapter 1.
TEST(QuestRangeReferenceIdKindTools, ContainsTheFormsOfItsKind) {
  // This kind carries no lists, so only the quest's kind decides: tower dungeon 123'456 is
  // accepted and story event 8'001 refused.
  const R combined = R::DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent{};
  const struct {
    // Chapter kinds take three lists: chapters, stages, positions. Event kinds take one optional
    // event id and a list of positions, and Practice a single list of whole ids.
    Range range;
    // The full identity, play form included: BossBattle accepts Single and Multi forms alike,
    // while WorldStoryEventBossBattle, even with nothing named, refuses the Single one.
    G quest;
    bool contained;
  } cases[] = {
      // No range holds everything, the kinds no range names too.
      {lang::None, G::Single{S::Character{{4}}}, true},
      {lang::None, G::Single{S::Tutorial{{1}}}, true},
      {lang::None, G::Single{S::GachaSkillPreview{{2}, lang::None}}, true},
      {some(R::Main{list({1}), lang::None, lang::None}), T::fromMain(1'002'003), true},
      {some(R::Main{list({1}), lang::None, lang::None}), T::fromMain(1'999'999), true},
      {some(R::Main{list({1}), lang::None, lang::None}), T::fromMain(2'001'001), false},
      {some(R::Main{list({1}), lang::None, lang::None}), T::fromEx(1'002'003), false},
      {some(R::Main{list({}), lang::None, lang::None}), T::fromMain(1'001'001), false},
      {some(R::Main{lang::None, list({2}), list({3})}), T::fromMain(7'002'003), true},
      {some(R::Main{lang::None, list({2}), list({3})}), T::fromMain(7'002'004), false},
      {some(R::Ex{list({1}), lang::None, lang::None}), T::fromEx(1'002'003), true},
      {some(R::BossBattle{list({2}), list({1}), lang::None}), T::fromMultiNormal(2'001'005), true},
      {some(R::BossBattle{list({2}), list({1}), lang::None}), G::Single{S::BossBattle{{2'001'005}}}, true},
      {some(R::BossBattle{list({2}), list({1}), lang::None}), T::fromMultiNormal(2'002'005), false},
      {some(R::AdventEvent{lang::Some(15), list({2})}), T::fromAdventEventSingle(15'002), true},
      {some(R::AdventEvent{lang::Some(15), list({2})}), G::Multi{M::AdventEvent{{15'002}}}, true},
      {some(R::AdventEvent{lang::Some(15), list({2})}), T::fromAdventEventSingle(15'003), false},
      {some(R::AdventEvent{lang::Some(15), list({2})}), T::fromAdventEventSingle(16'002), false},
      {some(R::DailyWeekEvent{lang::None, list({1})}), T::fromDailyWeekEvent(3'001), true},
      // The drawn odds part plays no part.
      {some(R::DailyWeekEvent{lang::None, list({1})}), G::Single{S::DailyWeekEvent{{9'001}, lang::Some(Odds{4})}}, true},
      {some(R::DailyWeekEvent{lang::None, list({1})}), T::fromDailyExpManaEvent(3'001), false},
      {some(R::WorldStoryEventBossBattle{lang::None, lang::None}), T::fromWorldStoryEventBossBattle(30'001), true},
      {some(R::WorldStoryEventBossBattle{lang::None, lang::None}), G::Single{S::WorldStoryEventBossBattle{{30'001}}},
       false},
      {some(R::StoryEventSingle{lang::Some(4), lang::None}), T::fromStoryEvent(4'010), true},
      {some(R::RankingEventSingle{lang::Some(4), lang::None}), T::fromStoryEvent(4'010), false},
      {some(R::Practice{list({5, 3})}), T::fromPractice(3), true},
      {some(R::Practice{list({5, 3})}), T::fromPractice(4), false},
      {some(R::Practice{lang::None}), T::fromPractice(4), true},
      {some(combined), T::fromTowerDungeonEvent(123'456), true},
      {some(combined), T::fromDailyWeekEvent(1), true},
      {some(combined), T::fromChallengeDungeonEvent(8'001), true},
      {some(combined), T::fromStoryEvent(8'001), false},
      {some(combined), T::fromMultiNormal(1'001'001), false},
      {some(R::TowerDungeonEvent{lang::Some(6), list({9})}), T::fromTowerDungeonEvent(6'009), true},
      {some(R::ExpertSingleEvent{lang::Some(6), list({9})}), T::fromTowerDungeonEvent(6'009), false},
  };
  // The rows have no names, so the failure message shows range and quest; EXPECT lets the
  // remaining rows run after a mismatch.
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::containsQuest(c.range, c.quest), c.contained) << lang::show(c.range) << " " << lang::show(c.quest);
  }
}

// getQuestIds goes the other way from containsQuest: it walks the tables and returns the
// identities that fit the range, so the order of the rows laid here is part of what is checked.
TEST(QuestRangeReferenceIdKindTools, ListsInTableOrderWithoutSortingOrRepeatsRemoved) {
  Quests quests;
  // Chapter 2 stands before chapter 1 in the table.
  quests.main = {2'003'001, 2'003'002, 1'001'001};
  // The same number as a main quest. Only the kind in the identity keeps the two apart in the
  // results.
  quests.ex = {1'001'001};
  quests.boss = {2'001'005, 2'002'001};
  quests.practice = {3, 4, 5};
  vztest::EventListStub events;
  // Against event 15 with position 2, the second id fails on its position and the third on its
  // event.
  events.adventEvent = {15'002, 15'003, 16'002};
  events.challengeDungeonEvent = {8'001};
  events.storyEvent = {4'001};
  events.worldStoryEventBossBattle = {30'001};
  // Position 1 occurs under events 3 and 5, so a range naming only position 1 has to return both
  // and leave out 5'002.
  events.dailyWeekEvent = {3'001, 5'001, 5'002};

  using Ids = std::vector<G>;
  // With all three parts open the whole main table comes back, and the ex quest 1'001'001 stays
  // out.
  EXPECT_EQ(Tools::getQuestIds(some(R::Main{lang::None, lang::None, lang::None}), quests, events),
            (Ids{T::fromMain(2'003'001), T::fromMain(2'003'002), T::fromMain(1'001'001)}));
  EXPECT_EQ(Tools::getQuestIds(some(R::Main{list({}), lang::None, lang::None}), quests, events), Ids{});
  // Only the co-op form of the boss battles is listed.
  EXPECT_EQ(Tools::getQuestIds(some(R::BossBattle{list({2}), list({1}), lang::None}), quests, events),
            Ids{T::fromMultiNormal(2'001'005)});
  // Listing yields the single-play form alone, although containsQuest also accepts the Multi form
  // of 15'002 for this same range.
  EXPECT_EQ(Tools::getQuestIds(some(R::AdventEvent{lang::Some(15), list({2})}), quests, events),
            Ids{T::fromAdventEventSingle(15'002)});
  EXPECT_EQ(Tools::getQuestIds(some(R::DailyWeekEvent{lang::None, list({1})}), quests, events),
            (Ids{T::fromDailyWeekEvent(3'001), T::fromDailyWeekEvent(5'001)}));
  // The practice table's order, not the range's; an id the table lacks adds
  // nothing.
  EXPECT_EQ(Tools::getQuestIds(some(R::Practice{list({5, 3, 9})}), quests, events),
            (Ids{T::fromPractice(3), T::fromPractice(5)}));

  // No range: fourteen lists, challenge dungeons before the story events.
  const Ids all = Tools::getQuestIds(lang::None, quests, events);
  // The nine tables filled above give these eighteen ids; the lists left empty add nothing. Kinds
  // follow a fixed sequence that has nothing to do with the numbers: daily 5'002 comes before
  // advent 15'002, but challenge 8'001 before story 4'001.
  const Ids expected{T::fromMain(2'003'001),
                     T::fromMain(2'003'002),
                     T::fromMain(1'001'001),
                     T::fromEx(1'001'001),
                     T::fromMultiNormal(2'001'005),
                     T::fromMultiNormal(2'002'001),
                     T::fromDailyWeekEvent(3'001),
                     T::fromDailyWeekEvent(5'001),
                     T::fromDailyWeekEvent(5'002),
                     T::fromAdventEventSingle(15'002),
                     T::fromAdventEventSingle(15'003),
                     T::fromAdventEventSingle(16'002),
                     T::fromChallengeDungeonEvent(8'001),
                     T::fromStoryEvent(4'001),
                     T::fromWorldStoryEventBossBattle(30'001),
                     T::fromPractice(3),
                     T::fromPractice(4),
                     T::fromPractice(5)};
  EXPECT_EQ(all, expected);
}

// The combined kind can be tested for containment, as in the first test, but has no listing.
TEST(QuestRangeReferenceIdKindTools, TheCombinedKindCannotBeListed) {
  // The tables stay empty, so the error has to come from the kind of range and not from a quest
  // found.
  Quests quests;
  vztest::EventListStub events;
  const auto e = vztest::raised<ClientError>([&] {
    Tools::getQuestIds(
        some(R::DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent{}), quests, events);
  });
  // ASSERT ends the test here when nothing was raised, since the lines below dereference e.
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2750);
  // The text is compared whole, so renaming the kind inside the message breaks this test.
  EXPECT_EQ(e->internalMessage(),
            lang::Some(std::string(
                "未执行从DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent到QuestId的转换")));
}

}  // namespace

}  // namespace questRangeReferenceIdKindToolsTest
