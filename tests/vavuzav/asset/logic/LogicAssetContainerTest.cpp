// The logic asset container over both layers: the order of its scans, its
// errors, the timeline registration, the voice test, and group changes.
#include "vavuzav/asset/logic/BasicLogicAssetContainer.hpp"

#include <gtest/gtest.h>

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/UnboundMasterTable.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace logicAssetContainerTest {

namespace {

using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::asset::logic::MasterGroupAssetPath;
using vavuzav::asset::master::encodeMasterFile;
using vztest::keyed;
using vztest::rowNode;
namespace gen = vavuzav::master::generated;

// Group kinds of the test, by name.
struct Kind {
  // Stands for the whole identity of a kind: two Kind objects with the same name address the same
  // cache.
  std::string name;
  bool operator==(const Kind&) const = default;
  // The container puts this text into its messages: kA shows up as the "A" that opens the 8038
  // text.
  std::string toString() const { return name; }
};
struct Group {
  Kind kind;
  // Shared with the container, which adds the program keys it finds while loading, so a test that
  // keeps the group can read them afterwards.
  std::shared_ptr<AssetPathCollectionBuilder> builder;
};
using Container = vavuzav::asset::logic::BasicLogicAssetContainer<Kind, Group>;

const Kind kGlobal{"Global"}, kA{"A"}, kB{"B"};

// One container over an in-memory reader. Data, timeline, movie and file-list reads wait until the
// reader is pumped; master tables arrive within the call that asks for them unless
// masters.deferred is set, and then they wait for masters.flush().
struct Logic {
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::unique_ptr<Container> assets;

  Logic() {
    Container::Wiring w;
    w.fileReader = reader;
    w.clock = std::make_shared<lang::VirtualClock>();
    // The two predicates are not opposites. Loading and Global are global; Title,
    // AssetLoadMinigame and TakeOver are neither global nor after global; other names, such as A
    // and B, come after the global groups and share their caches.
    w.isGlobalGroup = [](const Kind& k) { return k.name == "Global" || k.name == "Loading"; };
    w.isAfterGlobal = [](const Kind& k) {
      for (const char* n : {"Loading", "Title", "AssetLoadMinigame", "Global", "TakeOver"}) {
        if (k.name == n) return false;
      }
      return true;
    };
    assets = std::make_unique<Container>(std::move(w));
    // The one master row these tests read: key "k" with the template "::n:: v". The file sits
    // under "master" plus the table path "/string/ui_string" plus the extension, and must be there
    // before a group asks for the table.
    reader->masters.files["master/string/ui_string.orderedmap"] =
        encodeMasterFile(keyed({{"k", rowNode(gen::UiStringValues{"::n:: v"})}}));
  }
  // Makes a new builder on each call, so groups of one kind do not share paths. Without a paths
  // function the group asks for nothing and its load has nothing to wait for.
  static Group group(const Kind& kind, const std::function<void(AssetPathCollectionBuilder&)>& paths = {}) {
    auto b = std::make_shared<AssetPathCollectionBuilder>();
    if (paths) paths(*b);
    return {kind, b};
  }
  // A following cache of the kind holding the UI path with the given text.
  void followingWithUi(const Kind& kind, const std::string& text, bool deliver = true) {
    // Overwrites the one file both kinds read. The reader looks the text up when it is pumped, so
    // a cache that was pumped earlier keeps its old text while the next one gets the new.
    reader->data["ui/x.ui"] = "{\"t\":\"" + text + "\"}";
    assets->addFollowingGroups({group(kind, [](auto& b) { b.addUi("ui/x"); })});
    // With deliver false the read stays queued and the new cache is left in its loading state.
    if (deliver) reader->pumpAll();
  }
  // Throws ClientError 8007 when no cache holds the path, which the reset case relies on.
  std::string ui() const { return assets->getUiData("ui/x")->member("t")->asText(); }
};

// A table class the catalogue does not list.
struct Unlisted final : vavuzav::master::runtime::MasterTableOf<Unlisted, std::string, std::string> {
  // The lookup goes by this name, and since the catalogue has no such entry it ends in 8014 even
  // from the maybe form.
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.UnlistedTable";
  using MasterTableOf::MasterTableOf;
  // Not reached by the tests: no group loads this table, and the lookup throws before one could be
  // built.
  Data buildData(vavuzav::asset::master::IMasterBinary&) override { return Data(); }
};

// Gives 0 when nothing is thrown, so a missing failure shows up as a mismatch with the expected
// code. Exceptions of other types pass through and fail the test.
int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

// Like codeOf, but for the full text; a call that does not throw gives a text that matches none of
// the expected messages.
std::string messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.what();
  }
  return "";
}

