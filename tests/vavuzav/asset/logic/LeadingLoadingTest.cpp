// The leading phase: waves of program reads, the terrain and program walks
// through master rows, and the cache's sharing, disposal and lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace {

using namespace vztest::logic;
using vavuzav::asset::logic::ActionDslContext;
using vavuzav::asset::logic::LeadingLogicAssetPaths;
using vavuzav::asset::logic::MasterGroupAssetPath;
using vavuzav::asset::master::encodeMasterFile;
using vavuzav::asset::master::MasterNode;
using vztest::keyed;
using vztest::rowNode;
namespace data = vavuzav::common::data;
namespace gen = vavuzav::master::generated;

using Recorded = std::vector<std::pair<std::string, bool>>;

// Runs leading-phase caches over files and master tables held in memory, and records what they
// report. The handler from paths() notes each program a walk finds, with its view flag, and
// start() notes the progress rates. Each started cache joins the shared assets, which is how a
// terrain or program walk in a later cache reaches the tables that loadTables() loaded earlier.
// Tests that walk through rows therefore call loadTables() first, then add their own files, start
// a second cache and pump its reads.
struct Loading {
  std::shared_ptr<MemoryLogicFileReader> reader = std::make_shared<MemoryLogicFileReader>();
  CacheAssets assets;
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  Recorded recorded;
  std::vector<double> rates;

