/*
 * Declares two master tables with integer keys and marks the cells of their rows as extern, so
 * that the files including this header share the instantiation in DegreeTables.cpp.
 */
#pragma once
// The title table (title id -> row) and the title category table.
#include "lang/Int.hpp"
#include "vavuzav/common/data/degree/DegreeCategoryValues.hpp"
#include "vavuzav/common/data/degree/DegreeValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::degree {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.degree", DegreeTable, DegreeValues, "/degree/degree", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.degree", DegreeCategoryTable, DegreeCategoryValues,
                      "/degree/degree_category", lang::Int);

}  // namespace vavuzav::common::data::degree

// Each row type named here has its matching VZ_MASTER_ROW_CELLS in DegreeTables.cpp.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::degree::DegreeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::degree::DegreeCategoryValues);
