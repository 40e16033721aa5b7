#include "vavuzav/asset/AssetMap.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::asset::AssetMap;
using Content = std::shared_ptr<std::string>;
using Map = AssetMap<Content>;

// A map whose releases and task starts are written down, and whose
// arrivals wait until delivered by hand.
struct Fixture {
  std::vector<std::string> log;
  std::vector<Map::Arrival> arrivals;
  std::shared_ptr<Map> map = Map::create([this](const std::string& key, const Content& c) {
    log.push_back("release " + key + "=" + *c);
  });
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

int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

TEST(AssetMap, RequestersShareOneLoadAndRunInTheOrderTheyCame) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), f.task());
  f.map->loadAsset("a", f.waiter("2"), f.task());
  EXPECT_FALSE(f.map->isUsable("a"));
  ASSERT_EQ(f.arrivals.size(), 1u);
  f.arrivals[0](Fixture::text("x"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read a", "done 1", "done 2"}));
  EXPECT_EQ(*f.map->getContent("a"), "x");
  f.map->loadAsset("a", f.waiter("3"), f.task());
  EXPECT_EQ(f.log.back(), "done 3");
}

TEST(AssetMap, ATaskThatDeliversAtOnceCompletesInsideTheRequest) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), [](const std::string&, Map::Arrival loaded) { loaded(Fixture::text("x")); });
  EXPECT_EQ(f.log, std::vector<std::string>{"done 1"});
  EXPECT_TRUE(f.map->isUsable("a"));
}

TEST(AssetMap, DisposingWhileLoadingReleasesTheArrivalWithoutRunningWaiters) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), f.task());
  f.map->disposeContent("a");
  EXPECT_FALSE(f.map->listenLoadAsset("a", f.waiter("listener")));
  f.arrivals[0](Fixture::text("x"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read a", "release a=x"}));
  EXPECT_EQ(codeOf([&] { f.map->getContent("a"); }), 8000);
  // A later arrival for the disposed key is released too.
  f.map->setContent("a", Fixture::text("y"));
  EXPECT_EQ(f.log.back(), "release a=y");
}

TEST(AssetMap, ARequestWhileADisposalIsPendingWithdrawsIt) {
  Fixture f;
  f.map->loadAsset("a", f.waiter("1"), f.task());
  f.map->disposeContent("a");
  f.map->loadAsset("a", f.waiter("2"), f.task());
  f.arrivals[0](Fixture::text("x"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"read a", "done 1", "done 2"}));
}

TEST(AssetMap, DisposeReleasesLoadedAndShiftedContentsOnceAndKeepsKeys) {
  Fixture f;
  f.map->add("loaded", Fixture::text("l"));
  f.map->add("shifted", Fixture::text("old"));
  f.map->shiftContent("shifted");
  f.map->add("shifted", Fixture::text("new"));
  f.map->loadAsset("loading", f.waiter("w"), f.task());
  f.log.clear();
  f.map->dispose();
  std::sort(f.log.begin(), f.log.end());
  EXPECT_EQ(f.log, (std::vector<std::string>{"release =old", "release loaded=l", "release shifted=new"}));
  EXPECT_EQ(f.map->size(), 3u);
  f.log.clear();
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
  EXPECT_EQ(f.map->getContent("absent"), nullptr);
  EXPECT_EQ(*f.map->getContent("loaded"), "x");
}

TEST(AssetMap, AnArrivalOutlivesTheMapOwnerAndStillReleases) {
  std::vector<std::string> released;
  Map::Arrival late;
  {
    auto map = Map::create([&](const std::string& key, const Content&) { released.push_back(key); });
    map->loadAsset("a", [] {}, [&](const std::string&, Map::Arrival loaded) { late = std::move(loaded); });
    map->dispose();
  }
  late(Fixture::text("x"));
  EXPECT_EQ(released, std::vector<std::string>{"a"});
}

}  // namespace
