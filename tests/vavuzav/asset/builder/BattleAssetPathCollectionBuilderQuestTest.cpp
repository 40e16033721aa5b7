// The battle path builder over a battle quest of the real quest repository
// and a loaded player: the quest thumbnail behind the pause menu, the
// reward layouts of every kind outside the tutorial, the floor's leading
// paths at once and the rest after the leading phase, and the order in
// which the leading phase's handlers run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/support/NothingPermitted.hpp"
#include "vavuzav/asset/builder/support/PracticeBattle.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/character/support/MemberRecords.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::builder {
namespace {

using Paths = std::vector<std::string>;
using Permits = scene::battle::battle::BattleFeaturePermitData;
namespace q = common::data::quest;
namespace gen = ::vavuzav::master::generated;
using q::id::QuestIdGroupKind;

const QuestIdGroupKind kPractice = QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Practice{{5}}};

using vztest::nothingPermitted;

// What the builder was told, in order: sounds, music and images.
class Recording final : public BattleAssetPathCollectionBuilder {
 public:
  using BattleAssetPathCollectionBuilder::BattleAssetPathCollectionBuilder;
  void addSoundEffect(const std::string& path) override {
    log.push_back("se " + path);
    BattleAssetPathCollectionBuilder::addSoundEffect(path);
  }
  void addBgm(const std::string& path) override {
    log.push_back("bgm " + path);
    BattleAssetPathCollectionBuilder::addBgm(path);
  }
  Paths log;
};

// Practice battle 5 ("thumb/practice") on one floor of one zone, with a
// bumper in its terrain and its own music (PracticeBattle.hpp), over the
// member fixture's characters; a player loaded at 1,000 ms.
class BattleQuestBuilderTest : public ::testing::Test {
 protected:
  BattleQuestBuilderTest() {
    vztest::putPracticeBattle(*assets);
    vztest::loadPlayerAtOneSecond(*status);
    global->assets = assets;
    global->world = world;
  }
  ~BattleQuestBuilderTest() override { world->clearCache(); }

  std::shared_ptr<Recording> make(const Permits& permits) {
    return std::make_shared<Recording>(global, permits, std::nullopt, false);
  }
  void leadingLoaded(BattleAssetPathCollectionBuilder& b) {
    const auto cache = logic::LeadingLogicAssetCache::create(caches.reader, {}, {}, caches.assets, caches.clock);
    b.leadingLogicLoadedDispatcher().execute(*cache);
  }
  static common::data::party::BattleParty party(const std::vector<lang::Int>& members) {
    common::data::party::BattleParty p;
    p.characters = {lang::None, lang::None, lang::None};
    for (std::size_t i = 0; i < members.size(); ++i) p.characters[i] = lang::Some(vztest::memberRecord(members[i]));
    return p;
  }

  std::shared_ptr<vztest::AbilityAssets> assets = vztest::memberAssets();
  std::shared_ptr<context::reproduce::LogicStatus> status = vztest::newLogicStatus();
  std::shared_ptr<context::global::GlobalLogic> world = std::make_shared<context::global::GlobalLogic>(status, assets);
  std::shared_ptr<vztest::ResolverGlobalLogic> global = std::make_shared<vztest::ResolverGlobalLogic>();
  struct {
    std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
    std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
    vztest::logic::CacheAssets assets;
  } caches;
};

