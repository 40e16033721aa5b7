// Breakable blocks, talking gimmicks and field items built from master
// tables that the master-file encoder wrote from row records: start
// states, scaling, units and markers, speech groups, items and what each
// lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockSource.hpp"
#include "vavuzav/common/data/battle/yakumono/directInstantItem/DirectInstantItemSource.hpp"
#include "vavuzav/common/data/battle/yakumono/talky/TalkyYakumonoSource.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using namespace vavuzav::common::data::battle::yakumono;
using vavuzav::common::data::general::ElementKind;
using vztest::keyed;
using vztest::rowNode;

// Builds a table with the single curve "c", holding the same value at levels 10 and 50. A flat
// curve keeps the expected strengths free of interpolation.
template <class R>
vztest::MasterNode curve(double v) {
  const R row{v};
  return keyed({{"c", keyed({{"10", rowNode(row)}, {"50", rowNode(row)}})}});
}

// A block "bb" of level row "c" curves (hp 375, toughness 100 at level 10),
// routine "r" of two states, two of ten action lists filled.
std::shared_ptr<vztest::EnemyAssets> blockTables() {
  // Puts all tables a block needs before any source is built from them. The party curves take no
  // curve id, while the enemy curves all use "c".
  auto a = std::make_shared<vztest::EnemyAssets>();
  a->put<enemy::PartyAtkCurveTable>(keyed({{"10", rowNode(enemy::PartyAtkCurveValues{1})}, {"50", rowNode(enemy::PartyAtkCurveValues{1})}}));
  a->put<enemy::PartyHpCurveTable>(keyed({{"10", rowNode(enemy::PartyHpCurveValues{1})}, {"50", rowNode(enemy::PartyHpCurveValues{1})}}));
  a->put<enemy::HitHpBasicCurveTable>(curve<enemy::HpBasicCurveValues>(1));
  a->put<enemy::HitHpCorrectionCurveTable>(curve<enemy::HpCorrectionCurveValues>(1));
  // Set to 1000 where the hit curve has 1, so that reading the wrong HP curve would show in the
  // block's hp.
  a->put<enemy::FixHpBasicCurveTable>(curve<enemy::HpBasicCurveValues>(1000));
  a->put<enemy::AtkBasicCurveTable>(curve<enemy::AtkBasicCurveValues>(1));
  a->put<enemy::AtkCorrectionCurveTable>(curve<enemy::AtkCorrectionCurveValues>(1));
  a->put<enemy::TpBasicCurveTable>(curve<enemy::TpBasicCurveValues>(1));

  vavuzav::master::generated::BreakableBlockValues block{};
  // Names the entry of the state table further down, and the two must agree.
  block.routine_id = "r";
  block.element = enemy::EnemyElementKind::Red{"block_fore"};
  block.marker_timeline_path = "block_marker";
  block.shadow_animation_path = "block_back";
  // Two lists that are not neighbours are filled. They come out under the keys normal_shot2 and
  // normal_shot10, which lets the test check the order of the keys.
  block.enemy_action102 = {"p/b2"};
  block.enemy_action110 = {"p/b10a", "p/b10b"};
  // Only the third threshold is set. The second stays empty, so the test sees both a value and
  // None.
  block.subroutine_change_threshold3 = lang::Some(0.5);
  // A copy that differs only in its action lists, so what the test finds missing from "bare" comes
  // from those lists.
  vavuzav::master::generated::BreakableBlockValues bare = block;
  for (auto* list : {&bare.enemy_action102, &bare.enemy_action110}) list->clear();
  a->put<breakableBlock::BreakableBlockTable>(keyed({{"bb", rowNode(block)}, {"bare", rowNode(bare)}}));
  // Level rows are keyed by the block's id, which is why "bare" needs an equal row of its own.
  a->put<breakableBlock::BreakableBlockLevelTable>(
      keyed({{"bb", rowNode(enemy::EnemyLevelValues{enemy::EnemyHpCurveKind::Hit{"c", 1, 1, "c"}, "c", "c", 3, 1, "c", 100})},
             {"bare", rowNode(enemy::EnemyLevelValues{enemy::EnemyHpCurveKind::Hit{"c", 1, 1, "c"}, "c", "c", 3, 1, "c", 100})}}));
  const enemy::GeneralEnemyStateValues state{
      {enemy::GeneralEnemyStateTerminationCondition::Immediately{}, enemy::GeneralEnemyTest::Always{"touch"}, lang::None, 0}};
  // Nested as routine, then subroutine, then state. Only subroutine 1 exists, which the tests use
  // to ask for a missing one.
  a->put<breakableBlock::BreakableBlockStateTable>(
      keyed({{"r", keyed({{"1", keyed({{"activate", rowNode(state)}, {"deactivate", rowNode(state)}})}})}}));
  for (const char* p : {"p/b2", "p/b10a", "p/b10b"}) a->loadProgram(p);
  return a;
}