// Each case sets up caches and then checks one answer of the container.
struct EdgeCase {
  // Put into the trace of each failure, since all cases run through the same loop.
  const char* what;
  std::function<void(Logic&)> setup;
  std::function<void(Logic&)> check;
};

// Adds a leading group that wants only the UI string table. With masters.deferred false the table
// is loaded on return; with it true the cache exists but is still loading until masters.flush().
void addStrings(Logic& l, const Kind& kind) {
  l.assets->addLeadingGroups({l.group(kind, [](auto& b) { b.addMaster(MasterGroupAssetPath::of<gen::UiStringTable>()); })});
}

TEST(LogicAssetContainer, EdgeCases) {
  const EdgeCase cases[] = {
      {"the later of two current caches holding a UI path wins",
       [](Logic& l) { l.followingWithUi(kA, "a"); l.followingWithUi(kB, "b"); },
       [](Logic& l) { EXPECT_EQ(l.ui(), "b"); }},
      {"a later cache still loading the path leaves the earlier one's",
       [](Logic& l) { l.followingWithUi(kA, "a"); l.followingWithUi(kB, "b", false); },
       [](Logic& l) { EXPECT_EQ(l.ui(), "a"); }},
      {"a current cache wins over a reserved one",
       [](Logic& l) { l.followingWithUi(kA, "a"); l.followingWithUi(kB, "b"); l.assets->reserveReset({kA}); },
       [](Logic& l) { EXPECT_EQ(l.ui(), "a"); }},
      {"a path held only by a reserved cache is found",
       [](Logic& l) { l.followingWithUi(kA, "a"); l.assets->reserveReset({kB}); },
       [](Logic& l) { EXPECT_EQ(l.ui(), "a"); }},
      {"after a reset the reserved caches are gone",
       [](Logic& l) { l.followingWithUi(kA, "a"); l.assets->reserveReset({kB}); l.assets->reset({kB}); },
       [](Logic& l) { EXPECT_EQ(codeOf([&] { l.ui(); }), 8007); }},
      {"a table loaded in an earlier cache and loading in a later one: 8002",
       [](Logic& l) { addStrings(l, kA); l.reader->masters.deferred = true; addStrings(l, kB); },
       [](Logic& l) { EXPECT_EQ(codeOf([&] { l.assets->getMasterTable<gen::UiStringTable>(); }), 8002); }},
      {"the newest cache's copy answers once loaded",
       [](Logic& l) { addStrings(l, kA); l.reader->masters.deferred = true; addStrings(l, kB); l.reader->masters.flush(); },
       [](Logic& l) {
         // Compares pointers, because both caches were filled from the same file and equal
         // contents would not tell whose copy answered.
         EXPECT_EQ(l.assets->getMasterTable<gen::UiStringTable>(), l.assets->leadingAssetContainer().getCache(kB)->getMasterTable("/string/ui_string"));
       }},
      {"a table under a path whose record names another class: 10000",
       [](Logic& l) { addStrings(l, kA); },
       [](Logic& l) {
         // The path is the loaded UI string table's own, but the class beside it is another. The
         // table is therefore found by path and then refused by its class, which gives 10000 and
         // not the 8013 of an absent table.
         vavuzav::master::runtime::MasterAssetPath other{
             {vavuzav::registry::ClassRef("vavuzav.master.generated.IconTagTable"), "/string/ui_string"}};
         EXPECT_EQ(codeOf([&] { l.assets->getMasterTableWithPath(other); }), 10000);
       }},
      {"a known class no cache holds: null from the maybe form, 8013 otherwise", [](Logic&) {},
       [](Logic& l) {
         // The two forms differ only in how absence is told: the maybe form gives null for a
         // listed class that is not loaded, the plain form throws.
         EXPECT_EQ(l.assets->getMasterTableMaybe<gen::UiStringTable>(), nullptr);
         EXPECT_EQ(codeOf([&] { l.assets->getMasterTable<gen::UiStringTable>(); }), 8013);
       }},
      {"UI strings and their templates come from the table", [](Logic& l) { addStrings(l, kA); },
       [](Logic& l) {
         // The plain lookup leaves the template as it is; the one with a context replaces "::n::"
         // by the value of "n", so "::n:: v" becomes "x v".
         EXPECT_EQ(l.assets->getUiString("k"), "::n:: v");
         EXPECT_EQ(l.assets->getUiStringWithContext("k", {{"n", std::string("x")}}), "x v");
       }},
      {"a loaded timeline is handed over before setTimeline returns",
       [](Logic& l) {
         l.reader->data["tl/a.timeline"] = "{}";
         l.assets->addFollowingGroups({l.group(kA, [](auto& b) { b.timeline().add("tl/a"); })});
         l.reader->pumpAll();
       },
       [](Logic& l) {
         // The callback holds a reference to this local, and the check comes with no pump between,
         // so only a call made inside setTimeline can set it.
         bool done = false;
         l.assets->setTimeline(kA, "tl/a", [&] { done = true; });
         EXPECT_TRUE(done);
       }},
      {"setTimeline for a group without a cache: 8038", [](Logic&) {},
       [](Logic& l) { EXPECT_EQ(codeOf([&] { l.assets->setTimeline(kA, "tl/a", [] {}); }), 8038); }},
  };
  // Each case gets its own container and reader, so caches, deferred flags and queued reads do not
  // carry over.
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Logic l;
    c.setup(l);
    c.check(l);
    // Answer what is still pending: a master source waiting for its file
    // holds itself until the file arrives.
    l.reader->masters.flush();
    // Runs after the flush, so reads that the arriving tables may have queued are answered too
    // before the reader goes away.
    l.reader->pumpAll();
  }
}

