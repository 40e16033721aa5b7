#pragma once
// The cells of the instant rules' triggers and contents, two of the longest
// master vocabularies, are compiled once each (InstantAbilityTriggerCells.cpp,
// InstantAbilityContentCells.cpp). A file that reads or writes such a cell
// includes this header, so that it does not compile them again: the ability
// tables include it, and so does a test that writes rule rows without them.
#include "vavuzav/common/data/ability/instant/InstantAbilityContentMasterValue.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerMasterValue.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

VZ_MASTER_UNION_CELLS_EXTERN(vavuzav::common::data::ability::instant::InstantAbilityTriggerMasterValue);
VZ_MASTER_UNION_CELLS_EXTERN(vavuzav::common::data::ability::instant::InstantAbilityContentMasterValue);
