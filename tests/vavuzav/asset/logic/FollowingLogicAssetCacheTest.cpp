// The following phase: loads shared with the global groups' caches, one
// read per path, disposal in flight, the replay logs' typed reader, and
// timelines and movies kept as their animation sources.
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"

#include <gtest/gtest.h>

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogPartsWithConfig.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace followingLogicAssetCacheTest {

namespace {

using vavuzav::asset::logic::FollowingLogicAssetCache;
using vavuzav::asset::logic::FollowingLogicAssetPaths;

// Drives the following-phase cache against files held in memory. Entries in the reader's data are
// keyed by path plus extension, while the caches are asked by path alone, so "ui/home" is served
// from "ui/home.ui". Caches built by one fixture use the same reader, so its list of reads shows
// the combined order across them. A test sets its files, builds a cache from the paths it wants,
// calls pumpAll to deliver the queued reads, then looks at what became usable.
struct Following {
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  Following() {
    reader->data["ui/home.ui"] = R"({"timelines":{}})";
    reader->data["tl/a.timeline"] = R"({"sounds":[]})";
    reader->data["mv/m.movie"] = R"({"s":1,"a":[],"o":[],"t":[],"c":[],"i":[],"m":[],"g":[],"l":{}})";
    reader->data["g/1.gacha"] = R"({"odds":1})";
    reader->data["b/1.ball"] = R"([1,2])";
  }
  std::shared_ptr<FollowingLogicAssetCache> make(const FollowingLogicAssetPaths& paths,
                                                 std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared = {}) {
    return FollowingLogicAssetCache::create(reader, paths, std::move(shared), clock);
  }
};

// Gives 0 when the call returns normally, so a test expecting a code also fails if nothing is
// thrown. Exceptions of other types pass through. In these tests 8002 answers for a path still
// loading and 8000 for a disposed cache.
int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

TEST(FollowingLogicAssetCache, LoadsEachKindInQueueOrderOnceAndSkipsWhatASharedCacheHolds) {
  Following f;
  FollowingLogicAssetPaths global;
  global.timeline = {"tl/a"};
  auto globalCache = f.make(global);
  FollowingLogicAssetPaths p;
  p.ui = {"ui/home", "ui/home"};
  p.timeline = {"tl/a"};
  p.movie = {"mv/m"};
  p.gachaConfig = {"g/1"};
  p.battleBallLog = {"b/1"};
  auto cache = f.make(p, {globalCache});
  EXPECT_FALSE(cache->progressManager()->get_completed());
  EXPECT_EQ(codeOf([&] { cache->getUiData("ui/home"); }), 8002);
  f.reader->pumpAll();
  // The first read belongs to the global cache. This cache then reads its movie before its UI
  // layout, though the paths were filled in the other order. "ui/home" was listed twice and is
  // read once, and "tl/a" is not read again.
  EXPECT_EQ(f.reader->reads, (std::vector<std::string>{"tl/a.timeline", "mv/m.movie", "ui/home.ui", "g/1.gacha", "b/1.ball"}));
  EXPECT_TRUE(cache->progressManager()->get_completed());
  EXPECT_TRUE(cache->isUsableUiData("ui/home"));
  EXPECT_FALSE(cache->isUsableTimeline("tl/a"));
  // A path left to a shared cache is not copied over. Asking this cache for it gives null without
  // throwing, so a caller has to ask the shared cache instead.
  EXPECT_EQ(cache->getTimeline("tl/a"), nullptr);
  EXPECT_TRUE(globalCache->isUsableTimeline("tl/a"));
  EXPECT_EQ(cache->getBattleBallLog("b/1")->asArray().size(), 2u);

  // A set whose every path the shared cache holds queues nothing.
  auto empty = f.make(global, {globalCache});
  // No pump is needed here: with nothing to wait for, the cache is complete as soon as it is
  // created.
  EXPECT_TRUE(empty->progressManager()->get_completed());
  EXPECT_FALSE(empty->isUsableTimeline("tl/a"));
}

TEST(FollowingLogicAssetCache, DisposingInFlightDropsTheDataAndItsWaiters) {
  Following f;
  FollowingLogicAssetPaths p;
  p.ui = {"ui/home"};
  auto cache = f.make(p);
  bool listened = false;
  // Listening does not start a load. With no request for "tl/a" yet, the listener is refused;
  // after setTimeline below, it is accepted.
  EXPECT_TRUE(cache->listenLoadTimeline("tl/a", [] {}) == false);
  cache->setTimeline("tl/a", [] {});
  EXPECT_TRUE(cache->listenLoadTimeline("tl/a", [&] { listened = true; }));
  cache->dispose();
  // The reads were queued before the disposal and are still delivered here. Their data must be
  // dropped, without running the listener or marking the progress complete.
  f.reader->pumpAll();
  EXPECT_FALSE(listened);
  EXPECT_FALSE(cache->progressManager()->get_completed());
  EXPECT_EQ(codeOf([&] { cache->getUiData("ui/home"); }), 8000);
  EXPECT_FALSE(cache->listenLoadTimeline("tl/a", [] {}));
  bool done = false;
  // After disposal a request runs its callback at once, so a caller waiting on it does not hang.
  // The count of reads stays at two, for "ui/home" and "tl/a".
  cache->setMovie("mv/m", [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(f.reader->reads.size(), 2u);
}

TEST(FollowingLogicAssetCache, AListenerOfALoadedTimelineRunsBeforeItAnswers) {
  Following f;
  FollowingLogicAssetPaths p;
  p.timeline = {"tl/a"};
  auto cache = f.make(p);
  f.reader->pumpAll();
  std::vector<int> order;
  // The callback runs inside this call, before it returns, so whatever the callback uses must be
  // ready before listening.
  EXPECT_TRUE(cache->listenLoadTimeline("tl/a", [&] { order.push_back(1); }));
  order.push_back(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(FollowingLogicAssetCache, AReplayLogIsReadByCommandIndexAndANamedCommandFailsItsRead) {
  Following f;
  f.reader->data["r/1.battle"] =
      R"({"log_parts":[{"f":4,"c":[18]}],"config":{"ball":{"vx":0,"vy":0,"x":1,"y":2},"end_frame":9,)"
      R"("hp_ratio":1,"power_flip_level":0,"skill_gauge_ratio":0,"start_frame":0}})";
  f.reader->data["r/2.battle"] = R"({"log_parts":[{"f":4,"c":["Nop"]}],"config":{}})";
  FollowingLogicAssetPaths p;
  p.battleReplayLog = {"r/1", "r/2"};
  auto cache = f.make(p);
  // The failure of "r/2" comes out of the pump itself. "r/1" was queued ahead of it and is already
  // kept, so it can be checked without pumping again.
  EXPECT_THROW(f.reader->pumpAll(), vavuzav::registry::SerialError);
  ASSERT_TRUE(cache->isUsableBattleReplayLog("r/1"));
  const auto log = cache->getBattleReplayLog("r/1");
  ASSERT_EQ(log->log_parts.size(), 1u);
  EXPECT_TRUE(log->log_parts[0].c.is<vavuzav::online::BattleUserCommand::Nop>());
  EXPECT_EQ(log->config.end_frame, 9);
  EXPECT_FALSE(cache->isUsableBattleReplayLog("r/2"));
}

// One sequence spans frames 1 to the given number, and the built timeline reports that number as
// its total. Tests use distinct numbers to tell timelines apart: timelineOf(40) reads back as 40.
std::string timelineOf(int frames) {
  return R"({"sequences":[{"name":"a","kind":"pass","begin":1,"end":)" + std::to_string(frames) + R"(}],"sounds":[]})";
}

// A movie of two clips, each over two frames with a timeline of its own.
std::string movieOf(int frames) {
  const std::string clip = R"({"s":[],"o":2,"t":)" + timelineOf(2) + R"(,"i":[],"m":[0,0],"p":"clip"})";
  return R"({"s":1,"a":[],"o":[1,1],"t":[],"c":[],"i":[],"m":[)" + clip + "," + clip + R"(],"g":[],"l":)" +
         timelineOf(frames) + "}";
}

TEST(FollowingLogicAssetCache, KeepsTimelinesAndMoviesAsSourcesAndGathersEveryTimeline) {
  Following f;
  f.reader->data["mv/m.movie"] = movieOf(30);
  f.reader->data["tl/a.timeline"] = timelineOf(40);
  f.reader->data["ui/home.ui"] =
      R"({"timelines":{"in":)" + timelineOf(51) + R"(,"out":)" + timelineOf(52) + R"(,"idle":)" + timelineOf(53) + "}}";
  f.reader->data["ui/plain.ui"] = R"({"name":"plain"})";
  FollowingLogicAssetPaths p;
  p.movie = {"mv/m"};
  p.timeline = {"tl/a"};
  p.ui = {"ui/home", "ui/plain"};
  auto cache = f.make(p);
  // Asking before the reads arrive gives an empty list, unlike getUiData, which throws for a path
  // still loading.
  EXPECT_TRUE(cache->getAllTimelines().empty());
  f.reader->pumpAll();
  const auto movie = cache->getMovie("mv/m");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->parts.path, "mv/m");
  ASSERT_EQ(movie->parts.movieClips.size(), 2u);
  const auto timeline = cache->getTimeline("tl/a");
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->totalFrames(), 40);

  const auto all = cache->getAllTimelines();
  // Seven is one timeline for the movie, one for each of its two clips, one for "tl/a" and three
  // for "ui/home". "ui/plain" has no timelines entry and adds none.
  ASSERT_EQ(all.size(), 7u);
  // These compare pointers: the list hands out the very objects the cache keeps for movies and
  // timelines.
  EXPECT_EQ(all[0], movie->timeline);
  EXPECT_EQ(all[1], movie->parts.movieClips[0].timeline);
  EXPECT_EQ(all[2], movie->parts.movieClips[1].timeline);
  EXPECT_EQ(all[3], timeline);
  // UI timelines can't be compared by pointer, so their frame totals stand in. The order 51, 52,
  // 53 is that of the layout's text; sorting by name would put "idle" first and give 53, 51, 52.
  std::vector<int> uiFrames;
  for (std::size_t i = 4; i < 7; ++i) uiFrames.push_back(all[i]->totalFrames());
  EXPECT_EQ(uiFrames, (std::vector<int>{51, 52, 53}));
  // The UI layouts' timelines are made anew on every call.
  EXPECT_NE(cache->getAllTimelines()[4], all[4]);
}

TEST(FollowingLogicAssetCache, AMalformedTimelineFailsItsReadNamingItsFile) {
  Following f;
  f.reader->data["tl/bad.timeline"] = R"({"sequences":[{"name":"a","kind":"pass","begin":1,"end":2.5}]})";
  f.reader->data["ui/bad.ui"] = R"({"timelines":[]})";
  FollowingLogicAssetPaths p;
  p.timeline = {"tl/bad"};
  p.ui = {"ui/bad"};
  auto cache = f.make(p);
  try {
    f.reader->pumpAll();
    ADD_FAILURE() << "no failure";
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "tl/bad.timeline: sequences[0].end: a whole number expected, found 2.5");
  }
  // The first pump stopped at the timeline's failure, so a second one is needed to deliver
  // "ui/bad".
  f.reader->pumpAll();
  EXPECT_FALSE(cache->isUsableTimeline("tl/bad"));
  // A layout is accepted without its timelines being checked. The wrong type only shows when
  // getAllTimelines builds them, and that error also names the file.
  ASSERT_TRUE(cache->isUsableUiData("ui/bad"));
  try {
    cache->getAllTimelines();
    ADD_FAILURE() << "no failure";
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "ui/bad.ui: timelines: an object expected");
  }
}

}  // namespace

}  // namespace followingLogicAssetCacheTest
