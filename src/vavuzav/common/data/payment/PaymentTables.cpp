// The cells of the rows of this table, instantiated here alone.
#include "vavuzav/common/data/payment/PaymentTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::payment::AndroidPaymentValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::payment, AndroidPaymentTable);