// The level is fixed at 10, the first level of the curves.
breakableBlock::BreakableBlockSource block(const std::shared_ptr<vztest::EnemyAssets>& a, YakumonoAvailableTime time,
                                           bool bossBattle = false, const char* id = "bb") {
  return breakableBlock::BreakableBlockSource(id, time, 10, bossBattle, ElementKind{2}, a);
}

// The start state follows from the available time alone: a block for fever mode only starts
// deactivated, the others activated. Subroutines 2 to 4 get the same answer although the state
// table has only subroutine 1, so it is not looked up there.
TEST(BreakableBlockSource, StartStateFollowsAvailabilityForEverySubroutine) {
  const auto a = blockTables();
  const struct {
    YakumonoAvailableTime time;
    const char* state;
  } cases[] = {{YakumonoAvailableTime::Always{}, "activate"},
               {YakumonoAvailableTime::OnlyUsual{}, "activate"},
               {YakumonoAvailableTime::OnlyFeverMode{}, "deactivate"}};
  for (const auto& c : cases) {
    const auto b = block(a, c.time);
    EXPECT_EQ(b.getInitialStateId(), c.state);
    EXPECT_EQ(b.getStartStateId(), c.state);
    for (const auto& initial : {b.getSubroutineChangeInitialState2(), b.getSubroutineChangeInitialState3(),
                                b.getSubroutineChangeInitialState4()}) {
      EXPECT_EQ(initial, lang::Some(std::string(c.state)));
    }
  }
}

// Checks one block in an ordinary battle, then the same block in a boss battle and a second one
// without actions.
TEST(BreakableBlockSource, StrengthScalingUnitsMarkersAndRoutine) {
  const auto a = blockTables();
  const auto b = block(a, YakumonoAvailableTime::Always{});
  EXPECT_EQ(b.hp, 375);
  EXPECT_EQ(b.tp, 100);
  EXPECT_EQ(b.numStunStateFrames, 0);
  EXPECT_EQ(b.numWinceStateFrames, 120);
  // A block carries its id in the Zako kind of enemy id.
  EXPECT_EQ(b.id, enemy::EnemyMasterId(enemy::EnemyMasterId::Zako{"bb"}));
  EXPECT_EQ(b.getInitialPosition(), "*init*");
  const auto boss = block(a, YakumonoAvailableTime::Always{}, true);
  // The product is 206.25, and hp is the whole number 206.
  EXPECT_EQ(boss.hp, 206);  // 375 * 0.55
  EXPECT_EQ(boss.tp, 50);   // a block's toughness is halved, unlike a small enemy's

  ASSERT_EQ(b.unitSources.size(), 3u);
  EXPECT_EQ(b.unitSources[2].body, "enemy_body3");
  EXPECT_TRUE(b.unitSources[0].weakPoints.empty());
  // The keys follow the number of the action: 2 comes before 10, where sorting them as text would
  // put normal_shot10 first. Lists without entries get no key at all.
  EXPECT_EQ(b.enemyActions.keys(), (std::vector<std::string>{"normal_shot2", "normal_shot10"}));
  EXPECT_EQ(b.enemyActions.get("normal_shot10").size(), 2u);
  EXPECT_TRUE(block(a, YakumonoAvailableTime::Always{}, false, "bare").enemyActions.keys().empty());
  // The three units do not depend on the actions, since the block without any has them as well.
  EXPECT_EQ(block(a, YakumonoAvailableTime::Always{}, false, "bare").unitSources.size(), 3u);

  EXPECT_EQ(b.getStateIdsBySubroutineId(1), (std::vector<std::string>{"activate", "deactivate"}));
  EXPECT_TRUE(b.getStateValues(1, "activate").next.is<enemy::GeneralEnemyTest::Always>());
  EXPECT_EQ(b.getSubroutineChangeThreshold2(), lang::None);
  EXPECT_EQ(b.getSubroutineChangeThreshold3(), lang::Some(0.5));
  // An unknown variable is a normal answer, None. An unknown subroutine is an error, as the next
  // check shows.
  EXPECT_EQ(b.resolveVariable("speed"), lang::None);
  // Subroutine 2 is not in routine "r", so asking for its state raises a ClientError.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { (void)b.getStateValues(2, "activate"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);

  vztest::RecordingBuilder builder;
  b.resolvePathCollection(builder);
  // The order is timeline, then the back layout, then the fore layout. The block's action programs
  // do not appear in this listing.
  EXPECT_EQ(builder.lines, (std::vector<std::string>{"timeline", "layout block_back", "layout block_fore"}));
}

