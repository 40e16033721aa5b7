// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/mission/common/MissionTables.hpp"

// Each row type stands here once, however many tables use it: MissionValues serves four mission
// tables and MissionRewardValues their four stage tables.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::common::MissionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::common::MissionRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::collectItemEvent::CollectItemEventMissionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::mission::collectItemEvent::CollectItemEventMissionRewardValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, RegularMissionTable);
// The entries follow the header's declarations, a mission table and then its stage table for each
// category; a table declared there needs its entry here.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, RegularMissionRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, DailyMissionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, DailyMissionRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, EventMissionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, EventMissionRewardTable);
// Named under common, where the header declares both tables, although their row types belong to
// collectItemEvent.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, CollectItemEventMissionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, CollectItemEventMissionRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, DegreeMissionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::mission::common, DegreeMissionRewardTable);
