// The battle path builder: the skill-chain listing's worked values, the
// chain assets by read kind, the timeline sounds behind the permit, and a
// co-op battle's labels and parties. The common assets are in
// BattleAssetPathCollectionBuilderTest.cpp.
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/builder/support/BattleBuilderFixture.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/character/support/MemberRecords.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

namespace vavuzav::asset::builder {
namespace battleAssetPathCollectionBuilderChainTest {
namespace {

using Paths = std::vector<std::string>;
using Permits = scene::battle::battle::BattleFeaturePermitData;
using Slot = BattleAssetPathCollectionBuilder::SlotElement;
using BattleAssetPathCollectionBuilderTest = vztest::BattleBuilderFixture;

// For long listings where only the presence of a path matters, not its place.
bool has(const Paths& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The skill chains' worked values, listed as layouts (read kind 3) so that
// each effect shows under its own name.
TEST_F(BattleAssetPathCollectionBuilderTest, SkillChainsReachTheirSizesByChainValue) {
  const std::string chain = "battle/effect/skill_chain/effect_skill_chain_attack_";
  const std::string hit = "battle/effect/hit/normal_damage/";
  const std::string cutin = "battle/common/layer1/cutin_skill_chain";
  // A slot holds an element number from 0 to 5 or nothing. The letters keep the rows below
  // readable as parties, and the underscore is an empty slot.
  const Slot R = lang::Some(0), B = lang::Some(1), Y = lang::Some(2), G = lang::Some(3), W = lang::Some(4),
             K = lang::Some(5), _ = lang::None;
  const Paths cutins{cutin + "4", cutin + "5", cutin + "6", cutin + "7", cutin + "8", cutin + "9"};
  const auto plus = [](Paths a, const Paths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* what;
    std::vector<Slot> members;
    Paths layouts;
  };
  // Each row is compared in full and in order: color by color, a small effect is followed at once
  // by its hit effect and then by the larger sizes, and the cut-ins come last. In these rows the
  // highest cut-in number equals the count of filled slots once that reaches four: six members
  // give 4 to 6, nine give 4 to 9, and three give no effect at all. A chain's size depends on the
  // color it is counted for: with two red, one blue and one black, red gets its small effect but
  // blue and black get none.
  const std::vector<Case> cases{
      {"nine red", {R, R, R, R, R, R, R, R, R},
       plus({chain + "small_red", hit + "fire/fire", chain + "medium_red", chain + "large_red"}, cutins)},
      {"three each of red, blue, yellow", {R, R, R, B, B, B, Y, Y, Y},
       plus({chain + "small_red", hit + "fire/fire", chain + "medium_red", chain + "large_red",
             chain + "small_blue", hit + "splash/splash", chain + "medium_blue", chain + "large_blue",
             chain + "small_yellow", hit + "thunder_small/thunder_small", chain + "medium_yellow",
             chain + "large_yellow"},
            cutins)},
      {"four red and one of every other", {R, R, R, R, B, Y, G, W, K},
       plus({chain + "small_red", hit + "fire/fire", chain + "medium_red", chain + "small_blue", hit + "splash/splash",
             chain + "small_yellow", hit + "thunder_small/thunder_small", chain + "small_green",
             hit + "tornado/tornado", chain + "small_white", hit + "shine/shine", chain + "small_black",
             hit + "dark/dark", chain + "all", hit + "non_attribute/non_attribute"},
            cutins)},
      {"six of six elements", {R, B, Y, G, W, K, _, _, _},
       {chain + "small_red", hit + "fire/fire", chain + "small_blue", hit + "splash/splash", chain + "small_yellow",
        hit + "thunder_small/thunder_small", chain + "small_green", hit + "tornado/tornado", chain + "small_white",
        hit + "shine/shine", chain + "small_black", hit + "dark/dark", chain + "all", hit + "non_attribute/non_attribute",
        cutin + "4", cutin + "5", cutin + "6"}},
      {"two red, one blue, one black", {R, R, B, K, _, _}, {chain + "small_red", hit + "fire/fire", cutin + "4"}},
      {"three members", {R, R, R, _, _, _}, {}},
      {"empty slots count for nothing", {_, R, R, _, R, R, _, _, _}, {chain + "small_red", hit + "fire/fire", cutin + "4"}},
  };
  global->config.assetReadKind = 3;
  for (const auto& c : cases) {
    // A new builder for each row, since the added paths stay in it and would show up in the next
    // comparison.
    auto b = make(Permits{});
    b->addSkillChains(c.members);
    EXPECT_EQ(b->animationLayout().toArray(), c.layouts) << c.what;
  }
}

// The read kind decides whether a chain effect is listed as a shared sprite sheet, as a layout of
// its own, or not at all.
TEST_F(BattleAssetPathCollectionBuilderTest, ChainAssetsFollowTheReadKind) {
  const std::vector<Slot> nineRed(9, lang::Some(0));
  for (const lang::Int kind : {0, 1, 2}) {
    global->config.assetReadKind = kind;
    auto b = make(Permits{});
    b->addSkillChains(nineRed);
    // Nine red stands for three chain sizes and six cut-ins, yet these nine paths shrink to two
    // sheets, skill_chain and layer1, because the effects of one folder share a sheet and the set
    // keeps a path once. The hit effect has a sheet of its own.
    EXPECT_EQ(b->spriteSheet().toArray(),
              (Paths{"battle/effect/skill_chain/skill_chain", "battle/effect/hit/normal_damage/fire/fire",
                     "battle/common/layer1"}))
        << kind;
    // Only the hit effect is a layout, in every read kind.
    EXPECT_EQ(b->animationLayout().toArray(), Paths{"battle/effect/hit/normal_damage/fire/fire"}) << kind;
  }
  global->config.assetReadKind = 3;
  auto layouts = make(Permits{});
  layouts->addSkillChainSpriteSheet("battle/effect/skill_chain/effect_skill_chain_attack_small_red");
  layouts->addSkillChainSpriteSheet("battle/common/layer1/cutin_skill_chain4");
  EXPECT_EQ(layouts->animationLayout().toArray(),
            (Paths{"battle/effect/skill_chain/effect_skill_chain_attack_small_red",
                   "battle/common/layer1/cutin_skill_chain4"}));
  // Under read kind 3 the chain effect brings its shared sheet along with its layout, while the
  // cut-in brings only its layout: layer1 is absent here.
  EXPECT_EQ(layouts->spriteSheet().toArray(), Paths{"battle/effect/skill_chain/skill_chain"});
  global->config.assetReadKind = 4;
  auto none = make(Permits{});
  none->addSkillChainSpriteSheet("battle/common/layer1/cutin_skill_chain4");
  // With read kind 4 the cut-in is dropped without an error, giving neither a layout nor a sheet.
  EXPECT_TRUE(none->animationLayout().toArray().empty());
  EXPECT_TRUE(none->spriteSheet().toArray().empty());
}

TEST_F(BattleAssetPathCollectionBuilderTest, TimelineSoundsOnlyWhereTheBattlePlaysSoundEffects) {
  auto reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  auto clock = std::make_shared<lang::VirtualClock>();
  // The reader's data is keyed by the full file name, whereas the path asked for below has no
  // extension. The one sound in this timeline is the only source of the path expected later.
  reader->data["tl/a.timeline"] = R"({"sounds":[{"path":"se/x","begin":1,"end":-1,"loop":0,"volume":1}]})";
  logic::FollowingLogicAssetPaths paths;
  paths.timeline = {"tl/a"};
  auto cache = logic::FollowingLogicAssetCache::create(reader, paths, {}, clock);
  // The reads have to finish before the cache is dispatched, because the sound path comes from the
  // timeline's content.
  reader->pumpAll();

  auto playing = make(Permits{});
  playing->dispatchFollowingLogicLoaded(*cache);
  EXPECT_EQ(playing->soundEffect().toArray(), Paths{"se/x"});
  // The same loaded cache goes to a second builder, so the permit is the only thing that differs
  // between the two results.
  Permits silent;
  silent.playsSoundEffect = false;
  auto quiet = make(silent);
  quiet->dispatchFollowingLogicLoaded(*cache);
  EXPECT_TRUE(quiet->soundEffect().toArray().empty());
}

// A co-op battle's parties over the member fixture: 2001 red, 2002 and
// 2003 blue.
common::data::battle::BattleSource participant(const std::string& id, const std::vector<lang::Int>& members) {
  // The party has three character slots and the ids fill them from the front, so at most three may
  // be passed. Slots left over stay empty and add nothing to a chain.
  common::data::party::BattleParty party;
  party.characters = {lang::None, lang::None, lang::None};
  for (std::size_t i = 0; i < members.size(); ++i) party.characters[i] = lang::Some(vztest::memberRecord(members[i]));
  auto source = common::data::battle::BattleSource::createForSingleBatttle(
      {id}, party, common::data::battle::BattleAutoplayData::getDefaultAutoplayData());
  // Name and id are kept different on purpose of the label check: the name label is keyed by the
  // username, the toasts by the id.
  source.username = "user " + id;
  return source;
}

// The labels of the other participants among the drawn textures (the
// parties draw their skill names too).
Paths coopLabels(const BattleAssetPathCollectionBuilder& b) {
  Paths labels;
  // Picks by prefix and keeps the order of the keys, so the result can be compared as a list.
  for (const auto& key : b.dynamicTexture().keys()) {
    if (key.starts_with("<dynamic>/coop_user_name/") || key.starts_with("<dynamic>/toast_notification/")) {
      labels.push_back(key);
    }
  }
  return labels;
}

TEST_F(BattleAssetPathCollectionBuilderTest, ACoopBattleListsItsHistoryLabelsAndTheChainsOfAllParties) {
  global->assets = vztest::memberAssets();
  {
    using Flip = common::data::skill::PowerFlipActionValues;
    // The key column comes ahead of the value fields, matching the row below, which gives its key
    // first and then its three paths.
    std::vector<std::string> names{"#key"};
    for (const auto& f : Flip::kFieldNames) names.emplace_back(f);
    global->assets->put<common::data::skill::PowerFlipActionTable>(
        vztest::csvSource<Flip>(names, {{{"knight"}, Flip{"pf/k1", "pf/k2", "pf/k3"}}}));
  }
  global->config.assetReadKind = 3;
  const std::string history = "battle/common/layer1/cutin_skill_chain_history_";
  common::data::battle::MultiBattleSource alone;
  // Two members stay under the four a chain needs, so no numbered cut-in is listed. The three
  // history layouts appear all the same, as they do not depend on a chain being reached.
  alone.myBattleSource = participant("me", {2001, 2002});
  for (const bool sound : {true, false}) {
    Permits p;
    p.playsSoundEffect = sound;
    auto b = make(p);
    b->addMultiQuest(alone);
    const Paths layouts = b->animationLayout().toArray();
    EXPECT_TRUE(has(layouts, history + "icon") && has(layouts, history + "time") && has(layouts, history + "type"));
    EXPECT_FALSE(has(layouts, "battle/common/layer1/cutin_skill_chain4"));
    EXPECT_TRUE(coopLabels(*b).empty());
    // The party's following paths, then the co-op sound rows when permitted.
    EXPECT_EQ(b->leadingLogicLoadedDispatcher().size(), sound ? 2u : 1u);
  }

  // Three red and two blue over two parties: red 3 + 2 = 5, blue 2 + 2 = 4.
  common::data::battle::MultiBattleSource two;
  // Neither party could start a chain alone, with three members and two. Only counting them
  // together, five in all, yields the effects checked below.
  two.myBattleSource = participant("me", {2001, 2002, 2003});
  two.otherBattleSources = {participant("c2", {2001, 2001})};
  auto b = make(Permits{});
  b->addMultiQuest(two);
  const Paths layouts = b->animationLayout().toArray();
  const std::string chain = "battle/effect/skill_chain/effect_skill_chain_attack_";
  // The last entry is made a string explicitly because the braced list needs one element type and
  // the others are already strings.
  for (const auto& path : {chain + "small_red", chain + "small_blue", std::string("battle/common/layer1/cutin_skill_chain5")}) {
    EXPECT_TRUE(has(layouts, path)) << path;
  }
  // Bounds the result from above: a value of 5 is not enough for the medium effect, and the
  // cut-ins stop at the fifth.
  for (const auto& path : {chain + "medium_red", std::string("battle/common/layer1/cutin_skill_chain6")}) {
    EXPECT_FALSE(has(layouts, path)) << path;
  }
  // The other participant's name label and toasts.
  EXPECT_EQ(coopLabels(*b), (Paths{"<dynamic>/coop_user_name/user c2", "<dynamic>/toast_notification/1/c2",
                                   "<dynamic>/toast_notification/2/c2"}));
  // Both parties' following paths, then the co-op sound rows.
  EXPECT_EQ(b->leadingLogicLoadedDispatcher().size(), 3u);
}

}  // namespace
}  // namespace battleAssetPathCollectionBuilderChainTest
}  // namespace vavuzav::asset::builder
