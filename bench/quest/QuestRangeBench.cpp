// Listing the quests of a range at fixture scale: about 5,000 quests (20
// main and 20 ex chapters of 10 nodes of 5 quests, 500 boss battles, 500
// event quests, 100 practice quests). `getQuestIds(None)` joins every list;
// a chapter range filters the main list by the split id. The anchor copies
// the same id lists without building identities. Goal: under 2 ms a call.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using Ints = std::vector<lang::Int>;

// Gives 20 × 10 × 5 = 1,000 ids in ascending order, each joined from chapter, node and quest.
// Starting at chapter 1 they run from 1001001 to 20010005.
Ints chapterQuests(lang::Int firstChapter) {
  Ints ids;
  for (lang::Int c = firstChapter; c < firstChapter + 20; ++c) {
    for (lang::Int n = 1; n <= 10; ++n) {
      for (lang::Int k = 1; k <= 5; ++k) ids.push_back((c * 1000 + n) * 1000 + k);
    }
  }
  return ids;
}
// Joins an event number and a position into e * 1000 + p, so eventQuests(1, 500) gives 1001 to
// 1500. Keep positions below 1,000: position 1001 of event 1 would be 2001, the same id as
// position 1 of event 2.
Ints eventQuests(lang::Int events, lang::Int positions) {
  Ints ids;
  for (lang::Int e = 1; e <= events; ++e) {
    for (lang::Int p = 1; p <= positions; ++p) ids.push_back(e * 1000 + p);
  }
  return ids;
}

// Being marked noreturn, it can be the whole body of an override that returns a value, without a
// dummy return after it.
[[noreturn]] void unused() { throw lang::TextError("not part of the benchmark"); }

// A quest repository that knows only its four id lists; a lookup of a quest, node or chapter
// throws. The benchmarks thus time work on ids alone. Each list getter returns its vector by
// value, so every call copies the list, and that copy is part of the measured time.
class Quests final : public q::repository::QuestRepository {
 public:
  std::shared_ptr<q::common::QuestLogic> getQuest(const q::id::QuestIdGroupKind&) override { unused(); }
  std::shared_ptr<q::common::QuestLogic> getSingleQuest(const q::id::SingleQuestIdKind&) override { unused(); }
  std::shared_ptr<q::common::MultiQuestLogic> getMultiQuest(const q::id::MultiQuestIdKind&) override { unused(); }
  std::shared_ptr<q::character::CharacterQuestLogic> getCharacterQuestByCharacterQuestId(
      vavuzav::master::generated::CharacterQuestId) override {
    unused();
  }
  std::shared_ptr<q::battle::BattleQuestLogic> getBattleQuest(const q::id::QuestIdGroupKind&) override { unused(); }
  std::shared_ptr<q::normal::single::MainStageNodeLogic> getMainStageNode(lang::Int) override { unused(); }
  std::shared_ptr<q::stageNode::StageNodeLogic> getExStageNode(lang::Int) override { unused(); }
  std::shared_ptr<q::normal::bossBattle::BossBattleStageNodeLogic> getBossBattleStageNode(lang::Int) override {
    unused();
  }
  std::vector<std::shared_ptr<q::normal::bossBattle::BossBattleStageNodeLogic>> getBossBattleStageNodes() override {
    unused();
  }
  std::shared_ptr<q::chapter::MainChapterPeek> getMainChapter(lang::Int) override { unused(); }
  std::shared_ptr<q::chapter::SingleChapterPeek> getExChapter(lang::Int) override { unused(); }
  Ints get_mainQuestIds() override { return main; }
  Ints get_exQuestIds() override { return ex; }
  Ints get_bossBattleQuestIds() override { return boss; }
  Ints get_practiveQuestIds() override { return practice; }
  std::string getQuestRankNameByEnemyLevel(lang::Int) override { unused(); }
  lang::Option<q::AnyQuestOddsId> getDrawnQuest(const q::id::QuestIdGroupKind&) const override { unused(); }

