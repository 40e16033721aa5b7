// The battle path builder: the common assets by feature permit and the
// weight-saving mode, and the gacha skill preview's common assets. The
// skill chains, the timeline sounds and the co-op parties are in
// BattleAssetPathCollectionBuilderChainTest.cpp.
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/builder/support/BattleBuilderFixture.hpp"
#include "vavuzav/asset/builder/support/NothingPermitted.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKind.hpp"

namespace vavuzav::asset::builder {
namespace battleAssetPathCollectionBuilderTest {
namespace {

using Paths = std::vector<std::string>;
using Permits = scene::battle::battle::BattleFeaturePermitData;
using BattleAssetPathCollectionBuilderTest = vztest::BattleBuilderFixture;

using vztest::nothingPermitted;

// Compares whole strings, so a longer path that merely begins with the one asked for does not
// count as listed.
bool has(const Paths& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// A prefix and not a full path: the weight-saving test counts the layouts that start with it,
// whatever suffix follows the last underscore.
const std::string kParticle =
    "battle/common/layer0/effect_particle_attribution/effect_particle_attribution_";

// Pins down the floor that the permit cases build on. The weight-saving mode is 1 here, which
// keeps the particle layouts out of the total; a step added to or taken from the unconditional
// ones changes the count of 100.
TEST_F(BattleAssetPathCollectionBuilderTest, NothingPermittedListsTheStepsThatAlwaysRun) {
  const auto b = common(nothingPermitted(), 1);
  const Paths layouts = b->animationLayout().toArray();
  // The sixteen steps that run whatever the permits: the always steps, the
  // quest-clear ending, the ball launch (no automatic start) and the gauge
  // effects (no tutorial), 100 layouts in all.
  EXPECT_EQ(layouts.size(), 100u);
  // The first and last entries fix the order of the steps as well as their presence, so moving a
  // step to either end of the list fails here even when the total stays the same.
  EXPECT_EQ(layouts.front(), "battle/common/layer1/hud_skill_flash");
  EXPECT_EQ(layouts.back(),
            "battle/effect/hit/down_fever_gauge/down_fever_gauge_unconverted/down_fever_gauge_unconverted");
  // One sample for each reason to be listed: a quest-clear kind of 0 brings the cut-in, autoStart
  // being false brings the two ball layouts, and displaysTutorial being false brings the gauge
  // effect.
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
  // The two shared sheets must hold the first two places, because the loop at the end of this test
  // skips exactly those indexes.
  EXPECT_EQ(sheets[0], "battle/common/layer0");
  EXPECT_EQ(sheets[1], "battle/common/layer1");
  for (const char* p : {"battle/effect/hit/condition/buff/buff",
                        "battle/field_object/common/yakumono/instant_item/obtainable_mana/mana_get",
                        "battle/effect/skill_general/multiball/multiball_general_effect/multiball_general_effect_disappear",
                        "battle/effect/hit/heal/heal/heal"}) {
    // The expected sheet comes from the path tool and is not spelled out, so this checks that
    // these layouts bring their sheet, not how a sheet path is formed.
    EXPECT_TRUE(has(sheets, path::SpriteSheetPathTools::getSpriteSheetPath(p))) << p;
  }
  // Starts after the two shared sheets. Another sheet under the common directory, such as the
  // boss-rush one, would mean that a permit-bound step ran without its permit.
  for (std::size_t i = 2; i < sheets.size(); ++i) EXPECT_FALSE(sheets[i].starts_with("battle/common")) << sheets[i];
}

// Each case states what its permits bring and also what they must not bring, since several layouts
// replace one another or depend on two permits together.
TEST_F(BattleAssetPathCollectionBuilderTest, CommonAssetsFollowTheirPermits) {
  // The permit function changes a copy of the floor permits in place. An empty list on either side
  // means that the case checks nothing in that direction.
  struct Case {
    const char* what;
    std::function<void(Permits&)> permit;
    Paths listed;
    Paths notListed;
  };
  // Some permits act only in combination. A zone objective lists the plain cut-in alone, but the
  // rush cut-in in its place during a boss rush. Automatic start drops the ball launch layouts
  // unless game over is possible too. The quest-clear kind picks the ending: 1 gives the
  // next-floor ball without the quest-clear cut-in, and 3 gives neither.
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
    // Taken afresh in every round, so that a permit switched on by one case cannot leak into the
    // next.
    Permits p = nothingPermitted();
    c.permit(p);
    // Mode 1 for every case, as in the floor test, so the permits are the only thing that varies.
    const Paths layouts = common(p, 1)->animationLayout().toArray();
    for (const auto& path : c.listed) EXPECT_TRUE(has(layouts, path)) << c.what << ": " << path;
    for (const auto& path : c.notListed) EXPECT_FALSE(has(layouts, path)) << c.what << ": " << path;
  }

  // The boss-rush sheet comes with either of its two layouts.
  Permits checker = nothingPermitted();
  // displaysBossRush stays false here, which shows that the sheet follows the listed layout and
  // not the boss-rush permit itself.
  checker.displaysFloorChecker = true;
  EXPECT_TRUE(has(common(checker, 1)->spriteSheet().toArray(), "battle/common/boss_rush_layer1"));
  EXPECT_FALSE(has(common(nothingPermitted(), 1)->spriteSheet().toArray(), "battle/common/boss_rush_layer1"));
}

// Builds twice from the same permits with only displaysTutorial changed between the two, so each
// difference in the lists comes from that flag. The first builder is checked in full before the
// flag is set.
TEST_F(BattleAssetPathCollectionBuilderTest, APauseMenuInATutorialHasNoResultOrRewardLayouts) {
  Permits p = nothingPermitted();
  p.displaysPause = p.playsSoundEffect = true;
  const auto outside = common(p, 1);
  // Compares the whole list in order: three entries of the menu itself, then the result stamp and
  // the quest reward, which a tutorial leaves out.
  EXPECT_EQ(outside->ui().toArray(),
            (Paths{"scene/battle/pause_menu", "scene/battle/pause_menu_balloon", "scene/common_ui_iosbundled/switch_button",
                   "scene/common_ui_iosbundled/result_stamp", "scene/common_ui/battle_quest_reward"}));
  EXPECT_EQ(outside->soundEffect().toArray(), Paths{"sound_effect/common/se_attention_recieve_bell_battle"});
  // The battle's sound rows wait for the leading phase.
  EXPECT_EQ(outside->leadingLogicLoadedDispatcher().size(), 1u);

  p.displaysTutorial = true;
  const auto tutorial = common(p, 1);
  // Five entries less the stamp and the reward leave these three, in the same order as before.
  EXPECT_EQ(tutorial->ui().toArray(), (Paths{"scene/battle/pause_menu", "scene/battle/pause_menu_balloon",
                                             "scene/common_ui_iosbundled/switch_button"}));
  // playsSoundEffect is still true at this point, so it is the tutorial that removes the bell.
  EXPECT_TRUE(tutorial->soundEffect().toArray().empty());

  // Game over brings the continue dialog and the purchase texts.
  Permits gameover = nothingPermitted();
  gameover.canGameover = true;
  const auto g = common(gameover, 1);
  EXPECT_EQ(g->ui().toArray().size(), 4u);
  EXPECT_EQ(g->html().toArray(), (Paths{"rich_text/settlement", "rich_text/transaction_law_android"}));
}

// Uses the default permits instead of the floor ones, and varies only the weight-saving mode
// between the three builds.
TEST_F(BattleAssetPathCollectionBuilderTest, WeightSavingLeavesOutTheParticlesAndZakoDisappearIsListedOnce) {
  const auto count = [](const Paths& layouts) {
    return std::count_if(layouts.begin(), layouts.end(), [](const std::string& p) { return p.starts_with(kParticle); });
  };
  const Paths off = common(Permits{}, 0)->animationLayout().toArray();
  // Mode 0 is the only one of the three tried that lists the particles.
  EXPECT_EQ(count(off), 18);
  EXPECT_EQ(count(common(Permits{}, 1)->animationLayout().toArray()), 0);
  // Any other mode is not off either.
  EXPECT_EQ(count(common(Permits{}, 2)->animationLayout().toArray()), 0);

  EXPECT_EQ(std::count(off.begin(), off.end(), "battle/common/layer0/zako_disappear"), 1);
  const auto at = std::find(off.begin(), off.end(), "battle/common/layer0/zako_disappear");
  // Guards the step back to the previous entry. An empty list stops here as well, because its
  // begin and end are equal.
  ASSERT_NE(at, off.begin());
  // The entry keeps this place in the order, directly after the guide point, so both its single
  // listing and its position are fixed.
  EXPECT_EQ(*(at - 1), "battle/common/layer0/flipper_guide_point");
}

TEST_F(BattleAssetPathCollectionBuilderTest, TheGachaSkillPreviewListsTheCommonAssetsOfItsPermits) {
  namespace K = common::data::gacha::GachaFeatureContentAssetKind_;
  // Goes through the resolver instead of the fixture's helpers, so the permits and the call that
  // adds the common assets are the resolver's own choice.
  const auto b = AssetResolver::getGachaFeatureBuilder(
      global, common::data::gacha::GachaFeatureContentAssetKind{K::SkillPreview{}});
  // The cast pointer and the permit reference taken from it both borrow from the resolver's
  // builder, which must stay alive until the end of the test.
  auto* battle = dynamic_cast<BattleAssetPathCollectionBuilder*>(b.get());
  ASSERT_NE(battle, nullptr);
  const auto& p = battle->featuresPermit;
  // A replay that starts by itself: no pause, no game over, no floors.
  EXPECT_FALSE(p.displaysPause || p.canGameover || p.displaysBossRush || p.displaysFloorChecker || p.displaysTutorial);
  EXPECT_TRUE(p.autoStart && p.playsSoundEffect);
  EXPECT_FALSE(battle->actionDslContext().has_value());
  const Paths sheets = b->spriteSheet().toArray();
  // Only the first two sheets are compared, since the ones after them depend on the layouts that
  // the preview's permits bring.
  EXPECT_EQ(Paths(sheets.begin(), sheets.begin() + 2), (Paths{"battle/common/layer0", "battle/common/layer1"}));
  EXPECT_TRUE(b->ui().toArray().empty());
  // The preview starts automatically and cannot end in game over, the same combination that drops
  // the launch layouts in the permit cases.
  EXPECT_FALSE(has(b->animationLayout().toArray(), "battle/common/layer0/ball_launch_cracker"));
  // Its sound rows wait for the leading phase.
  EXPECT_EQ(b->leadingLogicLoadedDispatcher().size(), 1u);
}

}  // namespace
}  // namespace battleAssetPathCollectionBuilderTest
}  // namespace vavuzav::asset::builder
