#pragma once
// The invitation configuration table: one row, read by its id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::attention::config {

// id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.attention.config", AttentionConfigTable, AttentionConfigValues,
                      "/attention/attention_config", lang::Int);

}  // namespace vavuzav::common::data::attention::config

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::attention::config::AttentionConfigValues);
