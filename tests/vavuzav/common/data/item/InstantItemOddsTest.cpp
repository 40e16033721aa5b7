// In-battle items: an executable item's attack along its curve and its
// skill level by the zone level, the curve's range error, and what each
// kind of item books before the battle; the obtainable item a drop makes
// is the record a battle's continuation keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/item/InstantItemOdds.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/common/data/item/InstantItemOddsCandidate.hpp"
#include "vavuzav/common/data/item/SpecialActionInstantItemKind.hpp"
#include "vavuzav/scene/battle/battle/ObtainableInstantItemSourceAtZone.hpp"

namespace {

using namespace vavuzav::common::data::item;
using vavuzav::common::data::general::ElementKind;
using vztest::keyed;
using vztest::rowNode;

// Item "short" on the curve 1 -> 6, 10 -> 9, 15 -> 20 (basic 1000,
// correction 0.5); item "long" on a flat curve over levels 1 to 100.
std::shared_ptr<vztest::EnemyAssets> items() {
  // The rows find each other by text key: the odds row "ox" names the item "short", whose level
  // row names the curve "c". Renaming a key in one table means renaming it in those that refer to
  // it.
  auto a = std::make_shared<vztest::EnemyAssets>();
  a->put<ExecutableInstantItemTable>(keyed({{"short", rowNode(ExecutableInstantItemValues{"item/short", "anim/short"})},
                                            {"long", rowNode(ExecutableInstantItemValues{"item/long", "anim/long"})}}));
  a->put<ExecutableInstantItemLevelTable>(keyed({{"short", rowNode(ExecutableInstantItemLevelValues{"c", 1000, 0.5})},
                                                 {"long", rowNode(ExecutableInstantItemLevelValues{"flat", 10, 1})}}));
  // Two layers of keys: the curve's name, then the level written as text. The value in a row is
  // the factor m of the attack formula.
  a->put<ExecutableInstantItemAtkCurveTable>(
      keyed({{"c", keyed({{"1", rowNode(ExecutableInstantItemAtkCurveValues{6})},
                          {"10", rowNode(ExecutableInstantItemAtkCurveValues{9})},
                          {"15", rowNode(ExecutableInstantItemAtkCurveValues{20})}})},
             {"flat", keyed({{"1", rowNode(ExecutableInstantItemAtkCurveValues{1})},
                             {"100", rowNode(ExecutableInstantItemAtkCurveValues{1})}})}}));
  // The two numbers are the drawing interval and the odds of a drop, read back below as 30 and
  // 0.25 for "ox".
  a->put<InstantItemOddsTable>(
      keyed({{"ox", rowNode(InstantItemOddsValues{30, 0.25, {InstantItemKind::Executable{"short"}}})},
             {"oo", rowNode(InstantItemOddsValues{10, 0.5, {InstantItemKind::Obtainable{"coin"}}})}}));
  // The {1} is the item's kind and the 3 the number of items, as the last test reads them.
  a->put<ObtainableInstantItemTable>(
      keyed({{"coin", rowNode(vavuzav::master::generated::ObtainableInstantItemValues{{"anim/coin"}, {1}, 3})}}));
  return a;
}

TEST(ExecutableInstantItem, AttackFollowsTheCurveAndSkillLevelTheZoneLevel) {
  const auto a = items();
  // 1000 x m x 0.5, m the curve at the level (between keys on the line).
  const std::pair<lang::Int, lang::Int> attacks[] = {{1, 3000}, {10, 4500}, {15, 10000}, {7, 4000}, {14, 8900}};
  for (const auto& [level, attack] : attacks) {
    EXPECT_EQ(ExecutableInstantItemSource("short", level, ElementKind{0}, a).attackPoint, attack) << level;
  }
  // The pairs stand on both sides of the steps: 19 and 20, 39 and 40, 79 and 80. Level 5 is
  // reached at 80 and still holds at 100.
  const std::pair<lang::Int, lang::Int> skillLevels[] = {{1, 1},  {19, 1}, {20, 2}, {39, 2},
                                                         {40, 3}, {79, 4}, {80, 5}, {100, 5}};
  for (const auto& [level, slv] : skillLevels) {
    // The item "long" is used because its curve reaches level 100. "short" ends at 15, and its
    // constructor would fail for most of these levels.
    const ExecutableInstantItemSource item("long", level, ElementKind{0}, a);
    EXPECT_EQ(item.slv, slv) << level;
    EXPECT_EQ(item.clv, level);
  }
}

TEST(ExecutableInstantItem, ALevelOutsideTheCurveFailsWithTheCurvesText) {
  const auto a = items();
  // One level below the first key and one above the last. Unlike the status curve of equipment,
  // this one is not carried on flat past its end: the constructor works out the attack and so
  // raises the error at both ends.
  for (const lang::Int level : {0, 16}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(
        [&] { ExecutableInstantItemSource("short", level, ElementKind{0}, a); });
    ASSERT_TRUE(e) << level;
    EXPECT_EQ(e->code(), 14520);
    const std::string x = std::to_string(level);
    EXPECT_EQ(e->messageText(), x + "试图获得超过曲线 ExecutableInstantItemAtkCurve 定义区域下限的值（x = " + x + "）");
  }
}

TEST(InstantItemOdds, AnExecutableItemBooksItsAnimationAndKeyAnObtainableOnlyItsAnimation) {
  const auto a = items();
  // Level 14 has to lie on the curve of "short", which runs from 1 to 15. The element 3 comes back
  // in the program's key below.
  const InstantItemOdds executable("ox", 14, ElementKind{3}, a);
  EXPECT_EQ(executable.drawingInterval, 30);
  EXPECT_EQ(executable.oddsDropOrNot, 0.25);
  EXPECT_EQ(executable.baseOdds, 0);
  // One builder takes the bookings of both odds and keeps them in call order, so the list also
  // shows that the obtainable item adds a single line.
  vztest::RecordingBuilder b;
  executable.resolvePathCollection(b);
  InstantItemOdds("oo", 14, ElementKind{3}, a).resolvePathCollection(b);
  // The program is booked under its path and the element together, "item/short:3", after the
  // animation's layout.
  EXPECT_EQ(b.lines, (std::vector<std::string>{"layout anim/short", "program item/short:3", "layout anim/coin"}));
  // The program is loaded only after the item was built. get_action still gives it, so the action
  // is looked up when asked for and not when the item is made; loading must come before that call.
  a->loadProgram("item/short");
  EXPECT_EQ(executable.item.as<InstantItem::Executable>().value->get_action(), a->programs.at("item/short"));
}

TEST(InstantItemOdds, TheDroppedObtainableItemRoundTripsInTheContinuationRecord) {
  using vavuzav::scene::battle::battle::ObtainableInstantItemSourceAtZone;
  const InstantItemOdds odds("oo", 14, ElementKind{3}, items());
  // The source is copied out of the odds and joined with the zone it dropped in, here 2.
  const ObtainableInstantItemSourceAtZone kept{*odds.item.as<InstantItem::Obtainable>().value, 2};
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(
      "vavuzav.scene.battle.battle.ObtainableInstantItemSourceAtZone");
  // The lookup goes by the type's full name and gives null for an unknown one, so the test stops
  // here before d is dereferenced.
  ASSERT_NE(d, nullptr);
  const vavuzav::registry::TypedSerializer ser{vavuzav::registry::SerializerSettings{}};
  // Writes the record to text and reads it back through the same descriptor. The path and the zone
  // are then checked by themselves as well, so the test does not rest on the type's own equality
  // alone.
  const auto back = ser.fromJsonText<ObtainableInstantItemSourceAtZone>(*d, ser.toJsonText(*d, kept));
  EXPECT_TRUE(back == kept);
  EXPECT_EQ(back.source.get_animation_path(), "anim/coin");
  EXPECT_EQ(back.zone, 2);
}

// An obtainable item reads its kind and count from its row; a candidate is
// the item with its odds; the special actions' amounts keep their order.
TEST(InstantItemOdds, AnObtainableItemsRowAndTheCandidates) {
  // The odds are kept in a local because coin below refers to the item they hold.
  const InstantItemOdds odds("oo", 14, ElementKind{3}, items());
  const auto& coin = *odds.item.as<InstantItem::Obtainable>().value;
  EXPECT_EQ(coin.get_kind().value, 1);
  EXPECT_EQ(coin.get_num_items(), 3);
  const InstantItemOddsCandidate candidate{odds.item, 0.5};
  EXPECT_EQ(candidate.item.as<InstantItem::Obtainable>().value->get_animation_path(), "anim/coin");
  EXPECT_EQ(candidate.odds, 0.5);
  // Counted from zero: SkillPointRatio is the second amount, and the name at index 0 is
  // SkillPointValue. Changing their order would change these indexes.
  EXPECT_EQ(SpecialActionInstantItemKind(SpecialActionInstantItemKind::SkillPointRatio{0.25}).index(), 1u);
  EXPECT_EQ(SpecialActionInstantItemKind::kConstructors[0], "SkillPointValue");
}

}  // namespace