// Four rows cover the ways a speech can be filled: two speeches with voices, one without a voice,
// none at all, and one whose group does not exist.
std::shared_ptr<vztest::EnemyAssets> talkyTables() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  // The first speech is the one spoken on activation, the second the one for the cooldown. Their
  // groups differ in size, three rows against one, so swapping them would show.
  TalkyYakumonoValues both{lang::Some(TalkyYakumonoSpeechValues{"g1", lang::Some(std::string("voice/hello")), 1}),
                           lang::Some(TalkyYakumonoSpeechValues{"g2", lang::Some(std::string("voice/bye")), 2}),
                           lang::Some(std::string("sync")), 0.5, 3.0, 90, "talky/fore"};
  TalkyYakumonoValues mute{lang::Some(TalkyYakumonoSpeechValues{"g1", lang::None, 0}), lang::None, lang::None, 1, 1, 1,
                           "talky/mute"};
  TalkyYakumonoValues silent{lang::None, lang::None, lang::None, 1, 1, 1, "talky/silent"};
  // The group "nowhere" is left out of the group table on purpose, so building this gimmick must
  // fail.
  TalkyYakumonoValues lost{lang::Some(TalkyYakumonoSpeechValues{"nowhere", lang::None, 0}), lang::None, lang::None, 1,
                           1, 1, "talky/lost"};
  a->put<TalkyYakumonoTable>(keyed({{"both", rowNode(both)},
                                    {"mute", rowNode(mute)},
                                    {"silent", rowNode(silent)},
                                    {"lost", rowNode(lost)}}));
  a->put<TalkyYakumonoSpeechGroupTable>(
      // The rows' columns are the battle's; the source takes the rows whole.
      keyed({{"g1", vztest::MasterNode::leaf({{"line one"}, {"line two"}, {"line three"}})},
             {"g2", vztest::MasterNode::leaf({{"farewell"}})}}));
  return a;
}

// Uses a new builder for each call, so the lines of one source never mix with those of another.
std::vector<std::string> listing(const talky::TalkyYakumonoSource& s) {
  vztest::RecordingBuilder builder;
  s.resolvePathCollection(builder);
  return builder.lines;
}

// Covers the values taken from the row, the speech rows found through the group id, and the paths
// listed.
TEST(TalkyYakumonoSource, SpeechGroupsAndTheirVoicesInOrder) {
  const auto a = talkyTables();
  const talky::TalkyYakumonoSource both("both", YakumonoAvailableTime::OnlyUsual{}, a);
  EXPECT_EQ(both.get_restitution(), 0.5);
  EXPECT_EQ(both.get_normal_velocity(), 3.0);
  EXPECT_EQ(both.get_cooldown_time(), 90);
  EXPECT_EQ(both.get_synchronizeId(), lang::Some(std::string("sync")));
  ASSERT_TRUE(both.activatedSpeech.isSome() && both.cooldownSpeech.isSome());
  EXPECT_EQ(both.activatedSpeech.get().speeches.size(), 3u);
  EXPECT_EQ(both.cooldownSpeech.get().get_shiftKind(), 2);
  // The layout comes first, then the voice of the activation, then that of the cooldown.
  EXPECT_EQ(listing(both),
            (std::vector<std::string>{"layout talky/fore", "sound voice/hello", "sound voice/bye"}));

  const talky::TalkyYakumonoSource mute("mute", YakumonoAvailableTime::Always{}, a);
  EXPECT_EQ(mute.activatedSpeech.get().speeches.size(), 3u);  // rows read without a voice
  // Without a voice the speech adds no line, so only the layout is left.
  EXPECT_EQ(listing(mute), (std::vector<std::string>{"layout talky/mute"}));
  // Having no speech at all is allowed and lists the same way as a speech without a voice.
  EXPECT_EQ(listing(talky::TalkyYakumonoSource("silent", YakumonoAvailableTime::Always{}, a)),
            (std::vector<std::string>{"layout talky/silent"}));

  // Two different gaps give the same code: "lost" has a row whose speech group is missing,
  // "absent" has no row. Both are found while the source is being constructed, not on later use.
  for (const char* id : {"lost", "absent"}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(
        [&] { talky::TalkyYakumonoSource(id, YakumonoAvailableTime::Always{}, a); });
    ASSERT_TRUE(e) << id;
    EXPECT_EQ(e->code(), 8601) << id;
  }
}

