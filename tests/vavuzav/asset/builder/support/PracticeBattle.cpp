/*
 * Fills a test asset store with the linked rows of one practice battle, and prepares the logic
 * status that such a test runs with. The rows form a chain of string ids: practice quest 5 names
 * the field data and the BGM group, and the field data names the field, the terrain and the zone.
 * An id changed in one row must be changed in the row that refers to it. The status helpers are
 * independent of the tables and modify the status they are given in place.
 */
#include "vavuzav/asset/builder/support/PracticeBattle.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupTable.hpp"
#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vztest {

void putPracticeBattle(AbilityAssets& assets) {
  namespace common = ::vavuzav::common;
  namespace q = common::data::quest;
  namespace gen = ::vavuzav::master::generated;
  // These three ids are the keys used further down for the field row, the terrain tree and the
  // zone row.
  q::battle::FieldDataValues data;
  data.field = "field_main";
  data.terrain = "tmx_main";
  data.zone = "zone_main";
  vztest::putTable<q::battle::FieldDataTable>(
      assets,
      vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd_main"}, data}}));
  // Only four of the ten animations are set; the six foreground ones keep their defaults. The
  // header still names all ten columns, because a row is written with every field.
  q::battle::FieldValues field;
  field.background_animation = "main/bg";
  field.fever_gauge_animation = "main/fever";
  field.gate_animation = "main/gate";
  field.transit_pod_animation = "main/pod";
  vztest::putTable<q::battle::FieldTable>(
      assets,
      vztest::csvSource<q::battle::FieldValues>(
          {"#field", "background_animation", "fever_gauge_animation", "foreground_added_animation",
           "foreground_animation", "foreground_fixed_animation", "foreground_multiply_animation",
           "foreground_overlay_animation", "foreground_tiled_animation", "gate_animation", "transit_pod_animation"},
          {{{"field_main"}, field}}));
  {
    namespace zone = common::data::battle::zone;
    zone::ZoneValues z;
    z.objective = zone::ZoneObjective::BossClear{};
    z.dash_panel_directory = lang::Some(std::string("battle/zone/dash"));
    std::vector<std::string> names = {"#zone", "#index"};
    // Writes a default record just to count its cells, then makes up that many column names. Three
    // cells would give c0, c1 and c2 after the two key columns. The header thus keeps the width of
    // the record when fields are added, without a list of names to maintain here.
    const std::size_t cells = ::vavuzav::master::runtime::writeRecordRow(zone::ZoneValues{}).size();
    for (std::size_t c = 0; c < cells; ++c) names.push_back("c" + std::to_string(c));
    // Two key columns, so the row is found by the zone id together with index 0; the battle has
    // this single zone.
    vztest::putTable<zone::ZoneTable>(assets, vztest::csvSource<zone::ZoneValues>(names, {{{"zone_main", "0"}, z}}));
    // A header without rows: the table exists and can be read, but the zone has no actions.
    vztest::putTable<zone::ZoneActionTable>(
        assets, vztest::csvSource<zone::ZoneActionValues>({"#zone", "#index", "trigger", "action"}, {}));
  }
  {
    using common::data::battle::asset::BattleBgmCustomPaths;
    using common::data::battle::asset::BattleBgmGroupKind;
    using common::data::battle::asset::BattleBgmGroupValues;
    BattleBgmGroupValues music;
    // Only the first of the three custom path lists is given; the other two are absent rather than
    // empty.
    music.kind = BattleBgmGroupKind::Custom{
        BattleBgmCustomPaths{lang::Some(std::vector<std::string>{"bgm/floor"}), lang::None, lang::None}};
    vztest::putTable<common::data::battle::asset::BattleBgmGroupTable>(
        assets, vztest::csvSource<BattleBgmGroupValues>({"#group", "kind"}, {{{"bgm_main"}, music}}));
  }
  // Links the quest to the field data and the BGM group by their keys. The rank scores descend
  // from 1'000 for SS to 200 for B, so each rank has a threshold of its own.
  q::battle::BattleQuestValues row;
  row.battle_field_data_id.value = "fd_main";
  row.battle_bgm_prefix.value = "bgm_main";
  row.battle_rank_ss_score = 1'000;
  row.battle_rank_s_score = 800;
  row.battle_rank_a_score = 500;
  row.battle_rank_b_score = 200;
  q::practice::PracticeQuestValues practice;
  // The battle row has to be complete by now, since it goes into the quest's kind here and is not
  // touched again.
  practice.kind = q::common::NormalQuestKind::Battle{row};
  practice.name = "Practice";
  practice.thumbnail_image = "thumb/practice";
  // The header is built from the class's own field names after the key, so it follows the class
  // when its fields change.
  std::vector<std::string> names{"#id"};
  for (const auto name : q::practice::PracticeQuestValues::kFieldNames) names.emplace_back(name);
  // The key 5 is the quest id a test has to ask for to get this battle.
  vztest::putTable<q::practice::PracticeQuestTable>(
      assets, vztest::csvSource<q::practice::PracticeQuestValues>(names, {{{"5"}, practice}}));
  // The leader's power flip and the battle's two sound bookings.
  {
    using Flip = common::data::skill::PowerFlipActionValues;
    std::vector<std::string> flipNames{"#key"};
    for (const auto& f : Flip::kFieldNames) flipNames.emplace_back(f);
    // The single row is keyed by knight and holds three action paths; no other key is present in
    // this table.
    vztest::putTable<common::data::skill::PowerFlipActionTable>(
        assets, vztest::csvSource<Flip>(flipNames, {{{"knight"}, Flip{"pf/k1", "pf/k2", "pf/k3"}}}));
  }
  gen::SoundEffectAssetValues se{};
  std::vector<std::pair<std::vector<std::string>, gen::SoundEffectAssetValues>> seRows;
  // One value object serves both rows: only its loading number changes, and each push stores a
  // copy. The path spells the number, 6 as six and 7 as seven, so a listed path shows which
  // booking found it.
  for (const auto& [path, loading] : std::vector<std::pair<std::string, int>>{{"se/six", 6}, {"se/seven", 7}}) {
    se.loading = loading;
    seRows.push_back({{path}, se});
  }
  vztest::putTable<gen::SoundEffectAssetTable>(
      assets, vztest::csvSource<gen::SoundEffectAssetValues>(
                   {"#path", "volume", "start_second", "priority", "loading"}, seRows));
  // Has a header but no rows, so a lookup by loading number meets an empty BGM table and not a
  // missing one.
  vztest::putTable<gen::BgmAssetTable>(assets, vztest::csvSource<gen::BgmAssetValues>({"#path", "loading"}, {}));
  // The terrain is stored directly as a parsed tree under the id that the field data names. It
  // holds a tile layer without tile data and an object group named 0 with one bumper in it.
  assets.terrains["tmx_main"] = std::make_shared<const ::vavuzav::registry::ValueTree>(::vavuzav::registry::parseJson(
      R"({"layers":[{"type":"tilelayer","name":"walls"},)"
      R"({"type":"objectgroup","name":"0","objects":[{"name":"Bumper","type":"big_always"}]}]})"));
  // One start voice for each partner.
  for (const char* name : {"red", "blue", "teal"}) {
    // Only the name of the voice file is registered, without content. Each of the three characters
    // has just the variant numbered 0, which leaves no choice between start voices.
    assets.voiceFiles.insert(std::string("character/") + name + "/voice/battle/battle_start_0");
  }
}

// Nothing is filled in here; a test that needs a player or a town calls the functions below on the
// result.
std::shared_ptr<vavuzav::context::reproduce::LogicStatus> newLogicStatus() {
  return std::make_shared<vavuzav::context::reproduce::LogicStatus>();
}

// Sets the loaded data, the misc data, the application options and the current time together,
// replacing whatever the status held in them. The player and both stored records are default ones.
void loadPlayerAtOneSecond(vavuzav::context::reproduce::LogicStatus& status) {
  namespace data = ::vavuzav::common::data;
  data::save::LoadedData loaded;
  loaded.player = std::make_shared<data::save::PlayerSaveData>();
  // The local value is moved from here, so its player must be attached before this line.
  status.loadedData = lang::Some(std::move(loaded));
  status.miscData = lang::Some(data::localStore::StoredMiscData{});
  status.applicationOption = lang::Some(data::localStore::StoredApplicationOptionData{});
  // A fixed time, so that results which depend on the clock do not vary from run to run.
  status.currentTime =
      lang::Some(::vavuzav::context::clock::ComplexTime(::vavuzav::common::time::AppTime::make(1'000), 0));
}

void setTownContent(vavuzav::context::reproduce::LogicStatus& status,
                    lang::Option<vavuzav::master::generated::TownContentId> id) {
  // Replaces the previous id; passing an empty option clears it.
  status.townContentId = std::move(id);
}

}  // namespace vztest