// A lookup by class keeps what it found only while no cache changes: each
// answer here is the one a container that searched again would give.
TEST(LogicAssetContainer, ALookupByClassAnswersAsTheCachesStandAtEachCall) {
  Logic l;
  // Asks by class, the way that may reuse an earlier result; cacheTable below asks one cache by
  // path and so gives the expected pointer independently.
  const auto strings = [&] { return l.assets->getMasterTableMaybe<gen::UiStringTable>(); };
  const auto cacheTable = [&](const Kind& kind) {
    return l.assets->leadingAssetContainer().getCache(kind)->getMasterTable("/string/ui_string");
  };
  // A miss must not be remembered either: the same lookup has to find the table once A is added
  // below.
  EXPECT_EQ(strings(), nullptr);
  EXPECT_EQ(codeOf([&] { l.assets->getMasterTable<gen::UiStringTable>(); }), 8013);
  addStrings(l, kA);
  const auto a = cacheTable(kA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(strings(), a);
  // Nothing changed since the call before, so this is the answer that may come from what was kept.
  EXPECT_EQ(strings(), a);
  // A later cache loading the table, then holding it.
  l.reader->masters.deferred = true;
  addStrings(l, kB);
  // The table of A was just found and is still loaded, yet it must not be handed out: the newest
  // cache wants the same table and is still loading it, so the answer is 8002.
  EXPECT_EQ(codeOf([&] { strings(); }), 8002);
  l.reader->masters.flush();
  // Back to immediate delivery, as the addStrings near the end expects its table to be loaded on
  // return.
  l.reader->masters.deferred = false;
  const auto b = cacheTable(kB);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(strings(), b);
  // The lists reordered, then cut, then emptied.
  l.assets->reserveReset({kA});
  // A is now current and B only reserved, so the older table answers again although b was the last
  // one found.
  EXPECT_EQ(strings(), a);
  // B is among the reserved caches at this point. Naming it in the reset keeps its cache, table
  // included, while A is dropped.
  l.assets->reset({kB});
  EXPECT_EQ(strings(), b);
  l.assets->reset({});
  EXPECT_EQ(strings(), nullptr);
  EXPECT_EQ(codeOf([&] { l.assets->getMasterTable<gen::UiStringTable>(); }), 8013);
  // A disposed cache left in the list answers as disposed.
  addStrings(l, kA);
  const auto again = cacheTable(kA);
  EXPECT_EQ(strings(), again);
  // Disposed directly on the cache, without going through the container, whose lists stay the
  // same. A kept answer must still notice it and give 8000 instead of the old table.
  l.assets->leadingAssetContainer().getCache(kA)->dispose();
  EXPECT_EQ(codeOf([&] { strings(); }), 8000);
}

// Each lookup runs on a container with no groups. The replay log and the ball log share code 8030,
// so the whole text is compared and not the code alone.
TEST(LogicAssetContainer, MissingDataRaisesTheLookupsOwnCodeAndText) {
  Logic l;
  struct Case {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { l.assets->getUiData("u"); }, "[ClientError]:8007:u的UI JSON尚未加载"},
      {[&] { l.assets->getTimeline("t"); }, "[ClientError]:8016:t的时间轴数据尚未加载"},
      {[&] { l.assets->getMovie("m"); }, "[ClientError]:8025:m的影像数据尚未加载"},
      {[&] { l.assets->getGachaConfig("g"); }, "[ClientError]:8024:g的扭蛋设定数据尚未加载"},
      {[&] { l.assets->getBattleReplayLog("r"); }, "[ClientError]:8030:r的战斗回放记录数据尚未加载"},
      {[&] { l.assets->getBattleBallLog("b"); }, "[ClientError]:8030:b的弹射轨迹记录数据尚未加载"},
      {[&] { l.assets->getTerrain("t"); }, "[ClientError]:8012:t的地形数据尚未加载"},
      {[&] { l.assets->getActionDsl("p/a:0"); }, "[ClientError]:8037:p/a:0的动画尚未加载"},
      {[&] { l.assets->setTimeline(kA, "t", [] {}); },
       "[ClientError]:8038:Aタイムラインtを登録しようとしましたが、そのAssetCacheは読み込まれていません"},
  };
  for (const Case& c : cases) EXPECT_EQ(messageOf(c.call), c.message);
  // Null from the maybe form means a listed class that is not loaded; a class outside the
  // catalogue is an error in both forms.
  EXPECT_EQ(codeOf([&] { l.assets->getMasterTableMaybe<Unlisted>(); }), 8014);
}

