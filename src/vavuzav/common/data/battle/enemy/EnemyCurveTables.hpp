/*
 * Declares the tables from which an enemy's hit points, attack and toughness are worked out for a
 * level. The two party curves are keyed by level alone; the others take a curve id first, which
 * comes from the enemy's level values. An enemy's HP uses either the hit curves with the party's
 * attack, or the fixed curve by itself. Its attack is built on the party's HP curve.
 */
#pragma once
// The strength curves of enemies: level -> row, or curve id -> level ->
// row; a value at a level is read from the first level key at or above it.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/enemy/AtkBasicCurveValues.hpp"
#include "vavuzav/common/data/battle/enemy/AtkCorrectionCurveValues.hpp"
#include "vavuzav/common/data/battle/enemy/HpBasicCurveValues.hpp"
#include "vavuzav/common/data/battle/enemy/HpCorrectionCurveValues.hpp"
#include "vavuzav/common/data/battle/enemy/PartyAtkCurveValues.hpp"
#include "vavuzav/common/data/battle/enemy/PartyHpCurveValues.hpp"
#include "vavuzav/common/data/battle/enemy/TpBasicCurveValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::enemy {

// Fills in the namespace text that these tables share. The key types are variadic, so one macro
// serves tables with one key and with two; it is undefined again below to keep it out of including
// files.
#define VZ_ENEMY_TABLE(Name, Row, path, ...) \
  VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.enemy", Name, Row, path, __VA_ARGS__)

// With level as the only key there is one such curve for all enemies, and a reader passes the
// table's data straight to the level lookup.
VZ_ENEMY_TABLE(PartyAtkCurveTable, PartyAtkCurveValues, "/battle/enemy/party/party_atk_curve", lang::Int);
VZ_ENEMY_TABLE(PartyHpCurveTable, PartyHpCurveValues, "/battle/enemy/party/party_hp_curve", lang::Int);
VZ_ENEMY_TABLE(HitHpBasicCurveTable, HpBasicCurveValues, "/battle/enemy/hp/hit_hp_basic_curve", std::string, lang::Int);
VZ_ENEMY_TABLE(HitHpCorrectionCurveTable, HpCorrectionCurveValues, "/battle/enemy/hp/hit_hp_correction_curve",
               std::string, lang::Int);
// Shares its row type with the hit curve but not its ids: a curve id is looked up in the table
// that the enemy's HP curve kind selects.
VZ_ENEMY_TABLE(FixHpBasicCurveTable, HpBasicCurveValues, "/battle/enemy/hp/fix_hp_basic_curve", std::string, lang::Int);
VZ_ENEMY_TABLE(AtkBasicCurveTable, AtkBasicCurveValues, "/battle/enemy/atk/atk_basic_curve", std::string, lang::Int);
VZ_ENEMY_TABLE(AtkCorrectionCurveTable, AtkCorrectionCurveValues, "/battle/enemy/atk/atk_correction_curve", std::string,
               lang::Int);
VZ_ENEMY_TABLE(TpBasicCurveTable, TpBasicCurveValues, "/battle/enemy/tp/tp_basic_curve", std::string, lang::Int);

#undef VZ_ENEMY_TABLE

}  // namespace vavuzav::common::data::battle::enemy

// Seven lines for eight tables, as HpBasicCurveValues backs two of them.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::PartyAtkCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::PartyHpCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::HpBasicCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::HpCorrectionCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::AtkBasicCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::AtkCorrectionCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::TpBasicCurveValues);
