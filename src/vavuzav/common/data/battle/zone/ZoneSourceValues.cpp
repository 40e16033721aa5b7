/*
 * Lists into a builder the assets that a zone needs for its battle. The zone walk goes over the
 * zone's slots and hands each id to a resolver for its kind. An enemy resolver fetches the row for
 * the zone's enemy level, works out its element, and passes both to addLists with a fixed table of
 * member pointers that says which columns to read and in what order. The results are the calls
 * made on the builder, so the order of those calls is the order of the listing.
 */
#include "vavuzav/common/data/battle/zone/ZoneSourceValues.hpp"

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/path/ActionDslAssetKey.hpp"
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/boss/SpecialBossSource.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"

namespace vavuzav::common::data::battle::zone {

namespace {

// Names one list column of a row type without having a row at hand. It is a pointer to a member,
// so row.*column reads that column from whichever row is given, and one loop can walk many
// separately named fields. Only members of type std::vector<std::string> fit; a column of another
// type in the tables below does not compile.
template <class Row>
using ListColumn = std::vector<std::string> Row::*;

// The list columns of each kind's row, in walking order.
constexpr ListColumn<zako::GeneralZakoValues> kZakoLists[] = {
    &zako::GeneralZakoValues::enemy_action101, &zako::GeneralZakoValues::enemy_action102,
    &zako::GeneralZakoValues::enemy_action103, &zako::GeneralZakoValues::enemy_action104,
    &zako::GeneralZakoValues::enemy_action105, &zako::GeneralZakoValues::enemy_action106,
    &zako::GeneralZakoValues::enemy_action107, &zako::GeneralZakoValues::enemy_action108,
    &zako::GeneralZakoValues::enemy_action109, &zako::GeneralZakoValues::enemy_action110,
};

// Holds the same ten column names as the zako table, but a pointer to a member is tied to its
// struct, so funnel rows need a table of their own.
constexpr ListColumn<funnel::GeneralFunnelValues> kFunnelLists[] = {
    &funnel::GeneralFunnelValues::enemy_action101, &funnel::GeneralFunnelValues::enemy_action102,
    &funnel::GeneralFunnelValues::enemy_action103, &funnel::GeneralFunnelValues::enemy_action104,
    &funnel::GeneralFunnelValues::enemy_action105, &funnel::GeneralFunnelValues::enemy_action106,
    &funnel::GeneralFunnelValues::enemy_action107, &funnel::GeneralFunnelValues::enemy_action108,
    &funnel::GeneralFunnelValues::enemy_action109, &funnel::GeneralFunnelValues::enemy_action110,
};

// Runs from enemy_action01 to enemy_action50 without a gap. A column added to the row struct is
// not walked until it is entered here, since nothing derives these tables from the row types.
// Orochi heads are read through this table too.
constexpr ListColumn<boss::GeneralBossValues> kGeneralBossLists[] = {
    &boss::GeneralBossValues::enemy_action01, &boss::GeneralBossValues::enemy_action02,
    &boss::GeneralBossValues::enemy_action03, &boss::GeneralBossValues::enemy_action04,
    &boss::GeneralBossValues::enemy_action05, &boss::GeneralBossValues::enemy_action06,
    &boss::GeneralBossValues::enemy_action07, &boss::GeneralBossValues::enemy_action08,
    &boss::GeneralBossValues::enemy_action09, &boss::GeneralBossValues::enemy_action10,
    &boss::GeneralBossValues::enemy_action11, &boss::GeneralBossValues::enemy_action12,
    &boss::GeneralBossValues::enemy_action13, &boss::GeneralBossValues::enemy_action14,
    &boss::GeneralBossValues::enemy_action15, &boss::GeneralBossValues::enemy_action16,
    &boss::GeneralBossValues::enemy_action17, &boss::GeneralBossValues::enemy_action18,
    &boss::GeneralBossValues::enemy_action19, &boss::GeneralBossValues::enemy_action20,
    &boss::GeneralBossValues::enemy_action21, &boss::GeneralBossValues::enemy_action22,
    &boss::GeneralBossValues::enemy_action23, &boss::GeneralBossValues::enemy_action24,
    &boss::GeneralBossValues::enemy_action25, &boss::GeneralBossValues::enemy_action26,
    &boss::GeneralBossValues::enemy_action27, &boss::GeneralBossValues::enemy_action28,
    &boss::GeneralBossValues::enemy_action29, &boss::GeneralBossValues::enemy_action30,
    &boss::GeneralBossValues::enemy_action31, &boss::GeneralBossValues::enemy_action32,
    &boss::GeneralBossValues::enemy_action33, &boss::GeneralBossValues::enemy_action34,
    &boss::GeneralBossValues::enemy_action35, &boss::GeneralBossValues::enemy_action36,
    &boss::GeneralBossValues::enemy_action37, &boss::GeneralBossValues::enemy_action38,
    &boss::GeneralBossValues::enemy_action39, &boss::GeneralBossValues::enemy_action40,
    &boss::GeneralBossValues::enemy_action41, &boss::GeneralBossValues::enemy_action42,
    &boss::GeneralBossValues::enemy_action43, &boss::GeneralBossValues::enemy_action44,
    &boss::GeneralBossValues::enemy_action45, &boss::GeneralBossValues::enemy_action46,
    &boss::GeneralBossValues::enemy_action47, &boss::GeneralBossValues::enemy_action48,
    &boss::GeneralBossValues::enemy_action49, &boss::GeneralBossValues::enemy_action50,
};

// One Kraken row carries both the kraken and the tentacle columns, so both groups end up under the
// one element worked out for that row.
constexpr ListColumn<boss::KrakenValues> kKrakenLists[] = {
    &boss::KrakenValues::kraken_enemy_action101,   &boss::KrakenValues::kraken_enemy_action102,
    &boss::KrakenValues::kraken_enemy_action201,   &boss::KrakenValues::kraken_enemy_action202,
    &boss::KrakenValues::tentacle_enemy_action101, &boss::KrakenValues::tentacle_enemy_action102,
    &boss::KrakenValues::tentacle_enemy_action103, &boss::KrakenValues::tentacle_enemy_action201,
    &boss::KrakenValues::tentacle_enemy_action202, &boss::KrakenValues::tentacle_enemy_action203,
};

// Covers only the Orochi row's own columns. The heads are separate rows reached through head_ids,
// and resolveOrochisAction adds them after these.
constexpr ListColumn<boss::OrochiValues> kOrochiLists[] = {
    &boss::OrochiValues::enemy_action101, &boss::OrochiValues::enemy_action102, &boss::OrochiValues::enemy_action103,
    &boss::OrochiValues::enemy_action104, &boss::OrochiValues::enemy_action105, &boss::OrochiValues::enemy_action106,
};

// The enemy_action columns come before the weapon_action columns, so a path found in both groups
// takes its place from the first.
constexpr ListColumn<boss::ConductorValues> kConductorLists[] = {
    &boss::ConductorValues::enemy_action1,  &boss::ConductorValues::enemy_action2,
    &boss::ConductorValues::enemy_action3,  &boss::ConductorValues::enemy_action4,
    &boss::ConductorValues::enemy_action5,  &boss::ConductorValues::enemy_action6,
    &boss::ConductorValues::enemy_action7,  &boss::ConductorValues::enemy_action8,
    &boss::ConductorValues::enemy_action9,  &boss::ConductorValues::weapon_action1,
    &boss::ConductorValues::weapon_action2, &boss::ConductorValues::weapon_action3,
    &boss::ConductorValues::weapon_action4, &boss::ConductorValues::weapon_action5,
    &boss::ConductorValues::weapon_action6, &boss::ConductorValues::weapon_action7,
    &boss::ConductorValues::weapon_action8, &boss::ConductorValues::weapon_action9,
};

// The numbered actions come first, then the routine1 groups with back before fore, then the
// routine2 groups with fore before back. Sorting the entries would lose that turn and change the
// order of the listed programs.
constexpr ListColumn<boss::TouyakirenCeoValues> kTouyakirenCeoLists[] = {
    &boss::TouyakirenCeoValues::enemy_action1,
    &boss::TouyakirenCeoValues::enemy_action2,
    &boss::TouyakirenCeoValues::enemy_action3,
    &boss::TouyakirenCeoValues::enemy_action4,
    &boss::TouyakirenCeoValues::enemy_action5,
    &boss::TouyakirenCeoValues::enemy_action6,
    &boss::TouyakirenCeoValues::enemy_action7,
    &boss::TouyakirenCeoValues::enemy_action8,
    &boss::TouyakirenCeoValues::enemy_action9,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_attack_pod_attack1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_attack_pod_attack2,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_attack_pod_skill1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_attack1_1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_attack1_2,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_attack1_3,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_attack1_4,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_attack2,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_skill1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_support_remove,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_funnel_attack1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_funnel_attack2,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_funnel_skill1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_wave_attack1,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_wave_attack2,
    &boss::TouyakirenCeoValues::enemy_action_back_routine1_wave_skill1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_cannon_attack1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_cannon_attack2,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_cannon_attack3,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_cannon_skill1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_gatling_attack1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_gatling_attack2,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_gatling_attack3,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_gatling_skill1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_laser_attack1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_laser_attack2,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_laser_attack3,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine1_laser_skill1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_cannon1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_cannon2,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_cannon3,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_cannon4,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_cannon5,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_gatling1,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_gatling2,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_gatling3,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_gatling4,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_gatling5,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_laser_l,
    &boss::TouyakirenCeoValues::enemy_action_fore_routine2_super_amplified_discharge_laser_r,
    &boss::TouyakirenCeoValues::enemy_action_back_routine2_super_amplified_discharge_attack_pod,
    &boss::TouyakirenCeoValues::enemy_action_back_routine2_super_amplified_discharge_support,
    &boss::TouyakirenCeoValues::enemy_action_back_routine2_super_amplified_discharge_funnel,
    &boss::TouyakirenCeoValues::enemy_action_back_routine2_super_amplified_discharge_wave,
};

// Stops at phase 2 because the phase 3 programs sit in other rows and are listed between these and
// the phase 4 columns. The order is not by number: phase2 target4 stands before gravity2 and
// target3, so keep the entries in place when adding one.
constexpr ListColumn<boss::WaterSphereValues> kWaterSphereLists[] = {
    &boss::WaterSphereValues::phase1_enemy_action_attack_x1,
    &boss::WaterSphereValues::phase1_enemy_action_attack_x2,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_x1,
    &boss::WaterSphereValues::phase1_enemy_action_skill_x1,
    &boss::WaterSphereValues::phase1_enemy_action_attack_y1,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_y1,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_y2,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_y3,
    &boss::WaterSphereValues::phase1_enemy_action_skill_y1,
    &boss::WaterSphereValues::phase1_enemy_action_attack_z1,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_z1,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_z2,
    &boss::WaterSphereValues::phase1_enemy_action_funnel_z3,
    &boss::WaterSphereValues::phase1_enemy_action_skill_z1,
    &boss::WaterSphereValues::phase1_crystal_enemy_action_attack_x1,
    &boss::WaterSphereValues::phase1_crystal_enemy_action_attack_y1,
    &boss::WaterSphereValues::phase1_crystal_enemy_action_attack_z1,
    &boss::WaterSphereValues::phase1_crystal_enemy_action_skill_x1,
    &boss::WaterSphereValues::phase1_crystal_enemy_action_skill_y1,
    &boss::WaterSphereValues::phase1_crystal_enemy_action_skill_z1,
    &boss::WaterSphereValues::phase2_enemy_action_gravity1,
    &boss::WaterSphereValues::phase2_enemy_action_target1,
    &boss::WaterSphereValues::phase2_enemy_action_funnel1,
    &boss::WaterSphereValues::phase2_enemy_action_attack1,
    &boss::WaterSphereValues::phase2_enemy_action_target2,
    &boss::WaterSphereValues::phase2_enemy_action_funnel2,
    &boss::WaterSphereValues::phase2_enemy_action_target4,
    &boss::WaterSphereValues::phase2_enemy_action_gravity2,
    &boss::WaterSphereValues::phase2_enemy_action_target3,
    &boss::WaterSphereValues::phase2_enemy_action_funnel3,
    &boss::WaterSphereValues::phase2_enemy_action_target5,
    &boss::WaterSphereValues::phase2_enemy_action_gravity3,
    &boss::WaterSphereValues::phase2_enemy_action_skill1,
};

// Kept apart from kWaterSphereLists, though both read the same row, so that the micronucleus rows
// can go in between. After funnel0 the x, y and z groups repeat the same ten columns, and the two
// skill columns close the table.
constexpr ListColumn<boss::WaterSphereValues> kWaterSpherePhase4Lists[] = {
    &boss::WaterSphereValues::phase4_enemy_action_funnel0,    &boss::WaterSphereValues::phase4_enemy_action_tornado_x1,
    &boss::WaterSphereValues::phase4_enemy_action_target_x1,  &boss::WaterSphereValues::phase4_enemy_action_funnel_x1,
    &boss::WaterSphereValues::phase4_enemy_action_attack_x1,  &boss::WaterSphereValues::phase4_enemy_action_funnel_x2,
    &boss::WaterSphereValues::phase4_enemy_action_tornado_x2, &boss::WaterSphereValues::phase4_enemy_action_attack_x21,
    &boss::WaterSphereValues::phase4_enemy_action_attack_x22, &boss::WaterSphereValues::phase4_enemy_action_attack_x23,
    &boss::WaterSphereValues::phase4_enemy_action_funnel_x3,  &boss::WaterSphereValues::phase4_enemy_action_tornado_y1,
    &boss::WaterSphereValues::phase4_enemy_action_target_y1,  &boss::WaterSphereValues::phase4_enemy_action_funnel_y1,
    &boss::WaterSphereValues::phase4_enemy_action_attack_y1,  &boss::WaterSphereValues::phase4_enemy_action_funnel_y2,
    &boss::WaterSphereValues::phase4_enemy_action_tornado_y2, &boss::WaterSphereValues::phase4_enemy_action_attack_y21,
    &boss::WaterSphereValues::phase4_enemy_action_attack_y22, &boss::WaterSphereValues::phase4_enemy_action_attack_y23,
    &boss::WaterSphereValues::phase4_enemy_action_funnel_y3,  &boss::WaterSphereValues::phase4_enemy_action_tornado_z1,
    &boss::WaterSphereValues::phase4_enemy_action_target_z1,  &boss::WaterSphereValues::phase4_enemy_action_funnel_z1,
    &boss::WaterSphereValues::phase4_enemy_action_attack_z1,  &boss::WaterSphereValues::phase4_enemy_action_funnel_z2,
    &boss::WaterSphereValues::phase4_enemy_action_tornado_z2, &boss::WaterSphereValues::phase4_enemy_action_attack_z21,
    &boss::WaterSphereValues::phase4_enemy_action_attack_z22, &boss::WaterSphereValues::phase4_enemy_action_attack_z23,
    &boss::WaterSphereValues::phase4_enemy_action_funnel_z3,  &boss::WaterSphereValues::phase4_enemy_action_skill1,
    &boss::WaterSphereValues::phase4_enemy_action_skill2,
};

// These columns belong to a row type of their own, and the table is walked once for each of a
// sphere's four micronuclei.
constexpr ListColumn<boss::WaterSphereMicronucleusValues> kMicronucleusLists[] = {
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_attack1,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_attack2,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_attack3,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_skill1,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_link_attack1,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_link_attack2,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_link_attack3,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_link_attack4,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_link_attack5,
    &boss::WaterSphereMicronucleusValues::phase3_micronucleus_enemy_action_link_skill1,
};

using Helper = enemy::GeneralEnemySourceHelper;
using ElementTools = enemy::EnemyElementKindTools;

// Turns the listed columns of one row into program keys. Columns are taken in table order and the
// paths of each in stored order: with lists {a, b}, {} and {c}, the builder gets a, b and c, all
// under the same element. Row is deduced from both the row and the table, so a table for another
// row type is a compile error. N comes from the array, so a table can grow without a change here.
template <class Row, std::size_t N>
void addLists(const Row& row, const ListColumn<Row> (&columns)[N], general::ElementKind element,
              vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  for (const ListColumn<Row> column : columns) {
    // An empty list adds nothing, so a row need not fill all its columns. Each path is passed on
    // as stored, repeats included; keeping a key once is left to the builder.
    for (const std::string& path : row.*column)
      builder.addActionDsl(vavuzav::asset::path::ActionDslAssetKey::_new(path, element.value));
  }
}

// The row of an enemy at the zone's enemy level.
template <class Table>
const auto& rowAtLevel(const master::runtime::ILogicAssetContainer& logicAssets, const std::string& id,
                       lang::Int level) {
  // The table is chosen by type, so the same id can name different enemies in, say, the zako and
  // the boss tables.
  const auto table = logicAssets.getMasterTable<Table>();
  // Two keys are used in turn: the id picks an enemy's set of rows, then the level picks one row
  // in it. With level keys 10 and 20, level 15 reads the row at 20, and level 21 has no row to
  // take. Callers get a reference, which the resolvers use within their own call and do not keep.
  return *Helper::getSurjectivity(*table->get_data().get(id), level);
}

// Boss rows store their element in a type of their own, so it goes through fromBossElementKind
// before it can be set against the recommended element. Zako and funnel rows hand their element
// over directly and skip this step.
template <class Row>
general::ElementKind bossElement(const Row& row, general::ElementKind recommended) {
  return ElementTools::toOppositeElementKind(ElementTools::fromBossElementKind(row.element), recommended);
}

}  // namespace

// The groups run in a fixed order and add to the builder as they go, so an exception part way
// keeps the entries of the earlier groups and skips the rest. No record of earlier calls is kept;
// a second call makes all the builder calls again.
void ZoneSourceValues::leadingResolvePathCollection(Builder& builder, const Assets& logicAssets) const {
  // The slots are separate fields, so the loop goes over their addresses; naming the fields
  // themselves would copy each one into the initializer list. They must all have the same type for
  // the list to be deduced.
  for (const auto* slot : {&values.zako01, &values.zako02, &values.zako03, &values.zako04, &values.zako05,
                           &values.zako06, &values.zako07, &values.zako08, &values.zako09, &values.zako10}) {
    // Each slot is tested on its own, so gaps are fine: with zako01 and zako03 set and zako02
    // empty, two enemies are listed.
    if (*slot) resolveZakosAction(slot->get().id, builder, logicAssets);
  }
  // These columns hold the odds id itself, where a zako slot holds a record with an id field,
  // hence get() without .id in this loop.
  for (const auto* odds : {&values.instant_item_odds_zako_and_funnel, &values.instant_item_odds_breakable_block,
                           &values.instant_item_odds_breakable_decoration}) {
    // A set column adds at most one program, since resolveInstantItemAction follows one odds row
    // to one item.
    if (*odds) resolveInstantItemAction(odds->get(), builder, logicAssets);
  }
  // Zakos and items are listed by now. A throw for boss2, for example, keeps those and the
  // programs of boss1, while boss3 and the scripted actions are not reached.
  for (const auto* slot : {&values.boss1, &values.boss2, &values.boss3}) {
    if (!*slot) continue;
    // The lambda is called with the alternative that the slot holds. decay_t strips the const and
    // the reference from its type; without that no is_same test would match and every boss would
    // fall through to the last throw.
    slot->get().visit([&](const auto& b) {
      using B = std::decay_t<decltype(b)>;
      using Kind = boss::BossKind;
      // The branch is picked at compile time for each alternative. Nothing checks that all kinds
      // are named: a kind added to BossKind without a branch of its own lands in the final else
      // and throws at run time.
      if constexpr (std::is_same_v<B, Kind::GeneralBoss>) {
        resolveGeneralBosssAction(b.value, builder, logicAssets);
      } else if constexpr (std::is_same_v<B, Kind::Kraken>) {
        resolveKrakensAction(b.value, builder, logicAssets);
      } else if constexpr (std::is_same_v<B, Kind::Orochi>) {
        // This can list several rows for one slot, as the Orochi brings its heads along.
        resolveOrochisAction(b.value, builder, logicAssets);
      } else if constexpr (std::is_same_v<B, Kind::Conductor>) {
        resolveConductorsAction(b.value, builder, logicAssets);
      } else if constexpr (std::is_same_v<B, Kind::TouyakirenCeo>) {
        resolveTouyakirenCeosAction(b.value, builder, logicAssets);
      } else if constexpr (std::is_same_v<B, Kind::WaterSphere>) {
        // The sphere brings in its micronuclei by the ids in its row, which is how their programs
        // get listed although they cannot fill a slot themselves.
        resolveWaterSpheresAction(b.value, builder, logicAssets);
      } else if constexpr (std::is_same_v<B, Kind::WaterSphereCrystal>) {
        // A crystal is not accepted as a slot's boss. The phase1_crystal columns are part of the
        // sphere's row and are listed with it.
        throw lang::TextError(std::string(kWaterSphereCrystalError));
      } else {
        // The constant is a string_view, which does not turn into a std::string by itself, hence
        // the explicit conversion.
        throw lang::TextError(std::string(kWaterSphereMicronucleusError));
      }
    });
  }
  // An action holds one kind, so at most one branch runs for a row. Kinds other than the four
  // tested here add nothing.
  for (const ZoneActionValues& row : actions) {
    const ZoneActionKind& action = row.action;
    // getIf is used where the action's own data is needed, and is where the kind alone decides
    // what to load.
    if (const auto* replay = action.getIf<ZoneActionKind::Replay>()) {
      // One path serves both logs; which of the two is meant is told by the builder method, so
      // both calls are needed.
      builder.addBattleReplayLog(replay->value.replay_log_path);
      builder.addBattleBallLog(replay->value.replay_log_path);
    } else if (action.is<ZoneActionKind::RequestSkill>()) {
      // These layout paths are fixed and nothing is read from the action, so a zone with several
      // RequestSkill rows asks for the same two again.
      builder.addAnimationLayout("battle/tutorial/skill_instruction/tutorial_flick_finger_motion_deg330");
      builder.addAnimationLayout("battle/tutorial/slider/tutorial_flick_slider");
    } else if (action.is<ZoneActionKind::EnableSkill>()) {
      builder.addAnimationLayout("battle/tutorial/skill_instruction/tutorial_skillgauge_overlay_spot");
    } else if (const auto* scenario = action.getIf<ZoneActionKind::Scenario>()) {
      // So that the scenario's commands load with the leading logic assets.
      builder.addMaster(scenarioTable(scenario->value));
    }
  }
}

// Static because the entry depends on the action alone, so it can be built without a zone.
vavuzav::asset::logic::MasterGroupAssetPath ZoneSourceValues::scenarioTable(const ZoneScenarioAction& scenario) {
  // The path from the action does not say what type of table lies there, so the class of
  // ScenarioCommandTable is joined to it.
  return vavuzav::asset::logic::MasterGroupAssetPath::createFromPath(
      scenario.scenario_path, master::runtime::MasterTableClass::of<story::ScenarioCommandTable>());
}

// The level comes from the zone, not the slot, so the same zako id can bring other programs in a
// zone with another enemyLevel.
void ZoneSourceValues::resolveZakosAction(const std::string& id, Builder& builder, const Assets& logicAssets) const {
  const auto& row = rowAtLevel<zako::GeneralZakoTable>(logicAssets, id, enemyLevel);
  // The element is settled once for the row, before the walk. A row with a fixed element ignores
  // recommendedElement; an inheriting one depends on it.
  addLists(row, kZakoLists, ElementTools::toOppositeElementKind(row.element, recommendedElement), builder);
}

// Takes the same steps as a zako, with the id looked up among the funnels.
void ZoneSourceValues::resolveFunnelsAction(const std::string& id, Builder& builder, const Assets& logicAssets) const {
  const auto& row = rowAtLevel<funnel::GeneralFunnelTable>(logicAssets, id, enemyLevel);
  addLists(row, kFunnelLists, ElementTools::toOppositeElementKind(row.element, recommendedElement), builder);
}

// Serves both the boss slots and the Orochi's heads, so the id need not be one that stands in the
// zone's values.
void ZoneSourceValues::resolveGeneralBosssAction(const std::string& id, Builder& builder,
                                                 const Assets& logicAssets) const {
  const auto& row = rowAtLevel<boss::GeneralBossTable>(logicAssets, id, enemyLevel);
  addLists(row, kGeneralBossLists, bossElement(row, recommendedElement), builder);
}

void ZoneSourceValues::resolveKrakensAction(const std::string& id, Builder& builder, const Assets& logicAssets) const {
  // A single lookup covers the tentacles as well, since they have no rows or ids of their own
  // here.
  const auto& row = rowAtLevel<boss::KrakenTable>(logicAssets, id, enemyLevel);
  addLists(row, kKrakenLists, bossElement(row, recommendedElement), builder);
}

void ZoneSourceValues::resolveOrochisAction(const std::string& id, Builder& builder, const Assets& logicAssets) const {
  const auto& row = rowAtLevel<boss::OrochiTable>(logicAssets, id, enemyLevel);
  addLists(row, kOrochiLists, bossElement(row, recommendedElement), builder);
  // Each head goes through its own level lookup and element choice, so it can differ from the
  // Orochi in both row key and element. With no head ids, just the Orochi's own lists are added.
  for (const std::string& head : row.head_ids) resolveGeneralBosssAction(head, builder, logicAssets);
}

// The weapon columns sit in the same row, so they share the level and the element of the enemy
// columns.
void ZoneSourceValues::resolveConductorsAction(const std::string& id, Builder& builder,
                                               const Assets& logicAssets) const {
  const auto& row = rowAtLevel<boss::ConductorTable>(logicAssets, id, enemyLevel);
  addLists(row, kConductorLists, bossElement(row, recommendedElement), builder);
}

void ZoneSourceValues::resolveTouyakirenCeosAction(const std::string& id, Builder& builder,
                                                   const Assets& logicAssets) const {
  const auto& row = rowAtLevel<boss::TouyakirenCeoTable>(logicAssets, id, enemyLevel);
  // Every routine is listed up front, whichever of them the fight goes on to use.
  addLists(row, kTouyakirenCeoLists, bossElement(row, recommendedElement), builder);
}

void ZoneSourceValues::resolveWaterSpheresAction(const std::string& id, Builder& builder,
                                                 const Assets& logicAssets) const {
  const auto& row = rowAtLevel<boss::WaterSphereTable>(logicAssets, id, enemyLevel);
  // Worked out once and used for all phases: the micronucleus rows are given the sphere's element,
  // and none is read from them.
  const general::ElementKind element = bossElement(row, recommendedElement);
  addLists(row, kWaterSphereLists, element, builder);
  const auto micronuclei = logicAssets.getMasterTable<boss::WaterSphereMicronucleusTable>();
  // The lookup here is by id alone, with no level step as in rowAtLevel, so enemyLevel affects
  // these programs only through the sphere's row that supplies the ids. All four ids are used
  // without a test for an unset one, so each needs a row in the table.
  for (const std::string* micronucleus : {&row.phase3_micronucleus1_id, &row.phase3_micronucleus2_id,
                                          &row.phase3_micronucleus3_id, &row.phase3_micronucleus4_id}) {
    addLists(*micronuclei->get_data().get(*micronucleus), kMicronucleusLists, element, builder);
  }
  // Has to stay after the micronucleus loop to keep the listing in phase order: 1, 2, 3, 4.
  addLists(row, kWaterSpherePhase4Lists, element, builder);
}

void ZoneSourceValues::resolveInstantItemAction(const std::string& oddsId, Builder& builder,
                                                const Assets& logicAssets) const {
  const auto odds = logicAssets.getMasterTable<item::InstantItemOddsTable>();
  // Odds rows are found by id alone; enemyLevel plays no part in them.
  const auto& kind = odds->get_data().get(oddsId)->item.kind;
  // The item table is fetched only inside this branch, so a zone whose odds lead to no executable
  // item does not need it.
  if (const auto* executable = kind.getIf<item::InstantItemKind::Executable>()) {
    const auto items = logicAssets.getMasterTable<item::ExecutableInstantItemTable>();
    const auto& row = items->get_data().get(executable->value);
    // Unlike an enemy's programs, this one does not go through toOppositeElementKind.
    builder.addActionDsl(vavuzav::asset::path::ActionDslAssetKey::_new(row->program_path, recommendedElement.value));
  }
}

}  // namespace vavuzav::common::data::battle::zone