// The direct item row only points to another item, so the test puts both the pointing table and
// the tables pointed to.
TEST(DirectInstantItemSource, ExecutableItemsRepopAndListTheirProgramInTheElement) {
  using namespace vavuzav::common::data::item;
  auto a = std::make_shared<vztest::EnemyAssets>();
  using Direct = DirectInstantItemKind;
  // "bomb" leads to the executable item "ex" and "coin" to the obtainable item "ob". The two kinds
  // are looked up in different tables.
  a->put<DirectInstantItemTable>(
      keyed({{"bomb", rowNode(vavuzav::master::generated::DirectInstantItemValues{Direct{Direct::Executable{{"ex", 0}}}})},
             {"coin", rowNode(vavuzav::master::generated::DirectInstantItemValues{Direct{Direct::Obtainable{{"ob"}}}})}}));
  a->put<ExecutableInstantItemTable>(keyed({{"ex", rowNode(ExecutableInstantItemValues{"prog/ex", "anim/ex"})}}));
  a->put<ExecutableInstantItemLevelTable>(keyed({{"ex", rowNode(ExecutableInstantItemLevelValues{"ac", 100, 1})}}));
  // The curve spans levels 1 to 50. The bomb is built at level 20, inside it, and at 51, just past
  // the end.
  a->put<ExecutableInstantItemAtkCurveTable>(keyed({{"ac", keyed({{"1", rowNode(ExecutableInstantItemAtkCurveValues{1})},
                                                                  {"50", rowNode(ExecutableInstantItemAtkCurveValues{2})}})}}));
  a->put<ObtainableInstantItemTable>(
      keyed({{"ob", rowNode(vavuzav::master::generated::ObtainableInstantItemValues{{"anim/ob"}, {1}, 3})}}));

  const directInstantItem::DirectInstantItemSource bomb("bomb", YakumonoAvailableTime::Always{}, 20, ElementKind{4}, a);
  // Some(0) is not the same as None: the executable item does repop, with zero frames, while the
  // coin below has no repop at all.
  EXPECT_EQ(bomb.framesToRepop, lang::Some(0));
  ASSERT_TRUE(bomb.instant_item.is<InstantItem::Executable>());
  vztest::RecordingBuilder builder;
  bomb.resolvePathCollection(builder);
  // The program is listed with the element given to the source, here 4, so the same item in
  // another element asks for another program.
  EXPECT_EQ(builder.lines, (std::vector<std::string>{"layout anim/ex", "program prog/ex:4"}));

  const directInstantItem::DirectInstantItemSource coin("coin", YakumonoAvailableTime::OnlyFeverMode{}, 20,
                                                        ElementKind{4}, a);
  EXPECT_EQ(coin.framesToRepop, lang::None);
  EXPECT_TRUE(coin.instant_item.is<InstantItem::Obtainable>());
  EXPECT_TRUE(coin.availableTime.is<YakumonoAvailableTime::OnlyFeverMode>());

  // Outside the executable item's attack curve the build fails.
  const auto e = vztest::raised<vavuzav::error::ClientError>(
      [&] { directInstantItem::DirectInstantItemSource("bomb", YakumonoAvailableTime::Always{}, 51, ElementKind{4}, a); });
  ASSERT_TRUE(e);
  // The item's rows all exist, so this is not the 8601 of a missing row: level 51 lies beyond the
  // curve's last level, 50, and has a code of its own.
  EXPECT_EQ(e->code(), 14520);
}

}  // namespace