bool has(const Paths& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

TEST_F(BattleQuestBuilderTest, ThumbnailBehindThePauseMenuRewardLayoutsOutsideTheTutorial) {
  const std::string reward = "scene/common_ui/equipment_awakening_level";
  const struct {
    const char* what;
    bool pause;
    bool tutorial;
    bool thumbnail;
    bool rewards;
  } cases[] = {
      {"nothing permitted", false, false, false, true},
      {"a pause menu", true, false, true, true},
      {"a pause menu in the tutorial", true, true, true, false},
      {"the tutorial", false, true, false, false},
  };
  for (const auto& c : cases) {
    Permits p = nothingPermitted();
    p.displaysPause = c.pause;
    global->duringTutorial = c.tutorial;
    auto b = make(p);
    b->addBattleAssets(kPractice, 0, common::time::AppTime::make(1'000));
    EXPECT_EQ(has(b->image().toArray(), "thumb/practice"), c.thumbnail) << c.what;
    EXPECT_EQ(has(b->ui().toArray(), reward), c.rewards) << c.what;
    // Not a ranking event.
    EXPECT_FALSE(has(b->animationLayout().toArray(), "battle/common/score_attack/quest_finish")) << c.what;
    // The floor's leading paths are listed at once; no floor checker here.
    EXPECT_TRUE(has(b->animationLayout().toArray(), "main/bg")) << c.what;
    EXPECT_EQ(b->terrain().toArray(), Paths{"tmx_main"}) << c.what;
    EXPECT_TRUE(b->dynamicTexture().keys().empty()) << c.what;
  }
}

TEST_F(BattleQuestBuilderTest, TheFloorHandlerRunsAfterTheLeadingPhase) {
  auto b = make(nothingPermitted());
  b->addFieldAssets(kPractice, 0, common::time::AppTime::make(1'000));
  EXPECT_TRUE(has(b->animationLayout().toArray(), "main/fever"));
  EXPECT_TRUE(b->bgm().toArray().empty());
  EXPECT_EQ(b->leadingLogicLoadedDispatcher().size(), 1u);
  leadingLoaded(*b);
  // The floor's music and the bumper its terrain places.
  EXPECT_EQ(b->bgm().toArray(), Paths{"bgm/floor"});
  EXPECT_TRUE(has(b->animationLayout().toArray(),
                  "battle/field_object/common/yakumono/bumper/bumper_big/bumper_big"));

  // With the floor checker, the number of floor 0 of the quest's one floor.
  Permits checker = nothingPermitted();
  checker.displaysFloorChecker = true;
  auto counted = make(checker);
  counted->addFieldAssets(kPractice, 0, common::time::AppTime::make(1'000));
  Paths keys;
  for (const auto& key : counted->dynamicTexture().keys()) keys.push_back(key);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_TRUE(keys[0].ends_with("/floor_checker_number/0/1")) << keys[0];
}

// Which handler a line of the leading phase came from.
std::string sourceOf(const std::string& line) {
  if (line == "se se/six") return "booking 6";
  if (line == "se se/seven") return "booking 7";
  if (line.starts_with("bgm ") || line.starts_with("se sound_effect/yakumono/")) return "floor";
  // A member's voice: "se character/<name>/voice/...".
  if (line.starts_with("se character/")) return "party " + line.substr(13, line.find('/', 13) - 13);
  return line;
}

// The handlers in the order they ran, each once per run of lines.
Paths handlers(const Paths& log) {
  Paths out;
  for (const auto& line : log) {
    const std::string s = sourceOf(line);
    if (out.empty() || out.back() != s) out.push_back(s);
  }
  return out;
}

common::data::battle::BattleSource participant(const std::string& id, const std::vector<lang::Int>& members) {
  common::data::party::BattleParty p;
  p.characters = {lang::None, lang::None, lang::None};
  for (std::size_t i = 0; i < members.size(); ++i) p.characters[i] = lang::Some(vztest::memberRecord(members[i]));
  auto source = common::data::battle::BattleSource::createForSingleBatttle(
      {id}, p, common::data::battle::BattleAutoplayData::getDefaultAutoplayData());
  source.username = "user " + id;
  return source;
}

TEST_F(BattleQuestBuilderTest, TheLeadingPhaseHandlersRunInTheirOrder) {
  Permits sound = nothingPermitted();
  sound.playsSoundEffect = true;
  // The floor handler walks the programs the party listed, though the
  // party was added after the floor: with the members' skill program not
  // loaded, the walk fails.
  {
    auto early = make(sound);
    early->addBattleAssets(kPractice, 0, common::time::AppTime::make(1'000));
    early->addSingleQuest(party({2001}));
    const auto unloaded = vztest::raised<error::ClientError>([&] { leadingLoaded(*early); });
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(unloaded->code(), 8037);
  }
  for (const char* program : {"skill/fixed", "pf/k1", "pf/k2", "pf/k3"}) {
    assets->actionDsls[program] = std::make_shared<const battle::action::dsl::ActionDsl>();
  }
  for (const bool plays : {true, false}) {
    const Permits p = plays ? sound : nothingPermitted();
    auto single = make(p);
    single->addBattleAssets(kPractice, 0, common::time::AppTime::make(1'000));
    single->addSingleQuest(party({2001, 2002}));
    single->log.clear();
    leadingLoaded(*single);
    EXPECT_EQ(handlers(single->log),
              plays ? (Paths{"booking 6", "floor", "party red", "party blue"}) : (Paths{"floor"}))
        << "single, sound " << plays;
  }

  // Co-op: the player's party (red), then the others in their order
  // (blue, teal), then the co-op booking.
  common::data::battle::MultiBattleSource source;
  source.myBattleSource = participant("me", {2001});
  source.otherBattleSources = {participant("c2", {2002}), participant("c3", {2003})};
  auto coop = make(sound);
  coop->addBattleAssets(kPractice, 0, common::time::AppTime::make(1'000));
  coop->addMultiQuest(source);
  coop->log.clear();
  leadingLoaded(*coop);
  EXPECT_EQ(handlers(coop->log), (Paths{"booking 6", "floor", "party red", "party blue", "party teal", "booking 7"}));
}

}  // namespace
}  // namespace vavuzav::asset::builder
