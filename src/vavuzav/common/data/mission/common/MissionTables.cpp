// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/mission/common/MissionTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::common::MissionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::common::MissionRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::collectItemEvent::CollectItemEventMissionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::collectItemEvent::CollectItemEventMissionRewardValues);
