/*
 * Fills a fresh asset container with master tables whose rows refer to each other by short ids, so
 * that a zone can be built without real data. A zone row names an enemy, boss or odds id; that row
 * leads on to a level row, a routine or an item, and the level row leads to the curves. An id
 * therefore has to be changed in each table that uses it. Each call returns its own container, so
 * a test may add tables to it without touching another test.
 */
#include "vavuzav/common/data/battle/zone/support/ZoneTables.hpp"

#include <memory>

#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/boss/SpecialBossSource.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"

namespace vztest {

namespace zone_tables {
using namespace vavuzav::common::data::battle;
// Makes a table with one curve, "c", that has a single point at level 99. R must be an aggregate
// that can be built from one number. The level rows below use "c" for their curves, so the name
// has to stay the same in both places.
template <class R>
vztest::MasterNode flat(double v) {
  const R row{v};
  return keyed({{"c", keyed({{"99", rowNode(row)}})}});
}

std::shared_ptr<vztest::EnemyAssets> zoneTables() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  // The party curves are keyed by level alone, with no curve id above it, so flat() does not fit
  // them.
  a->put<enemy::PartyAtkCurveTable>(keyed({{"99", rowNode(enemy::PartyAtkCurveValues{1})}}));
  a->put<enemy::PartyHpCurveTable>(keyed({{"99", rowNode(enemy::PartyHpCurveValues{1})}}));
  a->put<enemy::HitHpBasicCurveTable>(flat<enemy::HpBasicCurveValues>(1));
  a->put<enemy::HitHpCorrectionCurveTable>(flat<enemy::HpCorrectionCurveValues>(1));
  a->put<enemy::FixHpBasicCurveTable>(flat<enemy::HpBasicCurveValues>(1));
  a->put<enemy::AtkBasicCurveTable>(flat<enemy::AtkBasicCurveValues>(1));
  a->put<enemy::AtkCorrectionCurveTable>(flat<enemy::AtkCorrectionCurveValues>(1));
  a->put<enemy::TpBasicCurveTable>(flat<enemy::TpBasicCurveValues>(1));
  // One level row shared by the small enemy and the general boss. Both start from the same base
  // hp, and the zone's corrections alone make their hp differ. Changing a number here moves both
  // expected values in the zone test.
  const enemy::EnemyLevelValues levels{enemy::EnemyHpCurveKind::Hit{"c", 1, 1, "c"}, "c", "c", 1, 1, "c", 10};
  // The state ends immediately and its test always gives "a", which is the state itself, so the
  // routine never asks for a state that has no row.
  const enemy::GeneralEnemyStateValues state{{enemy::GeneralEnemyStateTerminationCondition::Immediately{},
                                              enemy::GeneralEnemyTest::Always{"a"}, lang::None, 0}};
  // Keyed by routine id, then "1", then state id. The same node goes into the small enemy's and
  // the boss's state tables, so both can use "r".
  const auto routine = keyed({{"r", keyed({{"1", keyed({{"a", rowNode(state)}})}})}});

  zako::GeneralZakoValues z;
  z.routine_id = "r";
  // The element carries the layout path, which is why "zako_fore" turns up in the zone's asset
  // listing.
  z.element = enemy::EnemyElementKind::Blue{"zako_fore"};
  z.marker_timeline_path = "zako_marker";
  z.shadow_animation_path = "zako_shadow";
  a->put<zako::GeneralZakoTable>(keyed({{"z", keyed({{"99", rowNode(z)}})}}));
  a->put<zako::ZakoLevelTable>(keyed({{"z", rowNode(levels)}}));
  a->put<zako::GeneralZakoStateTable>(routine);
  // Empty, but still put, so that the table is there to be read and simply has no variables.
  a->put<zako::GeneralZakoVariableTable>(keyed({}));

  boss::GeneralBossValues b;
  b.routine_id = "r";
  // Pairs of a group name and a layout path, one pair for each element. The zone test builds with
  // ElementKind{1} and gets the first pair, "Aka" and "br".
  b.element =
      enemy::BossElementKind::Inherit{"Aka", "br", "Ao", "bb", "Ki", "by", "Midori", "bg", "Shiro", "bw", "Kuro", "bk"};
  b.marker_timeline_path = "boss_marker";
  b.shadow_animation_path = "boss_shadow";
  b.marker_set = "m";
  // Has to be a state of routine "r" above.
  b.initial_state_id = "a";
  a->put<boss::GeneralBossTable>(keyed({{"b", keyed({{"99", rowNode(b)}})}}));
  a->put<boss::BossLevelTable>(keyed({{"b", rowNode(levels)}}));
  a->put<boss::GeneralBossStateTable>(routine);
  a->put<boss::GeneralBossVariableTable>(keyed({}));
  a->put<boss::BossWeakPointMarkerSetTable>(keyed({{"m", rowNode(enemy::BossWeakPointMarkerSetValues{})}}));
  // Only the element is set; the other fields keep their zero or default values.
  boss::KrakenValues kraken{};
  kraken.element = enemy::BossElementKind::White{"Kraken", "kw"};
  a->put<boss::KrakenTable>(keyed({{"k", keyed({{"99", rowNode(kraken)}})}}));

  using namespace vavuzav::common::data::item;
  // The two odds rows differ in item kind, so a zone using both goes through the executable and
  // the obtainable tables.
  a->put<InstantItemOddsTable>(
      keyed({{"ox", rowNode(InstantItemOddsValues{30, 0.25, {InstantItemKind::Executable{"bomb"}}})},
             {"oo", rowNode(InstantItemOddsValues{10, 0.5, {InstantItemKind::Obtainable{"coin"}}})}}));
  a->put<ExecutableInstantItemTable>(keyed({{"bomb", rowNode(ExecutableInstantItemValues{"prog/bomb", "anim/bomb"})}}));
  a->put<ExecutableInstantItemLevelTable>(
      keyed({{"bomb", rowNode(ExecutableInstantItemLevelValues{"ac", 1000, 0.5})}}));
  // Level 14 falls between two points, which tests the interpolation: four fifths of the way from
  // 9 at level 10 to 20 at level 15 is 9 + 11 * 0.8 = 17.8.
  a->put<ExecutableInstantItemAtkCurveTable>(
      keyed({{"ac", keyed({{"1", rowNode(ExecutableInstantItemAtkCurveValues{6})},
                           {"10", rowNode(ExecutableInstantItemAtkCurveValues{9})},
                           {"15", rowNode(ExecutableInstantItemAtkCurveValues{20})}})}}));
  a->put<ObtainableInstantItemTable>(
      keyed({{"coin", rowNode(vavuzav::master::generated::ObtainableInstantItemValues{{"anim/coin"}, {1}, 3})}}));
  // The same path as in the bomb's row above; the two have to change together.
  a->loadProgram("prog/bomb");
  return a;
}

}  // namespace zone_tables

}  // namespace vztest
