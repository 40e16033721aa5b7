// The battle path builder: the common assets by feature permit and the
// weight-saving mode, the skill-chain listing's worked values, the chain
// assets by read kind, the timeline sounds behind the permit, and the gacha
// skill preview's common assets.
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/builder/support/NothingPermitted.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/character/support/MemberRecords.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKind.hpp"

namespace vavuzav::asset::builder {
namespace battleAssetPathCollectionBuilderTest {
namespace {

using Paths = std::vector<std::string>;
using Permits = scene::battle::battle::BattleFeaturePermitData;
using Slot = BattleAssetPathCollectionBuilder::SlotElement;

using vztest::nothingPermitted;

bool has(const Paths& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

const std::string kParticle =
    "battle/common/layer0/effect_particle_attribution/effect_particle_attribution_";

class BattleAssetPathCollectionBuilderTest : public ::testing::Test {
 protected:
  std::shared_ptr<vztest::ResolverGlobalLogic> global = std::make_shared<vztest::ResolverGlobalLogic>();
  std::shared_ptr<BattleAssetPathCollectionBuilder> make(const Permits& permits) {
    return std::make_shared<BattleAssetPathCollectionBuilder>(global, permits, std::nullopt, false);
  }
  std::shared_ptr<BattleAssetPathCollectionBuilder> common(const Permits& permits, lang::Int weightSaving) {
    global->weightSavingMode = weightSaving;
    auto b = make(permits);
    b->addCommonAssets();
    return b;
  }
};

TEST_F(BattleAssetPathCollectionBuilderTest, NothingPermittedListsTheStepsThatAlwaysRun) {
  const auto b = common(nothingPermitted(), 1);
  const Paths layouts = b->animationLayout().toArray();
  // The sixteen steps that run whatever the permits: the always steps, the
  // quest-clear ending, the ball launch (no automatic start) and the gauge
  // effects (no tutorial), 100 layouts in all.
  EXPECT_EQ(layouts.size(), 100u);
  EXPECT_EQ(layouts.front(), "battle/common/layer1/hud_skill_flash");
  EXPECT_EQ(layouts.back(),
            "battle/effect/hit/down_fever_gauge/down_fever_gauge_unconverted/down_fever_gauge_unconverted");
  for (const char* p : {"battle/common/layer1/cutin_quest_clear_type_fore", "battle/common/layer0/ball_launch_cracker",
                        "battle/common/layer0/ball_standby", "battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge"}) {
    EXPECT_TRUE(has(layouts, p)) << p;
  }
  EXPECT_TRUE(b->ui().toArray().empty());
  EXPECT_TRUE(b->html().toArray().empty());
  EXPECT_TRUE(b->soundEffect().toArray().empty());
  // No sound booking: nothing waits for the leading phase.
  EXPECT_TRUE(b->leadingLogicLoadedDispatcher().empty());
  // Layouts under "battle/common" bring no sheet; those outside bring the
  // one their path gives.
  const Paths sheets = b->spriteSheet().toArray();
  EXPECT_EQ(sheets[0], "battle/common/layer0");
  EXPECT_EQ(sheets[1], "battle/common/layer1");
  for (const char* p : {"battle/effect/hit/condition/buff/buff",
                        "battle/field_object/common/yakumono/instant_item/obtainable_mana/mana_get",
                        "battle/effect/skill_general/multiball/multiball_general_effect/multiball_general_effect_disappear",
                        "battle/effect/hit/heal/heal/heal"}) {
    EXPECT_TRUE(has(sheets, path::SpriteSheetPathTools::getSpriteSheetPath(p))) << p;
  }
  for (std::size_t i = 2; i < sheets.size(); ++i) EXPECT_FALSE(sheets[i].starts_with("battle/common")) << sheets[i];
}

TEST_F(BattleAssetPathCollectionBuilderTest, CommonAssetsFollowTheirPermits) {
  struct Case {
    const char* what;
    std::function<void(Permits&)> permit;
    Paths listed;
    Paths notListed;
  };
  const std::vector<Case> cases{
      {"zone objective in a boss rush",
       [](Permits& p) { p.displaysZoneObjective = p.displaysBossRush = true; },
       {"battle/common/layer1/cutin_zone_clear", "battle/common/layer1/zone_progress_eliminate_zakoes_shine",
        "battle/common/boss_rush_layer1/cutin_rush_zone_objective"},
       {"battle/common/layer1/cutin_zone_objective", "battle/common/boss_rush_layer1/floor_checker"}},
      {"zone objective alone",
       [](Permits& p) { p.displaysZoneObjective = true; },
       {"battle/common/layer1/cutin_zone_objective"},
       {"battle/common/boss_rush_layer1/cutin_rush_zone_objective"}},
      {"floor checker alone",
       [](Permits& p) { p.displaysFloorChecker = true; },
       {"battle/common/boss_rush_layer1/floor_checker"},
       {"battle/common/boss_rush_layer1/cutin_rush_zone_objective"}},
      {"automatic start",
       [](Permits& p) { p.autoStart = true; },
       {},
       {"battle/common/layer0/ball_launch_cracker", "battle/common/layer0/ball_standby"}},
      {"automatic start with game over",
       [](Permits& p) { p.autoStart = p.canGameover = true; },
       {"battle/common/layer0/ball_launch_cracker", "battle/common/layer1/cutin_gameover_spotlight"},
       {}},
      {"tutorial with a pause menu",
       [](Permits& p) { p.displaysPause = p.displaysTutorial = p.playsSoundEffect = true; },
       {"battle/common/layer1/hud_pause_button", "battle/common/layer1/touch_to_start"},
       {"battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge",
        "battle/effect/hit/down_fever_gauge/down_fever_gauge_unconverted/down_fever_gauge_unconverted"}},
      {"boss alone",
       [](Permits& p) { p.displaysBoss = true; },
       {"battle/common/layer1/member_hp_gauge", "battle/common/layer1/boss_hp_gauge"},
       {"battle/common/layer1/hud_member_status_hp_gauge", "battle/common/layer1/hud_member_status_hp_gauge_glow"}},
      {"member status alone",
       [](Permits& p) { p.displaysMemberStatus = true; },
       {"battle/common/layer1/member_hp_gauge", "battle/common/layer1/hud_member_status_hp_gauge",
        "battle/common/layer1/hud_member_status_hp_gauge_glow"},
       {"battle/common/layer1/boss_hp_gauge"}},
      {"next-floor ending",
       [](Permits& p) { p.questClearKind = 1; },
       {"battle/common/layer0/ball_next_floor"},
       {"battle/common/layer1/cutin_quest_clear_type_back"}},
      {"no ending",
       [](Permits& p) { p.questClearKind = 3; },
       {},
       {"battle/common/layer0/ball_next_floor", "battle/common/layer1/cutin_quest_clear_type_back"}},
  };
  for (const auto& c : cases) {
    Permits p = nothingPermitted();
    c.permit(p);
    const Paths layouts = common(p, 1)->animationLayout().toArray();
    for (const auto& path : c.listed) EXPECT_TRUE(has(layouts, path)) << c.what << ": " << path;
    for (const auto& path : c.notListed) EXPECT_FALSE(has(layouts, path)) << c.what << ": " << path;
  }

  // The boss-rush sheet comes with either of its two layouts.
  Permits checker = nothingPermitted();
  checker.displaysFloorChecker = true;
  EXPECT_TRUE(has(common(checker, 1)->spriteSheet().toArray(), "battle/common/boss_rush_layer1"));
  EXPECT_FALSE(has(common(nothingPermitted(), 1)->spriteSheet().toArray(), "battle/common/boss_rush_layer1"));
}

TEST_F(BattleAssetPathCollectionBuilderTest, APauseMenuInATutorialHasNoResultOrRewardLayouts) {
  Permits p = nothingPermitted();
  p.displaysPause = p.playsSoundEffect = true;
  const auto outside = common(p, 1);
  EXPECT_EQ(outside->ui().toArray(),
            (Paths{"scene/battle/pause_menu", "scene/battle/pause_menu_balloon", "scene/common_ui_iosbundled/switch_button",
                   "scene/common_ui_iosbundled/result_stamp", "scene/common_ui/battle_quest_reward"}));
  EXPECT_EQ(outside->soundEffect().toArray(), Paths{"sound_effect/common/se_attention_recieve_bell_battle"});
  // The battle's sound rows wait for the leading phase.
  EXPECT_EQ(outside->leadingLogicLoadedDispatcher().size(), 1u);

  p.displaysTutorial = true;
  const auto tutorial = common(p, 1);
  EXPECT_EQ(tutorial->ui().toArray(), (Paths{"scene/battle/pause_menu", "scene/battle/pause_menu_balloon",
                                             "scene/common_ui_iosbundled/switch_button"}));
  EXPECT_TRUE(tutorial->soundEffect().toArray().empty());

  // Game over brings the continue dialog and the purchase texts.
  Permits gameover = nothingPermitted();
  gameover.canGameover = true;
  const auto g = common(gameover, 1);
  EXPECT_EQ(g->ui().toArray().size(), 4u);
  EXPECT_EQ(g->html().toArray(), (Paths{"rich_text/settlement", "rich_text/transaction_law_android"}));
}

TEST_F(BattleAssetPathCollectionBuilderTest, WeightSavingLeavesOutTheParticlesAndZakoDisappearIsListedOnce) {
  const auto count = [](const Paths& layouts) {
    return std::count_if(layouts.begin(), layouts.end(), [](const std::string& p) { return p.starts_with(kParticle); });
  };
  const Paths off = common(Permits{}, 0)->animationLayout().toArray();
  EXPECT_EQ(count(off), 18);
  EXPECT_EQ(count(common(Permits{}, 1)->animationLayout().toArray()), 0);
  // Any other mode is not off either.
  EXPECT_EQ(count(common(Permits{}, 2)->animationLayout().toArray()), 0);

  EXPECT_EQ(std::count(off.begin(), off.end(), "battle/common/layer0/zako_disappear"), 1);
  const auto at = std::find(off.begin(), off.end(), "battle/common/layer0/zako_disappear");
  ASSERT_NE(at, off.begin());
  EXPECT_EQ(*(at - 1), "battle/common/layer0/flipper_guide_point");
}

// The skill chains' worked values, listed as layouts (read kind 3) so that
// each effect shows under its own name.
TEST_F(BattleAssetPathCollectionBuilderTest, SkillChainsReachTheirSizesByChainValue) {
  const std::string chain = "battle/effect/skill_chain/effect_skill_chain_attack_";
  const std::string hit = "battle/effect/hit/normal_damage/";
  const std::string cutin = "battle/common/layer1/cutin_skill_chain";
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
    auto b = make(Permits{});
    b->addSkillChains(c.members);
    EXPECT_EQ(b->animationLayout().toArray(), c.layouts) << c.what;
  }
}

TEST_F(BattleAssetPathCollectionBuilderTest, ChainAssetsFollowTheReadKind) {
  const std::vector<Slot> nineRed(9, lang::Some(0));
  for (const lang::Int kind : {0, 1, 2}) {
    global->config.assetReadKind = kind;
    auto b = make(Permits{});
    b->addSkillChains(nineRed);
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
  EXPECT_EQ(layouts->spriteSheet().toArray(), Paths{"battle/effect/skill_chain/skill_chain"});
  global->config.assetReadKind = 4;
  auto none = make(Permits{});
  none->addSkillChainSpriteSheet("battle/common/layer1/cutin_skill_chain4");
  EXPECT_TRUE(none->animationLayout().toArray().empty());
  EXPECT_TRUE(none->spriteSheet().toArray().empty());
}

TEST_F(BattleAssetPathCollectionBuilderTest, TimelineSoundsOnlyWhereTheBattlePlaysSoundEffects) {
  auto reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  auto clock = std::make_shared<lang::VirtualClock>();
  reader->data["tl/a.timeline"] = R"({"sounds":[{"path":"se/x","begin":1,"end":-1,"loop":0,"volume":1}]})";
  logic::FollowingLogicAssetPaths paths;
  paths.timeline = {"tl/a"};
  auto cache = logic::FollowingLogicAssetCache::create(reader, paths, {}, clock);
  reader->pumpAll();

  auto playing = make(Permits{});
  playing->dispatchFollowingLogicLoaded(*cache);
  EXPECT_EQ(playing->soundEffect().toArray(), Paths{"se/x"});
  Permits silent;
  silent.playsSoundEffect = false;
  auto quiet = make(silent);
  quiet->dispatchFollowingLogicLoaded(*cache);
  EXPECT_TRUE(quiet->soundEffect().toArray().empty());
}

// A co-op battle's parties over the member fixture: 2001 red, 2002 and
// 2003 blue.
common::data::battle::BattleSource participant(const std::string& id, const std::vector<lang::Int>& members) {
  common::data::party::BattleParty party;
  party.characters = {lang::None, lang::None, lang::None};
  for (std::size_t i = 0; i < members.size(); ++i) party.characters[i] = lang::Some(vztest::memberRecord(members[i]));
  auto source = common::data::battle::BattleSource::createForSingleBatttle(
      {id}, party, common::data::battle::BattleAutoplayData::getDefaultAutoplayData());
  source.username = "user " + id;
  return source;
}

// The labels of the other participants among the drawn textures (the
// parties draw their skill names too).
Paths coopLabels(const BattleAssetPathCollectionBuilder& b) {
  Paths labels;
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
    std::vector<std::string> names{"#key"};
    for (const auto& f : Flip::kFieldNames) names.emplace_back(f);
    global->assets->put<common::data::skill::PowerFlipActionTable>(
        vztest::csvSource<Flip>(names, {{{"knight"}, Flip{"pf/k1", "pf/k2", "pf/k3"}}}));
  }
  global->config.assetReadKind = 3;
  const std::string history = "battle/common/layer1/cutin_skill_chain_history_";
  common::data::battle::MultiBattleSource alone;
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
  two.myBattleSource = participant("me", {2001, 2002, 2003});
  two.otherBattleSources = {participant("c2", {2001, 2001})};
  auto b = make(Permits{});
  b->addMultiQuest(two);
  const Paths layouts = b->animationLayout().toArray();
  const std::string chain = "battle/effect/skill_chain/effect_skill_chain_attack_";
  for (const auto& path : {chain + "small_red", chain + "small_blue", std::string("battle/common/layer1/cutin_skill_chain5")}) {
    EXPECT_TRUE(has(layouts, path)) << path;
  }
  for (const auto& path : {chain + "medium_red", std::string("battle/common/layer1/cutin_skill_chain6")}) {
    EXPECT_FALSE(has(layouts, path)) << path;
  }
  // The other participant's name label and toasts.
  EXPECT_EQ(coopLabels(*b), (Paths{"<dynamic>/coop_user_name/user c2", "<dynamic>/toast_notification/1/c2",
                                   "<dynamic>/toast_notification/2/c2"}));
  // Both parties' following paths, then the co-op sound rows.
  EXPECT_EQ(b->leadingLogicLoadedDispatcher().size(), 3u);
}

TEST_F(BattleAssetPathCollectionBuilderTest, TheGachaSkillPreviewListsTheCommonAssetsOfItsPermits) {
  namespace K = common::data::gacha::GachaFeatureContentAssetKind_;
  const auto b = AssetResolver::getGachaFeatureBuilder(
      global, common::data::gacha::GachaFeatureContentAssetKind{K::SkillPreview{}});
  auto* battle = dynamic_cast<BattleAssetPathCollectionBuilder*>(b.get());
  ASSERT_NE(battle, nullptr);
  const auto& p = battle->featuresPermit;
  // A replay that starts by itself: no pause, no game over, no floors.
  EXPECT_FALSE(p.displaysPause || p.canGameover || p.displaysBossRush || p.displaysFloorChecker || p.displaysTutorial);
  EXPECT_TRUE(p.autoStart && p.playsSoundEffect);
  EXPECT_FALSE(battle->actionDslContext().has_value());
  const Paths sheets = b->spriteSheet().toArray();
  EXPECT_EQ(Paths(sheets.begin(), sheets.begin() + 2), (Paths{"battle/common/layer0", "battle/common/layer1"}));
  EXPECT_TRUE(b->ui().toArray().empty());
  EXPECT_FALSE(has(b->animationLayout().toArray(), "battle/common/layer0/ball_launch_cracker"));
  // Its sound rows wait for the leading phase.
  EXPECT_EQ(b->leadingLogicLoadedDispatcher().size(), 1u);
}

}  // namespace
}  // namespace battleAssetPathCollectionBuilderTest
}  // namespace vavuzav::asset::builder