  LeadingLogicAssetPaths paths() {
    LeadingLogicAssetPaths p;
    // The handler keeps a pointer to this fixture, so the fixture must stay in place for as long
    // as a cache may call it.
    p.addActionDslHandler = [this](const std::string& key, bool withoutView) { recorded.emplace_back(key, withoutView); };
    return p;
  }
  std::shared_ptr<LeadingLogicAssetCache> start(const LeadingLogicAssetPaths& p) {
    auto cache = LeadingLogicAssetCache::create(reader, p, {}, assets, clock);
    assets.caches.push_back(cache);
    // Work done inside create is over before a handler can be attached, so the rate at that moment
    // is noted by hand. It is the first entry in every expected list of rates.
    rates.push_back(cache->progressManager()->rate());
    cache->progressManager()->addProgressHandler([this](double r) { rates.push_back(r); });
    return cache;
  }
  // The file name carries no element. A request for "p/a:2" is served from "p/a.action.dsl".
  void program(const std::string& path, const std::string& root) {
    reader->data[path + ".action.dsl"] = dsl::program(root);
  }
  // The file name comes from the table's own path: "/string/ui_string" becomes
  // "master/string/ui_string.orderedmap". Files must be set before the cache that names the table
  // is started.
  template <class T>
  void table(const MasterNode& root) {
    reader->masters.files["master" + std::string(T::kMasterPath) + ".orderedmap"] = encodeMasterFile(root);
  }
  // A cache holding every table the walks read, loaded at once.
  std::shared_ptr<LeadingLogicAssetCache> loadTables() {
    // "si01" calls skill "sk1" at level 2, which leads to "skill/e2" through the skill table
    // below. "si02" has no skill and so leads to no program.
    gen::SkillInvokerValues invoker{1.0, 2.0, 3, "yakumono/si", lang::Some(gen::InvokeSkillValues{"sk1", 2, lang::None, lang::None, false})};
    gen::SkillInvokerValues idle{1.0, 2.0, 3, "yakumono/si", lang::None};
    table<data::battle::yakumono::SkillInvokerTable>(keyed({{"si01", rowNode(invoker)}, {"si02", rowNode(idle)}}));
    // The assist row calls the same skill at level 1, so it leads to "skill/e1" and can be told
    // apart from the invoker.
    gen::AssistYakumonoValues assist{1.0, 2.0, 3, "assist/a1", lang::Some(gen::AssistInvokeSkillValues{"sk1", 1, lang::None, lang::None, lang::None, false})};
    table<data::battle::assist::AssistYakumonoTable>(keyed({{"as1", rowNode(assist)}}));
    auto skill = [](std::string program) {
      return rowNode(gen::ActionSkillValues{"n", "d", std::move(program), 1, 2, 3, true, "i", {}});
    };
    // Skill rows are keyed twice, by skill and then by level, and each level names its own
    // program.
    table<data::skill::ActionSkillTable>(keyed({{"sk1", keyed({{"1", skill("skill/e1")}, {"2", skill("skill/e2")}})}}));
    using Direct = data::battle::yakumono::DirectInstantItemKind;
    // "di1" reaches a program through a second table, by way of "ex1" to "item/ex1". "di2" is
    // obtainable and leads to none.
    table<data::battle::yakumono::DirectInstantItemTable>(
        keyed({{"di1", rowNode(gen::DirectInstantItemValues{Direct{Direct::Executable{{"ex1", 30}}}})},
               {"di2", rowNode(gen::DirectInstantItemValues{Direct{Direct::Obtainable{{"ob1"}}}})}}));
    table<data::item::ExecutableInstantItemTable>(
        keyed({{"ex1", rowNode(data::item::ExecutableInstantItemValues{"item/ex1", "item/anim"})}}));
    using Element = data::battle::enemy::EnemyElementKind;
    // This block takes its element from the quest. Its programs sit in the first and last of the
    // lists used here, so a walk that stopped early would miss "block/z".
    gen::BreakableBlockValues inherit{};
    inherit.element = Element{Element::Inherit{"r", "b", "y", "g", "w", "k"}};
    inherit.enemy_action101 = {"block/a"};
    inherit.enemy_action110 = {"block/z"};
    gen::BreakableBlockValues yellow{};
    yellow.element = Element{Element::Yellow{"y"}};
    yellow.enemy_action102 = {"block/y"};
    gen::BreakableBlockValues empty{};
    table<data::battle::yakumono::breakableBlock::BreakableBlockTable>(
        keyed({{"bb1", rowNode(inherit)}, {"bb2", rowNode(yellow)}, {"bb3", rowNode(empty)}}));
    // Multiball 7 names a program and 8 has none; any other number has no row, which the failure
    // cases rely on.
    table<data::battle::multiball::MultiballTable>(
        keyed({{"7", rowNode(gen::MultiballValues{"c7", lang::Some(gen::MultiballActionValues{"multiball/seven"})})},
               {"8", rowNode(gen::MultiballValues{"c8", lang::None})}}));
    auto zako = [](std::string program) {
      data::battle::zako::GeneralZakoValues row{};
      row.enemy_action101 = {std::move(program)};
      return rowNode(row);
    };
    // The inner keys are levels. A lookup takes the lowest key that is not below the enemy's
    // level: 15 and 20 both give "zako/l20", and 31 finds nothing and throws.
    table<data::battle::zako::GeneralZakoTable>(keyed(
        {{"z1", keyed({{"10", zako("zako/l10")}, {"20", zako("zako/l20")}, {"30", zako("zako/l30")}})}}));
    data::battle::funnel::GeneralFunnelValues funnel{};
    funnel.enemy_action105 = {"funnel/f1"};
    table<data::battle::funnel::GeneralFunnelTable>(keyed({{"f1", keyed({{"1", rowNode(funnel)}})}}));

    auto p = paths();
    p.master = {MasterGroupAssetPath::of<data::battle::yakumono::SkillInvokerTable>(),
                MasterGroupAssetPath::of<data::battle::assist::AssistYakumonoTable>(),
                MasterGroupAssetPath::of<data::skill::ActionSkillTable>(),
                MasterGroupAssetPath::of<data::battle::yakumono::DirectInstantItemTable>(),
                MasterGroupAssetPath::of<data::item::ExecutableInstantItemTable>(),
                MasterGroupAssetPath::of<data::battle::yakumono::breakableBlock::BreakableBlockTable>(),
                MasterGroupAssetPath::of<data::battle::multiball::MultiballTable>(),
                MasterGroupAssetPath::of<data::battle::zako::GeneralZakoTable>(),
                MasterGroupAssetPath::of<data::battle::funnel::GeneralFunnelTable>()};
    auto cache = start(p);
    // Master files are answered during start unless the reader is set to defer them, so the tables
    // are ready here without a pump.
    EXPECT_TRUE(cache->progressManager()->get_completed());
    return cache;
  }
};

