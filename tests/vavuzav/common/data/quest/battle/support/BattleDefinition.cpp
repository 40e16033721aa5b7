/*
 * Fills the master tables and the battle row that the battle definition tests start from. The
 * fixture's constructor puts the reward, field data and floor tables into the shared assets and
 * then points the row at them by id, so a key changed in a table has to be changed in the row too.
 * Zones are not part of that default: a test that needs them calls putZones with its own
 * objectives.
 */
#include "vavuzav/common/data/quest/battle/support/BattleDefinition.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"

namespace battleQuestLogicImplTest {

// Each objective becomes one row keyed by zone id and index. The dash panel directory, given or
// none, is written to all rows alike.
void putZones(vztest::AbilityAssets& assets,
              const std::vector<std::pair<std::string, std::vector<zone::ZoneObjective>>>& zones,
              const lang::Option<std::string>& dashPanels) {
  std::vector<std::pair<std::vector<std::string>, zone::ZoneValues>> rows;
  for (const auto& [zoneId, objectives] : zones) {
    // The test comes before the decrement, so the body sees size - 1 down to 0, and an empty list
    // adds no rows. With three objectives the rows are stored as 2, 1, 0; code that took table
    // order for index order would then fail.
    for (std::size_t i = objectives.size(); i-- > 0;) {
      rows.push_back({{zoneId, std::to_string(i)}, zoneRow(objectives[i])});
      rows.back().second.dash_panel_directory = dashPanels;
    }
  }
  // The cells are read by position: the value columns need names only.
  std::vector<std::string> names = {"#zone", "#index"};
  // Writing out a default value gives the number of value columns, so the header keeps its width
  // when a field is added to the zone values.
  const std::size_t cells = vavuzav::master::runtime::writeRecordRow(zone::ZoneValues{}).size();
  for (std::size_t c = 0; c < cells; ++c) names.push_back("c" + std::to_string(c));
  vztest::putTable<zone::ZoneTable>(assets, vztest::csvSource<zone::ZoneValues>(names, rows));
}

// The member initialisers have already created the assets and the row when this body runs, so the
// tables can be put straight away.
Definition::Definition() {
    vztest::putScoreRewardTables(*assets);
    battle::PhaseQuestRewardValues phaseRow;
    phaseRow.battle_reward_rp.value = 9;
    // The single row is group 1, phase 1, and gives 9 in battle_reward_rp. The battle row below
    // names the same group; a different number there would find no phase reward.
    vztest::putTable<battle::PhaseQuestRewardTable>(
        *assets, vztest::csvSource<battle::PhaseQuestRewardValues>(
                     {"#group", "#phase", "battle_item_count", "battle_reward_exp", "battle_reward_group_id",
                      "battle_reward_mana", "battle_reward_pool_exp", "battle_reward_rp"},
                     {{{"1", "1"}, phaseRow}}));
    row.battle_enemy_level.value = 30;
    row.battle_recommended_element = ElementKind::Green;
    row.battle_hide_recommended_element = true;
    row.battle_time_limit = 3'600;
    row.battle_stamina_cost = 8;
    row.battle_stamina_return_if_retired = true;
    row.battle_max_continue_count = lang::Some(2);
    // The four scores descend from SS to B, so 999 misses SS and falls to S. Only SS is given a
    // reward id here.
    row.battle_rank_ss_score = 1'000;
    row.battle_rank_s_score = 800;
    row.battle_rank_a_score = 500;
    row.battle_rank_b_score = 200;
    row.battle_rank_ss_reward_id = lang::Some(10);
    row.battle_phase_reward_group_id = 1;
    vztest::putTable<battle::FieldDataTable>(
        *assets, vztest::csvSource<battle::FieldDataValues>({"#id", "field", "terrain", "zone"},
                                                            {{{"fd_main"}, fieldData("main")},
                                                             {{"fd_tutorial"}, fieldData("tutorial")},
                                                             {{"fd_preview"}, fieldData("preview")},
                                                             {{"fd_odds"}, fieldData("odds")},
                                                             {{"fd_1"}, fieldData("1")},
                                                             {{"fd_2"}, fieldData("2")}}));
    // Floor 3 stands on floor 1's field again: floors are rows, not fields.
    vztest::putTable<battle::FloorTable>(
        *assets, vztest::csvSource<battle::FloorValues>(
                     {"#tower", "battle_bgm_prefix", "battle_field_data_id", "battle_thumbnail_image"},
                     {{{"tower_a"}, towerFloor("fd_1", "1")},
                      {{"tower_a"}, towerFloor("fd_2", "2")},
                      {{"tower_a"}, towerFloor("fd_1", "3")}}));
    // No zone has scripted actions unless a test gives some.
    assets->putNode<zone::ZoneActionTable>(vavuzav::asset::master::MasterNode::keyed());
    // The row carries both a field of its own, "fd_main", and a tower, so tests can tell by the
    // field's name which source was used.
    row.battle_field_data_id.value = "fd_main";
    row.battle_bgm_prefix.value = "bgm_main";
    row.tower_floor_id = "tower_a";
}

Definition::~Definition() = default;

}  // namespace battleQuestLogicImplTest