// A table loaded before its class was known (its group named it by class
// name alone) is built as the class asked for at the first lookup by it,
// and that one table answers every later lookup; asked by path alone it is
// refused by the class check rather than handed out as another type.
TEST(LogicAssetContainer, ATableLoadedWithoutItsClassIsBoundAtTheFirstLookupByIt) {
  Logic l;
  // Key, file paths and class name are taken from the real table; only the function that builds
  // the table is exchanged, so the group loads the same file without knowing its type.
  const auto named = MasterGroupAssetPath::of<gen::UiStringTable>();
  MasterGroupAssetPath waiting{named.key, named.filePaths,
                               vavuzav::master::runtime::MasterTableClass{
                                   named.clazz.name, [](std::shared_ptr<vavuzav::asset::master::IMasterSource> source)
                                                         -> std::shared_ptr<vavuzav::master::runtime::MasterTable> {
                                     // Holds the source until a lookup by class says which table
                                     // to build from it.
                                     return std::make_shared<vavuzav::asset::logic::UnboundMasterTable>(
                                         std::string(gen::UiStringTable::kTypeName), std::move(source));
                                   }}};
  l.assets->addLeadingGroups({l.group(kA, [&](auto& b) { b.addMaster(waiting); })});
  const auto first = l.assets->getMasterTable<gen::UiStringTable>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->typeName(), gen::UiStringTable::kTypeName);
  // Reads a row through the bound table, which shows that the source kept by the unbound one was
  // handed on and not lost.
  EXPECT_EQ((*first->get_data().get("k")).string, "::n:: v");
  // Same pointer: binding happens once, and the bound table takes the place of the unbound one.
  EXPECT_EQ(l.assets->getMasterTable<gen::UiStringTable>(), first);
  const auto* byPath = vavuzav::asset::logic::LogicAssetRows::catalogueEntry(gen::UiStringTable::kTypeName);
  ASSERT_NE(byPath, nullptr);
  // Needs a container of its own, because in the first one the lookup by class has already bound
  // the table and the lookup by path would find the right type.
  Logic untyped;
  untyped.assets->addLeadingGroups({untyped.group(kA, [&](auto& b) { b.addMaster(waiting); })});
  EXPECT_EQ(codeOf([&] { untyped.assets->getMasterTableWithPath(*byPath); }), 10000);
}

