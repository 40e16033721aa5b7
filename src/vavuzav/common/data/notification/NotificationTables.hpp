/*
 * Declares the keyed table in which NotificationLogic finds its row by id.
 */
#pragma once
// The local notifications' table: notification id -> one row.
#include "lang/Int.hpp"
#include "vavuzav/common/data/notification/NotificationValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::notification {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.notification", NotificationTable, NotificationValues,
                      "/notification/notification", lang::Int);

}  // namespace vavuzav::common::data::notification

// Counterpart of VZ_MASTER_ROW_CELLS in NotificationTables.cpp, which holds the single
// instantiation for the files that include this header.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::notification::NotificationValues);
