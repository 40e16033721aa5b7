/*
 * Checks how a content map moves a key between absent, loading, loaded and disposed. The fixture's
 * task keeps each arrival instead of delivering it, so a test decides when a load ends, and
 * releases, task starts and waiters all write to one log whose order is then compared. StateTable
 * runs every operation from every starting state on a plain and on a bounded map, while the later
 * tests follow longer sequences such as a disposal during a load. The last test drives the same
 * map through AssetEntry.
 */
#include "vavuzav/asset/AssetMap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "vavuzav/asset/AssetEntry.hpp"
#include "vavuzav/asset/AssetLoadingState.hpp"
#include "vavuzav/asset/AssetLruMap.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace assetMapTest {

namespace {

using vavuzav::asset::AssetMap;
using Content = std::shared_ptr<std::string>;
using Map = AssetMap<Content>;

// A map whose releases and task starts are written down, and whose
// arrivals wait until delivered by hand.
struct Fixture {
  // Declared before map because the release callback writes here through this; members die in
  // reverse order, so the log outlives the fixture's hold on the map.
  std::vector<std::string> log;
  std::vector<Map::Arrival> arrivals;
  std::shared_ptr<Map> map = Map::create([this](const std::string& key, const Content& c) {
    log.push_back("release " + key + "=" + *c);
  });
  // Logs the start and stores the arrival without calling it, so the key stays loading until the
  // test calls arrivals[i] with a content. The size of arrivals therefore also counts the tasks
  // started.
  Map::LoadingTask task() {
    return [this](const std::string& key, Map::Arrival loaded) {
      log.push_back("read " + key);
      arrivals.push_back(std::move(loaded));
    };
  }
  std::function<void()> waiter(std::string name) {
    return [this, name] { log.push_back("done " + name); };
  }
  static Content text(std::string s) { return std::make_shared<std::string>(std::move(s)); }
};

// Gives 0 when nothing was thrown. Other exception types pass through and fail the test.
int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

// Every operation in every state of the key, for a plain map and for a
// size-bounded one (whose bound is never reached here): what it answers or
// raises, what it runs or releases, and the state it leaves. Shifting is
// followed by a dispose, which shows where the shifted content went.
std::string describe(const Map& map, const std::string& key) {
  // The pointer is null for a key the map does not hold, which differs from a Disposed key: that
  // one still has a state.
  const Map::State* s = map.state(key);
  if (s == nullptr) return "absent";
  switch (s->kind) {
    case Map::Kind::Loading:
      return "Loading(" + std::to_string(s->waiters.size()) + (s->disposeRequested ? ",true)" : ",false)");
    case Map::Kind::Loaded:
      return "Loaded(" + *s->content + ")";
    case Map::Kind::Disposed:
      return "Disposed";
  }
  return "?";
}

// Each cell reads answer|log|state. For example, loadAsset on an absent key answers nothing,
// starts the task and leaves one waiter: "|read k|Loading(1,false)". A raised error takes the
// place of the answer as its code and message.
TEST(AssetMap, StateTable) {
  // The values index the columns of expected, so the order here and there must agree.
  enum Start { Absent, Loading, LoadingDisposeRequested, Loaded, Disposed };
  struct Op {
    const char* name;
    std::function<std::string(Fixture&)> run;  // the answer, or ""
  };
  // The position of an operation picks its row in expected; add or move both together.
  const Op ops[] = {
      {"loadAsset", [](Fixture& f) { f.map->loadAsset("k", f.waiter("h"), f.task()); return std::string(); }},
      {"setContent", [](Fixture& f) { f.map->setContent("k", Fixture::text("x")); return std::string(); }},
      {"listenLoadAsset", [](Fixture& f) { return std::string(f.map->listenLoadAsset("k", f.waiter("h")) ? "true" : "false"); }},
      {"isUsable", [](Fixture& f) { return std::string(f.map->isUsable("k") ? "true" : "false"); }},
      {"getContent", [](Fixture& f) { const Content c = f.map->getContent("k"); return c ? *c : std::string("null"); }},
      {"disposeContent", [](Fixture& f) { f.map->disposeContent("k"); return std::string(); }},
      {"add", [](Fixture& f) { f.map->add("k", Fixture::text("y")); return std::string(); }},
      {"shiftContent", [](Fixture& f) { f.map->shiftContent("k"); f.map->dispose(); return std::string(); }},
  };
  // One row per operation; the columns are the five starting states.
  const char* const expected[8][5] = {
      {"|read k|Loading(1,false)", "||Loading(2,false)", "||Loading(2,false)", "|done h|Loaded(c)", "|read k|Loading(1,false)"},
      {"8002 尚未开始加载。||absent", "|done w0|Loaded(x)", "|release k=x|Disposed", "8001 k所有数据已加载完毕。||Loaded(c)",
       "|release k=x|Disposed"},
      {"false||absent", "true||Loading(2,false)", "false||Loading(1,true)", "true|done h|Loaded(c)", "false||Disposed"},
      {"false||absent", "false||Loading(1,false)", "false||Loading(1,true)", "true||Loaded(c)", "false||Disposed"},
      {"null||absent", "8002 正在尝试获取载入中的数据。||Loading(1,false)", "8002 正在尝试获取载入中的数据。||Loading(1,true)",
       "c||Loaded(c)", "8000 正在尝试获取丢失数据。||Disposed"},
      {"||absent", "||Loading(1,true)", "||Loading(1,true)", "|release k=c|Disposed", "||Disposed"},
      {"||Loaded(y)", "8009 数据已存在||Loading(1,false)", "8009 数据已存在||Loading(1,true)", "8009 数据已存在||Loaded(c)",
       "||Loaded(y)"},
      {"||absent", "||absent", "||absent", "|release =c|absent", "||absent"},
  };
  for (const bool bounded : {false, true}) {
    for (std::size_t o = 0; o < std::size(ops); ++o) {
      for (int start = Absent; start <= Disposed; ++start) {
        jp::tenu::util::Delay::resetForTesting();
        Fixture f;
        // The bounded map replaces the fixture's plain one behind the same pointer, and both must
        // match the same table. Its contents count as size 1 each, so no trim interferes.
        if (bounded) {
          f.map = vavuzav::asset::AssetLruMap<Content>::create(
              1 << 30, [](const Content&) { return std::int64_t{1}; },
              [log = &f.log](const std::string& key, const Content& c) { log->push_back("release " + key + "=" + *c); });
        }
        // Both loading states start with the waiter "w0", so a further request or listener makes
        // the count 2. The second state adds a disposal, which only sets the flag while the load
        // runs.
        if (start == Loading || start == LoadingDisposeRequested) f.map->loadAsset("k", f.waiter("w0"), f.task());
        if (start == LoadingDisposeRequested) f.map->disposeContent("k");
        // Disposed is reached by loading a content and then disposing it, so the key stays in the
        // map.
        if (start == Loaded || start == Disposed) f.map->add("k", Fixture::text("c"));
        if (start == Disposed) f.map->disposeContent("k");
        // Drops the setup's own lines, such as "read k" or "release k=c", so that the cell shows
        // only what the operation did.
        f.log.clear();
        std::string answer;
        // An error is caught rather than ending the cell, because the log and the state are still
        // compared afterwards. That proves a refused call changed nothing: add on a loaded key
        // raises 8009 and leaves Loaded(c).
        try {
          answer = ops[o].run(f);
        } catch (const vavuzav::error::ClientError& e) {
          answer = std::to_string(e.code()) + " " + e.messageText();
        }
        std::string ran;
        for (const std::string& line : f.log) ran += (ran.empty() ? "" : ",") + line;
        const std::string got = answer + "|" + ran + "|" + describe(*f.map, "k");
        EXPECT_EQ(got, expected[o][start]) << ops[o].name << " from state " << start << (bounded ? " (bounded)" : "");
      }
    }
  }
}

TEST(AssetMap, RequestersShareOneLoadAndRunInTheOrderTheyCame) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), f.task());
  f.map->loadAsset("a", f.waiter("2"), f.task());
  EXPECT_FALSE(f.map->isUsable("a"));
  // The second request joined the running load as a waiter; its own task was not started.
  ASSERT_EQ(f.arrivals.size(), 1u);
  f.arrivals[0](Fixture::text("x"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read a", "done 1", "done 2"}));
  EXPECT_EQ(*f.map->getContent("a"), "x");
  // The key is loaded by now, so the waiter runs inside the call and no new task starts.
  f.map->loadAsset("a", f.waiter("3"), f.task());
  EXPECT_EQ(f.log.back(), "done 3");
}

TEST(AssetMap, ATaskThatDeliversAtOnceCompletesInsideTheRequest) {
  Fixture f;
  // The content arrives before loadAsset returns. The key must be recorded as loading before the
  // task starts, since an arrival for an absent key is an error.
  f.map->loadAsset("a", f.waiter("1"), [](const std::string&, Map::Arrival loaded) { loaded(Fixture::text("x")); });
  EXPECT_EQ(f.log, std::vector<std::string>{"done 1"});
  EXPECT_TRUE(f.map->isUsable("a"));
}

TEST(AssetMap, DisposingWhileLoadingReleasesTheArrivalWithoutRunningWaiters) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), f.task());
  // No content exists yet, so this only marks the load. The arrival below then goes straight to
  // release and "done 1" is never logged.
  f.map->disposeContent("a");
  EXPECT_FALSE(f.map->listenLoadAsset("a", f.waiter("listener")));
  f.arrivals[0](Fixture::text("x"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read a", "release a=x"}));
  // The key remains as disposed, and reading it raises 8000; an absent key would give null.
  EXPECT_EQ(codeOf([&] { f.map->getContent("a"); }), 8000);
  // A later arrival for the disposed key is released too.
  f.map->setContent("a", Fixture::text("y"));
  EXPECT_EQ(f.log.back(), "release a=y");
}

TEST(AssetMap, ARequestWhileADisposalIsPendingWithdrawsIt) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), f.task());
  f.map->disposeContent("a");
  // Clears the mark and joins the load already running, hence a single "read a". Waiter "1",
  // registered before the disposal, is kept and runs first.
  f.map->loadAsset("a", f.waiter("2"), f.task());
  f.arrivals[0](Fixture::text("x"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read a", "done 1", "done 2"}));
}

TEST(AssetMap, DisposeReleasesLoadedAndShiftedContentsOnceAndKeepsKeys) {
  Fixture f;
  f.map->add("loaded", Fixture::text("l"));
  f.map->add("shifted", Fixture::text("old"));
  // Frees the key for the next add, while the map goes on holding the old content until dispose.
  // The log shows that content without a key.
  f.map->shiftContent("shifted");
  f.map->add("shifted", Fixture::text("new"));
  f.map->loadAsset("loading", f.waiter("w"), f.task());
  f.log.clear();
  f.map->dispose();
  // The order of releases in dispose is left open, so the lines are sorted before comparing.
  std::sort(f.log.begin(), f.log.end());
  EXPECT_EQ(f.log, (std::vector<std::string>{"release =old", "release loaded=l", "release shifted=new"}));
  EXPECT_EQ(f.map->size(), 3u);
  f.log.clear();
  // The load was still running at dispose, so its content is released on arrival instead of being
  // kept.
  f.arrivals[0](Fixture::text("late"));
  EXPECT_EQ(f.log, std::vector<std::string>{"release loading=late"});
}

TEST(AssetMap, MisuseIsACodedError) {
  Fixture f;
  f.map->loadAsset("loading", f.waiter("w"), f.task());
  f.map->add("loaded", Fixture::text("x"));
  struct Case {
    const char* what;
    std::function<void()> call;
    int code;
  } cases[] = {
      {"read while loading", [&] { f.map->getContent("loading"); }, 8002},
      {"arrival for an absent key", [&] { f.map->setContent("absent", Fixture::text("x")); }, 8002},
      {"second arrival", [&] { f.map->setContent("loaded", Fixture::text("y")); }, 8001},
      {"add over a load", [&] { f.map->add("loading", Fixture::text("y")); }, 8009},
      {"add over content", [&] { f.map->add("loaded", Fixture::text("y")); }, 8009},
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c.call), c.code) << c.what;
  // Reading an absent key is no misuse and gives null. The refused writes above also left the
  // loaded content as it was.
  EXPECT_EQ(f.map->getContent("absent"), nullptr);
  EXPECT_EQ(*f.map->getContent("loaded"), "x");
}

