// The cells of the rows of this table, instantiated here alone.
#include "vavuzav/common/data/notification/NotificationTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::notification::NotificationValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::notification, NotificationTable);
