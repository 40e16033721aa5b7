// The cells of the instant rules' triggers, compiled here alone: the ability
// tables' rows hold it, and it is one of the longest master vocabularies.
#include "vavuzav/common/data/ability/instant/InstantAbilityCells.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

VZ_MASTER_UNION_CELLS(vavuzav::common::data::ability::instant::InstantAbilityTriggerMasterValue);