// Drops the view flag, so the walk tests below compare only paths with their elements and their
// order.
std::vector<std::string> keysOf(const Recorded& r) {
  std::vector<std::string> out;
  for (const auto& [k, v] : r) out.push_back(k);
  return out;
}

TEST(LeadingLoadingWaves, AChainOfFourProgramsLoadsInFourWavesAtNineTenthsUntilTheEnd) {
  Loading l;
  // Each program names only the next, so a file can't be requested until the one before it has
  // been read and walked. That is what makes four separate waves.
  l.program("p/a", dsl::tornado("p/b"));
  l.program("p/b", dsl::block({dsl::tornado("p/c")}));
  l.program("p/c", dsl::tornado("p/d"));
  l.program("p/d", dsl::shake());
  auto p = l.paths();
  p.action = {"p/a:2"};
  auto cache = l.start(p);
  // With no tables to wait for, the rate starts at 0.9. It then holds there, because the number of
  // programs still to be found isn't known until the last walk ends.
  EXPECT_EQ(l.rates, std::vector<double>{0.9});
  // pumpAll returns the number of waves it delivered, one for each program in the chain.
  EXPECT_EQ(l.reader->pumpAll(), 4);
  EXPECT_EQ(l.reader->reads, (std::vector<std::string>{"p/a.action.dsl", "p/b.action.dsl", "p/c.action.dsl",
                                                       "p/d.action.dsl"}));
  EXPECT_EQ(l.rates, (std::vector<double>{0.9, 1.0}));
  EXPECT_TRUE(cache->progressManager()->get_completed());
  // The builder hears of every program found, never of the set's own.
  EXPECT_EQ(l.recorded, (Recorded{{"p/b:2", false}, {"p/c:2", false}, {"p/d:2", false}}));
  // Usability is asked by path alone; the key with its element is not recognised.
  EXPECT_TRUE(cache->isUsableActionDsl("p/d"));
  EXPECT_FALSE(cache->isUsableActionDsl("p/d:2"));
}

TEST(LeadingLoadingWaves, SetsThatNameNothingOrOnlyTablesComplete) {
  Loading l;
  auto empty = l.start(l.paths());
  EXPECT_TRUE(empty->progressManager()->get_completed());

  Loading deferred;
  deferred.reader->masters.deferred = true;
  deferred.table<gen::UiStringTable>(keyed({{"k", rowNode(gen::UiStringValues{"v"})}}));
  auto p = deferred.paths();
  p.master = {MasterGroupAssetPath::of<gen::UiStringTable>()};
  auto cache = deferred.start(p);
  // A deferred table keeps the rate at 0. Once it arrives the rate passes through 0.9 before
  // reaching 1.0, even with no programs to read.
  EXPECT_EQ(deferred.rates, std::vector<double>{0});
  deferred.reader->masters.flush();
  EXPECT_EQ(deferred.rates, (std::vector<double>{0, 0.9, 1.0}));
}

TEST(LeadingLoadingWaves, OneFileServesEveryElementAndViewFlagAndOnlyTheFirstRequestWalksIt) {
  Loading l;
  l.program("p/x", dsl::tornado("p/y"));
  l.program("p/y", dsl::shake());
  auto p = l.paths();
  p.action = {"p/x:0", "p/x:3"};
  p.actionWithoutView = {"p/x:5"};
  auto cache = l.start(p);
  l.reader->pumpAll();
  EXPECT_EQ(l.reader->reads, (std::vector<std::string>{"p/x.action.dsl", "p/y.action.dsl"}));
  // Three requests share the file "p/x", but only the first one's element and flag reach what it
  // names. "p/y" is reported with element 0 and never with 3 or 5.
  EXPECT_EQ(l.recorded, (Recorded{{"p/y:0", false}}));
  EXPECT_TRUE(cache->progressManager()->get_completed());
}

