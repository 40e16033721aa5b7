// The cells of the abilities' triggers, compiled here alone: their
// vocabulary (the instant and during triggers and contents) is the largest
// any master row holds, and three tables' rows share it.
#include "vavuzav/common/data/ability/AbilityTables.hpp"

VZ_MASTER_UNION_CELLS(vavuzav::common::data::ability::AbilityTriggerMasterValue);
