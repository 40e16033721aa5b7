// The client's container over its asset groups, and the loads that tell the
// game logic by ready inputs.
#include <gtest/gtest.h>

#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"
#include "vavuzav/asset/logic/MovieLoadInput.hpp"
#include "vavuzav/asset/logic/TimelineLoadInput.hpp"
#include "vavuzav/asset/logic/UiDataLoadInput.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace {

using vavuzav::asset::AssetGroupKind;
using vavuzav::asset::group::AssetGroup;
using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::asset::logic::FollowingLogicAssetCache;
using vavuzav::asset::logic::FollowingLogicAssetPaths;
using vavuzav::asset::logic::TimelineLoadInput;

// Takes ready inputs and writes them down; the logic is not there.
template <class In>
struct RecordingEntrance final : vavuzav::context::input::HookEntrance<In> {
  // The shown inputs in the order they came, which the tests compare as text, such as
  // "Complete(tl/a)".
  std::vector<std::string> got;
  void ready(In input, lang::SourcePos) override { got.push_back(lang::show(input)); }
  // Recorded like a plain ready input; the handler is dropped and does not run, so nothing under
  // test may wait for it.
  void readyWithHandler(In input, typename vavuzav::context::input::HookEntrance<In>::Handler, lang::SourcePos) override {
    got.push_back(lang::show(input));
  }
  // Loads must report by ready inputs only, so an instant one fails the test at once.
  void instant(In, lang::SourcePos) override { ADD_FAILURE() << "an instant input"; }
  void instantWithHandler(In, typename vavuzav::context::input::HookEntrance<In>::Handler, lang::SourcePos) override {
    ADD_FAILURE() << "an instant input";
  }
};

// The reader and clock that the caches of a test share, with one small file of each sort. Reads
// wait for pumpAll.
struct Inputs {
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  Inputs() {
    reader->data["tl/a.timeline"] = "{}";
    reader->data["ui/a.ui"] = "{}";
    reader->data["mv/a.movie"] = R"({"s":1,"a":[],"o":[],"t":[],"c":[],"i":[],"m":[],"g":[],"l":{}})";
  }
};

TEST(LogicLoadInputs, EachLoadHandsItsCompleteInputOverInCallOrderAfterOneRead) {
  Inputs f;
  // Starts with nothing requested, so the reads counted below come from the load calls alone.
  auto cache = FollowingLogicAssetCache::create(f.reader, {}, {}, f.clock);
  auto timelines = std::make_shared<RecordingEntrance<TimelineLoadInput>>();
  auto uis = std::make_shared<RecordingEntrance<vavuzav::asset::logic::UiDataLoadInput>>();
  auto movies = std::make_shared<RecordingEntrance<vavuzav::asset::logic::MovieLoadInput>>();
  cache->loadTimeline("tl/a", timelines);
  // Joins the read the line before started. It still gets an input of its own, which is why
  // "Complete(tl/a)" is expected twice from one read.
  cache->loadTimeline("tl/a", timelines);
  cache->loadUiData("ui/a", uis);
  cache->loadMovie("mv/a", movies);
  // Inputs are handed over on arrival of the data, not when the load is asked for.
  EXPECT_TRUE(timelines->got.empty());
  f.reader->pumpAll();
  EXPECT_EQ(f.reader->reads, (std::vector<std::string>{"tl/a.timeline", "ui/a.ui", "mv/a.movie"}));
  EXPECT_EQ(timelines->got, (std::vector<std::string>{"Complete(tl/a)", "Complete(tl/a)"}));
  EXPECT_EQ(uis->got, std::vector<std::string>{"Complete(ui/a)"});
  EXPECT_EQ(movies->got, std::vector<std::string>{"Complete(mv/a)"});
  // On a loaded timeline the input comes before the answer.
  EXPECT_TRUE(cache->listenLoadTimeline("tl/a", timelines));
  // The third input came inside the listen call, with no pump between: true means the timeline was
  // there and has been reported.
  EXPECT_EQ(timelines->got.size(), 3u);
  // False for a timeline the cache does not hold. The call does not start a read either, as the
  // count at the end of the test shows.
  EXPECT_FALSE(cache->listenLoadTimeline("tl/b", timelines));
  // On a disposed cache at once, with nothing read.
  cache->dispose();
  // "tl/c" has no file. That does no harm here, because a disposed cache reports completion
  // without going to the reader, so callers waiting for the input are not left hanging.
  cache->loadTimeline("tl/c", timelines);
  EXPECT_EQ(timelines->got.back(), "Complete(tl/c)");
  // Still the three reads from the start: neither "tl/b" nor "tl/c" was asked for.
  EXPECT_EQ(f.reader->reads.size(), 3u);
}