TEST(LeadingLoadingWaves, FoundProgramsInheritTheElementAndTheViewFlag) {
  Loading l;
  // The two programs name each other, and "p/w" also names itself. The walk must skip paths
  // already requested, or the waves would never end.
  l.program("p/w", dsl::block({dsl::bomb("p/u"), dsl::targetAttack("p/w")}));
  l.program("p/u", dsl::tornado("p/w"));
  auto p = l.paths();
  p.actionWithoutView = {"p/w:3"};
  l.start(p);
  l.reader->pumpAll();
  // p/w names itself and p/u names p/w again: one read each.
  EXPECT_EQ(l.reader->reads, (std::vector<std::string>{"p/w.action.dsl", "p/u.action.dsl"}));
  // "p/u" takes both the element 3 and the without-view flag from "p/w". "p/w" is the set's own
  // program and isn't reported, though both programs name it.
  EXPECT_EQ(l.recorded, (Recorded{{"p/u:3", true}}));
}

TEST(LeadingLoadingWaves, ATerrainThatNamesASetProgramReadsItOnceAndReportsItOnce) {
  Loading l;
  l.loadTables();
  l.reader->data["terrain/t"] =
      R"({"layers":[{"type":"objectgroup","name":"0","objects":[{"name":"SkillInvoker","type":"si01_usual"}]}]})";
  l.program("skill/e2", dsl::shake());
  auto p = l.paths();
  p.terrain = {"terrain/t"};
  p.action = {"skill/e2:4"};
  // The first number is the enemy level and the second the element. The walk gives element 4 to
  // the skill it finds, which matches the set's own request for "skill/e2:4".
  p.actionDslContext = ActionDslContext(1, 4);
  auto cache = l.start(p);
  l.reader->pumpAll();
  EXPECT_EQ(l.reader->reads, (std::vector<std::string>{"terrain/t", "skill/e2.action.dsl"}));
  // The set names this program itself, yet it is still reported, because the terrain's walk found
  // it too.
  EXPECT_EQ(l.recorded, (Recorded{{"skill/e2:4", false}}));
  EXPECT_TRUE(cache->isUsableTerrain("terrain/t"));
  EXPECT_TRUE(cache->progressManager()->get_completed());
}

// Programs queued by one walk, for the gimmicks of a terrain or the tree of
// a program, read under the given context.
struct WalkCase {
  const char* what;
  std::string file;  // a terrain's JSON, or a program's root expression
  // Left empty, it gives element 0 to programs found through a terrain, as in "skill/e2:0".
  ActionDslContext context;
  // Full keys of path and element, in the order the walk must report them.
  std::vector<std::string> expected;
};

std::string terrainOf(const std::vector<std::pair<std::string, std::vector<std::pair<const char*, const char*>>>>& groups) {
  // The tile layer comes first so that each group can start with a comma. It also shows that a
  // layer without objects is passed over.
  std::string s = R"({"layers":[{"type":"tilelayer","name":"walls"})";
  for (const auto& [name, objects] : groups) {
    s += R"(,{"type":"objectgroup","name":")" + name + R"(","objects":[)";
    for (std::size_t i = 0; i < objects.size(); ++i) {
      s += std::string(i ? "," : "") + R"({"name":")" + objects[i].first + R"(","type":")" + objects[i].second + "\"}";
    }
    s += "]}";
  }
  return s + "]}";
}