TEST(AssetMap, AnArrivalOutlivesTheMapOwnerAndStillReleases) {
  // Both locals stand outside the block because the release callback and the late arrival are used
  // after the map's owner is gone.
  std::vector<std::string> released;
  Map::Arrival late;
  {
    auto map = Map::create([&](const std::string& key, const Content&) { released.push_back(key); });
    map->loadAsset("a", [] {}, [&](const std::string&, Map::Arrival loaded) { late = std::move(loaded); });
    map->dispose();
  }
  // The owner's pointer is gone, yet the arrival still reaches the release callback, so a content
  // that comes late is not lost.
  late(Fixture::text("x"));
  EXPECT_EQ(released, std::vector<std::string>{"a"});
}

// A load request asks its map for its key: the map starts the task once,
// and the state read under its own name is the map's.
TEST(AssetEntry, ALoadRequestGoesThroughItsMap) {
  Fixture f;
  // Both entries name the same map and key but carry their own waiter, so the two waiters are what
  // tells them apart.
  const vavuzav::asset::AssetEntry<Content> first{f.map, "k", f.waiter("a"), f.task()};
  const vavuzav::asset::AssetEntry<Content> second{f.map, "k", f.waiter("b"), f.task()};
  first.load();
  second.load();
  const vavuzav::asset::AssetLoadingState<Content>* state = f.map->state("k");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->kind, vavuzav::asset::AssetLoadingStateKind<Content>::Loading);
  EXPECT_EQ(state->waiters.size(), 2u);
  ASSERT_EQ(f.arrivals.size(), 1u);
  f.arrivals[0](Fixture::text("v"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read k", "done a", "done b"}));
  // Looked up again rather than through the earlier pointer, so the check does not depend on that
  // pointer surviving the arrival.
  EXPECT_EQ(f.map->state("k")->kind, vavuzav::asset::AssetLoadingStateKind<Content>::Loaded);
}

}  // namespace

}  // namespace assetMapTest
