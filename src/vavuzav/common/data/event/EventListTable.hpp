#pragma once
// The event list: the events the repository lists, by integer key.
#include "lang/Int.hpp"
#include "vavuzav/common/data/event/EventListValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::event {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.event", EventListTable, EventListValues, "/quest/event/event_list",
                      lang::Int);

}  // namespace vavuzav::common::data::event

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::event::EventListValues);