TEST(TerrainWalk, GimmicksQueueTheProgramsOfTheirRows) {
  // The part of an object's type before the underscore is its row key, and "#2" after an assist's
  // key is not part of it. "SkillInvoker" with "si01_always" leads through row "si01" and skill
  // "sk1" at level 2 to "skill/e2", and element 3 makes it "skill/e2:3". Blocks choose their own
  // element: a yellow one gives 2 whatever the quest, and an inheriting one turns a quest element
  // of 4 into 5.
  const WalkCase cases[] = {
      {"no object groups", R"({"layers":[]})", {}, {}},
      {"gimmicks that name nothing",
       terrainOf({{"0", {{"Bumper", "big_always"}, {"WarpHole", "w_usual"}, {"DashPanelFixed", "90_fever"}}}}), {}, {}},
      {"a skill invoker with a skill, with the recommended element",
       terrainOf({{"0", {{"SkillInvoker", "si01_always"}}}}), {0, 3}, {"skill/e2:3"}},
      {"a skill invoker without a skill", terrainOf({{"0", {{"SkillInvoker", "si02_fever"}}}}), {}, {}},
      {"an assist gimmick with a cut-in", terrainOf({{"1", {{"AssistYakumono", "as1#2_usual"}}}}), {0, 1}, {"skill/e1:1"}},
      {"an executable item on the field", terrainOf({{"0", {{"DirectInstantItem", "di1_always"}}}}), {0, 5},
       {"item/ex1:5"}},
      {"an obtainable item on the field", terrainOf({{"0", {{"DirectInstantItem", "di2_always"}}}}), {}, {}},
      {"a block of inherited element in a quest of element 4",
       terrainOf({{"0", {{"BreakableBlock", "bb1_always"}}}}), {0, 4}, {"block/a:5", "block/z:5"}},
      {"a yellow block whatever the quest's element", terrainOf({{"0", {{"BreakableBlock", "bb2_back"}}}}), {0, 4},
       {"block/y:2"}},
      {"a block with empty lists", terrainOf({{"0", {{"BreakableBlock", "bb3_always"}}}}), {}, {}},
      {"a later group with the same number replaces the earlier",
       terrainOf({{"0", {{"SkillInvoker", "si01_always"}}}, {"0", {{"BreakableBlock", "bb2_always"}}}}), {}, {"block/y:2"}},
      {"zones in number order, one program once",
       terrainOf({{"2", {{"BreakableBlock", "bb2_always"}}}, {"1", {{"SkillInvoker", "si01_always"}, {"SkillInvoker", "si01_usual"}}}}),
       {}, {"skill/e2:0", "block/y:2"}},
  };
  for (const WalkCase& c : cases) {
    Loading l;
    // The tables must be loaded before the terrain is read, since its walk looks rows up at once.
    // This step names no programs, so the record is still empty afterwards.
    l.loadTables();
    l.reader->data["terrain/t"] = c.file;
    auto p = l.paths();
    p.terrain = {"terrain/t"};
    p.actionDslContext = c.context;
    auto cache = l.start(p);
    // One wave is enough: it delivers the terrain and runs its walk. The programs found have no
    // files in this reader, so pumping further would ask for data that isn't there.
    l.reader->pump();
    EXPECT_EQ(keysOf(l.recorded), c.expected) << c.what;
    EXPECT_TRUE(cache->isUsableTerrain("terrain/t")) << c.what;
  }
}

// Builds the text directly: a depth of 2 around x gives ["Block",[["Block",[x]]]].
std::string nested(int depth, const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "[\"Block\",[";
  s += inner;
  for (int i = 0; i < depth; ++i) s += "]]";
  return s;
}

