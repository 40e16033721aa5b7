// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::attention::config::AttentionConfigValues);
