/*
 * Fills an asset container with the group, ability, soul and leader ability tables. The first
 * three go in through CSV text, while the leader table is built as a node tree. The group tables
 * are included, so a caller needs no separate putGroupTables call.
 */
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"

#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace vztest {

void putAbilityTables(AbilityAssets& assets) {
  putGroupTables(assets);
  // Two rows share the key "100", so that id yields two records, in this order.
  assets.put<abt::AbilityTable>(csvSource<abt::AbilityValues>(
      {"#id", "trigger", "unisonable", "statue_group_id"},
      {{{"100"}, {manaBoost(0.1, 0.3), true, {"fire"}}},
       {{"100"}, {allyExpBoost(1, 1), false, {"fire"}}},
       {{"200"}, {myselfExpBoost(0.2, 0.2), false, {"water"}}}}));
  assets.put<abt::AbilitySoulTable>(csvSource<abt::AbilitySoulValues>(
      {"#id", "trigger"}, {{{"300"}, {manaBoost(0.1, 0.5)}}, {{"301"}, {manaBoost(0.2, 0.2)}}}));
  // A key without rows is a keyed node over an empty leaf, which a CSV
  // source cannot say.
  auto leaders = vavuzav::asset::master::MasterNode::keyed();
  leaders.add("400", vavuzav::asset::master::MasterNode::leaf(
                         {vavuzav::master::runtime::writeRecordRow(abt::LeaderAbilityValues{allyExpBoost(0.1, 0.2)})}));
  // Present but empty, which differs from an id that is missing from the table.
  leaders.add("401", vavuzav::asset::master::MasterNode::leaf({}));
  assets.putNode<abt::LeaderAbilityTable>(leaders);
}

}  // namespace vztest