TEST(LogicAssetContainer, SetTimelineJoinsALoadOrRunsAtOnceOrLoadsIntoTheGroup) {
  Logic l;
  l.reader->data["tl/a.timeline"] = "{}";
  l.reader->data["tl/b.timeline"] = "{}";
  // A is loading "tl/a" from here on, and B has a cache but asks for nothing.
  l.assets->addFollowingGroups({l.group(kA, [](auto& b) { b.timeline().add("tl/a"); }), l.group(kB)});
  std::vector<std::string> done;
  // B does not hold the path, but A's read is under way, so the call waits for that read instead
  // of starting a second one.
  l.assets->setTimeline(kB, "tl/a", [&] { done.push_back("joined"); });
  EXPECT_TRUE(done.empty());
  l.reader->pumpAll();
  EXPECT_EQ(done, std::vector<std::string>{"joined"});
  l.assets->setTimeline(kB, "tl/a", [&] { done.push_back("at once"); });
  EXPECT_EQ(done.back(), "at once");
  // No cache holds or loads "tl/b", so here the call itself starts a read, and it lands in B.
  l.assets->setTimeline(kB, "tl/b", [&] { done.push_back("loaded into B"); });
  l.reader->pumpAll();
  EXPECT_EQ(done.back(), "loaded into B");
  // Three setTimeline calls and one group load took two reads. This must be checked before the
  // direct read below, which adds its own entry to the list.
  EXPECT_EQ(l.reader->reads, (std::vector<std::string>{"tl/a.timeline", "tl/b.timeline"}));
  EXPECT_TRUE(l.assets->hasTimeline("tl/b"));
  EXPECT_FALSE(l.assets->hasTimeline("tl/c"));
  // A timeline nobody holds is read now and kept nowhere.
  l.reader->data["tl/c.timeline"] = "{}";
  // No pump follows, so the timeline has to come from a read that answers within the call.
  EXPECT_NE(l.assets->getOrReadTimeline("tl/c"), nullptr);
  EXPECT_FALSE(l.assets->hasTimeline("tl/c"));
}

// Uses documents with real content, so that values taken from the file show that the parsed source
// is what comes out.
TEST(LogicAssetContainer, TimelinesAndMoviesAreHandedOutAsTheirSources) {
  Logic l;
  l.reader->data["tl/a.timeline"] = R"({"sequences":[{"name":"a","kind":"loop","begin":1,"end":8}]})";
  l.reader->data["mv/m.movie"] = R"({"s":2,"a":[],"o":[],"t":[],"c":[],"i":[],"m":[],"g":[],"l":{}})";
  l.assets->addFollowingGroups({l.group(kA, [](auto& b) {
    b.timeline().add("tl/a");
    b.movie().add("mv/m");
  })});
  l.reader->pumpAll();
  const auto timeline = l.assets->getTimeline("tl/a");
  // The only sequence ends at frame 8, and that gives the total of 8.
  EXPECT_EQ(timeline->totalFrames(), 8);
  // The loaded object itself comes back; a fresh read would give another pointer.
  EXPECT_EQ(l.assets->getOrReadTimeline("tl/a"), timeline);
  const auto movie = l.assets->getMovie("mv/m");
  // The movie keeps the path without its extension, and the "s" member of 2 becomes the default
  // scale.
  EXPECT_EQ(movie->parts.path, "mv/m");
  EXPECT_EQ(movie->parts.defaultScale, 2);
  // One nobody holds is read now, and a malformed one is named by its file.
  l.reader->data["tl/c.timeline"] = R"({"sequences":[{"name":"a","kind":"pass","begin":1,"end":3}]})";
  EXPECT_EQ(l.assets->getOrReadTimeline("tl/c")->totalFrames(), 3);
  // An object where the array of sequences belongs: the parser's message must name both the file
  // and the member.
  l.reader->data["tl/d.timeline"] = R"({"sequences":{}})";
  try {
    l.assets->getOrReadTimeline("tl/d");
    ADD_FAILURE() << "no failure";
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "tl/d.timeline: sequences: an array expected");
  }
}

