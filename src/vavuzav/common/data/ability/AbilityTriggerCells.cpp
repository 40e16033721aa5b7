// The cells of the abilities' triggers, compiled here alone: three tables'
// rows share them. The rules' long vocabularies inside them (the instant
// and lasting triggers and contents) are compiled in their own sources.
#include "vavuzav/common/data/ability/AbilityTables.hpp"

VZ_MASTER_UNION_CELLS(vavuzav::common::data::ability::AbilityTriggerMasterValue);
