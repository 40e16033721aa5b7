// The cells of the trimmed-image rows, instantiated here alone.
#include "vavuzav/common/data/trimmedImage/TrimmedImageTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::TrimmedImageValues);