  // The main and ex lists hold the same 1,000 numbers, so an id alone does not tell which list it
  // came from. With 500 boss and 100 practice ids the four lists hold 2,600.
  Ints main = chapterQuests(1);
  Ints ex = chapterQuests(1);
  Ints boss = eventQuests(1, 500);
  Ints practice = eventQuests(1, 100);
};

// The event side of the same arrangement: the ten list getters all return a copy of one list, and
// the other two questions throw.
class Events final : public vavuzav::common::data::quest::repository::EventRepositoryPeek {
 public:
  std::shared_ptr<vavuzav::common::data::quest::repository::WorldStoryEventPeek> getWorldStoryEvent(
      lang::Int) override {
    unused();
  }
  lang::Option<std::string> getEventBgmPath(const vavuzav::common::data::quest::event::EventIdKind&) override {
    unused();
  }
  Ints getAllDailyWeekEventQuestIds() override { return fifty; }
  Ints getAllDailyExpManaEventQuestIds() override { return fifty; }
  Ints getAllAdventEventQuestIds() override { return fifty; }
  Ints getAllStoryEventQuestIds() override { return fifty; }
  Ints getAllChallengeDungeonEventQuestIds() override { return fifty; }
  Ints getAllSingleRankingEventQuestIds() override { return fifty; }
  Ints getAllWorldStoryEventQuestIds() override { return fifty; }
  Ints getAllWorldStoryEventBossBattleQuestIds() override { return fifty; }
  Ints getAllTowerDungeonEventQuestIds() override { return fifty; }
  Ints getAllExpertSingleEventQuestIds() override { return fifty; }
  // Five events of ten positions: 1001 to 1010, 2001 to 2010 and so on up to 5010. Ten getters
  // with 50 ids each make 500 event ids.
  Ints fifty = eventQuests(5, 10);
};

// Both repositories are built before the loop, so making the lists is not timed but copying them
// out is.
void BM_QuestIdsOfNoRange(benchmark::State& state) {
  Quests quests;
  Events events;
  for (auto _ : state) {
    auto ids = q::id::QuestRangeReferenceIdKindTools::getQuestIds(lang::None, quests, events);
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_QuestIdsOfNoRange)->Unit(benchmark::kMicrosecond);

void BM_QuestIdsOfChapterRange(benchmark::State& state) {
  Quests quests;
  Events events;
  // The first and third filters name values, the middle one is left open with None. The range is
  // built once outside the loop, so an iteration pays for applying it and not for creating its
  // vectors.
  const lang::Option<q::id::QuestRangeReferenceIdKind> range =
      lang::Some(q::id::QuestRangeReferenceIdKind(q::id::QuestRangeReferenceIdKind::Main{
          lang::Some(Ints{3, 7}), lang::None, lang::Some(Ints{1, 5})}));
  for (auto _ : state) {
    auto ids = q::id::QuestRangeReferenceIdKindTools::getQuestIds(range, quests, events);
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_QuestIdsOfChapterRange)->Unit(benchmark::kMicrosecond);

// The lists alone: every source list copied once, as the walk reads them.
void BM_QuestIdListsAnchor(benchmark::State& state) {
  Quests quests;
  Events events;
  for (auto _ : state) {
    // Each getter returns a temporary copy that is dropped once its size has been added, which
    // makes 2,600 here.
    std::size_t total = quests.get_mainQuestIds().size() + quests.get_exQuestIds().size() +
                        quests.get_bossBattleQuestIds().size() + quests.get_practiveQuestIds().size();
    // All event getters return the same fifty ids, so calling one ten times copies as much as
    // calling each once, and total ends at 3,100. If Events gains a list or its lists come to
    // differ in size, this loop must change with it.
    for (int i = 0; i < 10; ++i) total += events.getAllAdventEventQuestIds().size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_QuestIdListsAnchor)->Unit(benchmark::kMicrosecond);

}  // namespace

// The generated main is enough here, since the lists come from the member initializers of Quests
// and Events.
BENCHMARK_MAIN();
