// The cells of the lasting rules' contents, compiled here alone: the ability
// tables' rows hold it, and it is one of the longest master vocabularies.
#include "vavuzav/common/data/ability/AbilityTables.hpp"

VZ_MASTER_UNION_CELLS(vavuzav::common::data::ability::during::CommonAbilityContentMasterValue);