TEST(LogicAssetContainer, TheRemoteVoiceTestAsksTheCurrentLeadingCachesFileLists) {
  Logic l;
  // At this kind the answer comes from downloaded file lists: "voice/c1/v1" is looked up as
  // "v1.mp3" in the list of "voice/c1". With no list loaded the answer is false, not an error.
  l.reader->kind = 3;
  EXPECT_FALSE(l.assets->existsVoiceFileReader("voice/c1/v1"));
  l.reader->fileLists["voice/c1"] = {"v1.mp3"};
  l.assets->addLeadingGroups({l.group(kA, [](auto& b) { b.addIntermediateDownloadFileLists("voice/c1"); })});
  l.reader->pumpAll();
  EXPECT_TRUE(l.assets->existsVoiceFileReader("voice/c1/v1"));
  EXPECT_FALSE(l.assets->existsVoiceFileReader("voice/c1/v2"));
  // The cache with the list is now only reserved. Unlike the UI lookup, the voice test does not
  // fall back to reserved caches.
  l.assets->reserveReset({});
  EXPECT_FALSE(l.assets->existsVoiceFileReader("voice/c1/v1"));
  // At kind 0 the lists are not needed: the reader is asked whether the file "voice/c1/v1.mp3"
  // exists.
  l.reader->kind = 0;
  l.reader->data["voice/c1/v1.mp3"] = "";
  EXPECT_TRUE(l.assets->existsVoiceFileReader("voice/c1/v1"));
  // The file is still there, but this kind answers false without regard to it.
  l.reader->kind = 7;
  EXPECT_FALSE(l.assets->existsVoiceFileReader("voice/c1/v1"));
}

TEST(LogicAssetContainer, GroupChangesWeighTheNewGroupsAndShareTheGlobalCaches) {
  Logic l;
  l.reader->data["ui/g.ui"] = "{}";
  l.reader->data["ui/a.ui"] = "{}";
  auto first = l.assets->addFollowingGroups({l.group(kGlobal, [](auto& b) { b.addUi("ui/g"); })});
  l.reader->pumpAll();
  EXPECT_TRUE(first->get_completed());
  // A's cache shares the global cache: its copy of "ui/g" is never read.
  auto second = l.assets->addFollowingGroups(
      {l.group(kGlobal), l.group(kA, [](auto& b) { b.addUi("ui/g"); b.addUi("ui/a"); })});
  // Two groups are passed and the total is 1.0: Global is current already, so only A counts.
  EXPECT_EQ(second->totalWeight(), 1.0);
  l.reader->pumpAll();
  EXPECT_TRUE(second->get_completed());
  // "ui/g" was read once, for the global cache, although A names it as well.
  EXPECT_EQ(l.reader->reads, (std::vector<std::string>{"ui/g.ui", "ui/a.ui"}));
  // Groups that are all current: complete at once.
  EXPECT_TRUE(l.assets->addFollowingGroups({l.group(kA)})->get_completed());
  // A change drops the caches not kept.
  auto change = l.assets->changeFollowingGroups({kGlobal}, {l.group(kB)});
  // B asks for no paths, so the change has nothing to wait for.
  EXPECT_TRUE(change->get_completed());
  EXPECT_EQ(l.assets->followingAssetContainer().assetCacheKeys(), (std::vector<Kind>{kGlobal, kB}));
}

// "p/a" names "p/b", which the group did not ask for. The read of "p/b" can only start once "p/a"
// has been parsed, so loading takes more than one round of the pump.
TEST(LogicAssetContainer, ProgramsFoundWhileLoadingAreRecordedInTheGroupsBuilder) {
  Logic l;
  l.reader->data["p/a.action.dsl"] = vztest::logic::dsl::program(vztest::logic::dsl::tornado("p/b"));
  l.reader->data["p/b.action.dsl"] = vztest::logic::dsl::program(vztest::logic::dsl::shake());
  auto g = l.group(kA, [](auto& b) { b.addActionDslDetail("p/a:1", true); });
  auto progress = l.assets->addLeadingGroups({g});
  l.reader->pumpAll();
  EXPECT_TRUE(progress->get_completed());
  // The found program takes over the ":1" of the program that named it and goes into the same
  // collection, after it.
  EXPECT_EQ(g.builder->actionWithoutView().toArray(), (std::vector<std::string>{"p/a:1", "p/b:1"}));
  EXPECT_NE(l.assets->getActionDsl("p/b"), nullptr);
  // A second load into the same group's cache.
  auto more = std::make_shared<AssetPathCollectionBuilder>();
  // The same program under another suffix. The file is looked up by "p/b" alone, so ":2" causes no
  // new read.
  more->addActionDslDetail("p/b:2", false);
  auto added = l.assets->addLeadingGroupsAt(kA, more, {});
  EXPECT_TRUE(added->get_completed());  // p/b is loaded: nothing read
  EXPECT_EQ(l.reader->reads.size(), 2u);
}

}  // namespace

}  // namespace logicAssetContainerTest