TEST(ActionProgramWalk, CommandsQueueTheProgramsTheyName) {
  // Programs found here take their element from the program that names them, not from the context.
  // With the context {15, 1}, "p/root:0" still yields "zako/l20:0", and only the level 15 has an
  // effect, on the choice of row.
  const WalkCase cases[] = {
      {"a program that names nothing", dsl::block({dsl::shake(), dsl::block({})}), {}, {}},
      {"a command at any depth",
       dsl::block({dsl::repeat(dsl::combo(dsl::shake(), dsl::block({dsl::tornado("deep/t")})))}), {}, {"deep/t:0"}},
      {"paths in the order the walk meets them",
       dsl::block({dsl::bomb("p/1"), dsl::combo(dsl::targetAttack("p/2"), dsl::tornado("p/3")), dsl::tornado("p/4")}),
       {}, {"p/1:0", "p/2:0", "p/3:0", "p/4:0"}},
      {"a summoned multiball with a program", dsl::summons(7), {}, {"multiball/seven:0"}},
      {"a summoned multiball without one", dsl::summons(8), {}, {}},
      {"a small enemy of level 15 takes the level-20 row", dsl::spawn("Zako", "z1"), {15, 1}, {"zako/l20:0"}},
      {"a small enemy of level 20 takes its own row", dsl::spawn("Zako", "z1"), {20, 1}, {"zako/l20:0"}},
      {"a funnel", dsl::spawn("Funnel", "f1"), {1, 0}, {"funnel/f1:0"}},
      {"five sub-programs in parameter order",
       dsl::command("[\"ConditionalsNumExecutions5\",true," + dsl::tornado("n/2") + "," + dsl::tornado("n/3") + "," +
                    dsl::tornado("n/4") + "," + dsl::tornado("n/5") + "," + dsl::tornado("n/6") + "]"),
       {}, {"n/2:0", "n/3:0", "n/4:0", "n/5:0", "n/6:0"}},
      {"a hit area's two sub-programs in parameter order",
       dsl::command(R"(["CreateHitArea","h",1,["AB"],0,0,0.5,true,true,["Circle",1],["Left"],["Top"],["Single"],)"
                    R"(["RemainingFramesOfCurrentStateGroup"],["CalculatedUsingMaxNumOfHits",2],["None"],true,true,1,)" +
                    dsl::tornado("h/19") + ",1,1," + dsl::tornado("h/22") + "]"),
       {}, {"h/19:0", "h/22:0"}},
      {"commands without sub-programs or paths",
       dsl::block({dsl::command(R"(["MoveBall",1,["AB"],0.5,1,0.5,["Stop"],true])"),
                   dsl::command(R"(["StopBall",1,2,["KeepGoing"],["GH",3],0.5])"), dsl::command(R"(["HideEffect","e"])"),
                   dsl::command(R"(["CreateFlood",2])")}),
       {}, {}},
      {"a command two hundred blocks deep", nested(200, dsl::targetAttack("deep/200")), {}, {"deep/200:0"}},
  };
  for (const WalkCase& c : cases) {
    Loading l;
    l.loadTables();
    l.program("p/root", c.file);
    auto p = l.paths();
    p.action = {"p/root:0"};
    p.actionDslContext = c.context;
    auto cache = l.start(p);
    l.reader->pump();
    EXPECT_EQ(keysOf(l.recorded), c.expected) << c.what;
    EXPECT_TRUE(cache->isUsableActionDsl("p/root")) << c.what;
  }
}

