// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::MultiballValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::multiball, MultiballTable);
