// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"

// There are seven row types for the eight tables below, because the two basic HP curves share one.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::PartyAtkCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::PartyHpCurveValues);
// Serves both HitHpBasicCurveTable and FixHpBasicCurveTable, so it is listed once and not per
// table.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::HpBasicCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::HpCorrectionCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::AtkBasicCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::AtkCorrectionCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::TpBasicCurveValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, PartyAtkCurveTable);
// Definitions go by table, not by row type, so each of the eight tables declared in the header
// needs its own line here.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, PartyHpCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, HitHpBasicCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, HitHpCorrectionCurveTable);
// Has the row type of HitHpBasicCurveTable but is a separate table with its own path, hence its
// own definition.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, FixHpBasicCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, AtkBasicCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, AtkCorrectionCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::enemy, TpBasicCurveTable);