// The cases fail in three places: a level above the top key of 30, a multiball number with no row,
// and a program whose commands are written as numbers instead of names.
TEST(ActionProgramWalk, AFailedWalkLeavesTheProgramLoading) {
  struct Case {
    const char* what;
    std::string root;
    ActionDslContext context;
    // Only a fragment of the error text, looked for anywhere in it.
    std::string message;
  } cases[] = {
      {"an enemy level above every key", dsl::spawn("Zako", "z1"), {31, 0}, "値 31 に対応するキーが見つかりません"},
      {"a multiball row that is missing", dsl::summons(9), {}, "[ClientError]:8601"},
      {"constructors by index", "[\"Command\",[4,2]]", {}, "must be"},
  };
  for (const Case& c : cases) {
    Loading l;
    l.loadTables();
    l.program("p/root", c.root);
    auto p = l.paths();
    p.action = {"p/root:0"};
    p.actionDslContext = c.context;
    auto cache = l.start(p);
    try {
      // The walk runs while the read is delivered, so its exception comes out of the pump.
      l.reader->pump();
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    // The file did arrive, but a program only becomes usable once its walk succeeds, and the set's
    // progress stays incomplete with it.
    EXPECT_FALSE(cache->isUsableActionDsl("p/root")) << c.what;
    EXPECT_FALSE(cache->progressManager()->get_completed()) << c.what;
  }
}

TEST(LeadingLogicAssetCache, TwoRequestsForOneTableReadTheFirstRequestsFilesOnly) {
  Loading l;
  l.table<gen::UiStringTable>(keyed({{"k", rowNode(gen::UiStringValues{"v"})}}));
  auto p = l.paths();
  auto second = MasterGroupAssetPath::of<gen::UiStringTable>();
  // The second request is for the same table under another file. That file is never opened, yet
  // the request must still count as finished, or the set would not complete.
  second.filePaths = {"/string/other"};
  p.master = {MasterGroupAssetPath::of<gen::UiStringTable>(), second};
  auto cache = l.start(p);
  EXPECT_EQ(l.reader->masters.opened, std::vector<std::string>{"master/string/ui_string.orderedmap"});
  EXPECT_TRUE(cache->progressManager()->get_completed());
  // Decoded rows dropped and decoded again give the same rows.
  auto table = std::static_pointer_cast<gen::UiStringTable>(cache->getMasterTable("/string/ui_string"));
  EXPECT_EQ(table->get_data().get("k")->string, "v");
  cache->clearCache();
  EXPECT_EQ(table->get_data().get("k")->string, "v");
  // A table that was never requested gives null; it does not throw.
  EXPECT_EQ(cache->getMasterTable("/string/icon_tag"), nullptr);
}

TEST(LeadingLogicAssetCache, DisposingMidReadClosesTheTableThatArrivesLate) {
  Loading l;
  l.reader->masters.deferred = true;
  l.table<gen::UiStringTable>(keyed({{"k", rowNode(gen::UiStringValues{"v"})}}));
  // The table class, catching the table it makes.
  std::shared_ptr<vavuzav::master::runtime::MasterTable> arrived;
  auto path = MasterGroupAssetPath::of<gen::UiStringTable>();
  // Replacing the factory lets the test hold on to the table, which a disposed cache will not hand
  // out.
  path.clazz.create = [&](std::shared_ptr<vavuzav::asset::master::IMasterSource> source) {
    arrived = std::make_shared<gen::UiStringTable>(std::move(source));
    return arrived;
  };
  auto p = l.paths();
  p.master = {path};
  auto cache = l.start(p);
  // The order matters: the cache is disposed while the table's file is still held back, and the
  // flush then delivers it late. The table is still made, and the cache must close its source.
  cache->dispose();
  l.reader->masters.flush();
  ASSERT_NE(arrived, nullptr);
  EXPECT_EQ(arrived->source()->getBinary(), nullptr);
  try {
    cache->getMasterTable("/string/ui_string");
    ADD_FAILURE() << "a disposed table answered";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8000);
  }
  EXPECT_FALSE(cache->progressManager()->get_completed());
  // A request after the disposal completes at once and reads nothing.
  bool done = false;
  cache->setActionDsl("p/x:0", std::nullopt, false, [](const std::string&, bool) {}, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(l.reader->reads.empty());
}

TEST(LeadingLogicAssetCache, DisposeClosesLoadedTables) {
  Loading l;
  l.table<gen::UiStringTable>(keyed({{"k", rowNode(gen::UiStringValues{"v"})}}));
  auto p = l.paths();
  p.master = {MasterGroupAssetPath::of<gen::UiStringTable>()};
  auto cache = l.start(p);
  auto table = cache->getMasterTable("/string/ui_string");
  // Checks that the binary was there to begin with; otherwise the last check would pass even if
  // dispose closed nothing.
  ASSERT_NE(table->source()->getBinary(), nullptr);
  cache->dispose();
  // The table object outlives the cache through this pointer, but its binary is gone, so holders
  // must not count on decoding rows after a disposal.
  EXPECT_EQ(table->source()->getBinary(), nullptr);
}

TEST(LeadingLogicAssetCache, RemoteFileListsAnswerWhetherTheyNameAFile) {
  Loading l;
  l.reader->fileLists["voice/c1"] = {"v1.mp3"};
  auto p = l.paths();
  auto before = l.start(p);
  // This set asked for no file lists, so the answer is a plain no, even though the reader has the
  // list.
  EXPECT_FALSE(before->existsIntermediateDownloadFile("voice/c1", "v1.mp3"));
  p.intermediateDownloadFileLists = std::vector<std::string>{"voice/c1"};
  auto cache = l.start(p);
  try {
    cache->existsIntermediateDownloadFile("voice/c1", "v1.mp3");
    ADD_FAILURE() << "a list still loading answered";
  } catch (const vavuzav::error::ClientError& e) {
    // A list that was requested but hasn't arrived throws. Answering false here would be mistaken
    // for a file that doesn't exist.
    EXPECT_EQ(e.code(), 8002);
  }
  l.reader->pumpAll();
  EXPECT_TRUE(cache->existsIntermediateDownloadFile("voice/c1", "v1.mp3"));
  EXPECT_FALSE(cache->existsIntermediateDownloadFile("voice/c1", "v2.mp3"));
  // A list that was not among those requested also answers false, just like a listed folder
  // without the file.
  EXPECT_FALSE(cache->existsIntermediateDownloadFile("voice/c2", "v1.mp3"));
}

}  // namespace
