// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/degree/DegreeTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::degree::DegreeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::degree::DegreeCategoryValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::degree, DegreeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::degree, DegreeCategoryTable);