TEST(LogicLoadInputs, GroupsAfterTheGlobalOnesShareTheirCachesAndTimelinesReportByInput) {
  Inputs f;
  vavuzav::asset::logic::LogicAssetContainer assets(f.reader, f.clock);
  auto global = std::make_shared<AssetPathCollectionBuilder>();
  global->timeline().add("tl/a");
  assets.addFollowingGroups({AssetGroup{AssetGroupKind{AssetGroupKind::Global{false}}, global}});
  // Pumped before the other groups are added, so the timeline is loaded in the global cache when
  // Home looks for it.
  f.reader->pumpAll();
  auto both = std::make_shared<AssetPathCollectionBuilder>();
  both->timeline().add("tl/a");
  // One builder serves both groups, so the different number of reads comes from their kinds and
  // not from their paths.
  assets.addFollowingGroups({AssetGroup{AssetGroupKind{AssetGroupKind::Title{}}, both},
                             AssetGroup{AssetGroupKind{AssetGroupKind::Home{}}, both}});
  f.reader->pumpAll();
  // The title group comes before the global ones and reads its own copy;
  // the home group shares the global cache's.
  EXPECT_EQ(f.reader->reads, (std::vector<std::string>{"tl/a.timeline", "tl/a.timeline"}));

  auto entrance = std::make_shared<RecordingEntrance<TimelineLoadInput>>();
  // Home has no copy of its own. The input arrives at once through the global cache it shares,
  // without another pump.
  assets.setTimeline(AssetGroupKind{AssetGroupKind::Home{}}, "tl/a", entrance);
  EXPECT_EQ(entrance->got, std::vector<std::string>{"Complete(tl/a)"});
  try {
    // Item was not added, so there is no cache to load into. The error must name the kind, and it
    // comes before any look for the missing file "tl/z".
    assets.setTimeline(AssetGroupKind{AssetGroupKind::Item{}}, "tl/z", entrance);
    ADD_FAILURE() << "no error";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8038);
    EXPECT_NE(std::string(e.what()).find("Item"), std::string::npos);
  }
}

// The loading section holds the client's container by its own interface:
// it adds groups with their progress and resets them; the lookups are the
// same object's.
TEST(LogicLoadInputs, TheLoadingSectionChangesGroupsThroughItsOwnInterface) {
  Inputs f;
  vavuzav::asset::logic::LogicAssetContainer assets(f.reader, f.clock);
  // The same object seen through the narrower interface; groups are changed through this reference
  // and the effects checked through the container.
  vavuzav::asset::logic::LogicAssetContainerForLoading& loading = assets;
  auto title = std::make_shared<AssetPathCollectionBuilder>();
  title->timeline().add("tl/a");
  const auto progress = loading.addFollowingGroups({AssetGroup{AssetGroupKind{AssetGroupKind::Title{}}, title}});
  EXPECT_FALSE(progress->get_completed());
  f.reader->pumpAll();
  EXPECT_TRUE(progress->get_completed());
  const vavuzav::master::runtime::ILogicAssetContainer& lookups = loading;
  // Both conversions must end at the same base object. Two different addresses would mean that the
  // loading section and the container answer lookups from separate parts.
  EXPECT_EQ(&lookups, static_cast<const vavuzav::master::runtime::ILogicAssetContainer*>(&assets));
  auto entrance = std::make_shared<RecordingEntrance<TimelineLoadInput>>();
  assets.setTimeline(AssetGroupKind{AssetGroupKind::Title{}}, "tl/a", entrance);
  EXPECT_EQ(entrance->got, std::vector<std::string>{"Complete(tl/a)"});
  // Keeping no kind drops the title cache, so the call that worked a moment ago now fails for want
  // of a cache.
  loading.reset({});
  EXPECT_THROW(assets.setTimeline(AssetGroupKind{AssetGroupKind::Title{}}, "tl/a", entrance),
               vavuzav::error::ClientError);
}

// Kinds fall into three sets: global ones, those after global, which share the global caches, and
// those that are neither, such as Title, which read their own copies. No kind here is both.
TEST(LogicLoadInputs, TheGroupKindsThatShare) {
  using Tools = vavuzav::asset::logic::AssetGroupKindTools;
  struct Case {
    AssetGroupKind kind;
    bool global;
    bool afterGlobal;
  } cases[] = {
      {AssetGroupKind{AssetGroupKind::Loading{}}, true, false},
      {AssetGroupKind{AssetGroupKind::Global{true}}, true, false},
      {AssetGroupKind{AssetGroupKind::Title{}}, false, false},
      {AssetGroupKind{AssetGroupKind::AssetLoadMinigame{}}, false, false},
      {AssetGroupKind{AssetGroupKind::TakeOver{false}}, false, false},
      {AssetGroupKind{AssetGroupKind::Home{}}, false, true},
      {AssetGroupKind{AssetGroupKind::GeneralUi{}}, false, true},
  };
  for (const Case& c : cases) {
    // The shown kind names the failing row, as all rows share these two lines.
    EXPECT_EQ(Tools::isGlobalGroup(c.kind), c.global) << lang::show(c.kind);
    EXPECT_EQ(Tools::isAfterGlobal(c.kind), c.afterGlobal) << lang::show(c.kind);
  }
}

}  // namespace
